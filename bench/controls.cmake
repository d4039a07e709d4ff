# Benchmarks of the controls: filling the maker's grid.
basedata_add_bench(bench_grid bench_grid.cpp BenchData.cpp BenchData.h)
