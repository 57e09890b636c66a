# The web build (tools/build-web): one program of JavaScript and WebAssembly, single-threaded, on
# the SDL libraries built for the browser. SDL2_mixer is linked in by path: a plain -lSDL2_mixer
# would quietly mean Emscripten's own port.
pkg_check_modules(MIXER_LINKED REQUIRED IMPORTED_TARGET SDL2_mixer)
target_link_libraries(show_sdl PRIVATE PkgConfig::MIXER_LINKED)
target_compile_definitions(show_sdl PRIVATE SHOW_MIXER_LINKED)
# The C library's character-set conversion, with its large tables, replaced by one that converts
# nothing (platform/web/no_iconv.cpp says why).
target_sources(presentation PRIVATE "${PROJECT_SOURCE_DIR}/platform/web/no_iconv.cpp")
target_link_options(presentation PRIVATE
  # The desktop's blocking event loop and file reads run as they are: Asyncify lets them wait for
  # the browser's events, timers and fetches. (A per-frame callback, emscripten_set_main_loop,
  # would save about a quarter of the program's size but needs the loop turned inside out and
  # every file read made a callback, on the web alone.)
  -sASYNCIFY
  -sALLOW_MEMORY_GROWTH
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  # The page starts the program once the viewer has clicked its play overlay.
  -sINVOKE_RUN=0
  -sEXPORTED_RUNTIME_METHODS=[callMain]
  -sEXPORTED_FUNCTIONS=[_main,_malloc,_free]
  # SDL's audio and events call these JavaScript helpers; without them the page throws. (Named in
  # a file: a "$" on the command line does not survive the build tool.)
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/platform/web/library_functions.json"
  --pre-js "${PROJECT_SOURCE_DIR}/platform/web/page.js")
set_property(TARGET presentation APPEND PROPERTY LINK_DEPENDS
  "${PROJECT_SOURCE_DIR}/platform/web/page.js")

# Asyncify instruments every function that may be on the stack while the program waits (for the
# browser's events, a screen update or a fetch), and any function that calls through a pointer,
# since it cannot tell where such a call goes. The font, picture and MP3 decoders call through
# pointers all the time, yet never wait nor call back into code that does: they are left out,
# which makes the program file about a twentieth smaller as the host sends it. SDL itself stays
# instrumented, as its screen updates and delays wait. (Names the linker dropped as unused are
# reported in the build's log, harmlessly.)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(library freetype SDL2_ttf SDL2_image SDL2_mixer SDL2)
  find_library(SHOW_ARCHIVE_${library} NAMES lib${library}.a REQUIRED)
endforeach()
set(SHOW_ASYNCIFY_REMOVE "${CMAKE_BINARY_DIR}/asyncify_remove.json")
add_custom_command(
  OUTPUT "${SHOW_ASYNCIFY_REMOVE}"
  COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/cmake/asyncify_remove_list.py" "${CMAKE_NM}"
    "${SHOW_ASYNCIFY_REMOVE}" "${SHOW_ARCHIVE_freetype}" "${SHOW_ARCHIVE_SDL2_ttf}"
    "${SHOW_ARCHIVE_SDL2_image}" "${SHOW_ARCHIVE_SDL2_mixer}:drmp3,DRMP3" --
    "${SHOW_ARCHIVE_SDL2}" "${SHOW_ARCHIVE_SDL2_mixer}"
  DEPENDS "${PROJECT_SOURCE_DIR}/cmake/asyncify_remove_list.py" "${SHOW_ARCHIVE_freetype}"
    "${SHOW_ARCHIVE_SDL2_ttf}" "${SHOW_ARCHIVE_SDL2_image}" "${SHOW_ARCHIVE_SDL2_mixer}"
    "${SHOW_ARCHIVE_SDL2}"
  COMMENT "Listing the functions Asyncify can leave alone")
add_custom_target(asyncify_remove_list DEPENDS "${SHOW_ASYNCIFY_REMOVE}")
add_dependencies(presentation asyncify_remove_list)
target_link_options(presentation PRIVATE "-sASYNCIFY_REMOVE=@${SHOW_ASYNCIFY_REMOVE}")
set_property(TARGET presentation APPEND PROPERTY LINK_DEPENDS "${SHOW_ASYNCIFY_REMOVE}")
