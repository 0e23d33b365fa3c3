if(TARGET tablegen_core)
  zv_fuzz(fuzz_tablegen_sources ${CMAKE_CURRENT_LIST_DIR}/tools/tablegen/SourceParsersFuzz.cpp tablegen_core)
endif()
