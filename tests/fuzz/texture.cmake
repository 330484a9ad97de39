strohvik_add_fuzzer(fuzz_dds SOURCES fuzz_dds.cpp LIBS strohvik_texture)
