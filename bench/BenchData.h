// The data the reading benchmarks share: a SQLite file with a table `bench` of 100,000 rows of
// three text columns (a code, a Korean name and a remark), made with the C API so that making it
// costs the measured code nothing.
#pragma once

#include <QString>

namespace benchdata {

constexpr int kRows = 100000;

// Makes the database at path with `rows` rows; false when it could not be made.
bool makeDatabase(const QString& path, int rows = kRows);

} // namespace benchdata
