# Sources of src/components/db, relative to src/.
target_sources(basedata_lib PRIVATE
    components/db/DbBackend.cpp
    components/db/DbBackend.h
    components/db/DbConnection.cpp
    components/db/DbConnection.h
    components/db/EditorHold.cpp
    components/db/EditorHold.h
    components/db/OdbcBackend.cpp
    components/db/OdbcBackend.h
    components/db/SqliteBackend.cpp
    components/db/SqliteBackend.h
    components/db/SqliteHold.cpp
    components/db/SqliteHold.h
    components/db/SqlServerHold.cpp
    components/db/SqlServerHold.h
    components/db/SqlText.cpp
    components/db/SqlText.h
    components/db/TsqlAdapter.cpp
    components/db/TransactionGuard.h
    components/db/TsqlAdapter.h
    components/db/clsRecord.cpp
    components/db/clsRecord.h
    components/db/clsSession.cpp
    components/db/clsSession.h
)

# The SQLite back end reads results through the C API on the handle of Qt's driver (Debian's
# Qt links the system SQLite, the same library).
find_package(SQLite3 REQUIRED)
target_link_libraries(basedata_lib PRIVATE SQLite::SQLite3)

# The ODBC back end runs statements through the ODBC C API on the handle of Qt's driver (the
# system's unixODBC, or odbc32 on Windows, as Qt's driver uses).
find_package(ODBC REQUIRED)
target_link_libraries(basedata_lib PRIVATE ODBC::ODBC)
