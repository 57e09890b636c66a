# Captions of the narration (switched on with --captions): the WebVTT reader and the caption
# track in the show's core, the band's drawing on the desktop.
target_sources(show_core PRIVATE
  app/command_line.cpp
  captions/webvtt_reader.cpp
  captions/caption_track.cpp)
target_sources(show_sdl PRIVATE platform/sdl/caption_painter.cpp)

# The captions go beside their sounds, in the build folder as when installed.
file(GLOB SHOW_CAPTIONS CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/Sound/*.vtt")
set(SHOW_CAPTION_COPIES)
foreach(captions IN LISTS SHOW_CAPTIONS)
  get_filename_component(captions_name "${captions}" NAME)
  add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/Sound/${captions_name}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${captions}" "${CMAKE_BINARY_DIR}/Sound/${captions_name}"
    DEPENDS "${captions}")
  list(APPEND SHOW_CAPTION_COPIES "${CMAKE_BINARY_DIR}/Sound/${captions_name}")
endforeach()
add_custom_target(presentation_captions ALL DEPENDS ${SHOW_CAPTION_COPIES})
add_dependencies(presentation presentation_captions)
install(FILES ${SHOW_CAPTIONS} DESTINATION "${SHOW_INSTALL_DIR}/Sound")
