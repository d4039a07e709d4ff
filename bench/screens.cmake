# Benchmarks of the screens: the permission editor at company scale.
basedata_add_bench(bench_permissions bench_permissions.cpp TimesReporter.h)
