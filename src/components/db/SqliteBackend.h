// SqliteBackend: the embedded database. A database file that does not exist is refused (an empty
// database is never created), every batch passes through the Transact-SQL adapter, and its
// statements run one by one. A batch that refills a table whole builds that table's indexes once,
// after the rows are in.
#pragma once

#include "components/db/DbBackend.h"

class SqliteBackend final : public DbBackend
{
public:
    DbBackendKind kind() const override { return DbBackendKind::Sqlite; }
    QString driverName() const override;
    bool configure(QSqlDatabase& db, const QString& target, QString* error) override;
    bool afterOpen(QSqlDatabase& db, QString* error) override;
    bool run(QSqlDatabase& db, const QString& batch, DbRows* rows, QString* error,
             qint64* changed = nullptr) override;
    // The table's own indexes are dropped before the batch and made again after it, inside a
    // savepoint: SQLite builds an index from sorted rows in a fraction of what keeping it up row
    // by row costs once the rows outgrow its page cache. A failure anywhere undoes the whole.
    bool runRefill(QSqlDatabase& db, const QString& batch, const QString& table, QString* error,
                   qint64* changed = nullptr) override;
};
