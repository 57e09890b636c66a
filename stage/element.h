#pragma once
#include <string>

#include "stage_changes.h"

namespace show {

// What every drawn element of the stage has: a name (and an index within its element array),
// visibility and a rectangle in twips from the client area's top-left corner. Positions and sizes
// are real numbers: layout arithmetic is passed on unrounded.
class StageElement {
public:
    StageElement(std::string name, int index, StageChanges& changes)
        : name_(std::move(name)), index_(index), changes_(changes) {}
    virtual ~StageElement() = default;
    StageElement(const StageElement&) = delete;
    StageElement& operator=(const StageElement&) = delete;

    const std::string& name() const { return name_; }
    // "Image5(3)" for an array element, the plain name otherwise.
    std::string displayName() const;

    bool visible() const { return visible_; }
    void setVisible(bool visible) {
        if (visible_ == visible) return;
        visible_ = visible;
        changes_.mark();
    }
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double twips) { assign(left_, twips); }
    void setTop(double twips) { assign(top_, twips); }
    virtual void setWidth(double twips) { assign(width_, twips); }
    virtual void setHeight(double twips) { assign(height_, twips); }

    // True when the point lies on the element; hidden elements are never hit.
    virtual bool hitBy(double x, double y) const;

protected:
    // Sets a property; only a change to an element on show needs drawing (a hidden element is
    // drawn afresh when it is shown).
    template <typename T>
    void assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        if (visible_) changes_.mark();
    }
    void setSize(double width, double height) {
        assign(width_, width);
        assign(height_, height);
    }

private:
    std::string name_;
    int index_;
    StageChanges& changes_;
    bool visible_ = false;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace show
