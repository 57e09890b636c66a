#pragma once
#include <ostream>
#include <string>

#include "platform/viewer_state.h"

namespace show {

// The viewer's state kept for the next run: on the desktop the file "viewer-state" in the
// program's folder of the user's state folder ($XDG_STATE_HOME, else ~/.local/state; on Windows
// %LOCALAPPDATA%); in the browser the page's localStorage (platform/web/page_storage.cpp).
// Without a home folder nothing is kept.
class SavedViewerState : public ViewerState {
public:
    explicit SavedViewerState(std::ostream& errors);

    Reading read() const override;
    void write(const std::string& text) override;
    void clear() override;
    int64_t secondsSince1970() const override;
    std::string where() const override { return where_; }

private:
    std::ostream& errors_;
    // The file's path, or the storage's key; empty when nothing can be kept.
    std::string where_;
    // A failed write is told once.
    bool writeFailed_ = false;
};

}  // namespace show
