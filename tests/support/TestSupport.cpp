/*
 * Gives the tests their script folder, fixed at build time.
 */
#include "support/TestSupport.h"

namespace testsupport {

QString dbDir() { return QStringLiteral(BASEDATA_DB_DIR); }

}  // namespace testsupport
