zv_fuzz(fuzz_grid_saved_round "${CMAKE_CURRENT_LIST_DIR}/src/grid/controller/SavedRoundFuzz.cpp"
        zorvane_game)
