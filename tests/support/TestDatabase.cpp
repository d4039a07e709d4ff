/*
 * Builds a throwaway SQLite file from script files and points the global gclsSession at it for one
 * test. The constructor loads the scripts through a raw connection of its own and connects the
 * session only once that has worked; when a step fails it stops, leaving the reason in error() and
 * ok() false. Later statements, scripts and queries look that raw connection up by name, so they
 * see only what the session has committed. The destructor drops the session first, then the raw
 * connection, and the temporary folder goes last.
 */
#include "support/TestDatabase.h"

#include "components/db/clsSession.h"
#include "core/Globals.h"
#include "platform/RuntimeError.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace testsupport {

namespace {

// The false stops the lookup from opening a closed connection by itself.
QSqlDatabase rawDb(const QString& name)
{
    return QSqlDatabase::database(name, false);
}

} // namespace

QStringList splitScript(const QString& script)
{
    QStringList statements;
    QString current;
    const qsizetype n = script.size();
    qsizetype i = 0;
    auto flush = [&] {
        const QString s = current.trimmed();
        if (!s.isEmpty())
            statements << s;
        current.clear();
    };
    while (i < n) {
        const QChar c = script.at(i);
        // A quoted stretch is copied whole, so 'a;b' or "x--y" neither ends a statement nor starts
        // a comment.
        if (c == u'\'' || c == u'"' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            qsizetype j = i + 1;
            while (j < n) {
                if (script.at(j) == close) {
                    // A doubled quote is one quote inside the text, so 'it''s' runs on past the
                    // pair. A ']' has no such form and closes at once.
                    if (close != u']' && j + 1 < n && script.at(j + 1) == close) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // With no closing quote j already equals n, and qMin keeps it from going past the end.
            j = qMin(j + 1, n);
            current += script.mid(i, j - i);
            i = j;
        } else if (c == u'-' && i + 1 < n && script.at(i + 1) == u'-') {
            qsizetype j = script.indexOf(u'\n', i);
            if (j < 0)
                j = n;
            // The line break itself is not skipped, so it still parts the words on either side.
            i = j; // comments are left out of the statements
        } else if (c == u'/' && i + 1 < n && script.at(i + 1) == u'*') {
            qsizetype j = script.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? n : j + 2;
            current += u' ';
        } else if (c == u';') {
            flush();
            ++i;
        } else {
            current += c;
            ++i;
        }
    }
    // The last statement may lack its ';'.
    flush();
    return statements;
}

TestDatabase::TestDatabase(bool withDemoData)
{
    // Qt keeps connections by name and replaces one added again under the same name, so each
    // object needs its own.
    m_rawName = QStringLiteral("testsupport-raw-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    m_path = m_dir.filePath(QStringLiteral("basedata-test.sqlite"));

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_rawName);
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        m_error = db.lastError().text();
        return;
    }
    try {
        // WAL: a reader never waits for the program's open write transaction, and never blocks it.
        exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        execScript(dbDir() + QStringLiteral("/schema.sql"));
        if (withDemoData)
            execScript(dbDir() + QStringLiteral("/demo-data.sql"));
    } catch (const RuntimeError& e) {
        m_error = e.Description();
        return;
    }

    gclsSession = std::make_unique<clsSession>();
    gclsSession->SetConnInfo1(QStringLiteral("sqlite"));
    gclsSession->SetConnInfo2(m_path);
    if (!gclsSession->Connect()) {
        m_error = gclsSession->LastError();
        return;
    }
    m_ok = true;
}

TestDatabase::~TestDatabase()
{
    gclsSession.reset();
    {
        // The handle lives in its own block because removeDatabase() must not run while a copy of
        // the connection still exists.
        QSqlDatabase db = rawDb(m_rawName);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_rawName);
    // m_dir removes the file and its WAL companions.
}

QString TestDatabase::path() const
{
    return m_path;
}

bool TestDatabase::ok() const
{
    return m_ok;
}

void TestDatabase::exec(const QString& sql)
{
    QSqlQuery q(rawDb(m_rawName));
    if (!q.exec(sql))
        throw RuntimeError(q.lastError().text() + QStringLiteral(" [") + sql + QStringLiteral("]"));
}

void TestDatabase::execScript(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw RuntimeError(QStringLiteral("cannot read ") + fileName);
    const QString script = QString::fromUtf8(f.readAll());
    QSqlDatabase db = rawDb(m_rawName);
    // One transaction spans the script, so a failing statement also undoes those before it.
    db.transaction();
    try {
        for (const QString& statement : splitScript(script))
            exec(statement);
    } catch (...) {
        db.rollback();
        throw;
    }
    db.commit();
}

QList<QStringList> TestDatabase::rows(const QString& sql)
{
    QList<QStringList> result;
    QSqlQuery q(rawDb(m_rawName));
    q.setForwardOnly(true);
    if (!q.exec(sql))
        throw RuntimeError(q.lastError().text() + QStringLiteral(" [") + sql + QStringLiteral("]"));
    const int columns = q.record().count();
    while (q.next()) {
        QStringList row;
        row.reserve(columns);
        // A NULL field becomes a null QString, which compares equal to an empty text.
        for (int i = 0; i < columns; ++i)
            row << (q.isNull(i) ? QString() : q.value(i).toString());
        result << row;
    }
    return result;
}

QString TestDatabase::scalar(const QString& sql)
{
    const QList<QStringList> r = rows(sql);
    if (r.isEmpty() || r.first().isEmpty())
        return QString();
    return r.first().first();
}

} // namespace testsupport
