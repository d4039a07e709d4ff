// SqliteBackend: the embedded database. A database file that does not exist is refused (an empty
// database is never created), every batch passes through the Transact-SQL adapter, and its
// statements run one by one.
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
};
