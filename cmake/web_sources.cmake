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
file(GLOB SHOW_WEB_FONTS CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/fonts/*.ttf")
list(APPEND SHOW_EMBED_ARGUMENTS ${SHOW_WEB_FONTS} --sizes-only ${SHOW_WEB_LATER_PICTURES})
