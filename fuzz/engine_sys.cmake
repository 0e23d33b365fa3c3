zv_fuzz(fuzz_base64_decode ${CMAKE_CURRENT_LIST_DIR}/engine/sys/Base64DecodeFuzz.cpp engine_sys)
