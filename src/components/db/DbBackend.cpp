#include "components/db/DbBackend.h"

#include "components/db/OdbcBackend.h"
#include "components/db/SqliteBackend.h"

std::unique_ptr<DbBackend> DbBackend::create(DbBackendKind kind)
{
    switch (kind) {
    case DbBackendKind::Odbc:
        return std::make_unique<OdbcBackend>();
    case DbBackendKind::Sqlite:
        break;
    }
    return std::make_unique<SqliteBackend>();
}
