#pragma once
#include <cstdint>
#include <string>

namespace show {

// What the show remembers between viewings, as one short text: a file in the user's state
// folder on the desktop, the page's localStorage in the browser, memory in the tests.
class ViewerState {
public:
    // What is stored: nothing, the text, or why it could not be read (with where it is kept).
    struct Reading {
        enum class Outcome { Nothing, Read, Unreadable };
        Outcome outcome = Outcome::Nothing;
        std::string text;
        std::string error;
    };

    virtual ~ViewerState() = default;

    virtual Reading read() const = 0;
    // Replaces what is stored, whole: a reader finds the old text or the new one, never a part.
    // A failure is told once, on the back end's error stream; the show goes on without it.
    virtual void write(const std::string& text) = 0;
    // Forgets what is stored.
    virtual void clear() = 0;
    // The calendar's time, in seconds since 1970: how old the stored text is.
    virtual int64_t secondsSince1970() const = 0;
    // Where the text is kept, for a line about it ("~/.local/state/...").
    virtual std::string where() const = 0;
};

}  // namespace show
