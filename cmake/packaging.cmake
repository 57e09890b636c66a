# Installing the show and packaging it. `cmake --install` puts the program and its Sound folder
# together in one program folder; on Linux it adds a launcher on the path (a link to the program,
# which finds its Sound folder beside the real executable), a desktop entry and icons for the
# application menu, a manual page and the copyright. CPack makes of that a Debian package and a
# tarball that runs where it is unpacked (tools/package).

# "presentation" alone would clash with other packages and programs.
set(SHOW_PACKAGE_NAME voxtally-presentation)
set(show_linux OFF)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(show_linux ON)
endif()

# The program folder under the install prefix (the prefix is the one setting).
if(show_linux)
  set(SHOW_INSTALL_DIR "lib/${SHOW_PACKAGE_NAME}")
else()
  set(SHOW_INSTALL_DIR "presentation")
endif()
# Folders readable by all whatever the umask, as a package's folders must be.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS presentation RUNTIME DESTINATION "${SHOW_INSTALL_DIR}")
if(TARGET presentation-export)
  install(TARGETS presentation-export RUNTIME DESTINATION "${SHOW_INSTALL_DIR}")
endif()
# Every sound of the Sound folder and the captions beside them, whatever their names.
file(GLOB SHOW_INSTALLED_SOUNDS CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/Sound/*.mp3" "${PROJECT_SOURCE_DIR}/Sound/*.vtt")
install(FILES ${SHOW_INSTALLED_SOUNDS} DESTINATION "${SHOW_INSTALL_DIR}/Sound")

if(show_linux)
  set(show_packaging "${PROJECT_SOURCE_DIR}/packaging")
  set(show_made "${CMAKE_BINARY_DIR}/packaging")
  set(show_doc_dir "share/doc/${SHOW_PACKAGE_NAME}")

  # The launcher is a relative link, so the same tree works under any prefix and unpacked anywhere.
  file(RELATIVE_PATH show_launcher_target "/prefix/bin" "/prefix/${SHOW_INSTALL_DIR}/presentation")
  file(MAKE_DIRECTORY "${show_made}")
  file(CREATE_LINK "${show_launcher_target}" "${show_made}/${SHOW_PACKAGE_NAME}" SYMBOLIC)
  install(FILES "${show_made}/${SHOW_PACKAGE_NAME}" DESTINATION bin)

  install(FILES "${show_packaging}/${SHOW_PACKAGE_NAME}.desktop" DESTINATION share/applications)
  foreach(size 16 24 32 48 64 128 256)
    install(FILES "${show_packaging}/icons/${size}x${size}.png"
      DESTINATION "share/icons/hicolor/${size}x${size}/apps" RENAME "${SHOW_PACKAGE_NAME}.png")
  endforeach()
  install(FILES "${show_packaging}/icons/scalable.svg"
    DESTINATION share/icons/hicolor/scalable/apps RENAME "${SHOW_PACKAGE_NAME}.svg")

  # Debian keeps manual pages and changelogs compressed at the highest level, without a timestamp.
  set(show_compressed)
  foreach(source "${SHOW_PACKAGE_NAME}.1" changelog)
    add_custom_command(
      OUTPUT "${show_made}/${source}.gz"
      COMMAND gzip -9nc "${show_packaging}/${source}" > "${show_made}/${source}.gz"
      DEPENDS "${show_packaging}/${source}")
    list(APPEND show_compressed "${show_made}/${source}.gz")
  endforeach()
  add_custom_target(presentation_package_files ALL DEPENDS ${show_compressed})
  install(FILES "${show_made}/${SHOW_PACKAGE_NAME}.1.gz" DESTINATION share/man/man1)
  install(FILES "${show_packaging}/copyright" "${show_made}/changelog.gz"
    DESTINATION "${show_doc_dir}")
  install(FILES "${show_packaging}/lintian-overrides"
    DESTINATION share/lintian/overrides RENAME "${SHOW_PACKAGE_NAME}")
endif()

set(CPACK_PACKAGE_NAME "${SHOW_PACKAGE_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_SYSTEM_NAME "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "narrated slide show of the Voxtally call-accounting product")
set(CPACK_PACKAGE_DESCRIPTION [[
A self-running sales presentation of Voxtally, a fictional telephone
call-accounting product. It plays in one window: a splash, a full-screen
start screen with music, 24 narrated slides and a closing slide. The show
moves on by itself; the viewer can step forward and back, replay a slide,
pause the narration, enlarge a picture and quit at any time.]])
set(SHOW_PACKAGE_MAINTAINER "Seed 56a92cb6 maintainers <maintainers@users.noreply.c-seed-56a92cb6.example>"
  CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_CONTACT "${SHOW_PACKAGE_MAINTAINER}")
if(show_linux)
  set(CPACK_GENERATOR "DEB;TGZ")
endif()
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The player loads SDL2_mixer at run time, so dpkg-shlibdeps cannot see it; 2.6 reports the
# position of the music. Caption text in scripts and emoji that the shipped fonts lack is drawn in
# the Noto fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0 (>= 2.6.0), fonts-noto-core, fonts-noto-color-emoji")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
