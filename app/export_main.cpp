// The video export as a program of its own, which `presentation --export` runs in its place: only
// an export loads FFmpeg's libraries, so the show itself starts as fast and as small as before.
#include <exception>
#include <iostream>

#include "app/command_line.h"
#include "export/video_export.h"
#include "platform/sdl/sdl_file_system.h"
#include "render/ttf_text_measurer.h"

int main(int argc, char** argv) {
    using namespace show;
    ShowOptions options;
    if (const auto exit = readCommandLine(argc, argv, options, std::cout, std::cerr)) return *exit;
    if (options.exportPath.empty()) {
        std::cerr << "presentation: nothing to export: --export FILE.mp4 names the video"
                  << std::endl;
        return 2;
    }
    try {
        TtfFonts fonts;
        SdlFileSystem files(argv[0], std::cerr);
        const ExportOptions exportOptions{
            options.exportPath,   {options.exportWidth, options.exportHeight},
            options.exportFps,    options.exportControls,
            options.burnCaptions, options.allowMissingSound,
            options.quiet};
        return exportShow(exportOptions, files, fonts, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "presentation: " << e.what() << std::endl;
        return 1;
    }
}
