// SqliteHold: the hold on the embedded database. Its lock is an exclusive transaction on a small
// lock file beside the database file, opened on a connection of its own: SQLite's file locks
// order the connections of every process on the file (those of one process among themselves
// too), and the operating system drops them when the process ends, however it ends.
#pragma once

#include "components/db/EditorHold.h"

struct sqlite3;

class SqliteHold final : public EditorHold
{
public:
    SqliteHold(DbConnection* connection, const QString& name);
    ~SqliteHold() override;

    // The lock file of a hold on the database file.
    static QString fnLockFile(const QString& databaseFile, const QString& name);

protected:
    Lock acquire(QString* error) override;
    void release() override;

private:
    sqlite3* m_lock = nullptr;
};
