// DbConnection: the one database connection of a session. clsSession opens it and hands it out;
// every clsRecord bound to it runs its statements and transactions here, so a transaction begun
// through any record component covers the statements of every other one.
//
// Transactions do not nest. BeginTrans while one is open fails and leaves the open one as it
// is; CommitTrans and RollbackTrans with none open fail and do nothing. A commit the database
// refuses rolls the transaction back, so the connection is never left inside a transaction
// nobody knows of. Each failure gives False and keeps its text for LastError.
//
// The secret given to open() (the SQL Server password) is blotted out of every error text.
#pragma once

#include "components/db/DbBackend.h"

#include <QObject>
#include <QString>

#include <memory>

class DbConnection : public QObject
{
public:
    // Each connection gets its own Qt connection name, so several can live side by side.
    explicit DbConnection(QObject* parent = nullptr);
    ~DbConnection() override;
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    // Opens through the back end of `kind`: `target` is the SQLite file (which must exist) or
    // the ODBC connection string. An open connection is closed first.
    bool open(DbBackendKind kind, const QString& target, const QString& secret = QString(),
              const QString& connectOptions = QString());
    void close();
    bool isOpen() const;
    // The kind of the back end last opened (Sqlite before any open).
    DbBackendKind kind() const;
    QString connectionName() const { return m_name; }

    // The work of the record components; false with *error on failure.
    bool query(const QString& sql, DbRows* rows, QString* error);
    bool execute(const QString& sql, QString* error);
    // The same, also giving the number of rows the statement inserted, updated or deleted (-1
    // when the database does not say).
    bool execute(const QString& sql, QString* error, qint64* changed);
    // A batch that empties `table` and fills it again whole (DbBackend::runRefill); with no
    // table, execute().
    bool executeRefill(const QString& sql, const QString& table, QString* error, qint64* changed);
    bool beginTrans(QString* error);
    bool commitTrans(QString* error);
    bool rollbackTrans(QString* error);
    bool inTransaction() const { return m_inTransaction; }

    // Whether the last query or statement that failed met a lock another connection holds.
    bool lastFailureLocked() const { return m_lastLocked; }
    // The database file of an SQLite connection ("" for other back ends or before any open).
    QString databaseFile() const;

    // The text of a statement given to a connection that is not open.
    static QString NotConnectedText();

    // Why the last open() failed ("" after a success).
    QString lastError() const { return m_lastError; }

private:
    bool ready(QString* error) const;
    // Commits (true) or rolls back the open transaction.
    bool endTrans(bool commit, QString* error);
    QString clean(const QString& text) const;

    QString m_name;
    std::unique_ptr<DbBackend> m_backend;
    QString m_secret;
    QString m_lastError;
    bool m_inTransaction = false;
    bool m_lastLocked = false;
};
