// The ODBC back end's transport, through unixODBC and the SQLite ODBC driver (no SQL Server runs
// on these machines): a DSN-less open, Korean text both ways, commit, rollback, refused
// statements, and batches whose every result is consumed. Statements go as written.
#include "components/db/DbConnection.h"
#include "components/db/clsRecord.h"
#include "support/TestDatabase.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTest>

using testsupport::TestDatabase;

using testsupport::u8;

namespace {

// The SQLite 3 ODBC driver by its registered name, or by its library when it is not registered.
QString sqliteOdbcDriver()
{
    QFile ini(u8("/etc/odbcinst.ini"));
    if (ini.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!ini.atEnd())
            if (QString::fromUtf8(ini.readLine()).trimmed() == u8("[SQLite3]"))
                return u8("SQLite3");
    }
    const QString library = u8("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so");
    return QFile::exists(library) ? library : QString();
}

} // namespace

class TestOdbcTransport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsKoreanText();
    void commitAndRollback();
    void refusedStatements_data();
    void refusedStatements();
    void valuesOfEveryLength_data();
    void valuesOfEveryLength();
    void rowsAffected_data();
    void rowsAffected();
    void unknownDriver();

private:
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<DbConnection> m_odbc;
    clsRecord m_record;
};

void TestOdbcTransport::init()
{
    if (!QSqlDatabase::isDriverAvailable(u8("QODBC")))
        QSKIP("the Qt ODBC driver is not installed");
    const QString driver = sqliteOdbcDriver();
    if (driver.isEmpty())
        QSKIP("the SQLite ODBC driver is not installed");
    m_db = std::make_unique<TestDatabase>(true);
    QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    m_odbc = std::make_unique<DbConnection>();
    const QString text = u8("DRIVER=") + driver + u8(";Database=") + m_db->path() + u8(";Timeout=5000");
    QVERIFY2(m_odbc->open(DbBackendKind::Odbc, text), qPrintable(m_odbc->lastError()));
    QCOMPARE(m_odbc->kind(), DbBackendKind::Odbc);
    m_record.SetConnection(m_odbc.get());
}

void TestOdbcTransport::cleanup()
{
    m_record.SetConnection(nullptr);
    m_odbc.reset();
    m_db.reset();
}

void TestOdbcTransport::readsKoreanText()
{
    QVERIFY2(
        m_record.OpenResult(u8("select emp_code, emp_kname, OUT_DATE from tcfuser where team_code = '1020' "
                               "order by emp_code"),
                            1, 3),
        qPrintable(m_record.LastError()));
    QCOMPARE(m_record.RecordCount(), 2L); // exact on a forward-only ODBC result
    QCOMPARE(m_record.GData(1), u8("박지훈"));
    QCOMPARE(m_record.GData(2), u8("")); // NULL
    QVERIFY(m_record.MoveLast());
    QCOMPARE(m_record.AbsolutePosition(), 2L);
    QCOMPARE(m_record.GData(1), u8("정하은"));
    QCOMPARE(m_record.GData(2), u8("2023/06/30"));
    m_record.MClose();

    // Korean text written through ODBC comes back unchanged through another connection.
    QVERIFY2(m_record.MExecute(u8("update tcfupmu set upmu_name = '인사·총무관리' where upmugu_code = '10'")),
             qPrintable(m_record.LastError()));
    QCOMPARE(m_db->scalar(u8("select upmu_name from tcfupmu where upmugu_code = '10'")), u8("인사·총무관리"));
}

void TestOdbcTransport::commitAndRollback()
{
    const QString count = u8("select count(*) from tcf02 where semu_code in ('901', '902')");
    QVERIFY2(m_record.BeginTrans(), qPrintable(m_record.LastError()));
    QVERIFY(!m_record.BeginTrans()); // no nesting, as on every back end
    QVERIFY(m_record.MExecute(u8("insert into tcf02 (semu_code, semu_name) values ('901', '북부세무서')")));
    clsRecord check(m_odbc.get());
    QVERIFY(check.OpenResult(count, 1, 3));
    QCOMPARE(check.GData(0), u8("1")); // the same connection sees its own uncommitted row
    QVERIFY2(m_record.CommitTrans(), qPrintable(m_record.LastError()));
    QCOMPARE(m_db->scalar(count), u8("1"));

    QVERIFY(m_record.BeginTrans());
    QVERIFY(m_record.MExecute(u8("insert into tcf02 (semu_code, semu_name) values ('902', '남부세무서')")));
    QVERIFY(m_record.MExecute(u8("delete from tcf02 where semu_code = '901'")));
    QVERIFY(m_record.RollbackTrans());
    QCOMPARE(m_db->scalar(count), u8("1"));
    QCOMPARE(m_db->scalar(u8("select semu_name from tcf02 where semu_code = '901'")), u8("북부세무서"));
    QVERIFY(!m_record.CommitTrans());
}

void TestOdbcTransport::refusedStatements_data()
{
    QTest::addColumn<bool>("query");
    QTest::addColumn<QString>("sql");
    QTest::newRow("unknown column") << true << u8("select nosuch from tcfuser");
    QTest::newRow("not a query") << true << u8("update tcfuser set team = team where 1 = 0");
    QTest::newRow("duplicate key") << false
                                   << u8("insert into tcf02 (semu_code, semu_name) values ('101', '중복')");
    QTest::newRow("syntax") << false << u8("delete tcf02 where");
    // This driver takes one statement at a time and refuses the batch as a whole.
    QTest::newRow("batch the driver refuses")
        << false
        << u8("insert into tcf02 (semu_code) values ('903'); insert into tcf02 (semu_code) values ('904')");
}

void TestOdbcTransport::refusedStatements()
{
    QFETCH(bool, query);
    QFETCH(QString, sql);

    QVERIFY(m_record.OpenResult(u8("select semu_code from tcf02"), 1, 3));
    if (query) {
        QVERIFY(!m_record.OpenResult(sql, 1, 3));
        QVERIFY(!m_record.IsOpen());
        QVERIFY(m_record.Eof());
        QCOMPARE(m_record.RecordCount(), 0L);
    } else {
        QVERIFY(!m_record.MExecute(sql));
    }
    QVERIFY(!m_record.LastError().isEmpty());
    // The connection is not left with a busy statement: the next one runs.
    QVERIFY2(m_record.OpenResult(u8("select count(*) from tcf02"), 1, 3), qPrintable(m_record.LastError()));
    QCOMPARE(m_record.GData(0), u8("10"));
}

void TestOdbcTransport::valuesOfEveryLength_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << QString();
    QTest::newRow("one Korean character") << u8("가");
    QTest::newRow("just under the read buffer") << QString(1023, QChar(0xAC00));
    QTest::newRow("just over the read buffer") << QString(1024, QChar(0xAC00));
    QTest::newRow("several buffers") << QString(5000, QChar(0xD55C)) + u8("끝");
    QTest::newRow("characters outside the basic plane")
        << QString(700, QChar(0xD83D)).replace(QString(QChar(0xD83D)), QString::fromUtf8("\xF0\x9F\x98\x80"));
}

// Values are read in pieces of the read buffer's size: any length comes back whole.
void TestOdbcTransport::valuesOfEveryLength()
{
    QFETCH(QString, value);
    // Written through another connection: the driver's own conversion of statements is not what
    // is tested here.
    m_db->exec(u8("update tcfupmu set upmu_name = '") + value + u8("' where upmugu_code = '10'"));
    QVERIFY(
        m_record.OpenResult(u8("select upmu_name, null, upmugu_code from tcfupmu where upmugu_code = '10'")));
    QCOMPARE(m_record.GData(0).size(), value.size());
    QCOMPARE(m_record.GData(0), value);
    QCOMPARE(m_record.GData(1), QString());
    QCOMPARE(m_record.GData(2), u8("10"));
}

void TestOdbcTransport::rowsAffected_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<long>("affected");
    QTest::newRow("update of one row")
        << u8("update tcf02 set semu_name = 'x' where semu_code = '101'") << 1L;
    QTest::newRow("update of no row") << u8("update tcf02 set semu_name = 'x' where semu_code = '999'") << 0L;
    QTest::newRow("delete of a row already gone") << u8("delete from tcf02 where semu_code = '999'") << 0L;
    QTest::newRow("refused") << u8("update nosuch set x = 1") << -1L;
}

// The save drivers tell an update that found its row from one that found none.
void TestOdbcTransport::rowsAffected()
{
    QFETCH(QString, statement);
    QFETCH(long, affected);
    m_record.MExecute(statement);
    QCOMPARE(m_record.RecordsAffected(), affected);
}

void TestOdbcTransport::unknownDriver()
{
    DbConnection connection;
    QVERIFY(!connection.open(DbBackendKind::Odbc, u8("DRIVER=NoSuchDriver;SERVER=x;PWD=hidden-pw"),
                             u8("hidden-pw")));
    QVERIFY(!connection.lastError().isEmpty());
    QVERIFY(!connection.lastError().contains(u8("hidden-pw")));
    clsRecord record(&connection);
    QVERIFY(!record.OpenResult(u8("select 1"), 1, 3));
}

QTEST_GUILESS_MAIN(TestOdbcTransport)
#include "test_odbc_transport.moc"
