// clsSession: what the four connection fields select, the embedded database's file rules,
// several sessions side by side, the SQL Server connection string (as text: no server runs
// here) and the password, which never reaches an error text.
#include "components/db/DbConnection.h"
#include "components/db/OdbcBackend.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

using testsupport::u8;

namespace {

// A database file with one table and one row, made through a connection of its own.
bool makeDatabase(const QString& path, const QString& name)
{
    // The empty file has to be created before the open, because opening a missing SQLite file is
    // refused, as refusedSqliteFiles checks. The name is put between quotes as it stands, so it
    // must not contain a single quote.
    DbConnection maker;
    QFile(path).open(QIODevice::WriteOnly); // an empty file is an empty SQLite database
    if (!maker.open(DbBackendKind::Sqlite, path))
        return false;
    QString error;
    // The insert runs only if the table was created. The error text is dropped, and callers learn
    // just whether both statements worked.
    return maker.execute(u8("create table t (name varchar(20))"), &error) &&
           maker.execute(u8("insert into t values ('") + name + u8("')"), &error);
}

// A failed query returns its error behind a "(refused) " mark instead of an empty name, so a
// failing comparison in a test shows the reason at once.
QString readName(clsSession& session)
{
    clsRecord record;
    record.SetConnection(session.GetConnection());
    if (!record.OpenResult(u8("select name from t"), 1, 3))
        return u8("(refused) ") + record.LastError();
    return record.GData(0);
}

} // namespace

// The temporary folder and its two databases are made once and shared by the tests. A test that
// changes a stored name has to undo it, as severalSessions does, or later ones read the wrong
// text.
class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sqliteFields_data();
    void sqliteFields();
    void refusedSqliteFiles_data();
    void refusedSqliteFiles();
    void severalSessions();
    void reconnectKeepsBoundRecords();
    void connectionString_data();
    void connectionString();
    void freeTdsDriverName();
    void passwordNeverInErrors();

private:
    QTemporaryDir m_dir;
};

void TestSession::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkdir(u8("conf")));
    QVERIFY(QDir(m_dir.path()).mkdir(u8("data")));
    // The two files hold different names, so the name read back tells which file a session really
    // opened.
    QVERIFY(makeDatabase(m_dir.filePath(u8("data/기준정보.sqlite")), u8("데이터")));
    QVERIFY(makeDatabase(m_dir.filePath(u8("conf/local.sqlite")), u8("설정옆")));
}

void TestSession::sqliteFields_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("baseFolder"); // relative to the temporary folder
    QTest::addColumn<QString>("name");       // what the database's row says

    QTest::newRow("absolute path") << u8("sqlite") << u8("<abs>/data/기준정보.sqlite") << u8("conf")
                                   << u8("데이터");
    QTest::newRow("server word in any case")
        << u8("SQLite") << u8("<abs>/data/기준정보.sqlite") << u8("") << u8("데이터");
    QTest::newRow("path relative to the settings folder")
        << u8("sqlite") << u8("local.sqlite") << u8("conf") << u8("설정옆");
    // Starting from conf, ".." leads to the temporary folder and then into data, so this reaches
    // the same file as the absolute path does.
    QTest::newRow("relative path climbing out of it")
        << u8("SQLITE") << u8("../data/기준정보.sqlite") << u8("conf") << u8("데이터");
}

void TestSession::sqliteFields()
{
    QFETCH(QString, server);
    QFETCH(QString, file);
    QFETCH(QString, baseFolder);
    QFETCH(QString, name);

    clsSession session;
    session.SetConnInfo2(file.replace(u8("<abs>"), m_dir.path()));
    // For the embedded database the third and fourth fields must have no effect, so they are
    // filled with text that would be useless as a login.
    session.SetConnInfo3(u8("ignored"));
    session.SetConnInfo4(u8("ignored"));
    // The field that selects the back end is set last here and first in other tests. The order of
    // the setters does not matter, because the fields take effect in Connect().
    session.SetConnInfo1(server);
    session.SetBaseFolder(m_dir.filePath(baseFolder));
    QVERIFY2(session.Connect(), qPrintable(session.LastError()));
    QCOMPARE(session.GetConnection()->kind(), DbBackendKind::Sqlite);
    QCOMPARE(readName(session), name);
}

void TestSession::refusedSqliteFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("content"); // written first when not empty

    QTest::newRow("missing file") << u8("missing.sqlite") << u8("");
    QTest::newRow("empty field") << u8("") << u8("");
    QTest::newRow("a folder") << u8("data") << u8("");
    QTest::newRow("not a database") << u8("notes.txt")
                                    << u8("이것은 데이터베이스가 아닙니다. This is no database at all.");
}

void TestSession::refusedSqliteFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, content);

    // An empty field must stay an empty path. Joined with the folder it would name the folder
    // itself, which exists.
    const QString path = file.isEmpty() ? QString() : m_dir.filePath(file);
    if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Repeated so that the file is far longer than the 100-byte header of a SQLite database.
        // It has to be refused for its content, since an empty file would pass as an empty
        // database.
        f.write(content.toUtf8().repeated(20));
    }
    const bool existedBefore = !path.isEmpty() && QFileInfo::exists(path);

    clsSession session;
    session.SetConnInfo1(u8("sqlite"));
    session.SetConnInfo2(file);
    session.SetBaseFolder(m_dir.path());
    QVERIFY(!session.Connect());
    QVERIFY(!session.LastError().isEmpty());
    // Never an empty database made in its place.
    if (!path.isEmpty())
        QCOMPARE(QFileInfo::exists(path), existedBefore);

    // The connection object exists all the same; its statements fail and nothing crashes.
    clsRecord record;
    record.SetConnection(session.GetConnection());
    QVERIFY(session.GetConnection() != nullptr);
    QVERIFY(!record.OpenResult(u8("select 1"), 1, 3));
    QVERIFY(!record.LastError().isEmpty());
    QVERIFY(!record.MExecute(u8("create table x (a)")));
    QVERIFY(!record.BeginTrans());
}

void TestSession::severalSessions()
{
    clsSession first;
    first.SetConnInfo1(u8("sqlite"));
    first.SetConnInfo2(m_dir.filePath(u8("data/기준정보.sqlite")));
    clsSession second;
    second.SetConnInfo1(u8("sqlite"));
    second.SetConnInfo2(m_dir.filePath(u8("conf/local.sqlite")));
    QVERIFY(first.Connect());
    QVERIFY(second.Connect());
    // Qt keeps its database connections in one table by name, and adding a name again replaces the
    // earlier connection. Two sessions with the same name would therefore break each other.
    QVERIFY(first.GetConnection()->connectionName() != second.GetConnection()->connectionName());

    clsRecord a;
    a.SetConnection(first.GetConnection());
    clsRecord b;
    b.SetConnection(second.GetConnection());
    QVERIFY(a.BeginTrans());
    QVERIFY(a.MExecute(u8("update t set name = '바뀜'")));
    QVERIFY(b.BeginTrans()); // each session has a transaction of its own
    QVERIFY(b.RollbackTrans());
    QCOMPARE(readName(second), u8("설정옆"));
    // Must come before first is read: readName uses the same connection and would see the
    // uncommitted name. It also puts the shared file back as the other tests expect it.
    QVERIFY(a.RollbackTrans());
    QCOMPARE(readName(first), u8("데이터"));
}

void TestSession::reconnectKeepsBoundRecords()
{
    clsSession session;
    session.SetConnInfo1(u8("sqlite"));
    session.SetConnInfo2(m_dir.filePath(u8("missing-yet.sqlite")));
    clsRecord record;
    record.SetConnection(session.GetConnection()); // bound before the connect, as at start-up
    QVERIFY(!session.Connect());
    session.SetConnInfo2(m_dir.filePath(u8("data/기준정보.sqlite")));
    // The second connect must reopen the same connection object and not make a new one. The record
    // still holds the pointer it was given before the first, failed attempt.
    QVERIFY(session.Connect());
    QVERIFY(record.OpenResult(u8("select name from t"), 1, 3));
    QCOMPARE(record.GData(0), u8("데이터"));
    QVERIFY(session.LastError().isEmpty());
}

void TestSession::connectionString_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected"); // "" when refused

    // Encryption is required: a server that declines it never receives the password in clear.
    const QString tail = u8(";TDS_Version=auto;ClientCharset=UTF-8;Encryption=require");
    // Without a port in the server field, 1433 is filled in.
    QTest::newRow("host") << u8("dbserver") << u8("BASEDATA") << u8("sa") << u8("pw")
                          << u8("DRIVER=FreeTDS;SERVER=dbserver;PORT=1433;DATABASE=BASEDATA;UID=sa;PWD=pw") +
                                 tail;
    QTest::newRow("host,port")
        << u8("10.1.2.3, 1500") << u8("BASEDATA") << u8("sa") << u8("pw")
        << u8("DRIVER=FreeTDS;SERVER=10.1.2.3;PORT=1500;DATABASE=BASEDATA;UID=sa;PWD=pw") + tail;
    // With an instance name no PORT is written, not even the default one. The doubled backslash is
    // C++ escaping for a single one.
    QTest::newRow("host\\instance")
        << u8("dbserver\\SQLEXPRESS") << u8("BASEDATA") << u8("sa") << u8("pw")
        << u8("DRIVER=FreeTDS;SERVER=dbserver\\SQLEXPRESS;DATABASE=BASEDATA;UID=sa;PWD=pw") + tail;
    // A semicolon would end the value early, so it goes in braces, and a closing brace inside is
    // doubled: a;b}c=d becomes {a;b}}c=d}.
    QTest::newRow("password that would add attributes is braced")
        << u8("dbserver") << u8("BASEDATA") << u8("sa") << u8("a;b}c=d")
        << u8("DRIVER=FreeTDS;SERVER=dbserver;PORT=1433;DATABASE=BASEDATA;UID=sa;PWD={a;b}}c=d}") + tail;
    // Braces keep the blanks around the login, which count as part of it. The Korean name holds
    // nothing that needs them and stays bare.
    QTest::newRow("login with blanks at its end and a Korean database name")
        << u8("dbserver") << u8("기준정보") << u8(" sa ") << u8("pw")
        << u8("DRIVER=FreeTDS;SERVER=dbserver;PORT=1433;DATABASE=기준정보;UID={ sa };PWD=pw") + tail;
    QTest::newRow("empty server") << u8(" ") << u8("BASEDATA") << u8("sa") << u8("pw") << u8("");
    QTest::newRow("port not a number")
        << u8("dbserver,sql") << u8("BASEDATA") << u8("sa") << u8("pw") << u8("");
    // 70000 is a number but above 65535, the highest TCP port, so it is refused like the text in
    // the row before.
    QTest::newRow("port out of range")
        << u8("dbserver,70000") << u8("BASEDATA") << u8("sa") << u8("pw") << u8("");
    QTest::newRow("port without host") << u8(",1433") << u8("BASEDATA") << u8("sa") << u8("pw") << u8("");
}

void TestSession::connectionString()
{
    QFETCH(QString, server);
    QFETCH(QString, database);
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, expected);

    QString error;
    const QString text =
        sqlserver::connectionString(server, database, login, password, u8("FreeTDS"), &error);
    QCOMPARE(text, expected);
    // Exactly one of the two is filled: a connection string on success, or an error when the
    // fields are refused.
    QCOMPARE(error.isEmpty(), !expected.isEmpty());
    QVERIFY(!error.contains(password));
}

void TestSession::freeTdsDriverName()
{
    QTemporaryDir dir;
    const QString with = dir.filePath(u8("with.ini"));
    const QString without = dir.filePath(u8("without.ini"));
    QFile f1(with);
    QVERIFY(f1.open(QIODevice::WriteOnly));
    // The section name has blanks around it and still has to be found.
    f1.write("[SQLite3]\nDriver=libsqlite3odbc.so\n\n [FreeTDS] \nDriver=libtdsodbc.so\n");
    f1.close();
    QFile f2(without);
    QVERIFY(f2.open(QIODevice::WriteOnly));
    // Here the name stands only in a comment line, which must not count as registered.
    f2.write("[SQLite3]\nDriver=libsqlite3odbc.so\n# [FreeTDS]\n");
    f2.close();

    QCOMPARE(sqlserver::freeTdsDriver({without, with}), u8("FreeTDS"));
    // Neither file registers the driver and the second does not exist. A missing file is passed
    // over, and the library's path is given instead of a name.
    QCOMPARE(sqlserver::freeTdsDriver({without, dir.filePath(u8("absent.ini"))}),
             u8("/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so"));
    QString error;
    QCOMPARE(sqlserver::connectionString(u8("h"), u8("d"), u8("u"), u8("p"),
                                         u8("/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so"), &error)
                 .section(u';', 0, 0),
             u8("DRIVER=/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so"));
}

void TestSession::passwordNeverInErrors()
{
    const QString password = u8("Pw-7319-비밀");

    // A text that would carry the password is blotted out wherever it comes from.
    DbConnection connection;
    // The password is made part of the file name, so the error for this missing file would
    // naturally repeat it. The last argument tells open() which text to keep out.
    QVERIFY(!connection.open(DbBackendKind::Sqlite, m_dir.filePath(u8("x-") + password), password));
    QVERIFY(!connection.lastError().isEmpty());
    QVERIFY2(!connection.lastError().contains(password), qPrintable(connection.lastError()));
    // The stars prove that the error did mention the file name and was masked. Without this check,
    // an error that never held the password would pass as well.
    QVERIFY(connection.lastError().contains(u8("****")));

    // A refused server field.
    clsSession badField;
    // The port is not a number, so the field itself is refused and no server is needed for this
    // case.
    badField.SetConnInfo1(u8("dbserver,port"));
    badField.SetConnInfo4(password);
    QVERIFY(!badField.Connect());
    QVERIFY(!badField.LastError().contains(password));

    // A server that is not there: the login fails, fast, and says nothing of the password.
    if (!QSqlDatabase::isDriverAvailable(u8("QODBC")))
        QSKIP("the Qt ODBC driver is not installed");
    clsSession session;
    session.SetConnInfo2(u8("BASEDATA"));
    session.SetConnInfo3(u8("sa"));
    session.SetConnInfo4(password);
    // Port 1 of the local machine, where normally nothing listens, so the attempt fails without
    // any outside network.
    session.SetConnInfo1(u8("127.0.0.1,1"));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!session.Connect());
    QVERIFY2(timer.elapsed() < 30000, "an unreachable server must fail within the login timeout");
    QVERIFY(!session.LastError().isEmpty());
    QVERIFY2(!session.LastError().contains(password), qPrintable(session.LastError()));
    clsRecord record;
    record.SetConnection(session.GetConnection());
    // A statement on the failed connection is refused too, and its error goes through the record,
    // a second way on which the password could come out.
    QVERIFY(!record.OpenResult(u8("select 1"), 1, 3));
    QVERIFY(!record.LastError().contains(password));
}

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
