# Captions of the narration (switched on with --captions): the WebVTT reader and the caption
# track in the show's core, the band's drawing on the desktop.
target_sources(show_core PRIVATE
  app/command_line.cpp
  captions/webvtt_reader.cpp
  captions/caption_track.cpp)
target_sources(show_sdl PRIVATE platform/sdl/caption_painter.cpp)
