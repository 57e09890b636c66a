# Captions: the WebVTT reader on its own and on the real file access, and the captions in the
# show in virtual time.
target_sources(show_tests PRIVATE
  webvtt_reader_test.cpp caption_files_test.cpp caption_track_test.cpp captions_test.cpp
  captions_soak_test.cpp caption_layout_test.cpp
  command_line_test.cpp)
target_compile_definitions(show_tests PRIVATE
  SHOW_CAPTION_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/captions"
  SHOW_SOUND_FOLDER="${PROJECT_SOURCE_DIR}/Sound")

add_test(NAME e2e.captions
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/e2e/captions_test.sh" $<TARGET_FILE:presentation>)
set_tests_properties(e2e.captions PROPERTIES TIMEOUT 120)

# Captions and the viewer's keys as the viewer sees them: three screens, with and without a window
# manager; the keys and their notes on the design screen.
foreach(desktop "1366x768;openbox;keys" "1024x768;bare;captions" "1920x1080;openbox;captions")
  list(GET desktop 0 size)
  add_test(NAME e2e.viewer_${size}
    COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/e2e/viewer_test.sh" ${desktop} $<TARGET_FILE:presentation>)
  set_tests_properties(e2e.viewer_${size} PROPERTIES TIMEOUT 180)
endforeach()
