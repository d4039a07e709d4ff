# The record-editing layer: the grid save driver against the raw SQLite C API.
basedata_add_bench(bench_save bench_save.cpp TimesReporter.h)
