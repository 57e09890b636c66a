// The video export as a program of its own, beside the presentation: `presentation --export`
// starts it, so that the show itself does not load FFmpeg's libraries, which would slow its
// start and take address space and file descriptors the show does not need.
#include <exception>
#include <iostream>

#include "app/command_line.h"
#include "export/video_export.h"
#include "platform/sdl/sdl_file_system.h"
#include "render/ttf_text_measurer.h"

int main(int argc, char** argv) {
    ShowOptions options;
    if (const auto exit = readCommandLine(argc, argv, options, std::cout, std::cerr)) return *exit;
    if (options.exportPath.empty()) {
        std::cerr << "presentation: the export wants --export FILE.mp4" << std::endl;
        return 2;
    }
    try {
        TtfFonts fonts;
        SdlFileSystem files;
        const ExportOptions exportOptions{
            options.exportPath, {options.exportWidth, options.exportHeight}, options.quiet};
        return exportShow(exportOptions, files, fonts, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "presentation: " << e.what() << std::endl;
        return 1;
    }
}
