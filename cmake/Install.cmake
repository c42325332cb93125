# What `cmake --install` puts in place: the trainer and its launcher, the default bank as
# shipped data, the menu entry, the icons, the AppStream metainfo with its screenshots, the
# manual pages, and the changelog and copyright file of the Debian package.
include(GNUInstallDirs)
set(ROADQUIZ_APP_ID org.roadquiz.RoadQuiz)
set(ROADQUIZ_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/roadquiz)

install(TARGETS roadquiz roadquiz-launcher RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cpack, `cmake --install --strip`) also drops the sections a plain strip
# keeps and nothing at run time reads: the compilers' notes (.comment) and .note.
if(CMAKE_STRIP)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(program \"$<TARGET_FILE_NAME:roadquiz>\" \"$<TARGET_FILE_NAME:roadquiz-launcher>\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
    endif()")
endif()

# The bank is only read from here: the launcher copies it into each learner's data folder.
install(FILES ${CMAKE_BINARY_DIR}/run/Driver.dll
        DESTINATION ${CMAKE_INSTALL_DATADIR}/roadquiz
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${ROADQUIZ_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${ROADQUIZ_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The screenshots the metainfo names, made by packaging/screenshots/make.sh.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/screenshots/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/roadquiz/screenshots
        FILES_MATCHING PATTERN "*.png")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/${ROADQUIZ_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${ROADQUIZ_DOC_DIR})

# The changelog of the package names the version being built in its latest entry.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog _latest LIMIT_COUNT 1)
if(NOT _latest MATCHES "^roadquiz \\(([^)]+)\\) " OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog: the latest entry is \"${_latest}\"; "
                      "add an entry for version ${PROJECT_VERSION} at its top")
endif()

# Manual pages and the changelog go in compressed, as Debian keeps them: gzip -9n (no file name,
# no time stamp, so the same sources give the same files).
find_program(GZIP_PROGRAM gzip)
if(GZIP_PROGRAM)
  set(_packaging_out ${CMAKE_BINARY_DIR}/packaging)
  set(_compressed)
  foreach(page roadquiz roadquiz-launcher)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/man/${page}.1.in ${_packaging_out}/man/${page}.1 @ONLY)
    list(APPEND _compressed ${_packaging_out}/man/${page}.1)
  endforeach()
  configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${_packaging_out}/changelog COPYONLY)
  list(APPEND _compressed ${_packaging_out}/changelog)
  set(_gz)
  foreach(file ${_compressed})
    add_custom_command(OUTPUT ${file}.gz
                       COMMAND ${GZIP_PROGRAM} -9nkf ${file}
                       DEPENDS ${file} VERBATIM)
    list(APPEND _gz ${file}.gz)
  endforeach()
  add_custom_target(package_docs ALL DEPENDS ${_gz})
  install(FILES ${_packaging_out}/man/roadquiz.1.gz ${_packaging_out}/man/roadquiz-launcher.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${_packaging_out}/changelog.gz DESTINATION ${ROADQUIZ_DOC_DIR})
endif()
