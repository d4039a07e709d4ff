// Helpers shared by the tests.
#pragma once

#include <QString>

namespace testsupport {

// The folder holding schema.sql and demo-data.sql.
QString dbDir();

}  // namespace testsupport
