#include "components/db/SqliteHold.h"

#include "components/db/DbConnection.h"

#include <sqlite3.h>

SqliteHold::SqliteHold(DbConnection* connection, const QString& name) : EditorHold(connection, name) {}

SqliteHold::~SqliteHold()
{
    Release();
}

QString SqliteHold::fnLockFile(const QString& databaseFile, const QString& name)
{
    return databaseFile + QLatin1Char('-') + name + QStringLiteral(".hold");
}

EditorHold::Lock SqliteHold::acquire(QString* error)
{
    const QString file = connection() ? connection()->databaseFile() : QString();
    if (file.isEmpty()) {
        *error = DbConnection::NotConnectedText();
        return Lock::Failed;
    }
    sqlite3* db = nullptr;
    const QByteArray path = fnLockFile(file, Name()).toUtf8();
    int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // Never waits: a hold taken elsewhere is reported at once.
        sqlite3_busy_timeout(db, 0);
        rc = sqlite3_exec(db, "begin exclusive", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        m_lock = db;
        return Lock::Got;
    }
    const bool busy = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
    if (!busy)
        *error = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + QStringLiteral(": ") +
                 QString::fromUtf8(path);
    sqlite3_close(db);
    return busy ? Lock::Busy : Lock::Failed;
}

void SqliteHold::release()
{
    if (!m_lock)
        return;
    sqlite3_exec(m_lock, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(m_lock);
    m_lock = nullptr;
}
