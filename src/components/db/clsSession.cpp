/*
 * Keeps the connection fields and opens the one shared connection from them. Connect reads the
 * first field to choose between SQLite and SQL Server, builds the target for that back end and
 * copies any failure into its own error text. The fields take effect only at the next Connect, so
 * set them and the base folder first.
 */
#include "components/db/clsSession.h"

#include "components/db/DbConnection.h"
#include "components/db/OdbcBackend.h"

#include <QDir>

struct clsSession::Private
{
    QString info1, info2, info3, info4;
    QString baseFolder;
    QString lastError;
    // Held by value, so its address stays the same across reconnects and ends with the session.
    DbConnection connection;
};

clsSession::clsSession() : d(std::make_unique<Private>()) {}

// Defined here because unique_ptr needs the complete Private to delete it.
clsSession::~clsSession() = default;

void clsSession::SetConnInfo1(const QString& value)
{
    d->info1 = value;
}
void clsSession::SetConnInfo2(const QString& value)
{
    d->info2 = value;
}
void clsSession::SetConnInfo3(const QString& value)
{
    d->info3 = value;
}
void clsSession::SetConnInfo4(const QString& value)
{
    d->info4 = value;
}

void clsSession::SetBaseFolder(const QString& folder)
{
    d->baseFolder = folder;
}

bool clsSession::Connect()
{
    d->lastError.clear();
    const QString server = d->info1.trimmed();
    if (server.compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0) {
        const QString file = d->info2.trimmed();
        QString path;
        // An empty name stays an empty path, which the SQLite back end refuses; resolved, it would
        // name the base folder itself.
        if (!file.isEmpty()) {
            const QDir base(d->baseFolder.isEmpty() ? QDir::currentPath() : d->baseFolder);
            path = QDir::cleanPath(base.absoluteFilePath(file));
        }
        if (!d->connection.open(DbBackendKind::Sqlite, path)) {
            d->lastError = d->connection.lastError();
            return false;
        }
        return true;
    }

    QString error;
    // Login and password go in untrimmed, since blanks may belong to them.
    const QString text = sqlserver::connectionString(server, d->info2.trimmed(), d->info3, d->info4,
                                                     sqlserver::freeTdsDriver(), &error);
    if (text.isEmpty()) {
        // Without this, an earlier connection would stay open after a failed Connect.
        d->connection.close();
        d->lastError = error;
        return false;
    }
    if (!d->connection.open(DbBackendKind::Odbc, text, d->info4)) {
        d->lastError = d->connection.lastError();
        return false;
    }
    return true;
}

DbConnection* clsSession::GetConnection()
{
    return &d->connection;
}

QString clsSession::LastError() const
{
    return d->lastError;
}
