# The stroke-order animations the data server serves under images/strokegifs/: one GIF per
# standalone kanji, made by tools/strokegif from the kanjidraw stroke order (Debian package
# python3-kanjidraw, its data file only) and the hanzi-writer-data outlines (npm). The build
# fails when a kanji has no animation; the folder is written again when an input changes.
if(NOT TARGET strokegif OR NOT TARGET tablegen)
  return()
endif()

set(ZV_STROKE_GIF_DIR "${ZV_BUILD_DATA_DIR}/strokegifs")
set(ZV_STROKE_ORDER /usr/lib/python3/dist-packages/kanjidraw/data.json)
set(ZV_STROKE_OUTLINES "${PROJECT_SOURCE_DIR}/.cache/npm-data/hanzi-writer-data")
set(ZV_CJK_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
set(ZV_DIGIT_FONT /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf)
set(ZV_STROKE_GIF_STAMP "${CMAKE_CURRENT_BINARY_DIR}/strokegifs.stamp")
add_custom_command(
  OUTPUT "${ZV_STROKE_GIF_STAMP}" "${ZV_STROKE_GIF_DIR}/065e5_anim.gif"
  COMMAND strokegif
          --stroke-order "${ZV_STROKE_ORDER}"
          --outlines "${ZV_STROKE_OUTLINES}"
          --literals "${ZV_BUILD_DATA_DIR}/tables/literals.txt"
          --ideograph-font "${ZV_CJK_FONT}"
          --digit-font "${ZV_DIGIT_FONT}"
          --out "${ZV_STROKE_GIF_DIR}"
  COMMAND ${CMAKE_COMMAND} -E touch "${ZV_STROKE_GIF_STAMP}"
  DEPENDS strokegif "${ZV_BUILD_DATA_DIR}/tables/literals.txt" "${ZV_STROKE_ORDER}"
          "${ZV_STROKE_OUTLINES}/package.json" "${ZV_CJK_FONT}" "${ZV_DIGIT_FONT}"
  COMMENT "Making the stroke-order animations"
  VERBATIM)
add_custom_target(zv_strokegifs DEPENDS "${ZV_STROKE_GIF_STAMP}")
add_dependencies(zv_strokegifs zv_tables)  # defined by tables.cmake, read after this file
add_dependencies(zv_data zv_strokegifs)
