# Benchmarks of the database components.
basedata_add_bench(bench_record bench_record.cpp BenchData.cpp BenchData.h TimesReporter.h)
# The ODBC back end against the unixODBC C API, through the SQLite ODBC driver.
find_package(ODBC REQUIRED)
basedata_add_bench(bench_odbc bench_odbc.cpp BenchData.cpp BenchData.h)
target_link_libraries(bench_odbc PRIVATE ODBC::ODBC)
