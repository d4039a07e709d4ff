// User rights against a real SQLite database of the program's schema: the administrator, the
// refused users, the flags and the buttons and keys they grey, quoting of the looked-up values,
// and a refused screen closing itself once.
#include "CoreFixture.h"
#include "support/TestSupport.h"

#include "components/controls/StatusBar.h"
#include "components/controls/xToolbar.h"
#include "components/db/DbConnection.h"
#include "components/db/clsSession.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "core/ScreenCommands.h"
#include "core/ScreenRegistry.h"
#include "core/UserRights.h"
#include "platform/ModalService.h"
#include "support/TestDatabase.h"

#include <QMdiArea>
#include <QPointer>
#include <QTest>

#include <memory>

using coretest::GridScreen;
using testsupport::TestDatabase;

using testsupport::quoted;

namespace {

// The refusal text, compared in full. Tests look for it as the last box, because reports about
// database errors come before it.
const QString kRefusal = QStringLiteral("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요.");

} // namespace

// Checks fnAuth_Set(), which decides whether a user may open a screen and which buttons and keys
// are on. Each test starts from a new SQLite database and main window, sets gsUserID, adds rights
// rows where needed, and then calls the check on a plain widget or opens FCFI0101 through its
// menu. The results are read from the return value, the toolbar, gbBtnEnabled and the collected
// message boxes. The window, the session and the user are reached through globals, so init() and
// cleanup() reset them around every row.
class TestRights : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void check_data();
    void check();
    void administratorRunsNoQuery_data();
    void administratorRunsNoQuery();
    void noConnection();
    void databaseFailureIsNotRefusal_data();
    void databaseFailureIsNotRefusal();
    void refusedScreenClosesOnce();
    void allowedScreenGreysItsRanges();

private:
    void grant(const QString& user, const QString& program, const QStringList& flags);

    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<FYFMAIN> m_main;
    // m_main is given a pointer to this registry, so the registry has to outlive it; cleanup()
    // destroys the window while this member still exists.
    ScreenRegistry m_screens;
};

// The globals are reset before the database and window are set up, so that nothing written by the
// setup is lost again.
void TestRights::init()
{
    sbGlobals_Reset();
    sbMsg_Load(QString());
    sbKey_Init();
    m_db = std::make_unique<TestDatabase>();
    // When init() fails, Qt Test does not run the test function, so a database that could not be
    // built is reported here and not as a rights error.
    QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    m_screens.Add<GridScreen>(QStringLiteral("FCFI0101"));
    m_main = std::make_unique<FYFMAIN>();
    m_main->SetScreens(&m_screens);
    gfrmMain = m_main.get();
    m_main->show();
}

// The window goes first, while the database it may still use exists, and the globals are reset
// last.
void TestRights::cleanup()
{
    m_main.reset();
    m_db.reset();
    sbGlobals_Reset();
}

// Adds one rights row. The flags must hold at least four entries in the order save, delete, query,
// print.
void TestRights::grant(const QString& user, const QString& program, const QStringList& flags)
{
    m_db->exec(
        QStringLiteral("insert into tcfpms (emp_code, prg_code, pms_save, pms_del, pms_qry, pms_print) "
                       "values (%1, %2, %3, %4, %5, %6)")
            .arg(quoted(user), quoted(program), quoted(flags[0]), quoted(flags[1]), quoted(flags[2]),
                 quoted(flags[3])));
}

// The expected strings show which flag governs which buttons: query 0 to 5, save 6 and 7, delete
// 8, print 9. For example 1,0,1,0 grants save and query, so 0 to 7 are on and 8 and 9 are off,
// written 1111111100.
void TestRights::check_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("rowUser"); // "" no row
    QTest::addColumn<QString>("rowProgram");
    QTest::addColumn<QStringList>("flags"); // save, delete, query, print
    QTest::addColumn<QString>("formName");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("enabled"); // buttons 0..9 left on, one character each

    // Takes the flags as one comma-separated text. Splitting keeps empty parts, so ",,," still
    // gives the four entries grant() needs.
    auto row = [](const char* name, const char* user, const char* rowUser, const char* rowProgram,
                  const char* flags, const char* formName, bool allowed, const char* enabled) {
        QTest::newRow(name) << QString::fromUtf8(user) << QString::fromUtf8(rowUser)
                            << QString::fromUtf8(rowProgram)
                            << QString::fromUtf8(flags).split(QLatin1Char(',')) << QString::fromUtf8(formName)
                            << allowed << QString::fromUtf8(enabled);
    };
    row("no row", "kim", "", "FCFI0101", "1,1,1,1", "FCFI0101", false, "");
    row("row of another program", "kim", "kim", "FCFI0102", "1,1,1,1", "FCFI0101", false, "");
    row("all rights", "kim", "kim", "FCFI0101", "1,1,1,1", "FCFI0101", true, "1111111111");
    row("1,0,1,0", "kim", "kim", "FCFI0101", "1,0,1,0", "FCFI0101", true, "1111111100");
    row("0,1,0,1", "kim", "kim", "FCFI0101", "0,1,0,1", "FCFI0101", true, "0000000011");
    // Refusal takes a 0 in all four flags. A button needs exactly 1, so the next two rows, with a
    // 2 and with empty values, are allowed in but have nothing switched on.
    row("all 0 is refused", "kim", "kim", "FCFI0101", "0,0,0,0", "FCFI0101", false, "");
    row("0,0,0,2 allowed, all off", "kim", "kim", "FCFI0101", "0,0,0,2", "FCFI0101", true, "0000000000");
    row("all empty allowed, all off", "kim", "kim", "FCFI0101", ",,,", "FCFI0101", true, "0000000000");
    row("empty user id", "", "kim", "FCFI0101", "1,1,1,1", "FCFI0101", false, "");
    // The pair of quote rows shows that the whole name is looked up: O'Brien finds his own row but
    // not the row of a user called O.
    row("quote in user id", "O'Brien", "O'Brien", "FCFI0101", "1,1,1,1", "FCFI0101", true, "1111111111");
    row("quote: exact text only", "O'Brien", "O", "FCFI0101", "1,1,1,1", "FCFI0101", false, "");
    // The text must be treated as an unknown user name. If it changed the condition of the query,
    // the row of kim would match and the check would pass.
    row("injection attempt", "x' or '1'='1", "kim", "FCFI0101", "1,1,1,1", "FCFI0101", false, "");
    // The tables compare codes without regard to case, as the production collation does; the
    // screen name is looked up trimmed and upper-cased.
    row("lower-case code in the table", "kim", "kim", "fcfi0101", "1,1,1,0", "FCFI0101", true, "1111111110");
    row("form name trimmed", "kim", "kim", "FCFI0101", "1,1,0,1", " fcfi0101 ", true, "0000001111");
}

void TestRights::check()
{
    QFETCH(QString, user);
    QFETCH(QString, rowUser);
    QFETCH(QString, rowProgram);
    QFETCH(QStringList, flags);
    QFETCH(QString, formName);
    QFETCH(bool, allowed);
    QFETCH(QString, enabled);

    if (!rowUser.isEmpty())
        grant(rowUser, rowProgram, flags);
    gsUserID = user;
    QWidget form;
    form.setObjectName(formName);
    xToolbar* toolbar = m_main->MyToolBar1();
    sbBtn_Enabled(0, 10, false);
    toolbar->SetBtnEnabled(10, true);
    gbBtnEnabled[10] = true;

    platform::ScriptedResponder boxes;
    bool mayDelete = !allowed;
    QCOMPARE(fnAuth_Set(&form, 0, &mayDelete), allowed);
    // The delete right is the flag itself, whatever a screen greys afterwards.
    QCOMPARE(mayDelete, allowed && enabled.at(8) == QLatin1Char('1'));
    if (!allowed) {
        QCOMPARE(boxes.boxes().size(), std::size_t(1));
        QCOMPARE(boxes.boxes()[0].text, kRefusal);
        QCOMPARE(boxes.boxes()[0].style, int(platform::vbOKOnly));
        QCOMPARE(boxes.boxes()[0].title, QStringLiteral("사용권한"));
        return;
    }
    QVERIFY(boxes.boxes().empty());
    for (int i = 0; i <= 9; ++i) {
        const bool on = enabled.at(i) == QLatin1Char('1');
        QCOMPARE(toolbar->BtnEnabled(i), on);
        QCOMPARE(gbBtnEnabled[std::size_t(i)], on);
    }
    // Exit is never governed by a flag.
    QVERIFY(toolbar->BtnEnabled(10));
    QVERIFY(gbBtnEnabled[10]);
}

// The user is compared with the administrator setting without regard to case. A named setting
// replaces ADMIN instead of adding to it, and an empty setting falls back to ADMIN.
void TestRights::administratorRunsNoQuery_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("allowed");
    auto row = [](const char* name, const char* setting, const char* user, bool allowed) {
        QTest::newRow(name) << QString::fromUtf8(setting) << QString::fromUtf8(user) << allowed;
    };
    row("ADMIN", "ADMIN", "ADMIN", true);
    row("admin", "ADMIN", "admin", true);
    row("aDmIn", "ADMIN", "aDmIn", true);
    row("named setting", "boss", "BOSS", true);
    row("ADMIN is no longer it", "boss", "ADMIN", false);
    row("empty setting is ADMIN", "", "admin", true);
}

void TestRights::administratorRunsNoQuery()
{
    QFETCH(QString, setting);
    QFETCH(QString, user);
    QFETCH(bool, allowed);
    // Without the table any query fails: passing proves none ran.
    m_db->exec(QStringLiteral("drop table tcfpms"));
    gsAdminID = setting;
    gsUserID = user;
    sbBtn_Enabled(0, 9, false);
    QWidget form;
    form.setObjectName(QStringLiteral("FCFI0301"));
    platform::ScriptedResponder boxes;
    bool mayDelete = !allowed;
    QCOMPARE(fnAuth_Set(&form, 0, &mayDelete), allowed);
    QCOMPARE(mayDelete, allowed);
    if (allowed) {
        QVERIFY(boxes.boxes().empty());
        for (int i = 0; i <= 9; ++i) {
            QVERIFY(m_main->MyToolBar1()->BtnEnabled(i));
            QVERIFY(gbBtnEnabled[std::size_t(i)]);
        }
    } else {
        QCOMPARE(boxes.texts().last(), kRefusal);
    }
}

void TestRights::noConnection()
{
    // Removes the session object itself, a step further than the closed connection in
    // databaseFailureIsNotRefusal().
    gclsSession.reset();
    gsUserID = QStringLiteral("kim");
    QWidget form;
    form.setObjectName(QStringLiteral("FCFI0101"));
    platform::ScriptedResponder boxes;
    QVERIFY(!fnAuth_Set(&form, 0));
    // The error boxes of the failing steps, then the refusal: a check that cannot read is a
    // refused check.
    QVERIFY(boxes.boxes().size() >= 2);
    // Walks over all boxes but the last. The bound is written as i + 1 < size() because the size
    // is unsigned and subtracting from it could wrap around.
    for (std::size_t i = 0; i + 1 < boxes.boxes().size(); ++i) {
        QCOMPARE(boxes.boxes()[i].style, int(platform::vbExclamation));
        QCOMPARE(boxes.boxes()[i].title, QStringLiteral("자료 관리"));
    }
    QCOMPARE(boxes.texts().last(), kRefusal);
}

void TestRights::databaseFailureIsNotRefusal_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("cause"); // part of the database's reason shown first; "" = none

    // Qt Test stores a plain string literal as a QString, so it fits the column. The word only
    // selects the branch that causes the failure.
    QTest::newRow("connection not made") << "closed" << QStringLiteral("연결되어 있지 않습니다");
    QTest::newRow("no permission table") << "no table" << QStringLiteral("tcfpms");
    QTest::newRow("damaged database file") << "damaged" << QStringLiteral("malformed");
    // A user without a row is refused, and nothing else is said.
    QTest::newRow("no row") << "none" << QString();
}

// A rights query that cannot be opened is a database failure: its reason is shown (style 48,
// gsMsgTitle) before the refusal, and the screen does not open.
void TestRights::databaseFailureIsNotRefusal()
{
    QFETCH(QString, failure);
    QFETCH(QString, cause);

    if (failure == QLatin1String("closed")) {
        // Closes the connection the program uses, not the test database, so the rights table
        // itself stays intact.
        gclsSession->GetConnection()->close();
    } else if (failure == QLatin1String("no table")) {
        m_db->exec(QStringLiteral("drop table tcfpms"));
    } else if (failure == QLatin1String("damaged")) {
        // The catalogue says tcfpms is stored on a page that holds no table.
        m_db->exec(QStringLiteral("PRAGMA writable_schema = ON"));
        // SQLite accepts a change to its catalogue only while writable_schema is on. The table
        // keeps its name and columns, so the failure comes from reading it and not from looking it
        // up.
        m_db->exec(QStringLiteral("update sqlite_master set rootpage = 999999 where name = 'tcfpms'"));
        // A new schema version makes the program's connection read the damaged catalogue.
        const int version = m_db->scalar(QStringLiteral("PRAGMA schema_version")).toInt();
        // SQLite compares this number with the one a connection last saw and reads the schema
        // again when they differ: going from 12 to 13 is enough.
        m_db->exec(QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
        m_db->exec(QStringLiteral("PRAGMA writable_schema = OFF"));
    }
    gsUserID = QStringLiteral("kim");
    QWidget form;
    form.setObjectName(QStringLiteral("FCFI0101"));

    platform::ScriptedResponder boxes;
    QVERIFY(!fnAuth_Set(&form, 0));
    // A failure gives two boxes, the reason and then the refusal. A user who merely has no row
    // gets the refusal alone.
    QCOMPARE(boxes.boxes().size(), std::size_t(cause.isEmpty() ? 1 : 2));
    if (!cause.isEmpty()) {
        QCOMPARE(boxes.boxes()[0].style, int(platform::vbExclamation));
        QCOMPARE(boxes.boxes()[0].title, QStringLiteral("자료 관리"));
        QVERIFY2(boxes.boxes()[0].text.contains(cause), qPrintable(boxes.boxes()[0].text));
    }
    QCOMPARE(boxes.texts().last(), kRefusal);
    QCOMPARE(boxes.boxes().back().title, QStringLiteral("사용권한"));

    // Through the menu the screen shows the same boxes and closes again.
    boxes.clear();
    // Repeats the failure on the real path, with the list cleared so that it counts only these
    // boxes. The same number as before means that opening the screen runs the check once.
    m_main->mnusub01_Click(0);
    QCOMPARE(boxes.boxes().size(), std::size_t(cause.isEmpty() ? 1 : 2));
    QCOMPARE(boxes.texts().last(), kRefusal);
    QTRY_VERIFY(m_main->MdiArea()->subWindowList().isEmpty());
}

void TestRights::refusedScreenClosesOnce()
{
    gsUserID = QStringLiteral("kim");
    platform::ScriptedResponder boxes;
    m_main->mnusub01_Click(0);
    QCOMPARE(boxes.texts(), QStringList{kRefusal});
    // Taken before the event loop runs again, and held in a QPointer so that the later deletion
    // can be seen.
    QPointer<QWidget> screen = m_main->FindScreen(QStringLiteral("FCFI0101"));
    // The screen closes once the menu handler has returned, asking nothing more.
    QTRY_VERIFY(m_main->MdiArea()->subWindowList().isEmpty());
    QTRY_VERIFY(!screen);
    // Still a single box: closing the refused screen must not activate it again and repeat the
    // question.
    QCOMPARE(boxes.texts(), QStringList{kRefusal});
    QCOMPARE(m_main->StsBar()->PanelText(4), QStringLiteral("FYFMAIN"));
    QCOMPARE(platform::MousePointer(), 0);

    // Every activation asks again.
    m_main->mnusub01_Click(0);
    // The second refusal shows that the first answer was not remembered; a right granted in
    // between would take effect at the next opening.
    QCOMPARE(boxes.texts(), (QStringList{kRefusal, kRefusal}));
    QTRY_VERIFY(m_main->MdiArea()->subWindowList().isEmpty());
}

// Grants all four rights, so every grey button afterwards comes from the screen and not from the
// check.
void TestRights::allowedScreenGreysItsRanges()
{
    gsUserID = QStringLiteral("kim");
    grant(QStringLiteral("kim"), QStringLiteral("FCFI0101"),
          {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")});
    platform::ScriptedResponder boxes;
    m_main->mnusub01_Click(0);
    QVERIFY(boxes.boxes().empty());
    auto* screen = qobject_cast<GridScreen*>(m_main->FindScreen(QStringLiteral("FCFI0101")));
    QVERIFY(screen);
    QCOMPARE(screen->activations, 1);
    // The rights leave everything on; the screen's own ranges (1..5, 8..9) are greyed after.
    for (int i = 0; i <= 10; ++i) {
        // The order decides this result. If the rights were applied after the screen's own ranges,
        // they would switch 1 to 5 and 8 to 9 on again.
        const bool on = i == 0 || i == 6 || i == 7 || i == 10;
        QCOMPARE(m_main->MyToolBar1()->BtnEnabled(i), on);
        QCOMPARE(gbBtnEnabled[std::size_t(i)], on);
    }
    QCOMPARE(m_main->StsBar()->PanelText(4), QStringLiteral("FCFI0101"));
}

QTEST_MAIN(TestRights)
#include "tst_rights.moc"
