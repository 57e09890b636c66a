#include "show_steps.h"

#include "engine/slide_table.h"

std::string shownPicture(frmMain& f) {
    std::string shown;
    for (int i = 0; i < kScreenPictureCount; ++i) {
        const PictureBox& p = kScreenPictures[i](f);
        if (!p.visible()) continue;
        if (!shown.empty()) return "several";
        shown = p.displayName();
    }
    return shown;
}
