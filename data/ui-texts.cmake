# The built-in interface-text document, from the hand-kept table data/ui-texts.csv, and the
# data server's site folder: data/server with the same document beside its parameters.
set(ZV_UI_TEXTS "${ZV_BUILD_DATA_DIR}/LocalizationText.xml")
set(ZV_SERVER_SITE "${ZV_BUILD_DATA_DIR}/server")
file(GLOB_RECURSE server_files CONFIGURE_DEPENDS "${ZV_SOURCE_DATA_DIR}/server/*")
add_custom_command(
  OUTPUT "${ZV_UI_TEXTS}" "${ZV_SERVER_SITE}/app/zorvane/LocalizationText.xml"
  COMMAND zorvane-devtools ui-texts --table "${ZV_SOURCE_DATA_DIR}/ui-texts.csv"
          --out "${ZV_BUILD_DATA_DIR}"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${ZV_SOURCE_DATA_DIR}/server" "${ZV_SERVER_SITE}"
  COMMAND ${CMAKE_COMMAND} -E copy "${ZV_UI_TEXTS}" "${ZV_SERVER_SITE}/app/zorvane/LocalizationText.xml"
  DEPENDS zorvane-devtools "${ZV_SOURCE_DATA_DIR}/ui-texts.csv" ${server_files}
  COMMENT "Writing the built-in interface texts and the data server's site folder"
  VERBATIM)
add_custom_target(zv_ui_texts DEPENDS "${ZV_UI_TEXTS}" "${ZV_SERVER_SITE}/app/zorvane/LocalizationText.xml")
add_dependencies(zv_data zv_ui_texts)
