# Rich text and layout take the game's downloaded texts: markup and line breaking must hold up.
target_compile_options(engine_ui PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
zv_fuzz(fuzz_rich_text_layout ${CMAKE_CURRENT_LIST_DIR}/engine/ui/RichTextLayoutFuzz.cpp engine_ui)
