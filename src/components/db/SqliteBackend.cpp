#include "components/db/SqliteBackend.h"

#include "components/db/DbConnection.h"
#include "components/db/TsqlAdapter.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <functional>
#include <vector>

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
        *error = DbConnection::NotConnectedText();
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

namespace {

// Runs one statement of the back end's own; false with *error when SQLite refuses it.
bool execOwn(sqlite3* handle, const QByteArray& sql, QString* error)
{
    char* message = nullptr;
    if (sqlite3_exec(handle, sql.constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    if (error)
        *error = message ? QString::fromUtf8(message) : errorOf(handle);
    sqlite3_free(message);
    return false;
}

QByteArray quotedName(const QByteArray& name)
{
    QByteArray quoted = name;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

struct TableIndex
{
    QByteArray name;
    QByteArray sql;   // the statement that made it, as the database keeps it
    QByteArray stat;  // its line of sqlite_stat1 when the database was analysed ("" when not)
    QByteArray table; // as the database spells it
};

// Steps a statement with text parameters to its end; false with *error when refused.
bool stepAll(sqlite3* handle, const char* sql, const std::vector<QByteArray>& parameters,
             const std::function<void(sqlite3_stmt*)>& row, QString* error)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        *error = errorOf(handle);
        return false;
    }
    for (size_t i = 0; i < parameters.size(); ++i)
        sqlite3_bind_text(stmt, int(i + 1), parameters[i].constData(), int(parameters[i].size()),
                          SQLITE_STATIC);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (row)
            row(stmt);
    }
    if (rc != SQLITE_DONE)
        *error = errorOf(handle);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

QByteArray textOf(sqlite3_stmt* stmt, int column)
{
    return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                      sqlite3_column_bytes(stmt, column));
}

// The indexes made for the table by CREATE INDEX (a key's own index has no statement and stays),
// with the statistics of the planner when it has them: dropping an index drops them too.
bool indexesOf(sqlite3* handle, const QString& table, std::vector<TableIndex>* indexes, bool* analysed,
               QString* error)
{
    *analysed = false;
    if (!stepAll(
            handle, "select 1 from main.sqlite_master where type = 'table' and name = 'sqlite_stat1'", {},
            [&](sqlite3_stmt*) { *analysed = true; }, error))
        return false;
    const char* list = *analysed
                           ? "select m.name, m.sql, ifnull(s.stat, ''), m.tbl_name from main.sqlite_master m "
                             "left join main.sqlite_stat1 s on s.idx = m.name and s.tbl = m.tbl_name "
                             "where m.type = 'index' and m.sql is not null and m.tbl_name = ?1 collate nocase"
                           : "select name, sql, '', tbl_name from main.sqlite_master where type = 'index' "
                             "and sql is not null and tbl_name = ?1 collate nocase";
    return stepAll(
        handle, list, {table.toUtf8()},
        [&](sqlite3_stmt* stmt) {
            indexes->push_back(
                TableIndex{textOf(stmt, 0), textOf(stmt, 1), textOf(stmt, 2), textOf(stmt, 3)});
        },
        error);
}

// Makes the index again, with its statistics.
bool remake(sqlite3* handle, const TableIndex& index, QString* error)
{
    if (!execOwn(handle, index.sql, error))
        return false;
    return index.stat.isEmpty() ||
           stepAll(handle, "insert into main.sqlite_stat1 (tbl, idx, stat) values (?1, ?2, ?3)",
                   {index.table, index.name, index.stat}, nullptr, error);
}

} // namespace

bool SqliteBackend::runRefill(QSqlDatabase& db, const QString& batch, const QString& table, QString* error,
                              qint64* changed)
{
    if (changed)
        *changed = 0;
    m_locked = false;
    sqlite3* handle = handleOf(db);
    if (!handle) {
        *error = DbConnection::NotConnectedText();
        return false;
    }
    // A statement of the refill's own that meets a lock is a lock like one of the batch's, so
    // that the caller stops instead of waiting again.
    const auto noteLock = [&](bool ran) {
        if (!ran && !m_locked)
            m_locked = lockedError(handle);
        return ran;
    };
    std::vector<TableIndex> indexes;
    bool analysed = false;
    if (!noteLock(indexesOf(handle, table, &indexes, &analysed, error)))
        return false;
    if (indexes.empty())
        return run(db, batch, nullptr, error, changed);
    // Inside the caller's transaction or as one of its own: the indexes are never left dropped.
    const bool outside = sqlite3_get_autocommit(handle) != 0;
    if (!noteLock(execOwn(handle, "savepoint refill", error)))
        return false;
    bool ok = true;
    for (const TableIndex& index : indexes)
        ok = ok && noteLock(execOwn(handle, "drop index main." + quotedName(index.name), error));
    ok = ok && run(db, batch, nullptr, error, changed);
    for (const TableIndex& index : indexes)
        ok = ok && noteLock(remake(handle, index, error));
    // The planner reads the statistics again.
    ok = ok && noteLock(!analysed || execOwn(handle, "analyze main.sqlite_master", error));
    if (!ok) {
        // A failure SQLite answers by ending the whole transaction has taken the savepoint with it.
        execOwn(handle, "rollback to refill", nullptr);
        if (changed)
            *changed = 0;
    }
    if (!noteLock(execOwn(handle, "release refill", ok ? error : nullptr)) && ok) {
        // Begun outside a transaction, the release is the commit: refused, it is all undone.
        if (outside && !sqlite3_get_autocommit(handle))
            execOwn(handle, "rollback", nullptr);
        ok = false;
    }
    return ok;
}
