# Start-up of the shell to the main window shown (cold: the first in the process,
# with the toolkit's own start; warm: the windows built again).
strohvik_add_bench(app_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_startup.cpp LIBS strohvik_app)
# A double click on a mod in the folder tree to its 512 x 512 DDS store picture shown,
# through the real converter program.
strohvik_add_bench(app_mod_load_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_mod_load_bench.cpp ${CMAKE_SOURCE_DIR}/tests/texture/dds_fixture.cpp
  LIBS strohvik_app strohvik_gui_simulation strohvik_mods_bench_fixtures Squish::Squish)
add_dependencies(app_mod_load_bench ddsConverter)
target_compile_definitions(app_mod_load_bench PRIVATE DDS_CONVERTER_PATH="$<TARGET_FILE:ddsConverter>")
# The "Mods Prüfen" window's check of 500 and 5,000 mods against the inspector's --check
# on the same folder, and how long its event loop stays busy meanwhile.
strohvik_add_bench(app_mods_check_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_mods_check_bench.cpp
  LIBS strohvik_app strohvik_gui_simulation strohvik_mods_bench_fixtures strohvik_platform)
add_dependencies(app_mods_check_bench strohvik-inspect)
target_compile_definitions(app_mods_check_bench PRIVATE INSPECT_PATH="$<TARGET_FILE:strohvik-inspect>")
