// EditorHold without widgets: on one database file, a second connection (as a second editor's
// program would hold it) finds the hold taken and reads who holds it; the hold ends with its
// holder, and with the holder's process; the SQL Server back end's statements as text (no
// server runs here).
#include "components/db/DbConnection.h"
#include "components/db/EditorHold.h"
#include "components/db/SqlServerHold.h"
#include "components/db/SqliteHold.h"
#include "support/TestDatabase.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

using testsupport::u8;

namespace {

const char* const kChildVariable = "TEST_EDITOR_HOLD_CHILD";

// A connection of its own to the database file, as another program's.
std::unique_ptr<DbConnection> connectTo(const QString& path)
{
    auto connection = std::make_unique<DbConnection>();
    if (!connection->open(DbBackendKind::Sqlite, path))
        return nullptr;
    return connection;
}

// The child process: takes the hold on the file as user CHILD, says "held" and waits to be
// killed (or for a line on standard input, which ends it).
int runChild(const QString& path)
{
    const auto connection = connectTo(path);
    if (!connection)
        return 2;
    const auto hold = EditorHold::create(connection.get(), QStringLiteral("FCFI0302"));
    if (hold->Take(QStringLiteral("CHILD"), QStringLiteral("child-host")) != EditorHold::Result::Taken)
        return 3;
    std::printf("held\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    return 0;
}

} // namespace

class TestEditorHold : public QObject
{
    Q_OBJECT

private slots:
    void secondHolderSeesTheFirst();
    void heldWithoutHolderRow();
    void killedHolderReleases_data();
    void killedHolderReleases();
    void sqlServerStatements_data();
    void sqlServerStatements();
};

void TestEditorHold::secondHolderSeesTheFirst()
{
    testsupport::TestDatabase db;
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const auto first = connectTo(db.path());
    const auto second = connectTo(db.path());
    QVERIFY(first && second);
    const auto mine = EditorHold::create(first.get(), QStringLiteral("FCFI0302"));
    auto theirs = EditorHold::create(second.get(), QStringLiteral("FCFI0302"));

    QCOMPARE(mine->Take(QStringLiteral("ADMIN"), QStringLiteral("ws-1")), EditorHold::Result::Taken);
    QVERIFY(mine->IsHeld());
    QVERIFY(QFile::exists(SqliteHold::fnLockFile(db.path(), QStringLiteral("FCFI0302"))));
    QCOMPARE(db.scalar(QStringLiteral("select emp_code || '|' || work_station from tcfhold")),
             QStringLiteral("ADMIN|ws-1"));
    // Taken again by its holder, it stays taken.
    QCOMPARE(mine->Take(QStringLiteral("ADMIN"), QStringLiteral("ws-1")), EditorHold::Result::Taken);

    // The same user elsewhere is another holder too.
    QCOMPARE(theirs->Take(QStringLiteral("ADMIN"), QStringLiteral("ws-2")),
             EditorHold::Result::HeldElsewhere);
    QVERIFY(!theirs->IsHeld());
    QCOMPARE(theirs->HeldBy().userId, QStringLiteral("ADMIN"));
    QCOMPARE(theirs->HeldBy().workstation, QStringLiteral("ws-1"));
    QCOMPARE(theirs->HeldBy().since, db.scalar(QStringLiteral("select hold_date from tcfhold")));
    QVERIFY(!theirs->HeldBy().since.isEmpty());
    // Not taken, nothing of the holder's row changes.
    QCOMPARE(db.scalar(QStringLiteral("select count(*) || emp_code || work_station from tcfhold")),
             QStringLiteral("1ADMINws-1"));

    // Released: the row goes, and the other one takes it.
    mine->Release();
    QVERIFY(!mine->IsHeld());
    QCOMPARE(db.scalar(QStringLiteral("select count(*) from tcfhold")), QStringLiteral("0"));
    QCOMPARE(theirs->Take(QStringLiteral("10004"), QStringLiteral("ws-2")), EditorHold::Result::Taken);
    QCOMPARE(db.scalar(QStringLiteral("select emp_code || '|' || work_station from tcfhold")),
             QStringLiteral("10004|ws-2"));
    // Another hold's name is another hold.
    const auto other = EditorHold::create(first.get(), QStringLiteral("OTHER"));
    QCOMPARE(other->Take(QStringLiteral("ADMIN"), QStringLiteral("ws-1")), EditorHold::Result::Taken);
    // Destroyed, the holder lets go.
    theirs.reset();
    QCOMPARE(mine->Take(QStringLiteral("ADMIN"), QStringLiteral("ws-1")), EditorHold::Result::Taken);
}

// A database without the holder table (or a row that could not be written) still holds: the
// row only informs.
void TestEditorHold::heldWithoutHolderRow()
{
    testsupport::TestDatabase db;
    QVERIFY(db.ok());
    db.exec(QStringLiteral("drop table tcfhold"));
    const auto first = connectTo(db.path());
    const auto second = connectTo(db.path());
    const auto mine = EditorHold::create(first.get(), QStringLiteral("FCFI0302"));
    const auto theirs = EditorHold::create(second.get(), QStringLiteral("FCFI0302"));
    QCOMPARE(mine->Take(QStringLiteral("ADMIN"), QStringLiteral("ws-1")), EditorHold::Result::Taken);
    QVERIFY(mine->Error().contains(QStringLiteral("tcfhold")));
    QVERIFY(!mine->ErrorLocked());
    QCOMPARE(theirs->Take(QStringLiteral("ADMIN"), QStringLiteral("ws-2")),
             EditorHold::Result::HeldElsewhere);
    QCOMPARE(theirs->HeldBy().userId, QString());
}

void TestEditorHold::killedHolderReleases_data()
{
    QTest::addColumn<bool>("kill");
    QTest::newRow("killed") << true;
    QTest::newRow("ended") << false;
}

// A holder whose process is gone, however it went, holds nothing: no one has to clear it.
void TestEditorHold::killedHolderReleases()
{
    QFETCH(bool, kill);
    testsupport::TestDatabase db;
    QVERIFY(db.ok());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), db.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(10000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("held"));

    const auto connection = connectTo(db.path());
    const auto hold = EditorHold::create(connection.get(), QStringLiteral("FCFI0302"));
    QCOMPARE(hold->Take(QStringLiteral("ADMIN"), QStringLiteral("ws-1")), EditorHold::Result::HeldElsewhere);
    QCOMPARE(hold->HeldBy().userId, QStringLiteral("CHILD"));

    if (kill) {
        child.kill(); // SIGKILL: nothing of the child runs any more
    } else {
        child.write("\n");
        child.closeWriteChannel();
    }
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(hold->Take(QStringLiteral("ADMIN"), QStringLiteral("ws-1")), EditorHold::Result::Taken);
    // The dead holder's row is replaced by the new holder's.
    QCOMPARE(db.scalar(QStringLiteral("select count(*) || emp_code from tcfhold")), QStringLiteral("1ADMIN"));
}

void TestEditorHold::sqlServerStatements_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("get lock")
        << SqlServerHold::fnSQL_GetLock(QStringLiteral("FCFI0302"))
        << u8("SET NOCOUNT ON\ndeclare @result int\nexec @result = sp_getapplock @Resource = "
              "'FCFI0302', @LockMode = 'Exclusive', @LockOwner = 'Session', @LockTimeout "
              "= 0\nselect @result");
    QTest::newRow("release lock")
        << SqlServerHold::fnSQL_ReleaseLock(QStringLiteral("FCFI0302"))
        << u8("SET NOCOUNT ON\nexec sp_releaseapplock @Resource = 'FCFI0302', @LockOwner = 'Session'");
    QTest::newRow("holder write")
        << EditorHold::fnSQL_HolderWrite(QStringLiteral("FCFI0302"), QStringLiteral("O'K"),
                                         QStringLiteral("ws"))
        << u8("delete from tcfhold where hold_name = 'FCFI0302'\ninsert into tcfhold (hold_name, emp_code, "
              "work_station, hold_date) values ('FCFI0302', 'O''K', 'ws', getdate())");
    QTest::newRow("holder clear") << EditorHold::fnSQL_HolderClear(QStringLiteral("FCFI0302"),
                                                                   QStringLiteral("O'K"),
                                                                   QStringLiteral("ws"))
                                  << u8("delete from tcfhold where hold_name = 'FCFI0302' and emp_code = "
                                        "'O''K' and work_station = 'ws'");
}

void TestEditorHold::sqlServerStatements()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(qEnvironmentVariable(kChildVariable));
    TestEditorHold test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_editor_hold.moc"
