#pragma once
#include <cstddef>
#include <vector>

namespace show {

// An element array (Image5, Image7): elements addressed by index that share one click handler.
template <typename Element>
class ElementArray {
public:
    void set(int index, Element& element) {
        const auto i = static_cast<std::size_t>(index);
        if (elements_.size() <= i) elements_.resize(i + 1, nullptr);
        elements_[i] = &element;
    }
    Element& operator[](int index) const { return *elements_.at(static_cast<std::size_t>(index)); }
    int size() const { return static_cast<int>(elements_.size()); }

private:
    std::vector<Element*> elements_;
};

}  // namespace show
