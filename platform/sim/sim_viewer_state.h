#pragma once
#include <optional>
#include <string>

#include "platform/viewer_state.h"

namespace show {

// The viewer's state in memory, with a calendar that stands still until a test moves it; a test
// can make it unreadable.
class SimViewerState : public ViewerState {
public:
    Reading read() const override {
        if (unreadable) return {Reading::Outcome::Unreadable, "", "permission denied"};
        if (!text) return {};
        return {Reading::Outcome::Read, *text, ""};
    }
    void write(const std::string& newText) override {
        text = newText;
        ++writes;
    }
    void clear() override { text.reset(); }
    int64_t secondsSince1970() const override { return now; }
    std::string where() const override { return "memory"; }

    std::optional<std::string> text;
    bool unreadable = false;
    int64_t now = 1'800'000'000;
    int writes = 0;
};

}  // namespace show
