# Benchmarks of the toolkit windows: the chart window's grouping and sort.
basedata_add_bench(bench_chart bench_chart.cpp TimesReporter.h)
