#include "components/db/SqliteBackend.h"

#include "components/db/TsqlAdapter.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {

// The connection's own SQLite handle. Results are read through the C API on it: going through
// QSqlQuery costs a variant and a UTF-16 copy per value, several times the work of reading the
// rows themselves.
sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

QString errorOf(sqlite3* handle)
{
    return QString::fromUtf8(sqlite3_errmsg(handle));
}

// SQLITE_BUSY: another connection holds the lock (the busy timeout ran out); SQLITE_LOCKED: a
// connection of this process holds the table.
bool lockedError(sqlite3* handle)
{
    const int code = sqlite3_errcode(handle) & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

QString unreadableText(qsizetype offset)
{
    return QStringLiteral(
               "SQLite가 문장을 더 읽지 못합니다: 문장의 %1번째 바이트에 읽을 수 없는 문자(NUL)가 있습니다.")
        .arg(offset + 1);
}

} // namespace

QString SqliteBackend::driverName() const
{
    return QStringLiteral("QSQLITE");
}

bool SqliteBackend::configure(QSqlDatabase& db, const QString& target, QString* error)
{
    const QFileInfo file(target);
    if (target.isEmpty() || !file.exists() || !file.isFile()) {
        *error = QStringLiteral("데이터베이스 파일이 없습니다: %1").arg(target);
        return false;
    }
    db.setDatabaseName(file.absoluteFilePath());
    // Another program (or a test's own connection) may hold the file for a moment.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    return true;
}

bool SqliteBackend::afterOpen(QSqlDatabase& db, QString* error)
{
    // SQLite opens any file lazily; reading its catalogue tells a database from other files.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select sqlite_version(), count(*) from sqlite_master")) || !q.next()) {
        // The file's path with the reason: a file that is not a database is otherwise not named.
        *error = QStringLiteral("%1: %2").arg(db.databaseName(), q.lastError().text());
        return false;
    }
    // The handle is shared with Qt's driver, so both must be the one SQLite library.
    if (!handleOf(db) || q.value(0).toString() != QString::fromLatin1(sqlite3_libversion())) {
        *error = QStringLiteral("Qt의 SQLite 드라이버가 이 프로그램과 다른 SQLite 라이브러리를 씁니다.");
        return false;
    }
    return true;
}

bool SqliteBackend::run(QSqlDatabase& db, const QString& batch, DbRows* rows, QString* error, qint64* changed)
{
    if (changed)
        *changed = 0;
    m_locked = false;
    sqlite3* handle = handleOf(db);
    if (!handle) {
        *error = QStringLiteral("데이터베이스에 연결되어 있지 않습니다.");
        return false;
    }
    bool haveRows = false;
    for (const QString& statement : TsqlAdapter::adaptBatch(batch)) {
        const QByteArray text = statement.toUtf8();
        const char* next = text.constData();
        const char* const end = next + text.size();
        // The adapter gives one statement per piece; a tail is run too rather than dropped.
        while (next < end) {
            sqlite3_stmt* stmt = nullptr;
            const char* const from = next;
            if (sqlite3_prepare_v2(handle, next, static_cast<int>(end - next), &stmt, &next) != SQLITE_OK) {
                *error = errorOf(handle);
                m_locked = lockedError(handle);
                sqlite3_finalize(stmt);
                return false;
            }
            if (!stmt) {
                // SQLite stops reading at a NUL character and then reports no statement without
                // moving on: text it cannot get through is refused, never tried again for ever.
                if (next <= from || next > end) {
                    *error = unreadableText(next - text.constData());
                    return false;
                }
                continue; // blanks or comments only
            }
            const sqlite3_int64 changesBefore = sqlite3_total_changes64(handle);
            const int columns = sqlite3_column_count(stmt);
            const bool keep = rows && !haveRows && columns > 0;
            if (keep)
                rows->columns = columns;
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                if (!keep)
                    continue;
                for (int f = 0; f < columns; ++f) {
                    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, f));
                    if (value)
                        rows->append(value, sqlite3_column_bytes(stmt, f));
                    else
                        rows->appendNull();
                }
            }
            if (rc != SQLITE_DONE) {
                *error = errorOf(handle);
                m_locked = lockedError(handle);
                sqlite3_finalize(stmt);
                return false;
            }
            sqlite3_finalize(stmt);
            if (changed)
                *changed += sqlite3_total_changes64(handle) - changesBefore;
            haveRows = haveRows || keep;
        }
    }
    if (rows && !haveRows) {
        *error = QStringLiteral("조회 결과를 돌려주는 문장이 아닙니다.");
        return false;
    }
    return true;
}
