zv_fuzz(fuzz_gif_decode ${CMAKE_CURRENT_LIST_DIR}/engine/media/GifDecodeFuzz.cpp engine_media)
zv_fuzz(fuzz_wav_read ${CMAKE_CURRENT_LIST_DIR}/engine/media/WavReadFuzz.cpp engine_media)
