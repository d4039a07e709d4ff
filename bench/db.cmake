# Benchmarks of the database components.
basedata_add_bench(bench_record bench_record.cpp BenchData.cpp BenchData.h)
