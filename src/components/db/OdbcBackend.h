// OdbcBackend: SQL Server through unixODBC and the FreeTDS driver (QODBC opens the connection;
// statements run and results are read through the ODBC C API on its handle, as wide text).
// Statements are sent exactly as the program writes them. FreeTDS allows one busy statement per connection,
// so every result is opened forward-only and read to its end, and a batch's results are all consumed (the
// failure of any statement in it is the failure of the batch) before the next statement.
//
// The connection string is built here from the session's fields, so it can be checked as text.
#pragma once

#include "components/db/DbBackend.h"

#include <QString>
#include <QStringList>

class OdbcBackend final : public DbBackend
{
public:
    DbBackendKind kind() const override { return DbBackendKind::Odbc; }
    QString driverName() const override;
    bool configure(QSqlDatabase& db, const QString& target, QString* error) override;
    bool afterOpen(QSqlDatabase& db, QString* error) override;
    bool run(QSqlDatabase& db, const QString& batch, DbRows* rows, QString* error,
             qint64* changed = nullptr) override;

private:
    bool runBatch(QSqlDatabase& db, const QString& batch, DbRows* rows, QString* error, qint64* changed);
};

namespace sqlserver {

// Seconds a login may take before an unreachable server is given up.
constexpr int kLoginTimeoutSeconds = 5;

// An ODBC connection-string value, braced (with '}' doubled) when it holds ';', '{', '}', '='
// or blanks at either end, so that no field can add attributes of its own.
QString odbcValue(const QString& value);

// The FreeTDS driver: its registered name "FreeTDS" when one of the driver lists (by default
// odbcinst.ini in $ODBCSYSINI and in /etc) has that section, otherwise the driver library's path.
QString freeTdsDriver();
QString freeTdsDriver(const QStringList& odbcinstFiles);

// The DSN-less connection string for the server field ("host", "host,port" or
// "host\instance"; a plain host gets port 1433, an instance is found by the server's browser),
// the database name, the login and its password. "" with *error when the server field is
// empty or its port is not a number from 1 to 65535; the error never carries the password.
// Encryption of the connection is required (Encryption=require), so the login never travels in
// clear.
QString connectionString(const QString& server, const QString& database, const QString& login,
                         const QString& password, const QString& driver, QString* error);

} // namespace sqlserver
