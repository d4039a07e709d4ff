// TestDatabase: a temporary SQLite database built from db/schema.sql (and db/demo-data.sql when
// asked), installed as the connected gclsSession for the length of one test.
//
// The raw connection below is separate from gclsSession's, so a test can check what is committed
// while the program's transaction is still open. The file is in WAL mode with a busy timeout, so
// reads through the raw connection neither wait for nor hold up the program's connection.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class TestDatabase
{
public:
    explicit TestDatabase(bool withDemoData = false);
    ~TestDatabase(); // resets gclsSession, removes the file
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    QString path() const;
    bool ok() const; // false when the schema could not be loaded

    // Direct access through a separate raw connection (sees committed data only):
    void exec(const QString& sql);      // throws RuntimeError on failure
    QString scalar(const QString& sql); // first field of the first row, "" when none
    QList<QStringList> rows(const QString& sql);

    // Why the set-up failed ("" when ok()).
    QString error() const { return m_error; }

    // Runs a script file of ';'-terminated statements through the raw connection; throws
    // RuntimeError naming the statement that failed.
    void execScript(const QString& fileName);

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_rawName;
    QString m_error;
    bool m_ok = false;
};

// Splits a script into its statements at ';' outside string literals, quoted names and comments.
QStringList splitScript(const QString& script);

} // namespace testsupport
