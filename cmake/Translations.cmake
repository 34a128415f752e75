# The game's translations: German is the source language, English is
# translations/quorvane_en.ts. German's own file holds only the plural forms
# of the texts that count ("%n von 15 Steinen liegen."), which the source
# text cannot choose by itself. lupdate reads every source of the program;
# the .qm files are embedded in quorvane_ui under :/i18n.
#
#   cmake --build build/default --target update_translations   # after a text changed
#
# Qt 6.4's qt_add_translations runs lupdate alike on every file it is given,
# with no plural-only file beside the others: its two steps are called here.
file(GLOB_RECURSE QUORVANE_TRANSLATED_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
set(QUORVANE_TS_EN ${PROJECT_SOURCE_DIR}/translations/quorvane_en.ts)
set(QUORVANE_TS_DE ${PROJECT_SOURCE_DIR}/translations/quorvane_de.ts)
qt_add_lupdate(quorvane_ui TS_FILES ${QUORVANE_TS_EN}
  SOURCES ${QUORVANE_TRANSLATED_SOURCES} INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
  OPTIONS -locations none -no-obsolete)
qt_add_lupdate(quorvane_plurals TS_FILES ${QUORVANE_TS_DE}
  SOURCES ${QUORVANE_TRANSLATED_SOURCES} INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
  OPTIONS -locations none -no-obsolete -pluralonly)
qt_add_lrelease(quorvane_ui TS_FILES ${QUORVANE_TS_DE} ${QUORVANE_TS_EN}
  QM_FILES_OUTPUT_VARIABLE QUORVANE_QM_FILES)
qt_add_resources(quorvane_ui quorvane_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
  FILES ${QUORVANE_QM_FILES})
