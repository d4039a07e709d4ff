#include "components/db/SqliteBackend.h"

#include "components/db/TsqlAdapter.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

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
    if (!q.exec(QStringLiteral("select count(*) from sqlite_master"))) {
        *error = q.lastError().text();
        return false;
    }
    return true;
}

bool SqliteBackend::run(QSqlDatabase& db, const QString& batch, DbRows* rows, QString* error)
{
    const QStringList statements = TsqlAdapter::adaptBatch(batch);
    bool haveRows = false;
    for (const QString& statement : statements) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(statement)) {
            *error = q.lastError().text();
            return false;
        }
        if (!rows || haveRows || !q.isSelect())
            continue;
        const int columns = q.record().count();
        rows->columns = columns;
        while (q.next())
            for (int f = 0; f < columns; ++f) {
                const QVariant v = q.value(f);
                rows->values.append(v.isNull() ? QString() : v.toString());
            }
        if (q.lastError().isValid()) {
            *error = q.lastError().text();
            return false;
        }
        haveRows = true;
    }
    if (rows && !haveRows) {
        *error = QStringLiteral("조회 결과를 돌려주는 문장이 아닙니다.");
        return false;
    }
    return true;
}
