# The web build (tools/build-web): one program of JavaScript and WebAssembly, single-threaded, on
# the SDL libraries built for the browser. SDL2_mixer is linked in by path: a plain -lSDL2_mixer
# would quietly mean Emscripten's own port.
pkg_check_modules(MIXER_LINKED REQUIRED IMPORTED_TARGET SDL2_mixer)
target_link_libraries(show_sdl PRIVATE PkgConfig::MIXER_LINKED)
target_compile_definitions(show_sdl PRIVATE SHOW_MIXER_LINKED)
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
