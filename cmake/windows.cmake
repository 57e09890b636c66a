# Windows: the show is one self-contained program. SDL2_mixer is linked in rather than loaded once
# the first frame is on screen: linked statically, it costs the start nothing to load.
pkg_check_modules(MIXER_LINKED REQUIRED IMPORTED_TARGET SDL2_mixer)
target_link_libraries(show_sdl PRIVATE PkgConfig::MIXER_LINKED)
target_compile_definitions(show_sdl PRIVATE SHOW_MIXER_LINKED)
