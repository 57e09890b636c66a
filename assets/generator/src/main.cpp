// Draws every picture of the Voxtally slide show into one folder, and the program's icon for the
// desktop's application menu into another.
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "call_list_window.h"
#include "canvas.h"
#include "cards.h"
#include "diagram.h"
#include "icons.h"
#include "report_formats.h"
#include "report_pictures.h"
#include "schedule_pages.h"
#include "web_pages.h"

namespace {

// JPEG quality passed to Canvas::writeJpeg for every slide-show picture.
constexpr int kJpegQuality = 90;

// The sizes at which desktops look for an application icon before they scale one.
constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

using Painter = std::function<void(cairo_t*, int, int)>;

// One output file: its name inside the picture folder, its pixel size, and the painter that draws
// it at that size.
struct Picture {
    std::string name;
    int width;
    int height;
    Painter paint;
};

// The parts are captured by value, so each frame keeps the flags it was given even though
// diagramFrames keeps changing its own copy.
Painter diagram(DiagramParts parts) {
    return [parts](cairo_t* cr, int, int) { drawDiagram(cr, parts); };
}

// The diagram frames in the order the title narration reveals them; each adds to the one before.
std::vector<Picture> diagramFrames() {
    // One DiagramParts is changed step by step, and each add copies its current state. Flags are
    // only switched on, except linkLit, which is switched on and off to give a dim and a lit frame
    // for the same parts.
    DiagramParts parts;
    std::vector<Picture> frames;
    auto add = [&frames](const char* name, const DiagramParts& p) {
        frames.push_back({name, kDiagramWidth, kDiagramHeight, diagram(p)});
    };
    add("diagram_base.jpg", parts);
    parts.linkCallout = true;
    add("diagram_link_callout.jpg", parts);
    parts.extensions = true;
    add("diagram_extensions.jpg", parts);
    parts.extensionArrows = true;
    add("diagram_extension_arrows.jpg", parts);
    parts.operatorStation = true;
    add("diagram_operator.jpg", parts);
    parts.linkLit = true;
    add("diagram_operator_link_lit.jpg", parts);
    // Turned off again so the next two frames show the link dim and then lit, with calls on
    // screen.
    parts.linkLit = false;
    parts.callsOnScreen = true;
    add("diagram_complete_link_dim.jpg", parts);
    parts.linkLit = true;
    add("diagram_complete.jpg", parts);
    // Dim once more for the first frame that has record tags; the last frame lights the link with
    // every part shown.
    parts.linkLit = false;
    parts.recordTags = true;
    add("diagram_records_on_link.jpg", parts);
    parts.linkLit = true;
    add("diagram_records_on_link_lit.jpg", parts);
    return frames;
}

std::vector<Picture> allPictures() {
    std::vector<Picture> pictures = {
        {"title_heading.jpg", 598, 353,
         [](cairo_t* cr, int w, int h) { drawTitleCard(cr, w, h, TitleStage::Heading); }},
        {"title_two_lines.jpg", 598, 353,
         [](cairo_t* cr, int w, int h) { drawTitleCard(cr, w, h, TitleStage::TwoLines); }},
        {"title_card.jpg", 598, 353,
         [](cairo_t* cr, int w, int h) { drawTitleCard(cr, w, h, TitleStage::Complete); }},
    };
    // The diagram frames follow the three title cards, so the files are written in the order the
    // narration uses them.
    for (Picture& frame : diagramFrames()) pictures.push_back(frame);
    // Three call-list pictures of the same size that differ only in how many rows drawCallList is
    // asked for.
    for (int rows : {5, 10, 16}) {
        pictures.push_back({"call_list_" + std::to_string(rows) + ".jpg", 994, 600,
                            [rows](cairo_t* cr, int w, int h) { drawCallList(cr, w, h, rows); }});
    }
    pictures.push_back({"banner_main_functions.jpg", 817, 600, drawMainFunctionsBanner});
    pictures.push_back({"feature_list.jpg", 865, 640, drawFeatureList});
    pictures.push_back({"report_page.jpg", 800, 640,
                        [](cairo_t* cr, int w, int h) { drawReportFormats(cr, w, h, 0); }});
    // Panel counts 1 to 5 give report_panels_1 to _5; report_page.jpg above is the same picture
    // with 0 panels.
    for (int panels = 1; panels <= 5; ++panels) {
        pictures.push_back(
            {"report_panels_" + std::to_string(panels) + ".jpg", 800, 640,
             [panels](cairo_t* cr, int w, int h) { drawReportFormats(cr, w, h, panels); }});
    }
    const std::vector<Picture> rest = {
        {"summary_table.jpg", 824, 640, drawSummaryTablePage},
        {"summary_chart.jpg", 824, 640, drawSummaryChartPage},
        {"summary_browser.jpg", 824, 640, drawSummaryBrowser},
        {"call_detail_table.jpg", 819, 640, drawCallDetailTablePage},
        {"call_detail_browser.jpg", 800, 640, drawCallDetailBrowser},
        {"number_analysis_table.jpg", 811, 640, drawNumberAnalysisTablePage},
        {"number_analysis_chart.jpg", 811, 640, drawNumberAnalysisChartPage},
        {"number_analysis_browser.jpg", 800, 640, drawNumberAnalysisBrowser},
        {"daily_usage_table.jpg", 800, 640, drawDailyUsageTablePage},
        {"daily_usage_chart.jpg", 800, 640, drawDailyUsageChartPage},
        {"daily_usage_browser.jpg", 800, 640, drawDailyUsageBrowser},
        {"web_overview.jpg", 800, 640, drawWebOverview},
        {"web_sign_in.jpg", 800, 640, drawWebSignIn},
        {"web_report_menu.jpg", 800, 640, drawWebReportMenu},
        {"web_period_filter.jpg", 800, 640, drawWebPeriodFilter},
        {"web_report_view.jpg", 800, 640, drawWebReportView},
        {"web_export.jpg", 800, 640, drawWebExport},
        {"schedule_overview.jpg", 800, 640, drawScheduleOverview},
        {"schedule_setup.jpg", 800, 641, drawScheduleSetup},
        {"schedule_email.jpg", 800, 641, drawScheduleEmail},
        {"thank_you.jpg", 617, 367, drawThankYouCard},
        {"autoplay_on.jpg", 46, 46, drawAutoplayOnIcon},
        {"autoplay_off.jpg", 46, 46, drawAutoplayOffIcon},
        {"back.jpg", 46, 46, drawBackIcon},
        {"next.jpg", 46, 46, drawNextIcon},
        {"replay.jpg", 19, 46, drawReplayIcon},
    };
    // Appended last, so the player's controls and the thank-you card are written after all the
    // report and web pictures.
    pictures.insert(pictures.end(), rest.begin(), rest.end());
    return pictures;
}

// The window icon's drawing at every desktop size, each drawn afresh so that none is scaled, and
// once as SVG for any other size.
void writeDesktopIcons(const std::string& folder) {
    for (int size : kDesktopIconSizes) {
        Canvas icon(size, size);
        drawWindowIcon(icon.context(), size, size);
        const std::string name = std::to_string(size) + "x" + std::to_string(size) + ".png";
        icon.writePng(folder + "/" + name);
        std::printf("%s\n", name.c_str());
    }
    const std::string svg = folder + "/scalable.svg";
    // The largest desktop size, 256, is used as the SVG's nominal size.
    const int size = kDesktopIconSizes[std::size(kDesktopIconSizes) - 1];
    cairo_surface_t* surface = cairo_svg_surface_create(svg.c_str(), size, size);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    drawWindowIcon(cr, size, size);
    cairo_destroy(cr);
    // The surface is finished before its status is read, so errors that happen while the file is
    // written are reported. The status is read before the surface is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + svg);
    std::printf("scalable.svg\n");
}

}  // namespace

// Exits with 2 on wrong usage and 1 on any exception. Pictures already written stay in place when
// a later one fails.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE_FOLDER ICON_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    try {
        // Each picture gets a new canvas of its own size, and the painter receives that same width
        // and height.
        for (const Picture& picture : allPictures()) {
            Canvas canvas(picture.width, picture.height);
            picture.paint(canvas.context(), picture.width, picture.height);
            canvas.writeJpeg(folder + "/" + picture.name, kJpegQuality);
            std::printf("%s  %dx%d\n", picture.name.c_str(), picture.width, picture.height);
        }
        // A separate 32-pixel BMP of the window icon goes into the picture folder. The desktop
        // icons go to the second folder.
        Canvas icon(32, 32);
        drawWindowIcon(icon.context(), 32, 32);
        icon.writeBmp(folder + "/window_icon.bmp");
        std::printf("window_icon.bmp  32x32\n");
        writeDesktopIcons(argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "picture_generator: %s\n", error.what());
        return 1;
    }
    return 0;
}
