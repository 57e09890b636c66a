# The web build's own files in place of the desktop's (see CMakeLists.txt).
set(SHOW_MAIN app/web_main.cpp)
set(SHOW_ASSET_LOOKUP platform/web/site_assets.cpp)
set(SHOW_DESKTOP_FILES
  platform/web/page_desktop_info.cpp
  platform/web/site_file_access.cpp
  platform/web/site_fetch.cpp
  platform/web/page_player.cpp
  platform/web/page_location.cpp
  platform/web/page_storage.cpp
  platform/web/page_keys.cpp)
# Only what the first frame needs is built in: the fonts, the window icon and the splash's
# picture (the title heading). Every other picture is listed with its size and fetched from the site's pictures folder.
set(SHOW_WEB_FIRST_PICTURES title_heading.jpg window_icon.bmp)
set(SHOW_EMBED_ARGUMENTS)
set(SHOW_WEB_LATER_PICTURES)
file(GLOB SHOW_WEB_ALL_PICTURES CONFIGURE_DEPENDS "${SHOW_PICTURES_DIR}/*.jpg" "${SHOW_PICTURES_DIR}/*.bmp")
foreach(picture IN LISTS SHOW_WEB_ALL_PICTURES)
  get_filename_component(picture_name "${picture}" NAME)
  if(picture_name IN_LIST SHOW_WEB_FIRST_PICTURES)
    list(APPEND SHOW_EMBED_ARGUMENTS "${picture}")
  else()
    list(APPEND SHOW_WEB_LATER_PICTURES "${picture}")
  endif()
endforeach()
# The fonts are the larger part of the program's first bytes: the page's copies keep only the
# Latin letters, digits, punctuation and signs of Western European text (about an eighth of each
# font), cut by Debian's fontTools for the system's Python (python3-fonttools).
set(SHOW_FONT_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python with fontTools that cuts the web build's fonts")
set(SHOW_WEB_FONT_CHARACTERS "U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2122")
file(GLOB SHOW_WEB_FULL_FONTS CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/fonts/*.ttf")
set(SHOW_EMBED_MADE)
foreach(font IN LISTS SHOW_WEB_FULL_FONTS)
  get_filename_component(font_name "${font}" NAME)
  set(cut "${CMAKE_BINARY_DIR}/web_fonts/${font_name}")
  add_custom_command(
    OUTPUT "${cut}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/web_fonts"
    COMMAND "${SHOW_FONT_PYTHON}" -m fontTools.subset "${font}" "--unicodes=${SHOW_WEB_FONT_CHARACTERS}"
      "--layout-features=*" "--output-file=${cut}"
    DEPENDS "${font}"
    COMMENT "Keeping the Latin letters of ${font_name}")
  list(APPEND SHOW_EMBED_MADE "${cut}")
endforeach()
list(APPEND SHOW_EMBED_ARGUMENTS ${SHOW_EMBED_MADE} --sizes-only ${SHOW_WEB_LATER_PICTURES})
