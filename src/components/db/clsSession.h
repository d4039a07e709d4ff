// clsSession: the one connection component of the run. It is given the four connection fields,
// connects, and hands out the connection object that every clsRecord binds to, so all statements
// and transactions of the run share one database connection.
//
// Connection fields:
//   1  server: the word "sqlite" (any letter case) selects the embedded database; any other text
//      is the SQL Server host ("host", "host,port" or "host\instance")
//   2  database: for SQLite a file path, relative to the folder of the settings file unless
//      absolute; for SQL Server the database name
//   3  SQL Server login
//   4  its password (never logged, shown or put into an error text)
//
// SQLite: the file must exist (Connect never creates an empty database); a relative path is
// taken from SetBaseFolder's folder, or the current folder when none was given.
// SQL Server: QODBC with the FreeTDS driver ("FreeTDS" when registered in odbcinst.ini, else the
// driver library), a DSN-less connection string with TDS_Version=auto, ClientCharset=UTF-8 and
// Encryption=require (no login in clear),
// port 1433 unless "host,port" gives one, and a login timeout of a few seconds.
// Connect may be called again: the connection object stays the same, so record components
// bound before keep working on the new connection.
#pragma once

#include <QString>

#include <memory>

class DbConnection;

class clsSession
{
public:
    clsSession();
    ~clsSession();
    clsSession(const clsSession&) = delete;
    clsSession& operator=(const clsSession&) = delete;

    void SetConnInfo1(const QString& value);
    void SetConnInfo2(const QString& value);
    void SetConnInfo3(const QString& value);
    void SetConnInfo4(const QString& value);

    // The folder a relative SQLite path is taken from (the folder of the settings file).
    void SetBaseFolder(const QString& folder);

    // Opens the connection; False when it could not be opened (LastError() says why).
    bool Connect();

    // The connection object; never null, also before or after a failed Connect (its statements
    // then fail).
    DbConnection* GetConnection();

    QString LastError() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
