# Widgets: the 2,200-row recycling list scrolled by one screen.
zv_bench(engine_widgets_bench
         SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/engine/ui/RecyclingListBench.cpp"
         DEPS engine_ui engine_backend_headless)
