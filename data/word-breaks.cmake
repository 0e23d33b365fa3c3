# The English break table ("word-breaks"): every English word of the kanji and component
# meaning tables, hyphenated by Liang's algorithm with the hyphen-en-us patterns
# (/usr/share/hyphen/hyph_en_US.dic, Debian package hyphen-en-us).
if(NOT TARGET zv_tables)
  return()
endif()
add_subdirectory("${PROJECT_SOURCE_DIR}/tools/hyphen" "${PROJECT_BINARY_DIR}/tools/hyphen")

set(ZV_HYPHEN_PATTERNS /usr/share/hyphen/hyph_en_US.dic)
set(ZV_WORD_BREAKS "${ZV_BUILD_DATA_DIR}/word-breaks.txt")
set(hyphen_words "${ZV_BUILD_DATA_DIR}/tables/kanjiMeaning_en.txt"
                 "${ZV_BUILD_DATA_DIR}/tables/negKanjiMeaning_en.txt")
add_custom_command(
  OUTPUT "${ZV_WORD_BREAKS}"
  COMMAND hyphengen "${ZV_HYPHEN_PATTERNS}" "${ZV_WORD_BREAKS}" ${hyphen_words}
  DEPENDS hyphengen zv_tables "${ZV_TABLE_STAMP}" "${ZV_HYPHEN_PATTERNS}"
  COMMENT "Hyphenating the English meanings"
  VERBATIM)
add_custom_target(zv_word_breaks DEPENDS "${ZV_WORD_BREAKS}")
add_dependencies(zv_data zv_word_breaks)
