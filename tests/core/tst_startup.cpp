// Start-up through Main: the refusals, the connection start and its failure, the registry
// values and the language of the message table, the shown main window and its background.
#include "CoreFixture.h"

#include "components/controls/StatusBar.h"
#include "components/controls/xToolbar.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "platform/ModalService.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#include <sys/resource.h>
#endif

using coretest::Installation;

namespace {

// Runs the program's Main against throwaway installations and checks what it shows, sets and
// leaves behind. A test writes the registry and settings files through Installation, puts a
// ScriptedResponder in place that records message boxes, fills a MainContext and calls Main. With
// runLoop off, Main returns after start-up and leaves the window in the context, where the test
// inspects and then releases it. The outcome is also read from globals such as gfrmMain,
// gclsSession and gsUserID, which outlive a single test, so each start has to set them anew.
const QString kInitFailed =
    QStringLiteral("프로그램 초기화에 실패하여 강제종료됩니다.\n프로그램 종료후 다시 시도해 주십시요.");

// The settings file naming the embedded database start.db next to it, and that database (an
// empty file is an empty SQLite database).
void installDatabase(Installation& installation)
{
    // The name is relative and is resolved against the folder of the settings file, not the
    // working directory.
    installation.writeSettings({QStringLiteral("sqlite"), QStringLiteral("start.db"), QString(), QString()});
    QFile database(QDir(installation.sysDir()).filePath(QStringLiteral("start.db")));
    // Opening for writing would empty an existing file, so a database that is already there is
    // left alone.
    if (!database.exists() && database.open(QIODevice::WriteOnly))
        database.close();
}

// A complete installation of the embedded database: the registry and the settings file.
void install(Installation& installation, const QStringList& extraRegistry = {})
{
    installation.writeRegistry(QStringList{QStringLiteral("REG_USERID=ADMIN"),
                                           QStringLiteral("REG_USERNAME=관리자"),
                                           QStringLiteral("REG_WORK_GUBN=0")} +
                               extraRegistry);
    installDatabase(installation);
}

// The descriptor calls of the C library, by their names on either system.
int duplicate(int fd)
{
#ifdef Q_OS_WIN
    return _dup(fd);
#else
    return ::dup(fd);
#endif
}
// Makes the descriptor "to" refer to the open file behind "from", closing what it referred to
// before.
void redirect(int from, int to)
{
#ifdef Q_OS_WIN
    _dup2(from, to);
#else
    ::dup2(from, to);
#endif
}
void closeDescriptor(int fd)
{
#ifdef Q_OS_WIN
    _close(fd);
#else
    ::close(fd);
#endif
}
constexpr int kStderr = 2;

// What the process writes to standard error while it lives (the descriptor is redirected into a
// file, so also output that bypasses Qt's message handler is caught).
class StderrCapture
{
public:
    StderrCapture()
    {
        // Text still buffered belongs to the time before the capture and must reach the old target
        // first.
        std::fflush(stderr);
        // The copy keeps the real standard error open while descriptor 2 points to the file; it is
        // the only way back.
        m_saved = duplicate(kStderr);
        m_file.open();
        redirect(m_file.handle(), kStderr);
    }
    // Restores standard error even when a failed check leaves the test early. This happens before
    // the members are destroyed, so the temporary file is still open at that point.
    ~StderrCapture() { text(); }
    // The first call ends the capture and keeps the text; later calls, the one from the destructor
    // included, return the same text again.
    QString text()
    {
        if (m_saved >= 0) {
            // Buffered output has to be written while the descriptor still points to the file, or
            // it would be missing from the text and appear on the real standard error.
            std::fflush(stderr);
            redirect(m_saved, kStderr);
            closeDescriptor(m_saved);
            // Marks the capture as ended, so the descriptor is not restored or closed a second
            // time.
            m_saved = -1;
            // Descriptor 2 shared its file position with this file, so the writes have moved it to
            // the end and reading must start over.
            m_file.seek(0);
            m_text = QString::fromUtf8(m_file.readAll());
        }
        return m_text;
    }

private:
    QTemporaryFile m_file;
    // The saved copy of standard error, or -1 when there is nothing to restore.
    int m_saved = -1;
    QString m_text;
};

// A local TCP port that nobody listens on: taken from the system and given back.
int closedPort()
{
#ifdef Q_OS_WIN
    return 1;
#else
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    int port = 1;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
#endif
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void blankCommandLine_data();
    void blankCommandLine();
    void commandLineTrimmedOfBlanksOnly_data();
    void commandLineTrimmedOfBlanksOnly();
    void secondCopy();
    void missingSettingsFile();
    void startsAndShowsMainWindow();
    void startupCauses_data();
    void startupCauses();
    void connectionFailureBox_data();
    void connectionFailureBox();
    void unreadableRegistry();
    void messageLanguage_data();
    void messageLanguage();
    void backgroundPicture();
    void damagedPictureGoesOn();
    void messageLoopEndsWithMainWindow();
    void coreDumpsOff_data();
    void coreDumpsOff();
};

void TestStartup::blankCommandLine_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("    ");
}

// The installation is complete, so the command line is the only possible cause of the refusal.
void TestStartup::blankCommandLine()
{
    QFETCH(QString, commandLine);
    Installation installation;
    install(installation);
    platform::ScriptedResponder boxes;
    MainContext context;
    context.commandLine = commandLine;
    context.runLoop = false;
    QVERIFY(Main(context) != kExitOk);
    QCOMPARE(boxes.boxes().size(), std::size_t(1));
    QCOMPARE(boxes.boxes()[0].style, int(platform::vbCritical));
    QCOMPARE(boxes.boxes()[0].title, QStringLiteral("에러"));
    QCOMPARE(boxes.boxes()[0].text,
             QStringLiteral("정상적으로 프로그램이 실행되지 않았습니다.\n다시 실행해 주십시요."));
    // The refusal comes before anything is built: there is no window and no database session.
    QVERIFY(!context.mainWindow);
    QVERIFY(!gfrmMain);
    QVERIFY(!gclsSession);
}

// QString::trimmed would remove each of these characters and leave an empty command line, which
// Main refuses. The rows therefore fail if the blank-only trimming is ever replaced by it.
void TestStartup::commandLineTrimmedOfBlanksOnly_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("tab and blank") << QStringLiteral("\t ");
    QTest::newRow("line end") << QStringLiteral(" \n ");
    QTest::newRow("full-width blank of a Hangul input method") << QString(QChar(0x3000));
}

// Only blanks (character 32) are trimmed: any other white space is a command line.
void TestStartup::commandLineTrimmedOfBlanksOnly()
{
    QFETCH(QString, commandLine);
    Installation installation;
    install(installation);
    platform::ScriptedResponder boxes;
    MainContext context;
    context.commandLine = commandLine;
    context.runLoop = false;
    QCOMPARE(Main(context), kExitOk);
    QVERIFY(boxes.boxes().empty());
    QVERIFY(context.mainWindow);
    context.mainWindow.reset();
}

// Two lock objects on one path stand for two running copies: the first holds the lock, and the
// second is the one Main tries to acquire.
void TestStartup::secondCopy()
{
    Installation installation;
    install(installation);
    // Declared before the locks, so the folder is removed only after both have been destroyed.
    QTemporaryDir locks;
    platform::SingleInstance running(locks.filePath(QStringLiteral("basedata.lock")));
    QVERIFY(running.TryAcquire());
    platform::SingleInstance second(locks.filePath(QStringLiteral("basedata.lock")));

    platform::ScriptedResponder boxes;
    MainContext context;
    context.commandLine = QStringLiteral("demo");
    // The context only points to the lock object, which has to outlive the call.
    context.singleInstance = &second;
    context.runLoop = false;
    QVERIFY(Main(context) != kExitOk);
    QCOMPARE(boxes.boxes().size(), std::size_t(1));
    QCOMPARE(boxes.boxes()[0].style, int(platform::vbInformation));
    QCOMPARE(boxes.boxes()[0].title, QStringLiteral("경고"));
    QCOMPARE(boxes.boxes()[0].text, QStringLiteral("프로그램이 이미 실행중입니다."));
    // Earlier tests have opened main windows, so this also fails if one of them left its pointer
    // behind.
    QVERIFY(!gfrmMain);

    // Once the first copy has ended, the next one starts.
    running.Release();
    boxes.clear();
    // The same context and lock object are used again, so a refused start must leave both fit for
    // another attempt.
    QCOMPARE(Main(context), kExitOk);
    QVERIFY(boxes.boxes().empty());
}

void TestStartup::missingSettingsFile()
{
    Installation installation;
    // The registry does name a user, which gives the check for an empty gsUserID below its
    // meaning.
    installation.writeRegistry({QStringLiteral("REG_USERID=ADMIN")});
    platform::ScriptedResponder boxes;
    MainContext context;
    context.commandLine = QStringLiteral("x");
    context.runLoop = false;
    QVERIFY(Main(context) != kExitOk);
    QCOMPARE(boxes.boxes().size(), std::size_t(1));
    QCOMPARE(boxes.boxes()[0].style, int(platform::vbExclamation));
    QCOMPARE(boxes.boxes()[0].title, QStringLiteral("에러"));
    QCOMPARE(boxes.boxes()[0].text, kInitFailed);
    // The program ended: no window is left, and the user id was never read.
    QVERIFY(!context.mainWindow);
    QVERIFY(!gfrmMain);
    QCOMPARE(gsUserID, QString());
}

// Follows one complete start and checks its results in turn: the window, the registry values, the
// database connection, the key table and the window's first activation.
void TestStartup::startsAndShowsMainWindow()
{
    Installation installation;
    // REG_ADMINID is set to something other than the fallback ADMIN, so the value must really have
    // been read.
    install(installation, {QStringLiteral("REG_ADMINID=boss")});
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(QDir(installation.sysDir()).filePath(QStringLiteral("start.db")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("create table probe (x text)")));
        // A value only this file contains: reading 42 back through the program's session shows
        // that it opened this database and not another one.
        QVERIFY(query.exec(QStringLiteral("insert into probe values ('42')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    platform::ScriptedResponder boxes;
    MainContext context;
    context.commandLine = QStringLiteral("demo");
    context.runLoop = false;
    QCOMPARE(Main(context), kExitOk);
    QVERIFY(boxes.boxes().empty());

    FYFMAIN* main = context.mainWindow.get();
    QVERIFY(main);
    QCOMPARE(gfrmMain, main);
    QVERIFY(main->isVisible());
    // The window state is a set of flags, so the one of interest is masked out instead of
    // comparing the whole value.
    QVERIFY(main->windowState() & Qt::WindowMaximized);
    QCOMPARE(main->windowTitle(), QStringLiteral("기준정보 시스템"));

    QCOMPARE(gsUserID, QStringLiteral("ADMIN"));
    QCOMPARE(gsUserName, QStringLiteral("관리자"));
    QCOMPARE(gsWorkGubn, QStringLiteral("0"));
    QCOMPARE(gsAdminID, QStringLiteral("boss"));
    // The relative database path was taken from the settings file's folder.
    clsRecord probe(gclsSession->GetConnection());
    QVERIFY(probe.OpenResult(QStringLiteral("select x from probe")));
    QCOMPARE(probe.GData(0), QStringLiteral("42"));

    // The key table is filled and all commands' keys are on.
    QCOMPARE(gsBtnKey[0], QStringLiteral("113"));
    QCOMPARE(gsBtnKey[10], QStringLiteral("88"));
    // These flags are separate from the state of the toolbar buttons, which are mostly disabled at
    // this point.
    for (bool enabled : gbBtnEnabled)
        QVERIFY(enabled);

    // The main window's activation: its own title and name, only exit enabled.
    QCOMPARE(main->SpnTitle()->text(), QStringLiteral("기준정보 시스템"));
    QCOMPARE(main->SpnTitle()->font().pointSize(), 16);
    QCOMPARE(main->StsBar()->PanelText(1), QStringLiteral("기준정보 시스템 화면 입니다."));
    QCOMPARE(main->StsBar()->PanelText(2), QStringLiteral("베트남 가람직물"));
    QCOMPARE(main->StsBar()->PanelText(3), QStringLiteral("관리자"));
    QCOMPARE(main->StsBar()->PanelText(4), QStringLiteral("FYFMAIN"));
    // Only the presence of a text is checked, since no fixed content is expected in this panel.
    QVERIFY(!main->StsBar()->PanelText(5).isEmpty());
    // Buttons 0 to 9 are off while the main window itself is active, and button 10, exit, stays
    // on.
    for (int i = 0; i <= 9; ++i)
        QVERIFY(!main->MyToolBar1()->BtnEnabled(i));
    QVERIFY(main->MyToolBar1()->BtnEnabled(10));
    // The registry has no REG_APPLOC here, so there is no folder to take a background picture
    // from.
    QVERIFY(main->Picture().isNull());
    context.mainWindow.reset();
}

void TestStartup::startupCauses_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("boxText"); // the one box shown; "" = none
    QTest::addColumn<QStringList>("stderrHas");

    const QString initFailed = kInitFailed;
    QTest::newRow("settings file missing")
        << QStringLiteral("no settings") << false << initFailed
        << QStringList{QStringLiteral("YBCONF_VIET.DAT"), QStringLiteral("File not found")};
    QTest::newRow("settings file unreadable")
        << QStringLiteral("settings is a folder") << false << initFailed
        << QStringList{QStringLiteral("YBCONF_VIET.DAT"), QStringLiteral("Permission denied")};
    QTest::newRow("registry file missing")
        << QStringLiteral("no registry") << true << QString()
        << QStringList{QStringLiteral("YBCONF_VIET.ini"), QStringLiteral("레지스트리 파일이 없습니다")};
    // Whatever is not what the settings tool writes is refused before any connection is tried.
    const QStringList notTheTools = {QStringLiteral("YBCONF_VIET.DAT"),
                                     QStringLiteral("Settings file not readable")};
    QTest::newRow("settings file of random bytes")
        << QStringLiteral("random settings") << false << initFailed
        << notTheTools + QStringList{QStringLiteral("is not printable text")};
    QTest::newRow("settings file cut short")
        << QStringLiteral("truncated settings") << false << initFailed
        << notTheTools + QStringList{QStringLiteral("characters where the settings tool writes 121")};
    QTest::newRow("settings file of plain text")
        << QStringLiteral("plain settings") << false << initFailed
        << notTheTools + QStringList{QStringLiteral("characters where the settings tool writes 121")};
    // A Connect that fails lets the start go on and says why.
    QTest::newRow("database file missing")
        << QStringLiteral("no database") << true << QStringLiteral("데이터베이스 파일이 없습니다: ")
        << QStringList{QStringLiteral("no/such/folder/x.db"),
                       QStringLiteral("데이터베이스에 연결하지 못했습니다")};
    QTest::newRow("database file not a database")
        << QStringLiteral("database not a database") << true << QStringLiteral("start.db: ")
        << QStringList{QStringLiteral("start.db: "), QStringLiteral("not a database"),
                       QStringLiteral("데이터베이스에 연결하지 못했습니다")};
    QTest::newRow("everything there") << QStringLiteral("complete") << true << QString() << QStringList{};
}

// The start-up boxes keep their texts; the path and the reason also go to standard error.
void TestStartup::startupCauses()
{
    QFETCH(QString, setup);
    QFETCH(bool, starts);
    QFETCH(QString, boxText);
    QFETCH(QStringList, stderrHas);

    Installation installation;
    if (setup != QLatin1String("no registry"))
        installation.writeRegistry({QStringLiteral("REG_USERID=kim")});
    if (setup == QLatin1String("no database"))
        installation.writeSettings(
            {QStringLiteral("sqlite"), QStringLiteral("no/such/folder/x.db"), QString(), QString()});
    else if (setup == QLatin1String("settings is a folder"))
        QVERIFY(QDir().mkpath(QDir(installation.sysDir()).filePath(QStringLiteral("YBCONF_VIET.DAT"))));
    else if (setup != QLatin1String("no settings"))
        installDatabase(installation);
    if (setup == QLatin1String("random settings")) {
        QRandomGenerator random(22);
        QByteArray bytes(256, '\0');
        for (char& b : bytes)
            b = char(random.bounded(256));
        installation.writeSettingsContent(bytes);
    } else if (setup == QLatin1String("truncated settings")) {
        const QByteArray whole = fnConf_Compose({QStringLiteral("db01,1433"), QStringLiteral("YBERP"),
                                                 QStringLiteral("sa"), QStringLiteral("secret")})
                                     ->toLatin1();
        installation.writeSettingsContent(whole.left(whole.size() / 2));
    } else if (setup == QLatin1String("plain settings")) {
        installation.writeSettingsContent("db01.example.com,YBERP,sa,secret\n");
    } else if (setup == QLatin1String("database not a database")) {
        QFile database(QDir(installation.sysDir()).filePath(QStringLiteral("start.db")));
        QVERIFY(database.open(QIODevice::WriteOnly | QIODevice::Truncate));
        database.write(QByteArray(4096, 'x'));
    }

    platform::ScriptedResponder boxes;
    MainContext context;
    context.commandLine = QStringLiteral("demo");
    context.runLoop = false;
    StderrCapture capture;
    const int status = Main(context);
    const QString errors = capture.text();

    QCOMPARE(status == kExitOk, starts);
    QCOMPARE(bool(context.mainWindow), starts);
    if (boxText.isEmpty()) {
        QVERIFY2(boxes.boxes().empty(), qPrintable(boxes.texts().join(u'|')));
    } else {
        QCOMPARE(boxes.boxes().size(), std::size_t(1));
        QVERIFY2(boxes.boxes()[0].text.contains(boxText), qPrintable(boxes.boxes()[0].text));
        QCOMPARE(boxes.boxes()[0].style, int(platform::vbExclamation));
        // The initialisation box keeps its own title; a database failure has the shared one.
        QCOMPARE(boxes.boxes()[0].title, starts ? QStringLiteral("자료 관리") : QStringLiteral("에러"));
    }
    for (const QString& part : stderrHas)
        QVERIFY2(errors.contains(part), qPrintable(errors));
    if (stderrHas.isEmpty())
        QVERIFY2(!errors.contains(QStringLiteral("basedata:")), qPrintable(errors));
    if (starts)
        QCOMPARE(gsUserID, setup == QLatin1String("no registry") ? QString() : QStringLiteral("kim"));
    context.mainWindow.reset();
}

void TestStartup::connectionFailureBox_data()
{
    QTest::addColumn<QString>("workGubn");
    QTest::addColumn<bool>("sqlServer"); // else an SQLite file that is not a database
    QTest::addColumn<QString>("head");   // %1 server, %2 database, %3 settings file
    const QString korean =
        QStringLiteral("설정 파일 %3에 적힌 서버 \"%1\"의 데이터베이스 \"%2\"에 연결하지 못했습니다. "
                       "설정 파일은 설정 도구 basedata-conf로 다시 씁니다.");
    const QString vietnamese =
        QStringLiteral("Khong ket noi duoc co so du lieu \"%2\" tren may chu \"%1\" ghi trong "
                       "tep cau hinh %3. Tep cau hinh duoc ghi lai bang cong cu basedata-conf.");
    QTest::newRow("SQL Server refusing, Korean") << QStringLiteral("0") << true << korean;
    QTest::newRow("SQL Server refusing, Vietnamese") << QStringLiteral("1") << true << vietnamese;
    QTest::newRow("not a database, Korean") << QStringLiteral("0") << false << korean;
    QTest::newRow("not a database, Vietnamese") << QStringLiteral("1") << false << vietnamese;
}

// A connection that does not open names, before the driver's reason, what the settings file
// says, where it is and what rewrites it; never the password.
void TestStartup::connectionFailureBox()
{
    QFETCH(QString, workGubn);
    QFETCH(bool, sqlServer);
    QFETCH(QString, head);
    Installation installation;
    installation.writeRegistry(
        {QStringLiteral("REG_USERID=kim"), QStringLiteral("REG_WORK_GUBN=") + workGubn});
    const QString password = QStringLiteral("Pw-22-secret");
    QString server;
    QString database;
    if (sqlServer) {
        // A port nobody listens on: the connection is refused at once.
        server = QStringLiteral("127.0.0.1,%1").arg(closedPort());
        database = QStringLiteral("YBERP");
        installation.writeSettings({server, database, QStringLiteral("sa"), password});
    } else {
        server = QStringLiteral("sqlite");
        database = QStringLiteral("start.db");
        installation.writeSettings({server, database, QString(), password});
        QFile file(QDir(installation.sysDir()).filePath(database));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    platform::ScriptedResponder boxes;
    MainContext context;
    context.commandLine = QStringLiteral("demo");
    context.runLoop = false;
    StderrCapture capture;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(Main(context), kExitOk);
    QVERIFY2(clock.elapsed() < 5000, "refused at once, not after the login timeout");
    const QString errors = capture.text();
    QCOMPARE(boxes.boxes().size(), std::size_t(1));
    const QString text = boxes.boxes()[0].text;
    QCOMPARE(boxes.boxes()[0].style, int(platform::vbExclamation));
    QCOMPARE(boxes.boxes()[0].title, workGubn == QLatin1String("1") ? QStringLiteral("Quan ly du lieu")
                                                                    : QStringLiteral("자료 관리"));
    const QString settings =
        QDir::toNativeSeparators(QDir(installation.sysDir()).filePath(QStringLiteral("YBCONF_VIET.DAT")));
    const QString expectedHead = head.arg(server, database, settings) + QStringLiteral("\n\n");
    QVERIFY2(text.startsWith(expectedHead), qPrintable(text));
    // The driver's own reason follows.
    const QString reason = text.mid(expectedHead.size());
    QVERIFY2(!reason.trimmed().isEmpty(), qPrintable(text));
    if (!sqlServer)
        QVERIFY2(reason.contains(QStringLiteral("not a database")), qPrintable(reason));
    QVERIFY2(errors.contains(reason.trimmed().left(20)), qPrintable(errors));
    QVERIFY(!text.contains(password));
    QVERIFY(!errors.contains(password));
    context.mainWindow.reset();
}

// The settings and database are in order and a folder takes the place of the registry file. The
// start goes on without a box, with empty values, the fallback administrator and Korean messages.
void TestStartup::unreadableRegistry()
{
    Installation installation;
    installDatabase(installation);
    QVERIFY(QDir().mkpath(installation.registryFile()));
    platform::ScriptedResponder boxes;
    MainContext context;
    context.commandLine = QStringLiteral("demo");
    context.runLoop = false;
    QCOMPARE(Main(context), kExitOk);
    QVERIFY(boxes.boxes().empty());
    QCOMPARE(gsUserID, QString());
    QCOMPARE(gsUserName, QString());
    QCOMPARE(gsWorkGubn, QString());
    QCOMPARE(gsAdminID, QStringLiteral("ADMIN"));
    QCOMPARE(gsMsgTitle, QStringLiteral("자료 관리"));
    context.mainWindow.reset();
}

void TestStartup::messageLanguage_data()
{
    QTest::addColumn<QStringList>("registry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("saveOk");
    // What a database failure without a reason of its own says: query, transaction, update,
    // statement, no connection.
    QTest::addColumn<QStringList>("dbTexts");
    const QString korean = QStringLiteral("자료 관리");
    const QString vietnamese = QStringLiteral("Quan ly du lieu");
    const QStringList koreanDb = {QStringLiteral("자료를 조회할 수 없습니다."),
                                  QStringLiteral("데이터베이스가 트랜잭션을 거부했습니다."),
                                  QStringLiteral("데이터베이스가 수정을 거부했습니다."),
                                  QStringLiteral("SQL 문을 실행할 수 없습니다."),
                                  QStringLiteral("데이터베이스 연결이 없습니다.")};
    const QStringList vietnameseDb = {QStringLiteral("Khong the mo truy van du lieu."),
                                      QStringLiteral("Co so du lieu tu choi giao dich."),
                                      QStringLiteral("Co so du lieu tu choi cap nhat."),
                                      QStringLiteral("Khong the thuc hien cau lenh SQL."),
                                      QStringLiteral("Khong co ket noi co so du lieu.")};
    QTest::newRow("missing") << QStringList{} << korean << QStringLiteral("자료가 저장되었습니다.")
                             << koreanDb;
    QTest::newRow("empty") << QStringList{QStringLiteral("REG_WORK_GUBN=")} << korean
                           << QStringLiteral("자료가 저장되었습니다.") << koreanDb;
    QTest::newRow("01") << QStringList{QStringLiteral("REG_WORK_GUBN=01")} << korean
                        << QStringLiteral("자료가 저장되었습니다.") << koreanDb;
    QTest::newRow("blank and 1") << QStringList{QStringLiteral("REG_WORK_GUBN=\" 1\"")} << korean
                                 << QStringLiteral("자료가 저장되었습니다.") << koreanDb;
    QTest::newRow("1") << QStringList{QStringLiteral("REG_WORK_GUBN=1")} << vietnamese
                       << QStringLiteral("Du lieu da duoc luu.") << vietnameseDb;
}

void TestStartup::messageLanguage()
{
    QFETCH(QStringList, registry);
    QFETCH(QString, title);
    QFETCH(QString, saveOk);
    QFETCH(QStringList, dbTexts);
    Installation installation;
    installation.writeRegistry(registry);
    installDatabase(installation);
    platform::ScriptedResponder boxes;
    MainContext context;
    context.commandLine = QStringLiteral("demo");
    context.runLoop = false;
    QCOMPARE(Main(context), kExitOk);
    QCOMPARE(gsMsgTitle, title);
    QCOMPARE(gsMsgSaveOk, saveOk);
    QCOMPARE((QStringList{gsMsgDbQuery, gsMsgDbTrans, gsMsgDbUpdate, gsMsgDbStatement, gsMsgDbNoConnection}),
             dbTexts);
    context.mainWindow.reset();
}

// The picture is MainBack.jpg in the folder that REG_APPLOC names.
void TestStartup::backgroundPicture()
{
    Installation installation;
    QTemporaryDir appFolder;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 200));
    // Checked so that a Qt without JPEG support fails here and not later with a misleading size.
    QVERIFY(picture.save(appFolder.filePath(QStringLiteral("MainBack.jpg")), "JPG"));
    install(installation, {QStringLiteral("REG_APPLOC=") + appFolder.path()});
    platform::ScriptedResponder boxes;
    MainContext context;
    context.commandLine = QStringLiteral("demo");
    context.runLoop = false;
    QCOMPARE(Main(context), kExitOk);
    QVERIFY(boxes.boxes().empty());
    // JPEG does not keep colours exactly, so the size is what identifies the picture.
    QCOMPARE(context.mainWindow->Picture().size(), QSize(64, 48));
    context.mainWindow.reset();
}

// The file exists but holds no image. The user gets one warning, and the window still opens with
// an empty picture.
void TestStartup::damagedPictureGoesOn()
{
    Installation installation;
    QTemporaryDir appFolder;
    QFile damaged(appFolder.filePath(QStringLiteral("MainBack.jpg")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("this is no picture");
    // Closing writes the buffered bytes out before Main opens the file.
    damaged.close();
    install(installation, {QStringLiteral("REG_APPLOC=") + appFolder.path()});
    platform::ScriptedResponder boxes;
    MainContext context;
    context.commandLine = QStringLiteral("demo");
    context.runLoop = false;
    QCOMPARE(Main(context), kExitOk);
    QCOMPARE(boxes.boxes().size(), std::size_t(1));
    QCOMPARE(boxes.boxes()[0].style, int(platform::vbExclamation));
    QCOMPARE(boxes.boxes()[0].title, QStringLiteral("자료 관리"));
    QVERIFY(context.mainWindow && context.mainWindow->isVisible());
    QVERIFY(context.mainWindow->Picture().isNull());
    context.mainWindow.reset();
}

// The one test that leaves runLoop at its default, so Main returns only when the message loop has
// ended.
void TestStartup::messageLoopEndsWithMainWindow()
{
    Installation installation;
    install(installation);
    platform::ScriptedResponder boxes;
    MainContext context;
    context.commandLine = QStringLiteral("demo");
    // Has to be queued before Main, which blocks. The timer fires once events are processed, and
    // by then the window must be visible; the exit command then ends the loop.
    QTimer::singleShot(0, [] {
        QVERIFY(gfrmMain && gfrmMain->isVisible());
        gfrmMain->mnuend_Click();
    });
    QCOMPARE(Main(context), kExitOk);
    // The run is over: the window is gone and the connection released before the process ends.
    QVERIFY(!gfrmMain);
    QVERIFY(!gclsSession);
    QVERIFY(!context.mainWindow);
}

// ---- core files ------------------------------------------------------------------------------

void TestStartup::coreDumpsOff_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("a started program") << QStringLiteral("run");
    QTest::newRow("a refused start") << QString();
}

// Whatever core-file limit the program was started with, Main switches core files off before it
// reads a setting; read back from the running process.
void TestStartup::coreDumpsOff()
{
    QFETCH(QString, commandLine);
#ifndef Q_OS_LINUX
    QSKIP("core files are switched off on Linux");
#else
    // Started as with "ulimit -c unlimited" (or as far as the hard limit lets the test go), and
    // dumpable.
    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    if (setrlimit(RLIMIT_CORE, &unlimited) != 0) {
        rlimit now{};
        QCOMPARE(getrlimit(RLIMIT_CORE, &now), 0);
        now.rlim_cur = now.rlim_max;
        QCOMPARE(setrlimit(RLIMIT_CORE, &now), 0);
    }
    QCOMPARE(prctl(PR_SET_DUMPABLE, 1, 0, 0, 0), 0);
    QCOMPARE(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 1);

    Installation installation;
    install(installation);
    platform::ScriptedResponder boxes;
    MainContext context;
    context.commandLine = commandLine;
    context.runLoop = false;
    Main(context);
    context.mainWindow.reset();

    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_CORE, &limit), 0);
    QCOMPARE(quint64(limit.rlim_cur), quint64(0));
    QCOMPARE(quint64(limit.rlim_max), quint64(0));
    QCOMPARE(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    QFile limits(QStringLiteral("/proc/self/limits"));
    QVERIFY(limits.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(limits.readAll());
    static const QRegularExpression core(QStringLiteral("^Max core file size\\s+0\\s+0\\s+bytes"),
                                         QRegularExpression::MultilineOption);
    QVERIFY2(core.match(text).hasMatch(), qPrintable(text));
#endif
}

// Main opens real windows, so this needs the full application object and not the windowless one.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
