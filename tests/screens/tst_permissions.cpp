// The permission editor end to end: opened from the main window's menu 권한정보 > 권한설정정보 on
// the demo database, driven by clicks on its tabs, lists, grids and buttons and by keys in its
// boxes, with the code-search popups and boxes answered by script. What it writes is read back
// from tcfpms and tcfpms1 through a raw connection.
#include "ScreenFixture.h"
#include "support/TestSupport.h"

#include "components/codehelp/CodeSearchDialog.h"
#include "components/controls/btnButton.h"
#include "components/controls/cText.h"
#include "components/controls/fpSpread.h"
#include "components/db/DbConnection.h"
#include "components/db/TsqlAdapter.h"
#include "components/db/clsSession.h"
#include "screens/security/FCFI0302.h"

#include "components/controls/SpreadModel.h"
#include "components/db/clsSession.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSysInfo>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

#include <malloc.h>
#include <sqlite3.h>

using screentest::ScreenFixture;

using testsupport::sl;
using testsupport::u8;

namespace {

// Position of the exit button on the toolbar: toolbar()->Press takes it, and enabledButtons()
// reports it among the usable ones, so a list holding only kExit means nothing but closing is
// offered.
constexpr int kExit = 10;

// The permission rows of a table as "user program flags", in key order; only the user's or the
// program's rows when one is given.
QStringList pms(testsupport::TestDatabase& db, const QString& table, const QString& where = QString())
{
    // The where text is pasted into the statement as it stands, so callers write a complete
    // condition with their own quotes, such as emp_code = '20001'; left empty, the whole table is
    // read.
    QStringList out;
    // ifnull turns a null flag into N, which keeps it apart from a stored 0 and from a stored
    // blank. The flags run save, delete, query, print, so 1, 0, 1, 0 for user 20001 on FCFI0101
    // reads as "20001 FCFI0101 1010".
    const auto rows =
        db.rows(QStringLiteral("select emp_code, prg_code, ifnull(pms_save, 'N') || "
                               "ifnull(pms_del, 'N') || ifnull(pms_qry, 'N') || "
                               "ifnull(pms_print, 'N') from %1 %2 order by emp_code, prg_code")
                    .arg(table, where.isEmpty() ? QString() : QStringLiteral("where ") + where));
    // A blank flag survives the join as a blank inside the last part ("1 11"), so code that splits
    // these rows must take everything from the third part on as the flags.
    for (const QStringList& r : rows)
        out << r.join(QLatin1Char(' '));
    return out;
}

QStringList entries(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QStringList codesOf(const QStringList& texts)
{
    // The code is whatever precedes the first blank, which fits list entries ("10001 김민준"), grid
    // rows and rows from pms() alike. A text without a blank comes back whole, unlike with
    // FCFI0302::Combo_Getcode, which then gives an empty string.
    QStringList out;
    for (const QString& t : texts)
        out << t.section(QLatin1Char(' '), 0, 0);
    return out;
}

QString currentText(const QListWidget* list)
{
    // The current entry is the one with the focus, which in a multiple-selection list need not be
    // a selected one. A list without a current entry gives an empty string instead of a null
    // access.
    return list->currentItem() ? list->currentItem()->text() : QString();
}

// Grid rows as "code name flags" (flags as the check cells hold them).
QStringList gridRows(const fpSpread* grid)
{
    QStringList out;
    // Grid rows count from 1; row 0 holds the column headings, which the tests read with
    // GetText(c, 0). An empty grid still has one row, so the result then holds one line of blanks
    // and zeros.
    for (long r = 1; r <= grid->MaxRows(); ++r) {
        QString flags;
        // Columns 3 to 6 are the save, delete, query and print flags. An empty cell is written as
        // 0 so that the flags stay four characters long and can be compared with the table's.
        for (long c = 3; c <= 6; ++c)
            flags += grid->GetText(c, r).isEmpty() ? QStringLiteral("0") : grid->GetText(c, r);
        out << grid->GetText(1, r) + QLatin1Char(' ') + grid->GetText(2, r) + QLatin1Char(' ') + flags;
    }
    return out;
}

QStringList gridCodes(const fpSpread* grid)
{
    // An empty grid keeps one row, so the result is a list with one empty string and not an empty
    // list; moves() allows for that when it expects no rows.
    QStringList out;
    for (long r = 1; r <= grid->MaxRows(); ++r)
        out << grid->GetText(1, r);
    return out;
}

// The popup's rows (code column) and column headings, seen from a dialog handler.
struct PopupSeen
{
    // Counts the calls of the handler, so a test can tell one popup from two. The headings and
    // codes are appended on each call and would run together if the same record served a second
    // popup.
    int shown = 0;
    QString caption;
    QStringList headings;
    QStringList codes;
};

platform::ScriptedResponder::DialogHandler popup(PopupSeen& seen, const QString& choose)
{
    // The record is captured by reference and has to outlive the queued handler, while the code to
    // choose is copied. The caption is noted before the cast, so it is known even when another
    // kind of dialog turns up.
    return [&seen, choose](QDialog& d) {
        ++seen.shown;
        seen.caption = d.windowTitle();
        auto* dialog = qobject_cast<codehelp::CodeSearchDialog*>(&d);
        // A dialog of another class is closed as rejected. It has already been counted in shown,
        // so the test still sees that something appeared.
        if (!dialog)
            return int(QDialog::Rejected);
        // A column without a header item is noted as an empty heading, which keeps the positions
        // in the list equal to the column numbers.
        if (auto* table = dialog->findChild<QTableWidget*>()) {
            for (int c = 0; c < table->columnCount(); ++c)
                seen.headings << (table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text()
                                                                 : QString());
        }
        // All rows are recorded before one is chosen, because choosing returns from the handler.
        for (int r = 0; r < dialog->RowCount(); ++r)
            seen.codes << dialog->CellText(r, 0);
        // The first row whose code equals the wanted one is chosen. An empty choice, or a code
        // that the popup does not list, falls through to the cancel below, so a wrong expectation
        // shows up as a cancelled popup.
        for (int r = 0; r < dialog->RowCount(); ++r) {
            if (!choose.isEmpty() && dialog->CellText(r, 0) == choose)
                return dialog->ChooseRow(r);
        }
        return dialog->Cancel();
    };
}

// The editor of one test: the started program on the demo database, the editor opened from its
// menu item, and the user's gestures.
class Editor
{
public:
    explicit Editor(const QString& user = QStringLiteral("ADMIN")) : f(true, user) {}

    // Tests check this before open(), because open() goes straight through f.main; on failure they
    // report the database's error or stop there.
    bool ready() const { return f.ready(); }

    FCFI0302* open()
    {
        // The action is looked up by its object name, so the test follows the same path as a user
        // choosing the menu item. A missing item gives null and leaves s as it was.
        QAction* item = f.main->findChild<QAction*>(QStringLiteral("mnusub03(1)"));
        if (!item)
            return nullptr;
        item->trigger();
        ScreenFixture::settle();
        // The cast of a screen that was not found gives null, so s is null after a refused
        // opening. Since s is only set here, a test that closes the editor has to call open()
        // again before using s.
        s = qobject_cast<FCFI0302*>(f.main->FindScreen(QStringLiteral("FCFI0302")));
        return s;
    }

    void page(int p)
    {
        // A real click on the middle of the tab is used instead of setting the page, so that the
        // page change runs its reactions, such as carrying the choices over. It needs an editor
        // opened before.
        QTabBar* tabs = s->SSTab1Tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(p).center());
        ScreenFixture::settle();
    }

    // Clicks the entry whose text begins with prefix (Ctrl with add).
    static bool click(QListWidget* list, const QString& prefix, bool add = false)
    {
        // The first entry with the prefix wins. Callers add a blank where a short code also begins
        // longer ones: "20 " can match only the division, while "20" would also fit "2010".
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            if (!item->text().startsWith(prefix))
                continue;
            // The rectangle of an entry scrolled out of sight lies outside the viewport, and a
            // click there would miss it, so the list is scrolled first.
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, add ? Qt::ControlModifier : Qt::NoModifier,
                              list->visualItemRect(item).center());
            return true;
        }
        // No entry was clicked. The tests wrap the call in QVERIFY, so a missing entry stops them
        // at that point and not at a later comparison.
        return false;
    }

    // Deselects everything with a click on the first entry and a Ctrl+click on it again.
    static void deselect(QListWidget* list)
    {
        // Without an entry there is nothing to select, and item(0) would be null.
        if (list->count() == 0)
            return;
        // The plain click reduces any earlier selection to the first entry, and only then can the
        // Ctrl+click leave nothing selected. A Ctrl+click alone would toggle one entry and keep
        // the others.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(0)).center());
    }

    // Selects grid rows: a click on the first, Ctrl+clicks on the others.
    static void selectRows(fpSpread* grid, const QList<int>& rows)
    {
        // Only the first click is plain: it drops whatever was selected before, and the
        // Ctrl+clicks then add to it. For rows 1 and 3 the result is exactly these two, without
        // row 2.
        bool first = true;
        for (int r : rows) {
            // The spread counts rows from 1 and the Qt model from 0, so row 1 becomes model row 0.
            const QModelIndex index = grid->model()->index(r - 1, 3);
            // The cell has to be in view before its rectangle is taken, otherwise the click would
            // land outside the viewport.
            static_cast<QAbstractItemView*>(grid)->scrollTo(index);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                              grid->visualRect(index).center());
            first = false;
        }
    }

    // Selects the rows whose column 1 holds the codes.
    static void selectCodes(fpSpread* grid, const QStringList& codes)
    {
        // The position in the grid plus one is the row: with FCFI0101, FCFI0104 and FPDI0101
        // shown, the first and last code give rows 1 and 3. The codes must be in the grid, since a
        // missing one gives row 0, which has no model row.
        QList<int> rows;
        for (const QString& code : codes)
            rows << int(gridCodes(grid).indexOf(code)) + 1;
        selectRows(grid, rows);
    }

    static void press(btnButton* button)
    {
        // The settling after the click lets the command and the refresh it starts finish, so
        // callers can read the tables and the grid at once.
        QTest::mouseClick(button, Qt::LeftButton);
        ScreenFixture::settle();
    }

    // Page 0 on the user: department, then user, then category.
    bool onUser(const QString& dept, const QString& user, const QString& job)
    {
        // The order matters: choosing a department refills the user list, so a user clicked before
        // it would be lost. The chain stops at the first entry that is not found and returns
        // false.
        return click(s->lstdept(0), dept) && click(s->lstempno(0), user) && click(s->lstjob(0), job);
    }
    // Page 1 on the program: category, program, then department.
    bool onProgram(const QString& job, const QString& program, const QString& dept)
    {
        // The category comes first because it refills the program list. The users on offer depend
        // on both the program and the department, so they are right only after the last click.
        return click(s->lstjob(1), job) && click(s->lstpgm(1), program) && click(s->lstdept(1), dept);
    }

    // A rebuild of the working copy: "open" opens the editor; "discard" and "publish" open it and
    // press 취소 or 확인. `before` runs just before the rebuild itself. The editor, or nullptr
    // when it did not open.
    FCFI0302* rebuild(const QString& action, const std::function<void()>& before)
    {
        if (action == QLatin1String("open")) {
            before();
            return open();
        }
        if (!open())
            return nullptr;
        before();
        press(action == QLatin1String("publish") ? s->cmdEnter() : s->cmdEsc());
        return s;
    }

    // Owns the running program and its database for the length of one test. Tests reach through it
    // for the main window, the message boxes and the raw connection.
    ScreenFixture f;
    // Points to a screen that the main window holds; it is not owned here and is null until open()
    // has found the editor.
    FCFI0302* s = nullptr;
};

// The writing buttons of the editor, by name, and which of them are enabled.
std::vector<std::pair<QString, btnButton*>> writingButtons(FCFI0302* s)
{
    std::vector<std::pair<QString, btnButton*>> out;
    for (int i = 0; i < 5; ++i)
        out.emplace_back(QStringLiteral("flag%1").arg(i), s->cmd_FIUV(i));
    for (int p = 0; p < 2; ++p) {
        out.emplace_back(QStringLiteral(">%1").arg(p), s->cmdRightOne(p));
        out.emplace_back(QStringLiteral(">>%1").arg(p), s->cmdRightAll(p));
        out.emplace_back(QStringLiteral("<%1").arg(p), s->cmdLeftOne(p));
        out.emplace_back(QStringLiteral("<<%1").arg(p), s->cmdLeftAll(p));
    }
    out.emplace_back(QStringLiteral("확인"), s->cmdEnter());
    out.emplace_back(QStringLiteral("취소"), s->cmdEsc());
    out.emplace_back(QStringLiteral("복사"), s->btnCOPY());
    return out;
}

QStringList enabledWriting(FCFI0302* s)
{
    QStringList on;
    for (const auto& [name, button] : writingButtons(s)) {
        if (button->isEnabled())
            on << name;
    }
    return on;
}

// The variable that starts the test binary as the other editor's program.
const char* const kOtherEditorVariable = "TST_PERMISSIONS_OTHER_EDITOR";

// The other editor's program: started on the database file the variable names, as ADMIN, its
// editor opened from the menu. It says "holds" or "shows", then runs one command a line from
// standard input and says "done" after each: "grant" (page 0: 20005 of 2030 gets every program
// of category 90 with >>), "publish" (확인), "quit" (closes the editor and ends).
int runOtherEditor(const QString& path)
{
    sbMsg_Load(QStringLiteral("0"));
    sbKey_Init();
    gsUserID = QStringLiteral("ADMIN");
    gclsSession = std::make_unique<clsSession>();
    gclsSession->SetConnInfo1(QStringLiteral("sqlite"));
    gclsSession->SetConnInfo2(path);
    if (!gclsSession->Connect())
        return 2;
    platform::ScriptedResponder responder;
    ScreenRegistry registry;
    sbScreens_Register(registry);
    auto main = std::make_unique<FYFMAIN>();
    gfrmMain = main.get();
    main->SetScreens(&registry);
    main->resize(1400, 900);
    main->show();
    QApplication::setActiveWindow(main.get());
    if (!QTest::qWaitForWindowActive(main.get()))
        return 3;
    main->findChild<QAction*>(QStringLiteral("mnusub03(1)"))->trigger();
    ScreenFixture::settle();
    auto* s = qobject_cast<FCFI0302*>(main->FindScreen(QStringLiteral("FCFI0302")));
    if (!s)
        return 4;
    std::printf("%s\n", s->HoldsWorkingCopy() ? "holds" : "shows");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "grant") {
            Editor::click(s->lstdept(0), QStringLiteral("2030"));
            Editor::click(s->lstempno(0), QStringLiteral("20005"));
            Editor::click(s->lstjob(0), QStringLiteral("90"));
            Editor::press(s->cmdRightAll(0));
        } else if (line == "publish") {
            Editor::press(s->cmdEnter());
        } else if (line == "quit") {
            s->Unload();
            ScreenFixture::settle();
            break;
        }
        std::printf("done\n");
        std::fflush(stdout);
    }
    main.reset();
    gfrmMain = nullptr;
    gclsSession.reset();
    return 0;
}

// The other editor's program, seen from the test.
class OtherEditor
{
public:
    // Starts it on the database file; its first word ("holds" or "shows").
    QByteArray start(const QString& path)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kOtherEditorVariable), path);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), {});
        return m_process.waitForStarted() ? answer() : QByteArray("not started");
    }
    QByteArray say(const QByteArray& command)
    {
        m_process.write(command + '\n');
        return answer();
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    bool quit()
    {
        m_process.write("quit\n");
        m_process.closeWriteChannel();
        return m_process.waitForFinished(20000) && m_process.exitCode() == 0;
    }
    ~OtherEditor()
    {
        if (m_process.state() != QProcess::NotRunning)
            kill();
    }

private:
    QByteArray answer()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(20000))
                return QByteArray("no answer");
        }
        return m_process.readLine().trimmed();
    }
    QProcess m_process;
};

} // namespace

class TestPermissions : public QObject
{
    Q_OBJECT

private slots:
    void openingRebuildsWorkingCopy_data();
    void openingRebuildsWorkingCopy();
    void activationGreysToolbarAndIgnoresKeys();
    void closingKeepsWorkingCopy();
    void reopeningKeepsNoMemory();
    void statements_data();
    void statements();
    void departmentRule_data();
    void departmentRule();
    void pageZeroLists();
    void pageOneLists();
    void categoryWithoutPrograms();
    void carryOver_data();
    void carryOver();
    void getListStr_data();
    void getListStr();
    void gridSelectionAcrossRefills();
    void flagButtons_data();
    void flagButtons();
    void moves_data();
    void moves();
    void publishAndDiscard();
    void failedPublishKeepsBothTables_data();
    void failedPublishKeepsBothTables();
    void refillKeepsWorkingCopyIndexes_data();
    void refillKeepsWorkingCopyIndexes();
    void hourglassWhileRefilling_data();
    void hourglassWhileRefilling();
    void rightsFollowPublishedTable();
    void copy_data();
    void copy();
    void failedCopyIsNotReported();
    void failedRebuildKeepsWorkingCopy_data();
    void failedRebuildKeepsWorkingCopy();
    void failedStatementShownOnce_data();
    void failedStatementShownOnce();
    void pickers_data();
    void pickers();
    void controlsNamed();
    void rightsOfTheButtons_data();
    void rightsOfTheButtons();
    void rightWithdrawnBetweenPresses_data();
    void rightWithdrawnBetweenPresses();
    void twoEditors_data();
    void twoEditors();
    void killedEditorReleasesHold();
    void copyToNobody_data();
    void copyToNobody();
    void codesWithBlanks_data();
    void codesWithBlanks();
    void heldLockMetOnce_data();
    void heldLockMetOnce();
};

// ---- opening, activation, closing ------------------------------------------------------------

void TestPermissions::openingRebuildsWorkingCopy_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("administrator") << QStringLiteral("ADMIN") << true;
    QTest::newRow("user with the right") << QStringLiteral("10003") << true;
    // 20004 has no permission rows, which makes this the case where the rights check fails while
    // the rebuild still has to take place.
    QTest::newRow("refused user") << QStringLiteral("20004") << false;
}

void TestPermissions::openingRebuildsWorkingCopy()
{
    QFETCH(QString, user);
    QFETCH(bool, allowed);
    Editor e(user);
    QVERIFY2(e.ready(), qPrintable(e.f.db.error()));
    // Another editor's leftovers: a stray row, a lost row, a changed flag.
    e.f.db.exec(QStringLiteral("insert into tcfpms1 values ('99999', 'FCFI0101', '1', '1', '1', '1')"));
    // Together with the rows around it this covers the three ways two tables can differ. A rebuild
    // that only added missing rows would leave the stray 99999 row and the changed flag of 20005
    // in place.
    e.f.db.exec(QStringLiteral("delete from tcfpms1 where emp_code = '10001' and prg_code = 'FCFI0102'"));
    e.f.db.exec(QStringLiteral("update tcfpms1 set pms_del = '1' where emp_code = '20005'"));
    // Makes sure that the tables really differ before opening; if they were equal already, the
    // comparison after it would prove nothing.
    QVERIFY(pms(e.f.db, QStringLiteral("tcfpms1")) != pms(e.f.db, QStringLiteral("tcfpms")));

    FCFI0302* s = e.open();
    // Checked before the allowed and refused cases part, so the working copy must be rebuilt for
    // the refused user as well.
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), pms(e.f.db, QStringLiteral("tcfpms")));
    // A refused user leaves no screen behind, so open() returns null for that row and a screen for
    // the other two.
    QCOMPARE(bool(s), allowed);
    if (allowed) {
        QVERIFY(e.f.responder.boxes().empty());
        QCOMPARE(e.f.main->SpnTitle()->text(), u8("프로그램 권한 등록"));
        QCOMPARE(s->windowTitle(), u8("프로그램 권한 등록"));
        QCOMPARE(s->CurrentPage(), 0);
    } else {
        // Comparing the whole list of texts also shows that the refusal appears once and that no
        // second message follows.
        QCOMPARE(e.f.responder.texts(),
                 QStringList{u8("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요.")});
    }
}

void TestPermissions::activationGreysToolbarAndIgnoresKeys()
{
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    // Only exit: the editor has no query either.
    QCOMPARE(e.f.enabledButtons(), QList<int>{kExit});
    // The status bar's panel 4 shows the program code of the screen in front.
    QCOMPARE(e.f.panel(4), QStringLiteral("FCFI0302"));

    QVERIFY(e.onUser(QStringLiteral("2010"), QStringLiteral("20001"), QStringLiteral("90")));
    const QStringList before = pms(e.f.db, QStringLiteral("tcfpms1"));
    const QStringList shown = gridRows(s->SS(0));
    // A row is selected first so that a key that did reach a command would have something to
    // change; with nothing selected the check would pass for the wrong reason.
    Editor::selectRows(s->SS(0), {1});
    // Function keys in the grid and in a list reach no command; typed characters go nowhere.
    for (QWidget* w : {static_cast<QWidget*>(s->SS(0)), static_cast<QWidget*>(s->lstdept(0))}) {
        w->setFocus();
        // The same four keys are sent with the focus in a grid and in a list, because the two
        // kinds of control handle keys on their own before the form sees them.
        for (Qt::Key k : {Qt::Key_F2, Qt::Key_F5, Qt::Key_F3, Qt::Key_F6})
            ScreenFixture::key(k);
    }
    s->SS(0)->setFocus();
    // The text mixes a letter, a digit 0, a blank and a digit 1, which would show a grid that
    // takes typing into its cells or ticks a check cell with the blank key.
    ScreenFixture::type(QStringLiteral("x0 1"));
    ScreenFixture::key(Qt::Key_Delete);
    ScreenFixture::settle();
    QVERIFY(e.f.responder.boxes().empty());
    QCOMPARE(gridRows(s->SS(0)), shown);
    // Grid and table are both compared, since a key could change the shown cell alone or the row
    // behind it alone.
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), before);
    // The same screen object must still be found, so none of the keys closed the editor or opened
    // it anew.
    QCOMPARE(e.f.main->FindScreen(QStringLiteral("FCFI0302")), s);

    // Enter moves on to the next control outside the grids.
    s->lstdept(0)->setFocus();
    ScreenFixture::key(Qt::Key_Return);
    // The focus may move only after the event loop has run, so the check is repeated until it
    // holds or times out.
    QTRY_VERIFY(!s->lstdept(0)->hasFocus());
    s->SS(0)->setFocus();
    ScreenFixture::key(Qt::Key_Return);
    ScreenFixture::settle();
    // In a grid the Enter key keeps the focus where it is, in contrast to the list above.
    QVERIFY(s->SS(0)->hasFocus());
}

void TestPermissions::closingKeepsWorkingCopy()
{
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    QVERIFY(e.onUser(QStringLiteral("2030"), QStringLiteral("20005"), QStringLiteral("90")));
    // ">>" grants the user the whole category in the working copy only, which gives the test a
    // change that is not published.
    Editor::press(s->cmdRightAll(0));
    const QStringList unpublished = pms(e.f.db, QStringLiteral("tcfpms1"));
    QVERIFY(unpublished != pms(e.f.db, QStringLiteral("tcfpms")));
    // The panel is filled on purpose: after closing it must be empty, and without a text here that
    // check could not fail.
    e.f.main->StsBar()->SetPanelText(1, QStringLiteral("something"));

    e.f.toolbar()->Press(kExit);
    ScreenFixture::settle();
    QVERIFY(!e.f.main->FindScreen(QStringLiteral("FCFI0302")));
    QCOMPARE(e.f.panel(1), QString());
    // Closing neither publishes nor discards. The unpublished rows stay in the working copy until
    // the next opening rebuilds it.
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), unpublished);
    QVERIFY(e.f.responder.boxes().empty());

    // Opening again shows the published permissions only.
    s = e.open();
    QVERIFY(s);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), pms(e.f.db, QStringLiteral("tcfpms")));
    QVERIFY(e.onUser(QStringLiteral("2030"), QStringLiteral("20005"), QStringLiteral("90")));
    // Before closing, the user held all programs of category 90 in the working copy; after the
    // reopening only the published FCFI0101 is left in the grid.
    QCOMPARE(gridCodes(s->SS(0)), QStringList{QStringLiteral("FCFI0101")});
}

// Every round of opening and closing gives back what it took: the heap in use after the 20th
// round is where it stood after the first (each round kept some 130 KB of pixmaps the style had
// painted the editor with; what a round may keep is far below that).
void TestPermissions::reopeningKeepsNoMemory()
{
    Editor e;
    QVERIFY(e.ready());
    auto round = [&e] {
        if (!e.open())
            return false;
        e.f.toolbar()->Press(kExit);
        ScreenFixture::settle();
        return !e.f.main->FindScreen(QStringLiteral("FCFI0302"));
    };
    QVERIFY(round());
    const auto first = qint64(mallinfo2().uordblks);
    for (int i = 2; i <= 20; ++i)
        QVERIFY(round());
    const auto kept = qint64(mallinfo2().uordblks) - first;
    QVERIFY2(kept < 512 * 1024, qPrintable(QStringLiteral("%1 bytes kept by 19 rounds").arg(kept)));
    QVERIFY(e.f.responder.boxes().empty());
}

// ---- statements ------------------------------------------------------------------------------

void TestPermissions::statements_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    const QString o = QStringLiteral("O'K");

    QTest::newRow("work table")
        << FCFI0302::fnSQL_WorkTableInit()
        << u8("delete from tcfpms1\ninsert into tcfpms1(emp_code, prg_code, pms_save, pms_del, "
              "pms_qry, pms_print) select emp_code, prg_code,   pms_save, pms_del, pms_qry, "
              "pms_print from tcfpms");
    QTest::newRow("categories") << FCFI0302::fnSQL_JobList()
                                << u8("select upmugu_code + ' ' + upmu_name, upmugu_code  from tcfupmu");
    QTest::newRow("departments")
        << FCFI0302::fnSQL_DeptList()
        << u8("select team_code + ' ' + team_name, team_code\n  from Thu02\n order by team_code\n");
    QTest::newRow("users page 0 team") << FCFI0302::fnSQL_EmpList(0, QStringLiteral("1010"), QString())
                                       << u8("select emp_code + ' ' + emp_kname, emp_code\n  from Tcfuser\n "
                                             "where 1 = 1\n   and team_code = '1010'\n"
                                             "   and USE_OX = '0'\n order by emp_code");
    QTest::newRow("users page 1 division")
        << FCFI0302::fnSQL_EmpList(1, QStringLiteral("1'"), o)
        << u8("select emp_code + ' ' + emp_kname, emp_code\n  from Tcfuser\n where 1 = 1\n"
              "   and substring(team_code, 1, 2) = '1'''\n   and USE_OX = '0'\n"
              "  and emp_code not in (select emp_code\n                         from tcfpms1\n"
              "                        where prg_code = 'O''K')\n order by emp_code");
    QTest::newRow("programs page 0")
        << FCFI0302::fnSQL_PgmList(0, QStringLiteral("9'"), o)
        << u8("select prg_code + ' ' + prg_name, prg_code\n  from tcfprg\n where upper(prg_gubun) like "
              "'9''%'\n"
              "   and prg_code not in \n                     (select prg_code from tcfpms1\n"
              "                       where emp_code = 'O''K')\n order by prg_code");
    QTest::newRow("programs page 1") << FCFI0302::fnSQL_PgmList(1, QStringLiteral("90"), QString())
                                     << u8("select prg_code + ' ' + prg_name, prg_code\n  from tcfprg\n "
                                           "where upper(prg_gubun) like '90%'\n"
                                           " order by prg_code");
    QTest::newRow("grid page 0")
        << FCFI0302::fnSQL_SSDisplay(0, o)
        << u8("select a.prg_code, b.prg_name ,a.pms_save, a.pms_del, a.pms_qry, a.pms_print  \n"
              "  from tcfpms1 a, tcfprg b\n where a.emp_code = 'O''K'\n"
              "   and a.prg_code = b.prg_code\n order by a.prg_code\n");
    QTest::newRow("grid page 1")
        << FCFI0302::fnSQL_SSDisplay(1, o)
        << u8("select distinct a.emp_code, b.emp_kname, a.pms_save, a.pms_del, a.pms_qry, a.pms_print \n"
              "  from tcfpms1 a, Tcfuser b\n where upper(a.prg_code) = 'O''K'\n   and a.emp_code = "
              "b.emp_code\n"
              " order by a.emp_code\n");
    QTest::newRow("flag read 0 page 0")
        << FCFI0302::fnSQL_FlagRead(0, 0, o, QStringLiteral("u'"))
        << u8("select pms_save from tcfpms1\n where prg_code = 'O''K'    and emp_code = 'u'''\n");
    QTest::newRow("flag read 2 page 1")
        << FCFI0302::fnSQL_FlagRead(2, 1, QStringLiteral("P"), QStringLiteral("U"))
        << u8("select pms_qry from tcfpms1 where prg_code = 'P'   and emp_code = 'U'\n");
    QTest::newRow("flag read 4") << FCFI0302::fnSQL_FlagRead(4, 0, QStringLiteral("P"), QStringLiteral("U"))
                                 << u8("select pms_save, pms_del, pms_qry, pms_print from tcfpms1\n where "
                                       "prg_code = 'P'    and emp_code = 'U'\n");
    QTest::newRow("flag update page 1")
        << FCFI0302::fnSQL_FlagUpdate(1, FCFI0302::fnSQL_FlagSet(3, {QStringLiteral("1")}), o,
                                      QStringLiteral("U"))
        << u8("update tcfpms1\n set pms_print = '0' \n where prg_code = 'O''K'   and emp_code = 'U'\n");
    QTest::newRow("flag update all")
        << FCFI0302::fnSQL_FlagUpdate(0, FCFI0302::fnSQL_FlagSet(4, sl({"0", "0", "0", "0"})),
                                      QStringLiteral("P"), QStringLiteral("U"))
        << u8("update tcfpms1\n set pms_save = '1', pms_del = '1', pms_qry = '1', pms_print = '1' \n"
              " where prg_code = 'P'    and emp_code = 'U'\n");
    QTest::newRow("> page 0")
        << FCFI0302::fnSQL_Move(FCFI0302::RightOne, 0, o, QString(), u8("'A', 'B'"))
        << u8("insert into tcfpms1(prg_code, emp_code,  pms_save, pms_del, pms_qry, pms_print )\n"
              "select prg_code, 'O''K', '1', '1', '1', '1'  \n  from tcfprg\n"
              " where prg_code in ('A', 'B')");
    QTest::newRow("> page 1")
        << FCFI0302::fnSQL_Move(FCFI0302::RightOne, 1, o, QString(), u8("''"))
        << u8("insert into tcfpms1(prg_code, emp_code,  pms_save, pms_del, pms_qry, pms_print )\n"
              "select 'O''K', emp_code, '1', '1', '1', '1'  \n  from Tcfuser\n"
              " where emp_code in ('')");
    QTest::newRow(">> page 0")
        << FCFI0302::fnSQL_Move(FCFI0302::RightAll, 0, o, QStringLiteral("9'"), QString())
        << u8("insert into tcfpms1(prg_code, emp_code,  pms_save, pms_del, pms_qry, pms_print )\n"
              "select prg_code, 'O''K',  '1', '1', '1', '1'  \n  from tcfprg\n"
              " where prg_code not in (select prg_code from tcfpms1 where emp_code = 'O''K')\n"
              "   and prg_gubun = '9'''");
    QTest::newRow(">> page 1 division")
        << FCFI0302::fnSQL_Move(FCFI0302::RightAll, 1, o, QStringLiteral("2'"), QString())
        << u8("insert into tcfpms1(prg_code, emp_code, pms_save, pms_del, pms_qry, pms_print )\n"
              "select 'O''K', emp_code, '1', '1', '1', '1'\n  from Tcfuser\n"
              " where emp_code not in (select emp_code from tcfpms1 where prg_code = 'O''K')\n"
              "   and substring(team_code, 1, 2) = '2'''");
    QTest::newRow(">> page 1 team")
        << FCFI0302::fnSQL_Move(FCFI0302::RightAll, 1, QStringLiteral("P"), QStringLiteral("2010"), QString())
        << u8("insert into tcfpms1(prg_code, emp_code, pms_save, pms_del, pms_qry, pms_print )\n"
              "select 'P', emp_code, '1', '1', '1', '1'\n  from Tcfuser\n"
              " where emp_code not in (select emp_code from tcfpms1 where prg_code = 'P')"
              "   and team_code = '2010'");
    QTest::newRow("< page 0")
        << FCFI0302::fnSQL_Move(FCFI0302::LeftOne, 0, o, QString(), u8("'A'"))
        << u8("delete from tcfpms1\n where prg_code in ('A')\n   and emp_code = 'O''K'");
    QTest::newRow("< page 1")
        << FCFI0302::fnSQL_Move(FCFI0302::LeftOne, 1, o, QString(), u8("'A', 'B'"))
        << u8("delete from tcfpms1\n where emp_code in ('A', 'B')\n   and prg_code = 'O''K'");
    QTest::newRow("<< page 0")
        << FCFI0302::fnSQL_Move(FCFI0302::LeftAll, 0, o, QStringLiteral("90"), QString())
        << u8("delete from tcfpms1\n where emp_code = 'O''K'   and prg_code in ( select prg_code "
              "from tcfprg \n                      where prg_gubun = '90')\n");
    QTest::newRow("<< page 1 division")
        << FCFI0302::fnSQL_Move(FCFI0302::LeftAll, 1, o, QStringLiteral("10"), QString())
        << u8("delete from tcfpms1\n where prg_code = 'O''K'   and emp_code in ( select emp_code from "
              "tcfuser \n"
              "                      where substring(team_code, 1, 2) = '10')\n");
    QTest::newRow("<< page 1 team") << FCFI0302::fnSQL_Move(FCFI0302::LeftAll, 1, o, QStringLiteral("1'10"),
                                                            QString())
                                    << u8("delete from tcfpms1\n where prg_code = 'O''K'   and emp_code in ( "
                                          "select emp_code from tcfuser \n"
                                          "                      where team_code = '1''10')\n");
    QTest::newRow("publish") << FCFI0302::fnSQL_Publish()
                             << u8("delete from tcfpms\ninsert into tcfpms (emp_code, prg_code,   pms_save, "
                                   "pms_del, pms_qry, pms_print) \n"
                                   " select emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print  "
                                   "from tcfpms1\n delete from tcfpms1\n"
                                   "insert into tcfpms1(emp_code, prg_code, pms_save, pms_del, pms_qry, "
                                   "pms_print) select emp_code, "
                                   "prg_code,   pms_save, pms_del, pms_qry, pms_print from tcfpms");
    QTest::newRow("discard") << FCFI0302::fnSQL_Discard() << FCFI0302::fnSQL_WorkTableInit();
    QTest::newRow("copy working")
        << FCFI0302::fnSQL_Copy(false, o, QStringLiteral("N'"))
        << u8(" INSERT INTO TCFPMS1 ( EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT )\n"
              " SELECT 'N''', PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT \n From TCFPMS1 \n"
              " WHERE EMP_CODE = 'O''K' \n AND PRG_CODE NOT IN ( SELECT PRG_CODE FROM TCFPMS1 \n"
              "                       WHERE EMP_CODE = 'N''') \n");
    QTest::newRow("copy live")
        << FCFI0302::fnSQL_Copy(true, QStringLiteral("R"), QStringLiteral("N"))
        << u8(" INSERT INTO TCFPMS ( EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT )\n"
              " SELECT 'N', PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT\n From TCFPMS \n"
              " WHERE EMP_CODE = 'R' \n AND PRG_CODE NOT IN ( SELECT PRG_CODE FROM TCFPMS \n"
              "                      WHERE EMP_CODE = 'N') \n");
    QTest::newRow("Combo_Getcode entry") << FCFI0302::Combo_Getcode(u8("A1 인사관리")) << u8("A1");
    QTest::newRow("Combo_Getcode leading blank") << FCFI0302::Combo_Getcode(u8(" A1 x")) << QString();
    QTest::newRow("Combo_Getcode no blank") << FCFI0302::Combo_Getcode(u8("A1")) << QString();
}

void TestPermissions::statements()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// ---- lists and grids -------------------------------------------------------------------------

void TestPermissions::departmentRule_data()
{
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QStringList>("users");
    // Two characters: the division's teams; the resigned 10005 never shows.
    QTest::newRow("division 10") << u8("10 관리본부") << sl({"10001", "10002", "10003", "10004", "ADMIN"});
    QTest::newRow("division 20") << u8("20 생산본부")
                                 << sl({"20001", "20002", "20003", "20004", "20005", "20006"});
    QTest::newRow("team 1010") << u8("1010 총무팀") << sl({"10001", "10002"});
    QTest::newRow("team 1020 with resigned") << u8("1020 인사팀") << sl({"10003"});
    QTest::newRow("team 2030") << u8("2030 품질관리팀") << sl({"20005", "20006"});
}

void TestPermissions::departmentRule()
{
    QFETCH(QString, dept);
    QFETCH(QStringList, users);
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    QVERIFY(Editor::click(s->lstdept(0), dept));
    QCOMPARE(codesOf(entries(s->lstempno(0))), users);
    // Filling the user list also chooses its first entry, so the rest of page 0 has a user to work
    // on without another click.
    QCOMPARE(s->lstempno(0)->currentRow(), 0);

    // Page 1 takes the same rule (the department carries over), less the program's holders.
    e.page(1);
    QCOMPARE(currentText(s->lstdept(1)), dept);
    QVERIFY(Editor::click(s->lstjob(1), QStringLiteral("90")));
    QVERIFY(Editor::click(s->lstpgm(1), QStringLiteral("FCFI0105")));
    // The holders are read from the working copy by the raw connection, so the expectation follows
    // the demo rows and is not written down twice.
    QStringList holders;
    for (const QStringList& r :
         e.f.db.rows(QStringLiteral("select emp_code from tcfpms1 where prg_code = 'FCFI0105'")))
        holders << r.first();
    QStringList expected;
    for (const QString& u : users)
        if (!holders.contains(u))
            expected << u;
    // Holding a program means having a row, whatever its flags: 10002 has FCFI0105 with 0000 and
    // therefore drops out of team 1010's list.
    QCOMPARE(codesOf(entries(s->lstempno(1))), expected);
}

void TestPermissions::pageZeroLists()
{
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    // Opened on page 0: the first department, its first user, the first category.
    QCOMPARE(s->lstdept(0)->currentRow(), 0);
    QCOMPARE(currentText(s->lstdept(0)), u8("10 관리본부"));
    QCOMPARE(currentText(s->lstempno(0)), u8("10001 김민준"));
    QCOMPARE(entries(s->lstjob(0)), sl({"10 인사관리", "20 회계관리", "30 생산관리", "90 기준정보"}));
    QCOMPARE(currentText(s->lstjob(0)), u8("10 인사관리"));

    QVERIFY(e.onUser(QStringLiteral("2010"), QStringLiteral("20001"), QStringLiteral("90")));
    // Programs of the category the user does not hold, the first one selected.
    QCOMPARE(codesOf(entries(s->lstpgm(0))),
             sl({"FCFI0102", "FCFI0103", "FCFI0105", "FCFI0201", "FCFI0301", "FCFI0302"}));
    QCOMPARE(s->lstpgm(0)->currentRow(), 0);
    // The current row and the selection are checked apart, because ">" works on the selected
    // entries and not on the current one.
    QCOMPARE(s->lstpgm(0)->selectedItems().size(), 1);
    QVERIFY(s->lstpgm(0)->item(0)->isSelected());
    // Granted rows with their flags.
    QCOMPARE(gridRows(s->SS(0)),
             sl({"FCFI0101 업무분류정보 1010", "FCFI0104 우편번호관리 1111", "FPDI0101 생산실적등록 1111"}));
    // 20003's FSLI0101 row, its program missing from tcfprg, is not shown.
    QVERIFY(Editor::click(s->lstdept(0), QStringLiteral("2020")));
    QVERIFY(Editor::click(s->lstempno(0), QStringLiteral("20003")));
    // The table holds two rows for 20003, while the grid shows one. The count proves that the
    // second row exists and was left out by the join.
    QCOMPARE(e.f.db.scalar(QStringLiteral("select count(*) from tcfpms1 where emp_code = '20003'")), u8("2"));
    QCOMPARE(gridCodes(s->SS(0)), sl({"FPDI0101"}));
    QVERIFY(e.onUser(QStringLiteral("2010"), QStringLiteral("20001"), QStringLiteral("90")));
    // The long literals match the type that the spread returns; QCOMPARE wants both sides of the
    // same type.
    QCOMPARE(s->SS(0)->MaxCols(), 6L);
    QCOMPARE(s->SS(0)->GetText(3, 0), u8("입 력"));
    QCOMPARE(s->SS(0)->GetText(2, 0), u8("프 로 그 램 명"));
    // The first two columns, code and name, stay in view when the flags are scrolled.
    QCOMPARE(s->SS(0)->ColsFrozen(), 2);
    // Column and row first choose the cell that CellType() then describes, so both have to be set
    // before it is read.
    s->SS(0)->setCol(4);
    s->SS(0)->setRow(1);
    QCOMPARE(s->SS(0)->CellType(), int(SS_CELL_TYPE_CHECKBOX));

    // A user without rows: every program of the category, and one empty grid row.
    QVERIFY(e.onUser(QStringLiteral("2020"), QStringLiteral("20004"), QStringLiteral("30")));
    QCOMPARE(codesOf(entries(s->lstpgm(0))), sl({"FPDI0101"}));
    // An empty grid keeps one row, so MaxRows() cannot tell it from a grid with a single
    // permission; DataRowCnt() can, and is 0 here.
    QCOMPARE(s->SS(0)->MaxRows(), 1L);
    QCOMPARE(s->SS(0)->DataRowCnt(), 0L);
    QVERIFY(e.f.responder.boxes().empty());
}

void TestPermissions::pageOneLists()
{
    Editor e;
    QVERIFY(e.ready());
    // A resigned user's row: shown in the program's grid, never offered in the user list.
    e.f.grant(QStringLiteral("10005"), QStringLiteral("FCFI0101"), QStringLiteral("1111"));
    // The editor is opened after the grant, because opening rebuilds the working copy that the
    // grid reads; a row granted in the live table later would not show.
    FCFI0302* s = e.open();
    QVERIFY(s);
    e.page(1);
    QCOMPARE(s->CurrentPage(), 1);
    // The blank in "10 " makes the prefix match the division and not one of its teams, such as
    // 1010.
    QVERIFY(e.onProgram(QStringLiteral("90"), QStringLiteral("FCFI0101"), QStringLiteral("10 ")));
    // The program code is kept with the blank that separates it from the name, nine characters in
    // all; code that compares it has to allow for that.
    QCOMPARE(s->PgmCode(), QStringLiteral("FCFI0101 "));
    // The grid ignores the chosen department: it lists the holders of the program in both
    // divisions, in code order.
    QCOMPARE(codesOf(gridRows(s->SS(1))), sl({"10001", "10004", "10005", "20001", "20005"}));
    QCOMPARE(gridRows(s->SS(1)).at(2), u8("10005 정하은 1111"));
    QCOMPARE(s->SS(1)->GetText(1, 0), u8("사용자코드"));
    // Employed users of the division who do not hold the program.
    QCOMPARE(codesOf(entries(s->lstempno(1))), sl({"10002", "10003", "ADMIN"}));
    QVERIFY(s->lstempno(1)->item(0)->isSelected());
    QVERIFY(Editor::click(s->lstdept(1), QStringLiteral("20 ")));
    // The six employed users of division 20 less the holders 20001 and 20005.
    QCOMPARE(codesOf(entries(s->lstempno(1))), sl({"20002", "20003", "20004", "20006"}));

    // Choosing a program on page 1 puts page 0's grid on it when page 0's user holds it.
    e.page(0);
    QVERIFY(e.onUser(QStringLiteral("2010"), QStringLiteral("20001"), QStringLiteral("90")));
    e.page(1);
    QVERIFY(Editor::click(s->lstpgm(1), QStringLiteral("FCFI0104")));
    // 20001 holds FCFI0101, FCFI0104 and FPDI0101, so FCFI0104 stands in the second row of page
    // 0's grid.
    QCOMPARE(s->SS(0)->ActiveRow(), 2L);
    QVERIFY(e.f.responder.boxes().empty());
}

void TestPermissions::categoryWithoutPrograms()
{
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    e.page(1);
    QVERIFY(e.onProgram(QStringLiteral("90"), QStringLiteral("FCFI0101"), QStringLiteral("10 ")));
    // The grid has to hold several rows first, otherwise the emptying that the next click must
    // cause could not be seen.
    QVERIFY(s->SS(1)->MaxRows() > 1);
    QVERIFY(Editor::click(s->lstjob(1), QStringLiteral("20")));
    QCOMPARE(s->lstpgm(1)->count(), 0);
    // No entry is current, so there is no program code for the grid or for the buttons to work
    // with.
    QCOMPARE(s->lstpgm(1)->currentRow(), -1);
    // The rows of the previous program must go when no program is chosen; otherwise the buttons
    // would seem to act on them.
    QCOMPARE(s->SS(1)->MaxRows(), 1L);
    QCOMPARE(s->SS(1)->DataRowCnt(), 0L);
    // Nothing to act on: the move buttons do nothing.
    const QStringList before = pms(e.f.db, QStringLiteral("tcfpms1"));
    // Each of the four moves is tried without a program. None may build a statement with an empty
    // program code, which the unchanged table and the missing message boxes confirm.
    for (btnButton* b : {s->cmdRightOne(1), s->cmdRightAll(1), s->cmdLeftOne(1), s->cmdLeftAll(1)})
        Editor::press(b);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), before);
    QVERIFY(e.f.responder.boxes().empty());
}

void TestPermissions::carryOver_data()
{
    QTest::addColumn<bool>("equalCounts");
    QTest::newRow("equal counts") << true;
    QTest::newRow("unequal counts") << false;
}

void TestPermissions::carryOver()
{
    QFETCH(bool, equalCounts);
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    // Neither choice is the first of its list, so a page 1 that simply starts on its first entries
    // can be told from one that took the choices over.
    QVERIFY(Editor::click(s->lstdept(0), QStringLiteral("2020")));
    QVERIFY(Editor::click(s->lstjob(0), QStringLiteral("30")));
    if (!equalCounts) {
        // Page 1's departments are read when it is first shown: one more than page 0's. The
        // category lists are both read at loading, so page 0's gets an entry of its own.
        e.f.db.exec(QStringLiteral("insert into thu02 values ('3010', 'x')"));
        // This makes the category lists differ in length, and the new team does the same for the
        // department lists. The choices are carried over only between lists with the same number
        // of entries.
        s->lstjob(0)->addItem(QStringLiteral("95 x"));
    }
    e.page(1);
    if (equalCounts) {
        QCOMPARE(currentText(s->lstdept(1)), u8("2020 생산2팀"));
        QCOMPARE(currentText(s->lstjob(1)), u8("30 생산관리"));
        // Category 30 has this one program, and it became the chosen one when the list was filled.
        QCOMPARE(codesOf(entries(s->lstpgm(1))), sl({"FPDI0101"}));
        // The carried-over selections ran their reactions: the program's users of the team.
        QCOMPARE(codesOf(entries(s->lstempno(1))), sl({"20004"}));
    } else {
        // Confirms that the lists really differ in length, so that the case tests what its name
        // says.
        QCOMPARE(s->lstdept(1)->count(), s->lstdept(0)->count() + 1);
        // With unequal counts page 1 keeps its own first entries, although page 0 stands on 2020
        // and 30.
        QCOMPARE(s->lstdept(1)->currentRow(), 0);
        QCOMPARE(s->lstjob(1)->currentRow(), 0);
    }

    // And back: page 1's choices go to page 0 under the same rule.
    QVERIFY(Editor::click(s->lstdept(1), QStringLiteral("1030")));
    QVERIFY(Editor::click(s->lstjob(1), QStringLiteral("90")));
    e.page(0);
    if (equalCounts) {
        QCOMPARE(currentText(s->lstdept(0)), u8("1030 전산팀"));
        QCOMPARE(currentText(s->lstjob(0)), u8("90 기준정보"));
        // The user list belongs to team 1030, so the carried department was not just marked but
        // also ran its reaction.
        QCOMPARE(codesOf(entries(s->lstempno(0))), sl({"10004", "ADMIN"}));
    } else {
        // Page 0 keeps what was chosen there before; the clicks made on page 1 do not reach it.
        QCOMPARE(currentText(s->lstdept(0)), u8("2020 생산2팀"));
        QCOMPARE(currentText(s->lstjob(0)), u8("30 생산관리"));
    }
}

void TestPermissions::getListStr_data()
{
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QStringList>("pick");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("all");
    // What the list holds for 20001 in category 90, written as fnGetListStr() gives it: each code
    // in quotes, separated by a comma and a blank.
    const QString allPrograms = u8("'FCFI0102', 'FCFI0103', 'FCFI0105', 'FCFI0201', 'FCFI0301', 'FCFI0302'");
    const QString allRows = u8("'FCFI0101', 'FCFI0104', 'FPDI0101'");
    // With nothing selected the result is a pair of quotes and not an empty text, which keeps the
    // in list of the move statements valid.
    QTest::newRow("list, nothing") << false << QStringList() << u8("''") << allPrograms;
    QTest::newRow("list, one") << false << sl({"FCFI0103"}) << u8("'FCFI0103'") << allPrograms;
    QTest::newRow("list, two") << false << sl({"FCFI0102", "FCFI0301"}) << u8("'FCFI0102', 'FCFI0301'")
                               << allPrograms;
    QTest::newRow("grid, nothing") << true << QStringList() << u8("''") << allRows;
    QTest::newRow("grid, one") << true << sl({"FCFI0104"}) << u8("'FCFI0104'") << allRows;
    QTest::newRow("grid, two") << true << sl({"FCFI0101", "FCFI0104"}) << u8("'FCFI0101', 'FCFI0104'")
                               << allRows;
    // Two rows with an unselected one between them: taking the range from the first to the last
    // selected row would wrongly add FCFI0104.
    QTest::newRow("grid, two apart") << true << sl({"FCFI0101", "FPDI0101"}) << u8("'FCFI0101', 'FPDI0101'")
                                     << allRows;
    QTest::newRow("grid, every row") << true << sl({"FCFI0101", "FCFI0104", "FPDI0101"}) << allRows
                                     << allRows;
}

void TestPermissions::getListStr()
{
    QFETCH(bool, grid);
    QFETCH(QStringList, pick);
    QFETCH(QString, expected);
    QFETCH(QString, all);
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    QVERIFY(e.onUser(QStringLiteral("2010"), QStringLiteral("20001"), QStringLiteral("90")));
    if (grid) {
        // No click is needed for the empty case, because a newly filled grid starts with no row
        // selected.
        if (!pick.isEmpty())
            Editor::selectCodes(s->SS(0), pick);
        QCOMPARE(s->fnGetListStr(s->SS(0)), expected);
        // With the second argument true the selection does not matter and all rows are listed.
        QCOMPARE(s->fnGetListStr(s->SS(0), true), all);
        return;
    }
    QListWidget* list = s->lstpgm(0);
    // Filling the list has selected its first program, so it is cleared first; otherwise the case
    // with nothing selected would return 'FCFI0102'.
    Editor::deselect(list);
    for (int i = 0; i < pick.size(); ++i)
        QVERIFY(Editor::click(list, pick.at(i), i > 0));
    QCOMPARE(s->fnGetListStr(list), expected);
    // The focus ends on the last entry; the selection is unchanged.
    QCOMPARE(list->currentRow(), list->count() - 1);
    QCOMPARE(list->selectedItems().size(), pick.size());
    QCOMPARE(s->fnGetListStr(list, true), all);
}

// A refresh for the same user keeps the chosen rows; another user's rows start unchosen.
void TestPermissions::gridSelectionAcrossRefills()
{
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    QVERIFY(e.onUser(QStringLiteral("2010"), QStringLiteral("20001"), QStringLiteral("90")));
    const QStringList start = pms(e.f.db, QStringLiteral("tcfpms1"));
    // The chosen rows are not neighbours, so a selection restored as one block after the refresh
    // would show.
    Editor::selectCodes(s->SS(0), sl({"FCFI0101", "FPDI0101"}));
    // The print button flips each row on its own: 1010 becomes 1011 and 1111 becomes 1110, while
    // the unselected FCFI0104 stays.
    Editor::press(s->cmd_FIUV(3));
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1"), QStringLiteral("emp_code = '20001'")),
             sl({"20001 FCFI0101 1011", "20001 FCFI0104 1111", "20001 FPDI0101 1110"}));
    QCOMPARE(s->fnGetListStr(s->SS(0)), u8("'FCFI0101', 'FPDI0101'"));
    // Pressed again without a new selection, it has to hit the same two rows. That brings the
    // flags back to the start only if the refresh has kept the selection.
    Editor::press(s->cmd_FIUV(3));
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), start);

    // The refilled grid belongs to another user. Keeping the old row positions selected would let
    // the next button act on rows that nobody chose.
    QVERIFY(Editor::click(s->lstempno(0), QStringLiteral("20002")));
    QCOMPARE(s->fnGetListStr(s->SS(0)), u8("''"));
    // Both a revoke and a change of all flags are pressed without a selection, and the table must
    // stay as it was at the start.
    Editor::press(s->cmdLeftOne(0));
    Editor::press(s->cmd_FIUV(4));
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), start);
}

// ---- flag buttons ----------------------------------------------------------------------------

void TestPermissions::flagButtons_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("rows"); // grid rows to select, by code
    QTest::addColumn<QStringList>("expected");

    // Page 0 on user 20001: FCFI0101 1010, FCFI0104 1111, FPDI0101 1111;
    // set up below: FCFI0104 "1 11" (a blank delete flag).
    const QStringList start = sl({"20001 FCFI0101 1010", "20001 FCFI0104 1 11", "20001 FPDI0101 1111"});
    QTest::newRow("no selection") << 0 << 0 << 1 << QStringList() << start;
    // Each row is flipped from its own value, but here both start at 1, so 1010 becomes 0010 and
    // 1111 becomes 0111.
    QTest::newRow("입 력 on 1 and 1")
        << 0 << 0 << 1 << sl({"FCFI0101", "FPDI0101"})
        << sl({"20001 FCFI0101 0010", "20001 FCFI0104 1 11", "20001 FPDI0101 0111"});
    // The two rows start with different delete flags and end different as well: 1010 becomes 1110
    // and 1111 becomes 1011. One common value for the selection would fail here.
    QTest::newRow("삭 제 on 0 and 1")
        << 0 << 1 << 1 << sl({"FCFI0101", "FPDI0101"})
        << sl({"20001 FCFI0101 1110", "20001 FCFI0104 1 11", "20001 FPDI0101 1011"});
    // A blank is neither 0 nor 1, so the button for a single flag has nothing to flip and leaves
    // the row alone.
    QTest::newRow("삭 제 on a blank flag") << 0 << 1 << 1 << sl({"FCFI0104"}) << start;
    QTest::newRow("인 쇄 twice") << 0 << 3 << 2 << sl({"FCFI0101"}) << start;
    // The button for all flags clears a row that has at least one flag set: 1010 becomes 0000, not
    // the opposite 0101.
    QTest::newRow("전체 on 1010") << 0 << 4 << 1 << sl({"FCFI0101"})
                                  << sl({"20001 FCFI0101 0000", "20001 FCFI0104 1 11",
                                         "20001 FPDI0101 1111"});
    // The first press gives 0000, and only from there does the second set all four. The original
    // 1010 does not come back, unlike with a single flag pressed twice.
    QTest::newRow("전체 twice") << 0 << 4 << 2 << sl({"FCFI0101"})
                                << sl({"20001 FCFI0101 1111", "20001 FCFI0104 1 11", "20001 FPDI0101 1111"});
    // Here the blank does not stop the change: the other three flags are set, so the row is
    // cleared to 0000.
    QTest::newRow("전체 on a blank flag")
        << 0 << 4 << 1 << sl({"FCFI0104"})
        << sl({"20001 FCFI0101 1010", "20001 FCFI0104 0000", "20001 FPDI0101 1111"});
    // Page 1 on FCFI0101: 10001 1111, 10004 1111, 20001 1010, 20005 0010.
    QTest::newRow("page 1 조 회") << 1 << 2 << 1 << sl({"20001", "20005"})
                                  << sl({"20001 FCFI0101 1000", "20005 FCFI0101 0000"});
    // One set flag is enough for clearing, so 0010 becomes 0000. The row of 20001 is listed to
    // show that it did not change.
    QTest::newRow("page 1 전체 on 0010")
        << 1 << 4 << 1 << sl({"20005"}) << sl({"20001 FCFI0101 1010", "20005 FCFI0101 0000"});
}

void TestPermissions::flagButtons()
{
    QFETCH(int, page);
    QFETCH(int, button);
    QFETCH(int, presses);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, expected);
    Editor e;
    QVERIFY(e.ready());
    // The blank goes into the live table before the editor opens, because opening copies that
    // table into the working copy.
    e.f.db.exec(
        QStringLiteral("update tcfpms set pms_del = ' ' where emp_code = '20001' and prg_code = 'FCFI0104'"));
    FCFI0302* s = e.open();
    QVERIFY(s);
    // Taken after the update above, so the comparison at the end measures only what the button
    // did.
    const QStringList published = pms(e.f.db, QStringLiteral("tcfpms"));
    QString where;
    if (page == 0) {
        QVERIFY(e.onUser(QStringLiteral("2010"), QStringLiteral("20001"), QStringLiteral("90")));
        where = QStringLiteral("emp_code = '20001'");
    } else {
        e.page(1);
        QVERIFY(e.onProgram(QStringLiteral("90"), QStringLiteral("FCFI0101"), QStringLiteral("20 ")));
        where = QStringLiteral("prg_code = 'FCFI0101' and emp_code like '2%'");
    }
    fpSpread* grid = s->SS(page);
    // The rows are selected afresh before each press. That keeps the presses independent of
    // whether a refresh keeps the selection, which gridSelectionAcrossRefills() covers.
    for (int i = 0; i < presses; ++i) {
        grid->ClearSelection();
        if (!rows.isEmpty())
            Editor::selectCodes(grid, rows);
        Editor::press(s->cmd_FIUV(button));
    }
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1"), where), expected);
    // The grid was refreshed from the working copy; the live table is untouched.
    // (Rows with a blank flag are left out: a check cell shows a blank as unticked.)
    const QStringList shown = gridRows(grid);
    for (const QString& row : expected) {
        // The expected rows read "user program flags" while the grid shows the code of the other
        // side: the program on page 0 (second part), the user on page 1 (first part).
        const QString code = row.section(QLatin1Char(' '), page == 0 ? 1 : 0, page == 0 ? 1 : 0);
        // Everything from the third part to the end is taken, so the flags "1 11" stay together
        // and the blank in them is found by the next check.
        const QString flags = row.section(QLatin1Char(' '), 2);
        if (flags.contains(QLatin1Char(' ')))
            continue;
        // The blank after the code makes the match exact, so one code cannot match a longer one
        // that begins with it.
        const auto at = std::find_if(shown.begin(), shown.end(),
                                     [&](const QString& g) { return g.startsWith(code + QLatin1Char(' ')); });
        QVERIFY2(at != shown.end(), qPrintable(code));
        // The last part of the grid row holds the flags; counting from the end works even when the
        // name has blanks of its own.
        QCOMPARE(at->section(QLatin1Char(' '), -1), flags);
    }
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms")), published);
    QVERIFY(e.f.responder.boxes().empty());
}

// ---- grant and revoke ------------------------------------------------------------------------

void TestPermissions::moves_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button"); // >, >>, <, <<
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("subject"); // user (page 0) or program (page 1)
    QTest::addColumn<QString>("job");
    QTest::addColumn<QStringList>("pick"); // entries of the source list, or grid rows
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("listAfter"); // codes of the items-without-right list

    // Page 0 cases check the rows of this one user; also those without a user do, to show that a
    // button pressed with no user leaves them alone.
    const QString u20001 = QStringLiteral("emp_code = '20001'");
    const QStringList held = sl({"20001 FCFI0101 1010", "20001 FCFI0104 1111", "20001 FPDI0101 1111"});
    const QStringList rest = sl({"FCFI0102", "FCFI0103", "FCFI0105", "FCFI0201", "FCFI0301", "FCFI0302"});
    // A team without users: no user, nothing is done (the list offers the category's programs).
    const QStringList every90 =
        sl({"FCFI0101", "FCFI0102", "FCFI0103", "FCFI0104", "FCFI0105", "FCFI0201", "FCFI0301", "FCFI0302"});
    QTest::newRow("> nothing selected") << 0 << ">"
                                        << "2010"
                                        << "20001"
                                        << "90" << QStringList() << u20001 << held << rest;
    // The new rows come with 1111, the rows already held keep their flags, and both programs leave
    // the list of those without permission.
    QTest::newRow("> two programs") << 0 << ">"
                                    << "2010"
                                    << "20001"
                                    << "90" << sl({"FCFI0103", "FCFI0302"}) << u20001
                                    << sl({"20001 FCFI0101 1010", "20001 FCFI0103 1111",
                                           "20001 FCFI0104 1111", "20001 FCFI0302 1111",
                                           "20001 FPDI0101 1111"})
                                    << sl({"FCFI0102", "FCFI0105", "FCFI0201", "FCFI0301"});
    // FCFI0101 keeps its 1010, since ">>" adds only what is missing. Category 90 has eight
    // programs; six are added, and FPDI0101 of category 30 stays as the ninth row.
    QTest::newRow(">> the category") << 0 << ">>"
                                     << "2010"
                                     << "20001"
                                     << "90" << QStringList() << u20001
                                     << sl({"20001 FCFI0101 1010", "20001 FCFI0102 1111",
                                            "20001 FCFI0103 1111", "20001 FCFI0104 1111",
                                            "20001 FCFI0105 1111", "20001 FCFI0201 1111",
                                            "20001 FCFI0301 1111", "20001 FCFI0302 1111",
                                            "20001 FPDI0101 1111"})
                                     << QStringList();
    // Category 30 has only FPDI0101, which 20001 already holds. The statement then finds nothing
    // to insert, and that is not an error.
    QTest::newRow(">> everything already granted")
        << 0 << ">>"
        << "2010"
        << "20001"
        << "30" << QStringList() << u20001 << held << QStringList();
    QTest::newRow("< nothing selected") << 0 << "<"
                                        << "2010"
                                        << "20001"
                                        << "90" << QStringList() << u20001 << held << rest;
    QTest::newRow("< two rows") << 0 << "<"
                                << "2010"
                                << "20001"
                                << "90" << sl({"FCFI0101", "FCFI0104"}) << u20001
                                << sl({"20001 FPDI0101 1111"})
                                << sl({"FCFI0101", "FCFI0102", "FCFI0103", "FCFI0104", "FCFI0105", "FCFI0201",
                                       "FCFI0301", "FCFI0302"});
    // FPDI0101 loses its row but does not appear in the list afterwards, because the list shows
    // category 90 and the program belongs to 30.
    QTest::newRow("< two rows apart")
        << 0 << "<"
        << "2010"
        << "20001"
        << "90" << sl({"FCFI0101", "FPDI0101"}) << u20001 << sl({"20001 FCFI0104 1111"})
        << sl({"FCFI0101", "FCFI0102", "FCFI0103", "FCFI0105", "FCFI0201", "FCFI0301", "FCFI0302"});
    // The category limits the revoke: FPDI0101 stays granted although it stands in the same grid.
    QTest::newRow("<< the category") << 0 << "<<"
                                     << "2010"
                                     << "20001"
                                     << "90" << QStringList() << u20001 << sl({"20001 FPDI0101 1111"})
                                     << sl({"FCFI0101", "FCFI0102", "FCFI0103", "FCFI0104", "FCFI0105",
                                            "FCFI0201", "FCFI0301", "FCFI0302"});
    // Team 3010 is added by moves() and has no users, so the user list is empty; the list then
    // offers all eight programs of category 90.
    QTest::newRow("> no user") << 0 << ">"
                               << "3010"
                               << ""
                               << "90" << QStringList() << u20001 << held << every90;
    QTest::newRow("<< no user") << 0 << "<<"
                                << "3010"
                                << ""
                                << "90" << QStringList() << u20001 << held << every90;

    const QString p0102 = QStringLiteral("prg_code = 'FCFI0102'");
    // The chosen users get the program with all flags, and the holders in the other division keep
    // their rows.
    QTest::newRow("page 1 > two users")
        << 1 << ">"
        << "20 "
        << "FCFI0102"
        << "90" << sl({"20002", "20005"}) << p0102
        << sl({"10001 FCFI0102 1111", "10004 FCFI0102 1111", "20002 FCFI0102 1111", "20005 FCFI0102 1111"})
        << sl({"20001", "20003", "20004", "20006"});
    // 20007 is granted although departmentRule() shows that the user list does not offer this
    // code: the list asks for employed users, the insert statement does not.
    QTest::newRow("page 1 >> division")
        << 1 << ">>"
        << "20 "
        << "FCFI0102"
        << "90" << QStringList() << p0102
        << sl({"10001 FCFI0102 1111", "10004 FCFI0102 1111", "20001 FCFI0102 1111", "20002 FCFI0102 1111",
               "20003 FCFI0102 1111", "20004 FCFI0102 1111", "20005 FCFI0102 1111", "20006 FCFI0102 1111",
               "20007 FCFI0102 1111"})
        << QStringList();
    // The team's resigned user is granted too.
    QTest::newRow("page 1 >> team") << 1 << ">>"
                                    << "1020"
                                    << "FCFI0102"
                                    << "90" << QStringList() << p0102
                                    << sl({"10001 FCFI0102 1111", "10003 FCFI0102 1111",
                                           "10004 FCFI0102 1111", "10005 FCFI0102 1111"})
                                    << QStringList();
    // The row to revoke is chosen in the grid, and 10004 returns to the list of users without the
    // program.
    QTest::newRow("page 1 < one row") << 1 << "<"
                                      << "10 "
                                      << "FCFI0102"
                                      << "90" << sl({"10004"}) << p0102 << sl({"10001 FCFI0102 1111"})
                                      << sl({"10002", "10003", "10004", "ADMIN"});
    QTest::newRow("page 1 << division") << 1 << "<<"
                                        << "10 "
                                        << "FCFI0102"
                                        << "90" << QStringList() << p0102 << QStringList()
                                        << sl({"10001", "10002", "10003", "10004", "ADMIN"});
    // Only team 1030 is affected: 10004 loses the program, while 10001, who belongs to team 1010,
    // keeps it.
    QTest::newRow("page 1 << team") << 1 << "<<"
                                    << "1030"
                                    << "FCFI0102"
                                    << "90" << QStringList() << p0102 << sl({"10001 FCFI0102 1111"})
                                    << sl({"10004", "ADMIN"});
}

void TestPermissions::moves()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QString, dept);
    QFETCH(QString, subject);
    QFETCH(QString, job);
    QFETCH(QStringList, pick);
    QFETCH(QString, where);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, listAfter);
    Editor e;
    QVERIFY(e.ready());
    // The empty team has to exist before the editor opens, because page 0 reads its departments
    // then.
    e.f.db.exec(QStringLiteral("insert into thu02 values ('3010', '빈팀')"));
    FCFI0302* s = e.open();
    QVERIFY(s);
    const QStringList published = pms(e.f.db, QStringLiteral("tcfpms"));
    // The list that ">" takes its entries from: programs on page 0, users on page 1. It also shows
    // what is left after the move.
    QListWidget* source = page == 0 ? s->lstpgm(0) : s->lstempno(1);
    if (page == 0) {
        QVERIFY(Editor::click(s->lstdept(0), dept));
        // Without a subject there is no entry to click; the department has no users, and the user
        // list stays without a choice.
        if (!subject.isEmpty())
            QVERIFY(Editor::click(s->lstempno(0), subject));
        QVERIFY(Editor::click(s->lstjob(0), job));
    } else {
        e.page(1);
        QVERIFY(e.onProgram(job, subject, dept));
    }
    if (button == QLatin1String(">")) {
        // Filling the list selects its first entry, so the case with nothing selected needs this
        // step, and picked entries would otherwise be joined by the first one.
        Editor::deselect(source);
        for (int i = 0; i < pick.size(); ++i)
            QVERIFY(Editor::click(source, pick.at(i), i > 0));
    } else if (button == QLatin1String("<")) {
        // Starts "<" from no selected row; in the case without a pick the button is pressed in
        // exactly that state.
        s->SS(page)->ClearSelection();
        if (!pick.isEmpty())
            Editor::selectCodes(s->SS(page), pick);
    }
    btnButton* b = button == QLatin1String(">")    ? s->cmdRightOne(page)
                   : button == QLatin1String(">>") ? s->cmdRightAll(page)
                   : button == QLatin1String("<")  ? s->cmdLeftOne(page)
                                                   : s->cmdLeftAll(page);
    Editor::press(b);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1"), where), expected);
    // None of the four moves may touch the live table; that is left to the publish button.
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms")), published);
    QVERIFY(e.f.responder.boxes().empty());
    // The page's list and grid were refreshed.
    QCOMPARE(codesOf(entries(source)), listAfter);
    if (!subject.isEmpty()) {
        // The grid's codes are derived from the expected rows: the program on page 0, the user on
        // page 1. This fits because the where condition of these cases covers the whole subject,
        // categories and divisions included.
        QStringList granted;
        for (const QString& row : expected) {
            const QStringList parts = row.split(QLatin1Char(' '));
            const QString code = page == 0 ? parts.at(1) : parts.at(0);
            granted << code;
        }
        // When all rows are revoked the grid keeps one empty row, which gridCodes() reports as one
        // empty string.
        if (granted.isEmpty())
            granted << QString();
        QCOMPARE(gridCodes(s->SS(page)), granted);
    }
}

// ---- publish, discard, the rights check ------------------------------------------------------

void TestPermissions::publishAndDiscard()
{
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    const QStringList published = pms(e.f.db, QStringLiteral("tcfpms"));
    QVERIFY(e.onUser(QStringLiteral("2020"), QStringLiteral("20004"), QStringLiteral("90")));
    // The first program of the list is already selected; the plain click replaces it, so ">"
    // grants FCFI0105 alone.
    QVERIFY(Editor::click(s->lstpgm(0), QStringLiteral("FCFI0105")));
    Editor::press(s->cmdRightOne(0));
    QCOMPARE(gridCodes(s->SS(0)), sl({"FCFI0105"}));

    // 취소: the working copy is the live table again; the grid is not refreshed.
    Editor::press(s->cmdEsc());
    // The granted row is gone from the working copy, and the live table never had it.
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), published);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms")), published);
    QCOMPARE(gridCodes(s->SS(0)), sl({"FCFI0105"}));
    // The grid still shows the dropped row, so another user is chosen and then 20004 again: that
    // reads the rows afresh and gives an empty grid.
    QVERIFY(Editor::click(s->lstempno(0), QStringLiteral("20003")));
    QVERIFY(Editor::click(s->lstempno(0), QStringLiteral("20004")));
    QCOMPARE(s->SS(0)->DataRowCnt(), 0L);

    // 확인: the live table takes the working copy.
    QVERIFY(Editor::click(s->lstpgm(0), QStringLiteral("FCFI0105")));
    Editor::press(s->cmdRightOne(0));
    Editor::selectCodes(s->SS(0), sl({"FCFI0105"}));
    // The delete flag of the new row is flipped from 1 to 0, so the published row reads 1011 and
    // differs from what ">" alone would give.
    Editor::press(s->cmd_FIUV(1));
    Editor::press(s->cmdEnter());
    QVERIFY(e.f.responder.boxes().empty());
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms"), QStringLiteral("emp_code = '20004'")),
             sl({"20004 FCFI0105 1011"}));
    // The publish refills the working copy too, so the editor can go on from equal tables.
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), pms(e.f.db, QStringLiteral("tcfpms")));
    // One row more than before: the other users' rows passed through the working copy and back
    // without loss or doubling.
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms")).size(), published.size() + 1);
}

void TestPermissions::failedPublishKeepsBothTables_data()
{
    QTest::addColumn<QString>("trigger");
    // The batch fails while filling the live table, and after emptying the working copy.
    QTest::newRow("filling tcfpms") << QStringLiteral(
        "create trigger stop_it before insert on tcfpms begin select raise(abort, 'tcfpms is full'); end");
    // Only 20004's row is refused, and the live table takes it. The batch therefore fails in its
    // last step, when the live table is already rewritten and the working copy is empty. In SQLite
    // raise(abort) undoes just the failing statement, so the steps before it need a rollback of
    // their own.
    QTest::newRow("refilling tcfpms1")
        << QStringLiteral("create trigger stop_it before insert on tcfpms1 when new.emp_code = '20004' begin "
                          "select raise(abort, "
                          "'tcfpms1 is full'); end");
}

void TestPermissions::failedPublishKeepsBothTables()
{
    QFETCH(QString, trigger);
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    QVERIFY(e.onUser(QStringLiteral("2010"), QStringLiteral("20001"), QStringLiteral("90")));
    // Revoking a category makes the working copy differ from the live table; if they were equal, a
    // half-done publish could go unnoticed.
    Editor::press(s->cmdLeftAll(0));
    const QStringList working = pms(e.f.db, QStringLiteral("tcfpms1"));
    const QStringList published = pms(e.f.db, QStringLiteral("tcfpms"));
    QVERIFY(working != published);
    // The working copy also holds a row that fails on its way back.
    e.f.db.exec(QStringLiteral("insert into tcfpms1 values ('20004', 'FCFI0101', '0', '0', '1', '0')"));
    // Taken after the extra row has been added, since that row must survive the failure as well.
    const QStringList workingBefore = pms(e.f.db, QStringLiteral("tcfpms1"));
    // The trigger comes after the raw insert above, which the second variant would otherwise
    // refuse.
    e.f.db.exec(trigger);

    Editor::press(s->cmdEnter());
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms")), published);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), workingBefore);
    // The failure is reported once, as a warning that carries the database's own text, so the
    // cause can be read from the box.
    QCOMPARE(e.f.responder.boxes().size(), std::size_t(1));
    const platform::ShownBox& box = e.f.responder.boxes().front();
    QCOMPARE(box.style, int(platform::vbExclamation));
    QCOMPARE(box.title, gsMsgTitle);
    QVERIFY2(box.text.contains(QStringLiteral("is full")), qPrintable(box.text));
    // The connection is usable again: a later publish goes through.
    e.f.db.exec(QStringLiteral("drop trigger stop_it"));
    // The same press as before, now without the trigger. It would fail or write nothing if the
    // first attempt had left a transaction open or lost the working rows.
    Editor::press(s->cmdEnter());
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms")), workingBefore);
}

void TestPermissions::refillKeepsWorkingCopyIndexes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("fails");
    QTest::newRow("opening") << QStringLiteral("open") << false;
    QTest::newRow("opening that fails") << QStringLiteral("open") << true;
    QTest::newRow("취소") << QStringLiteral("discard") << false;
    QTest::newRow("확인") << QStringLiteral("publish") << false;
    QTest::newRow("확인 that fails") << QStringLiteral("publish") << true;
}

// The rebuilds of the working copy make its indexes again after the rows are in: afterwards
// (and after a failure that rolled back) the working copy has the same indexes, and the lists'
// and grids' statements read the same rows through them.
void TestPermissions::refillKeepsWorkingCopyIndexes()
{
    QFETCH(QString, action);
    QFETCH(bool, fails);
    Editor e;
    QVERIFY(e.ready());
    auto indexes = [&e] {
        return e.f.db.rows(QStringLiteral("select name, sql from sqlite_master where type = 'index' and "
                                          "tbl_name = 'tcfpms1' order by name"));
    };
    // What the lists and grids of both pages read, by program, user and department.
    auto lists = [&e] {
        QList<QList<QStringList>> read;
        for (const QString& sql :
             {FCFI0302::fnSQL_EmpList(1, QStringLiteral("2010"), QStringLiteral("FCFI0101")),
              FCFI0302::fnSQL_EmpList(1, QStringLiteral("20"), QStringLiteral("FCFI0302")),
              FCFI0302::fnSQL_SSDisplay(1, QStringLiteral("FCFI0101")),
              FCFI0302::fnSQL_SSDisplay(1, QStringLiteral("FCFI0302")),
              FCFI0302::fnSQL_PgmList(0, QStringLiteral("90"), QStringLiteral("20001")),
              FCFI0302::fnSQL_SSDisplay(0, QStringLiteral("20001"))}) {
            for (const QString& statement : TsqlAdapter::adaptBatch(sql))
                read << e.f.db.rows(statement);
        }
        return read;
    };
    const auto indexesBefore = indexes();
    QVERIFY(!indexesBefore.isEmpty());
    const auto listsBefore = lists();
    QVERIFY(!listsBefore.front().isEmpty() || !listsBefore.at(2).isEmpty());
    const QString trigger = QStringLiteral(
        "create trigger stop_it before insert on tcfpms1 begin select raise(abort, 'tcfpms1 refuses'); end");
    FCFI0302* s = e.rebuild(action, [&] {
        if (fails)
            e.f.db.exec(trigger);
    });
    QVERIFY(s);
    QCOMPARE(e.f.responder.boxes().size(), std::size_t(fails ? 1 : 0));
    QCOMPARE(indexes(), indexesBefore);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), pms(e.f.db, QStringLiteral("tcfpms")));
    QCOMPARE(lists(), listsBefore);
}

void TestPermissions::hourglassWhileRefilling_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("opening") << QStringLiteral("open");
    QTest::newRow("취소") << QStringLiteral("discard");
    QTest::newRow("확인") << QStringLiteral("publish");
}

// While the working copy fills, the pointer is the hourglass: a function of the program's own
// connection notes the pointer for every row the rebuild writes. Afterwards it is the default.
void TestPermissions::hourglassWhileRefilling()
{
    QFETCH(QString, action);
    Editor e;
    QVERIFY(e.ready());
    const QVariant handle =
        QSqlDatabase::database(gclsSession->GetConnection()->connectionName(), false).driver()->handle();
    QVERIFY(handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0);
    sqlite3* program = *static_cast<sqlite3* const*>(handle.constData());
    QCOMPARE(sqlite3_create_function(
                 program, "pointer_now", 0, SQLITE_UTF8, nullptr,
                 [](sqlite3_context* context, int, sqlite3_value**) {
                     sqlite3_result_int(context, platform::MousePointer());
                 },
                 nullptr, nullptr),
             SQLITE_OK);
    QVERIFY(e.rebuild(action, [&] {
        e.f.db.exec(QStringLiteral("create table pointer_seen (pointer integer)"));
        e.f.db.exec(QStringLiteral("create trigger note_pointer before insert on tcfpms1 begin insert into "
                                   "pointer_seen values (pointer_now()); end"));
    }));
    QVERIFY(e.f.responder.boxes().empty());
    QCOMPARE(e.f.db.rows(QStringLiteral("select distinct pointer from pointer_seen")),
             QList<QStringList>{sl({"11"})});
    QCOMPARE(platform::MousePointer(), 0);
}

void TestPermissions::rightsFollowPublishedTable()
{
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    // 20005 may only query FCFI0101 (0010).
    const auto buttonsOf20005 = [&](const QString& program = QStringLiteral("FCFI0101")) {
        // The global user id is switched only for the opening and put back afterwards; the editor
        // would otherwise be checked under 20005's rights when it comes to the front.
        const QString admin = gsUserID;
        gsUserID = QStringLiteral("20005");
        e.f.main->OpenScreen(program);
        // The administrator again before the editor comes back to the front (its rights check),
        // also when the screen closes after its refusal.
        gsUserID = admin;
        ScreenFixture::settle();
        QWidget* screen = e.f.main->FindScreen(program);
        // An empty list stands for a screen that was refused; an opened one has at least its exit
        // button.
        const QList<int> on = screen ? e.f.enabledButtons() : QList<int>();
        // The screen is closed again, so the next call opens it anew and runs the rights check
        // once more instead of bringing the old one to the front.
        if (screen)
            e.f.toolbar()->Press(kExit);
        ScreenFixture::settle();
        // The refusal message of an expected failure is dropped, so it does not count in later
        // checks of the boxes.
        e.f.responder.clear();
        return on;
    };
    // The business-category screen offers query, insert, save and exit.
    const QList<int> queryOnly = {0, kExit};
    QCOMPARE(buttonsOf20005(), queryOnly);

    QVERIFY(e.onUser(QStringLiteral("2030"), QStringLiteral("20005"), QStringLiteral("90")));
    Editor::selectCodes(s->SS(0), sl({"FCFI0101"}));
    // Flips the save flag, so 0010 becomes 1010 in the working copy.
    Editor::press(s->cmd_FIUV(0));
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1"), QStringLiteral("emp_code = '20005'")),
             sl({"20005 FCFI0101 1010"}));
    // Not published yet: the rights check reads tcfpms only.
    QCOMPARE(buttonsOf20005(), queryOnly);

    Editor::press(s->cmdEnter());
    // With the save flag published, the insert and save buttons, 6 and 7, join the query button.
    QCOMPARE(buttonsOf20005(), (QList<int>{0, 6, 7, kExit}));

    // Granted with > and published: the tax-office screen opens with every right.
    QCOMPARE(buttonsOf20005(QStringLiteral("FCFI0105")), QList<int>());
    QVERIFY(e.onUser(QStringLiteral("2030"), QStringLiteral("20005"), QStringLiteral("90")));
    QVERIFY(Editor::click(s->lstpgm(0), QStringLiteral("FCFI0105")));
    Editor::press(s->cmdRightOne(0));
    // The grant is in the working copy but not published, so the screen is still refused.
    QCOMPARE(buttonsOf20005(QStringLiteral("FCFI0105")), QList<int>());
    Editor::press(s->cmdEnter());
    // The delete and print rights add no button here, because the screen offers only these four.
    QCOMPARE(buttonsOf20005(QStringLiteral("FCFI0105")), (QList<int>{0, 6, 7, kExit}));

    // Revoked and published: refused.
    QVERIFY(e.onUser(QStringLiteral("2030"), QStringLiteral("20005"), QStringLiteral("90")));
    Editor::selectCodes(s->SS(0), sl({"FCFI0101"}));
    Editor::press(s->cmdLeftOne(0));
    QCOMPARE(gridCodes(s->SS(0)), sl({"FCFI0105"}));
    Editor::press(s->cmdEnter());
    QCOMPARE(buttonsOf20005(), QList<int>());
    // The revoke took one program only; the other published right still holds.
    QCOMPARE(buttonsOf20005(QStringLiteral("FCFI0105")), (QList<int>{0, 6, 7, kExit}));
}

// ---- copy ------------------------------------------------------------------------------------

void TestPermissions::copy_data()
{
    QTest::addColumn<QString>("ref");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus"); // box expected to hold the focus, "" none
    QTest::addColumn<QStringList>("newWorking");
    QTest::addColumn<QStringList>("newLive");

    const QStringList r20001 = sl({"20001 FCFI0101 1010", "20001 FCFI0104 1111", "20001 FPDI0101 1111"});
    // All programs of the reference user are already held by the new user, who is the same person,
    // so nothing is inserted, yet the success message appears. FPDI0101 reads 0000 in the working
    // copy because copy() changed it there beforehand.
    QTest::newRow("same user") << "20001"
                               << "20001" << u8("복사되었습니다") << ""
                               << sl({"20001 FCFI0101 1010", "20001 FCFI0104 1111", "20001 FPDI0101 0000"})
                               << r20001;
    // 10002 holds FCFI0104 (1011) and FCFI0105 (0000) already; 20001's FPDI0101 is changed in the
    // working copy only before the copy.
    QTest::newRow("overlapping programs")
        << "20001"
        << "10002" << u8("복사되었습니다") << ""
        << sl({"10002 FCFI0101 1010", "10002 FCFI0104 1011", "10002 FCFI0105 0000", "10002 FPDI0101 0000"})
        << sl({"10002 FCFI0101 1010", "10002 FCFI0104 1011", "10002 FCFI0105 0000", "10002 FPDI0101 1111"});
    // Without a new user there is no one whose rows could be checked; copy() skips that part and
    // compares the whole tables instead.
    QTest::newRow("empty new-user box")
        << "20001"
        << "" << u8("신규자가 설정되지 않았습니다") << "TXTWORK_ID1" << QStringList() << QStringList();
    // The new user's rows are listed as they were, to show that nothing is copied without a
    // reference user.
    QTest::newRow("empty reference box") << ""
                                         << "10002" << u8("기준자가 설정되지 않았습니다") << "TXTWORK_ID"
                                         << sl({"10002 FCFI0104 1011", "10002 FCFI0105 0000"})
                                         << sl({"10002 FCFI0104 1011", "10002 FCFI0105 0000"});
    // The blanks around both codes must be cut off before they reach the statements. 20006 keeps
    // FCFI0201 and receives FCFI0101 with 20005's flags, 0010.
    QTest::newRow("new user with blanks around")
        << " 20005 "
        << " 20006" << u8("복사되었습니다") << "" << sl({"20006 FCFI0101 0010", "20006 FCFI0201 0011"})
        << sl({"20006 FCFI0101 0010", "20006 FCFI0201 0011"});
}

void TestPermissions::copy()
{
    QFETCH(QString, ref);
    QFETCH(QString, target);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QStringList, newWorking);
    QFETCH(QStringList, newLive);
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    // An unpublished change of the reference user: it reaches the working copy only.
    e.f.db.exec(
        QStringLiteral("update tcfpms1 set pms_save = '0', pms_del = '0', pms_qry = '0', pms_print = '0' "
                       "where emp_code = '20001' and prg_code = 'FPDI0101'"));
    // The rows in the tables carry the code without blanks, so the test trims it for its own
    // conditions.
    const QString who = target.trimmed();
    // With an empty new-user box this condition compares with an empty code and so covers the rows
    // of all users.
    const QString others = QStringLiteral("emp_code <> '%1'").arg(who);
    const QStringList othersWorking = pms(e.f.db, QStringLiteral("tcfpms1"), others);
    const QStringList othersLive = pms(e.f.db, QStringLiteral("tcfpms"), others);
    s->TXTWORK_ID()->setText(ref);
    s->TXTWORK_ID1()->setText(target);
    Editor::press(s->btnCOPY());
    // The single text also rules out that an error and the success message appear together.
    QCOMPARE(e.f.responder.texts(), QStringList{message});
    const platform::ShownBox& box = e.f.responder.boxes().front();
    QCOMPARE(box.style, int(platform::vbOKOnly));
    QCOMPARE(box.title, QCoreApplication::applicationName());
    if (!focus.isEmpty()) {
        // The box named is the one that still has to be filled in. Its inner line edit takes the
        // keys, so the focus is compared with that widget.
        cText* expected = focus == QLatin1String("TXTWORK_ID") ? s->TXTWORK_ID() : s->TXTWORK_ID1();
        QTRY_COMPARE(ScreenFixture::focus(), static_cast<QWidget*>(expected->lineEdit()));
    }
    // 20001 is both reference and new user in one case and is checked at the end; here only a
    // different new user is looked at.
    if (!who.isEmpty() && who != QLatin1String("20001")) {
        const QString mine = QStringLiteral("emp_code = '%1'").arg(who);
        QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1"), mine), newWorking);
        QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms"), mine), newLive);
    }
    // Nobody else's rows change (for the same user: nobody's).
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1"), others), othersWorking);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms"), others), othersLive);
    if (who == QLatin1String("20001")) {
        QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms"), QStringLiteral("emp_code = '20001'")), newLive);
        QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1"), QStringLiteral("emp_code = '20001'")), newWorking);
    }
}

void TestPermissions::failedCopyIsNotReported()
{
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    // Both tables are recorded, because the copy writes to both and has to succeed or fail for the
    // two together.
    const QStringList working = pms(e.f.db, QStringLiteral("tcfpms1"));
    const QStringList live = pms(e.f.db, QStringLiteral("tcfpms"));
    // The working copy takes the rows, the live table refuses them.
    e.f.db.exec(QStringLiteral(
        "create trigger stop_it before insert on tcfpms begin select raise(abort, 'tcfpms refuses'); end"));
    s->TXTWORK_ID()->setText(QStringLiteral("20001"));
    s->TXTWORK_ID1()->setText(QStringLiteral("20004"));
    Editor::press(s->btnCOPY());
    QCOMPARE(e.f.responder.boxes().size(), std::size_t(1));
    // The success message must not follow the error: the copy counts as done only when both
    // statements have gone through.
    QVERIFY(!e.f.responder.texts().contains(u8("복사되었습니다")));
    QCOMPARE(e.f.responder.boxes().front().style, int(platform::vbExclamation));
    QVERIFY(e.f.responder.boxes().front().text.contains(QStringLiteral("tcfpms refuses")));
    // The insert into the working copy had already succeeded when the live table refused, so it
    // must have been taken back.
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), working);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms")), live);
}

void TestPermissions::failedRebuildKeepsWorkingCopy_data()
{
    QTest::addColumn<bool>("discard");
    QTest::newRow("opening") << false;
    QTest::newRow("취소") << true;
}

// A rebuild that fails after emptying the working copy must not leave it empty (a publish would
// then empty the live table): it stays as it was and the error shows.
void TestPermissions::failedRebuildKeepsWorkingCopy()
{
    QFETCH(bool, discard);
    Editor e;
    QVERIFY(e.ready());
    const QString trigger = QStringLiteral("create trigger stop_it before insert on tcfpms1 begin select "
                                           "raise(abort, 'tcfpms1 refuses'); end");
    FCFI0302* s = nullptr;
    if (discard) {
        // For the discard case the editor opens normally first; the trigger is created only
        // afterwards, so the opening rebuild is not the one that fails.
        s = e.open();
        QVERIFY(s);
        QVERIFY(e.onUser(QStringLiteral("2010"), QStringLiteral("20001"), QStringLiteral("90")));
        Editor::press(s->cmdLeftAll(0));
    } else {
        // For the opening case the difference is made by the raw connection. The working copy then
        // lacks 20001's rows, and a rebuild that went through would bring them back.
        e.f.db.exec(QStringLiteral("delete from tcfpms1 where emp_code = '20001'"));
    }
    const QStringList working = pms(e.f.db, QStringLiteral("tcfpms1"));
    // The working copy must hold rows, otherwise one left empty by the failed rebuild would look
    // the same as one left alone.
    QVERIFY(!working.isEmpty());
    e.f.db.exec(trigger);
    if (discard)
        Editor::press(s->cmdEsc());
    else
        s = e.open();
    // A failed rebuild does not keep the editor from opening; it works on with the working copy as
    // it was.
    QVERIFY(s);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), working);
    // One warning for the failed batch; neither the opening nor the discard repeats it.
    QCOMPARE(e.f.responder.boxes().size(), std::size_t(1));
    QCOMPARE(e.f.responder.boxes().front().style, int(platform::vbExclamation));
    QVERIFY(e.f.responder.boxes().front().text.contains(QStringLiteral("tcfpms1 refuses")));
}

void TestPermissions::failedStatementShownOnce_data()
{
    QTest::addColumn<QString>("trigger");
    // Both commands act on several codes at once: the flag button sends an update for each
    // selected row, ">" a single insert for the list.
    QTest::addColumn<int>("button"); // 0..4 a flag button, 5 ">"
    QTest::newRow("flag button") << QStringLiteral("before update on tcfpms1") << 0;
    QTest::newRow(">") << QStringLiteral("before insert on tcfpms1") << 5;
}

// A refused flag or move statement shows the database's error once for the command; the rows
// stay as they were and the grid shows what the table holds.
void TestPermissions::failedStatementShownOnce()
{
    QFETCH(QString, trigger);
    QFETCH(int, button);
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    QVERIFY(e.onUser(QStringLiteral("2010"), QStringLiteral("20001"), QStringLiteral("90")));
    const QStringList working = pms(e.f.db, QStringLiteral("tcfpms1"));
    const QStringList shown = gridRows(s->SS(0));
    // The trigger clause of the test row is put into the statement, so the same text refuses
    // either updates or inserts.
    e.f.db.exec(QStringLiteral("create trigger stop_it %1 begin select raise(abort, 'refused here'); end")
                    .arg(trigger));
    if (button < 5) {
        // Three rows are selected, and each would be refused by itself. Showing an error per
        // statement would give three boxes instead of one.
        Editor::selectCodes(s->SS(0), sl({"FCFI0101", "FCFI0104", "FPDI0101"}));
        Editor::press(s->cmd_FIUV(button));
    } else {
        QVERIFY(Editor::click(s->lstpgm(0), QStringLiteral("FCFI0102")));
        // The second program is added with Ctrl, so ">" has two codes to grant in the refused
        // statement.
        QVERIFY(Editor::click(s->lstpgm(0), QStringLiteral("FCFI0103"), true));
        Editor::press(s->cmdRightOne(0));
    }
    QCOMPARE(e.f.responder.boxes().size(), std::size_t(1));
    QVERIFY(e.f.responder.boxes().front().text.contains(QStringLiteral("refused here")));
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), working);
    // The grid must not show flags or rows that the table has refused, so it equals the state
    // before the press.
    QCOMPARE(gridRows(s->SS(0)), shown);
}

// ---- user pickers ----------------------------------------------------------------------------

void TestPermissions::pickers_data()
{
    QTest::addColumn<bool>("newUser"); // the new-user picker, else the reference one
    QTest::addColumn<QString>("box");  // "code" or "name"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("gesture"); // "enter", "f9", "button"
    QTest::addColumn<QString>("choose");  // popup row to choose by code, "" cancel
    QTest::addColumn<int>("popups");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("listed"); // codes in the popup (checked when given)
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("focus"); // the box keeping the focus, "" when it moved on

    // The users with USE_OX 0, including the two that pickers() inserts. 10005 and 20007 are
    // missing here but turn up in the searches by typed code, which do not ask for it.
    const QStringList employed = sl({"10001", "10002", "10003", "10004", "20001", "20002", "20003", "20004",
                                     "20005", "20006", "30001", "ADMIN", "O'NEIL"});
    // A complete code is found without a popup and brings its name along; the focus then moves on.
    QTest::newRow("existing code") << false << "code"
                                   << "20005"
                                   << "enter"
                                   << "" << 0 << "" << QStringList() << "20005" << u8("한승우") << "";
    // 200 is not a code by itself, so the popup offers the codes that begin with it, the resigned
    // 20007 included.
    QTest::newRow("prefix, chosen") << false << "code"
                                    << "200"
                                    << "enter"
                                    << "20003" << 1 << u8("기준자 찾기 ")
                                    << sl({"20001", "20002", "20003", "20004", "20005", "20006", "20007"})
                                    << "20003" << u8("장예준") << "";
    // Cancelling a search started with Enter empties both boxes and keeps the focus in the box, so
    // a half-typed code cannot be taken for a user.
    QTest::newRow("prefix, cancelled")
        << false << "code"
        << "100"
        << "enter"
        << "" << 1 << u8("기준자 찾기 ") << sl({"10001", "10002", "10003", "10004", "10005"}) << ""
        << ""
        << "TXTWORK_ID";
    // No code begins with 999: the popup still opens, but with no rows, and can only be cancelled.
    QTest::newRow("unknown code, new user") << true << "code"
                                            << "999"
                                            << "enter"
                                            << "" << 1 << u8("신규자 찾기 ") << QStringList() << ""
                                            << ""
                                            << "TXTWORK_ID1";
    // Two users have this name, 20005 and the inserted 30001. No popup asks which one is meant;
    // 20005 is taken.
    QTest::newRow("name of two users") << false << "name" << u8("한승우") << "enter"
                                       << "" << 0 << "" << QStringList() << "20005" << u8("한승우") << "";
    QTest::newRow("name prefix, chosen")
        << true << "name" << u8("이") << "enter"
        << "10002" << 1 << u8("신규자 찾기 ") << sl({"10002"}) << "10002" << u8("이서연") << "";
    QTest::newRow("name prefix, cancelled") << true << "name" << u8("없는") << "enter"
                                            << "" << 1 << u8("신규자 찾기 ") << QStringList() << ""
                                            << ""
                                            << "TXTWORK_NAME1";
    // Blanks alone start no search. The typed text stays as it is, while the old content of the
    // other box is cleared.
    QTest::newRow("blank code") << false << "code"
                                << "   "
                                << "enter"
                                << "" << 0 << "" << QStringList() << "   "
                                << ""
                                << "";
    QTest::newRow("blank name") << true << "name"
                                << "  "
                                << "enter"
                                << "" << 0 << "" << QStringList() << ""
                                << "  "
                                << "";
    // F9 ignores what is typed and offers all employed users, so it also works from an empty box.
    QTest::newRow("F9 in the new code box")
        << true << "code"
        << ""
        << "f9"
        << "10004" << 1 << u8("신규자 찾기 ") << employed << "10004" << u8("최수빈") << "";
    // Cancelling after F9 leaves both boxes alone. pickers() works that out from the typed text,
    // so the two empty values for code and name in this row are not used.
    QTest::newRow("F9 in the reference name box") << false << "name"
                                                  << ""
                                                  << "f9"
                                                  << "" << 1 << u8("기준자 찾기 ") << employed << ""
                                                  << ""
                                                  << "";
    // A typed text, then the button or F9: the popup taking the focus starts no search of the text.
    QTest::newRow("typed name, then the button") << false << "name" << u8("이") << "button"
                                                 << "" << 1 << u8("기준자 찾기 ") << employed << ""
                                                 << ""
                                                 << "";
    QTest::newRow("typed code, then F9") << true << "code"
                                         << "200"
                                         << "f9"
                                         << "" << 1 << u8("신규자 찾기 ") << employed << ""
                                         << ""
                                         << "";
    // A typed code is found even when its user has resigned, although the popup opened by the
    // button does not offer it.
    QTest::newRow("resigned user's code") << false << "code"
                                          << "10005"
                                          << "enter"
                                          << "" << 0 << "" << QStringList() << "10005" << u8("정하은") << "";
    QTest::newRow("button lists the employed")
        << true << "name"
        << ""
        << "button"
        << "20006" << 1 << u8("신규자 찾기 ") << employed << "20006" << u8("오유나") << "";
    // The quote has to be doubled in the search statement; otherwise it would end the text early
    // and the name would not be found.
    QTest::newRow("quote in a name") << false << "name" << u8("O'Neil") << "enter"
                                     << "" << 0 << "" << QStringList() << "O'NEIL" << u8("O'Neil") << "";
    // The same for the prefix search, where the quote is the last character typed.
    QTest::newRow("quote in a code prefix")
        << false << "code" << u8("O'") << "enter"
        << "O'NEIL" << 1 << u8("기준자 찾기 ") << sl({"O'NEIL"}) << "O'NEIL" << u8("O'Neil") << "";
}

void TestPermissions::pickers()
{
    QFETCH(bool, newUser);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, gesture);
    QFETCH(QString, choose);
    QFETCH(int, popups);
    QFETCH(QString, caption);
    QFETCH(QStringList, listed);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, focus);
    Editor e;
    QVERIFY(e.ready());
    // The additions come before the opening: a second user with the name of 20005, and one with a
    // quote in both code and name. All other columns keep their defaults.
    e.f.db.exec(QStringLiteral("insert into tcfuser (emp_code, emp_kname, team_code, use_ox) values "
                               "('30001', '한승우', '2030', '0'), ('O''NEIL', 'O''Neil', '2030', '0')"));
    FCFI0302* s = e.open();
    QVERIFY(s);
    // The two pickers work alike; the test chooses the pair of boxes once and from then on deals
    // only with code, name and the box being typed into.
    cText* codeBox = newUser ? s->TXTWORK_ID1() : s->TXTWORK_ID();
    cText* nameBox = newUser ? s->TXTWORK_NAME1() : s->TXTWORK_NAME();
    cText* target = box == QLatin1String("code") ? codeBox : nameBox;
    // The other box holds something, so that emptying it shows.
    (target == codeBox ? nameBox : codeBox)->setText(QStringLiteral("old"));
    PopupSeen seen;
    // Shown for real, so that the popup takes the focus from the box as it does for the user.
    e.f.responder.queueShownDialog(popup(seen, choose));

    target->SetFocus();
    // The focus has to have arrived before the typing starts, since the keys go to the widget that
    // holds it.
    QTRY_VERIFY(target->lineEdit()->hasFocus());
    // Clearing takes place with the focus already in the box, so that the typed text is all it
    // holds.
    target->lineEdit()->clear();
    ScreenFixture::type(typed);
    // Enter and F9 go to the box under test. The button belongs to the name box, also when the
    // code box was typed into.
    if (gesture == QLatin1String("enter"))
        QTest::keyClick(target->lineEdit(), Qt::Key_Return);
    else if (gesture == QLatin1String("f9"))
        QTest::keyClick(target->lineEdit(), Qt::Key_F9);
    else
        QTest::mouseClick(nameBox->lookupButton(), Qt::LeftButton);
    ScreenFixture::settle();

    // With no popup expected the handler stays in the queue unused, and the count stays 0.
    QCOMPARE(seen.shown, popups);
    // One gesture, one popup: the focus it takes from the box starts no second search.
    QCOMPARE(e.f.responder.dialogsShown(), popups);
    if (popups > 0) {
        QCOMPARE(seen.caption, caption);
        const QString who = newUser ? u8("신규자") : u8("기준자");
        // Only the first two headings are compared; they carry the word for the reference or the
        // new user, so a popup opened for the wrong picker shows here.
        QCOMPARE(seen.headings.mid(0, 2), (QStringList{who + u8("코드"), who + u8("명")}));
        // Which users are offered (the popup keeps its own order).
        if (!listed.isEmpty() || choose.isEmpty()) {
            // Both lists are sorted as copies before the comparison, which leaves the order
            // recorded in seen untouched.
            QStringList offered = seen.codes;
            offered.sort();
            listed.sort();
            QCOMPARE(offered, listed);
        }
    }
    // Applies to F9 and the button when the popup was cancelled. The box typed into keeps its text
    // and the other one still holds "old": a typed 이 in the name box gives "old|이".
    if (gesture != QLatin1String("enter") && choose.isEmpty()) {
        // The button and F9 leave the boxes as they were when nothing is chosen.
        QCOMPARE(codeBox->Text() + QLatin1Char('|') + nameBox->Text(),
                 target == codeBox ? typed + QStringLiteral("|old") : QStringLiteral("old|") + typed);
    } else {
        // After Enter, or after a choice, both boxes hold the user found; a cancelled Enter search
        // and a blank text have their own values in the data.
        QCOMPARE(codeBox->Text(), code);
        QCOMPARE(nameBox->Text(), name);
    }
    // Found at once, Enter moves on as everywhere on the form; a choice in the popup moves on too.
    if (gesture == QLatin1String("enter") && focus.isEmpty() && !code.trimmed().isEmpty())
        QTRY_VERIFY(e.f.main->focusWidget() != target->lineEdit());
    // The box that keeps the focus in the editor's window (the popup closed, the window may not
    // be the active one again yet).
    if (!focus.isEmpty())
        QCOMPARE(
            e.f.main->focusWidget(),
            static_cast<QWidget*>((focus.contains(QStringLiteral("NAME")) ? nameBox : codeBox)->lineEdit()));
    // None of the searches, failed or cancelled ones included, may answer with a message box.
    QVERIFY(e.f.responder.boxes().empty());
}

void TestPermissions::controlsNamed()
{
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = e.open();
    QVERIFY(s);
    // The caption label names its list (blanks run together for the screen reader).
    QCOMPARE(s->lstdept(0)->accessibleName(), u8("부 서"));
    QCOMPARE(s->lstpgm(0)->accessibleName(), u8("권한이 없는 프로그램"));
    QCOMPARE(s->lstempno(1)->accessibleName(), u8("권한이 없는 사원"));
    QCOMPARE(s->TXTWORK_NAME()->accessibleName(), u8("기준권한"));
    QCOMPARE(s->TXTWORK_NAME1()->accessibleName(), u8("신규권한"));
    // Controls without a caption label of their own, this box and the grid after it, are named
    // after the control itself.
    QCOMPARE(s->TXTWORK_ID()->accessibleName(), QStringLiteral("TXTWORK_ID"));
    QCOMPARE(s->SS(1)->accessibleName(), QStringLiteral("SS(1)"));
    QCOMPARE(s->cmd_FIUV(4)->text(), u8("전체"));
    QCOMPARE(s->cmdEnter()->text(), u8("확     인"));
    QCOMPARE(s->SSTab1Tabs()->tabText(1), u8("프로그램별 등록"));
    // Three tabs a row: each tab a third of the tab control's width, whatever its text.
    for (int p = 0; p < 2; ++p)
        QVERIFY(qAbs(s->SSTab1Tabs()->tabRect(p).width() - s->SSTab1()->width() / 3) <= 2);
    // The two lists that feed ">" allow several entries at once; the user list on page 0 allows
    // one, because that page works on a single user.
    QCOMPARE(s->lstpgm(0)->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(s->lstempno(1)->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(s->lstempno(0)->selectionMode(), QAbstractItemView::SingleSelection);
    // The boxes cut the typing off at these lengths, 8 characters for a code and 20 for a name.
    QCOMPARE(s->TXTWORK_ID()->MaxLength(), 8);
    QCOMPARE(s->TXTWORK_NAME1()->MaxLength(), 20);
}

// ---- who may press what ----------------------------------------------------------------------

void TestPermissions::rightsOfTheButtons_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("flags"); // of FCFI0302: save, delete, query, print
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("remove");
    QTest::newRow("query only") << "10003"
                                << "0010" << false << false;
    QTest::newRow("save only") << "10003"
                               << "1010" << true << false;
    QTest::newRow("save and delete") << "10003"
                                     << "1110" << true << true;
    QTest::newRow("administrator") << "ADMIN"
                                   << "" << true << true;
}

// The buttons a user may not press are greyed, and each command writes only when the user may
// run it.
void TestPermissions::rightsOfTheButtons()
{
    QFETCH(QString, user);
    QFETCH(QString, flags);
    QFETCH(bool, save);
    QFETCH(bool, remove);
    Editor e(user);
    QVERIFY(e.ready());
    if (!flags.isEmpty())
        e.f.db.exec(QStringLiteral("update tcfpms set pms_save = '%1', pms_del = '%2', pms_qry = '%3', "
                                   "pms_print = '%4' where emp_code = '10003' and prg_code = 'FCFI0302'")
                        .arg(flags.at(0))
                        .arg(flags.at(1))
                        .arg(flags.at(2))
                        .arg(flags.at(3)));
    FCFI0302* s = e.open();
    QVERIFY(s);
    QVERIFY(s->HoldsWorkingCopy());
    QStringList expected;
    for (const auto& [name, button] : writingButtons(s)) {
        const bool revoke = name.startsWith(QLatin1Char('<'));
        if (name == u8("취소") || (revoke ? remove : save))
            expected << name;
    }
    QCOMPARE(enabledWriting(s), expected);

    const auto working = [&] { return pms(e.f.db, QStringLiteral("tcfpms1")); };
    const auto live = [&] { return pms(e.f.db, QStringLiteral("tcfpms")); };
    QVERIFY(e.onUser(QStringLiteral("2010"), QStringLiteral("20001"), QStringLiteral("90")));
    QStringList before = working();
    Editor::selectCodes(s->SS(0), sl({"FCFI0101"}));
    Editor::press(s->cmd_FIUV(0));
    QCOMPARE(working() != before, save);

    before = working();
    QVERIFY(Editor::click(s->lstpgm(0), QStringLiteral("FCFI0102")));
    Editor::press(s->cmdRightOne(0));
    QCOMPARE(working() != before, save);

    before = working();
    Editor::selectCodes(s->SS(0), sl({"FCFI0104"}));
    Editor::press(s->cmdLeftOne(0));
    QCOMPARE(working() != before, remove);
    before = working();
    Editor::press(s->cmdLeftAll(0));
    QCOMPARE(working() != before, remove);

    // A change of the working copy to publish, whoever made it.
    e.f.db.exec(QStringLiteral("update tcfpms1 set pms_print = '1' where emp_code = '20005'"));
    before = live();
    Editor::press(s->cmdEnter());
    QCOMPARE(live() != before, save);

    before = live();
    s->TXTWORK_ID()->setText(QStringLiteral("20001"));
    s->TXTWORK_ID1()->setText(QStringLiteral("10002"));
    Editor::press(s->btnCOPY());
    QCOMPARE(live() != before, save);

    // 취소 stays with whoever may open the editor.
    e.f.db.exec(QStringLiteral("update tcfpms1 set pms_print = '2' where emp_code = '20005'"));
    Editor::press(s->cmdEsc());
    QCOMPARE(working(), live());
    // Nothing was refused by a box: what may not be pressed is greyed.
    QStringList boxes = e.f.responder.texts();
    boxes.removeAll(u8("복사되었습니다"));
    QCOMPARE(boxes, QStringList());
}

void TestPermissions::rightWithdrawnBetweenPresses_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("withdrawn"); // the flags left to 10003 on FCFI0302
    QTest::newRow("flag button, save withdrawn") << "flag"
                                                 << "0110";
    QTest::newRow(">, save withdrawn") << ">"
                                       << "0110";
    QTest::newRow("<<, delete withdrawn") << "<<"
                                          << "1010";
    QTest::newRow("확인, save withdrawn") << "확인"
                                          << "0010";
    QTest::newRow("권한 복사, save withdrawn") << "복사"
                                               << "0010";
    QTest::newRow("취소, every right withdrawn") << "취소"
                                                 << "0000";
}

// A right withdrawn while the editor is open is refused at the next press, with the rights
// check's box, and nothing is written.
void TestPermissions::rightWithdrawnBetweenPresses()
{
    QFETCH(QString, button);
    QFETCH(QString, withdrawn);
    Editor e(QStringLiteral("10003"));
    QVERIFY(e.ready());
    e.f.db.exec(QStringLiteral("update tcfpms set pms_save = '1', pms_del = '1' where emp_code = '10003' and "
                               "prg_code = 'FCFI0302'"));
    FCFI0302* s = e.open();
    QVERIFY(s);
    QVERIFY(e.onUser(QStringLiteral("2010"), QStringLiteral("20001"), QStringLiteral("90")));
    s->TXTWORK_ID()->setText(QStringLiteral("20001"));
    s->TXTWORK_ID1()->setText(QStringLiteral("10002"));
    const auto press = [&] {
        if (button == QLatin1String("flag")) {
            Editor::selectCodes(s->SS(0), sl({"FCFI0101"}));
            Editor::press(s->cmd_FIUV(3));
        } else if (button == QLatin1String(">")) {
            QVERIFY(Editor::click(s->lstpgm(0), s->lstpgm(0)->item(0)->text()));
            Editor::press(s->cmdRightOne(0));
        } else if (button == QLatin1String("<<")) {
            Editor::press(s->cmdLeftAll(0));
        } else if (button == u8("확인")) {
            Editor::press(s->cmdEnter());
        } else if (button == u8("복사")) {
            Editor::press(s->btnCOPY());
        } else {
            Editor::press(s->cmdEsc());
        }
    };
    // The first press goes through (the working copy is changed so that 확인 and 취소 show).
    e.f.db.exec(QStringLiteral("update tcfpms1 set pms_print = '1' where emp_code = '20005'"));
    const QStringList working = pms(e.f.db, QStringLiteral("tcfpms1"));
    const QStringList live = pms(e.f.db, QStringLiteral("tcfpms"));
    press();
    QVERIFY(pms(e.f.db, QStringLiteral("tcfpms1")) != working ||
            pms(e.f.db, QStringLiteral("tcfpms")) != live);
    e.f.responder.clear();

    e.f.db.exec(QStringLiteral("update tcfpms set pms_save = '%1', pms_del = '%2', pms_qry = '%3', pms_print "
                               "= '%4' where emp_code = '10003' and prg_code = 'FCFI0302'")
                    .arg(withdrawn.at(0))
                    .arg(withdrawn.at(1))
                    .arg(withdrawn.at(2))
                    .arg(withdrawn.at(3)));
    e.f.db.exec(QStringLiteral("update tcfpms1 set pms_print = '2' where emp_code = '20005'"));
    const QStringList workingNow = pms(e.f.db, QStringLiteral("tcfpms1"));
    const QStringList liveNow = pms(e.f.db, QStringLiteral("tcfpms"));
    press();
    QCOMPARE(e.f.responder.texts(),
             QStringList{u8("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요.")});
    QCOMPARE(e.f.responder.boxes().front().title, u8("사용권한"));
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), workingNow);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms")), liveNow);
}

// ---- two editors on one working copy ----------------------------------------------------------

void TestPermissions::twoEditors_data()
{
    QTest::addColumn<QString>("user"); // of the second editor
    QTest::addColumn<bool>("refused");
    QTest::newRow("the same user elsewhere") << "ADMIN" << false;
    QTest::newRow("another user") << "10004" << false;
    QTest::newRow("a user the rights check refuses") << "20004" << true;
}

// The other program's editor holds the working copy: an editor opened here leaves tcfpms1 as the
// other one made it, says who holds it and since when, and only shows; the other one's grants
// are the ones published.
void TestPermissions::twoEditors()
{
    QFETCH(QString, user);
    QFETCH(bool, refused);
    Editor e(user);
    QVERIFY(e.ready());
    OtherEditor other;
    QCOMPARE(other.start(e.f.db.path()), QByteArray("holds"));
    QCOMPARE(other.say("grant"), QByteArray("done"));
    const QStringList granted = pms(e.f.db, QStringLiteral("tcfpms1"));
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1"), QStringLiteral("emp_code = '20005'")).size(), 8);
    const QStringList live = pms(e.f.db, QStringLiteral("tcfpms"));
    const QString since = e.f.db.scalar(QStringLiteral("select hold_date from tcfhold"));

    FCFI0302* s = e.open();
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), granted);
    if (refused) {
        QVERIFY(!s);
        QCOMPARE(e.f.responder.texts(),
                 QStringList{u8("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요.")});
    } else {
        QVERIFY(s);
        QVERIFY(!s->HoldsWorkingCopy());
        QCOMPARE(e.f.responder.texts(), QStringList{gsMsgEditorHeld.arg(QStringLiteral("ADMIN"),
                                                                        QSysInfo::machineHostName(), since)});
        QCOMPARE(e.f.responder.boxes().front().style, int(platform::vbInformation));
        QCOMPARE(enabledWriting(s), QStringList());
        // It shows the other editor's working copy.
        QVERIFY(e.onUser(QStringLiteral("2030"), QStringLiteral("20005"), QStringLiteral("90")));
        QCOMPARE(s->SS(0)->DataRowCnt(), 8L);
        Editor::selectRows(s->SS(0), {1, 2});
        for (const auto& [name, button] : writingButtons(s))
            Editor::press(button);
        QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), granted);
        QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms")), live);
        // Every activation keeps the buttons greyed.
        e.f.main->OpenScreen(QStringLiteral("FCFI0101"));
        ScreenFixture::settle();
        e.f.main->OpenScreen(QStringLiteral("FCFI0302"));
        ScreenFixture::settle();
        QCOMPARE(enabledWriting(s), QStringList());
        QCOMPARE(e.f.responder.boxes().size(), std::size_t(1));
    }

    // The other editor publishes what it granted, and only that.
    QCOMPARE(other.say("publish"), QByteArray("done"));
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms")), granted);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), granted);

    // Closed, it holds nothing: the next editor here takes the working copy.
    QVERIFY(other.quit());
    QCOMPARE(e.f.db.scalar(QStringLiteral("select count(*) from tcfhold")), QStringLiteral("0"));
    if (s) {
        e.f.toolbar()->Press(kExit);
        ScreenFixture::settle();
    }
    e.f.responder.clear();
    gsUserID = QStringLiteral("ADMIN");
    s = e.open();
    QVERIFY(s);
    QVERIFY(s->HoldsWorkingCopy());
    QVERIFY(e.f.responder.boxes().empty());
    QCOMPARE(enabledWriting(s).size(), writingButtons(s).size());
}

// An editor killed while it holds the working copy holds nothing: the next one takes it, without
// anyone clearing a hold.
void TestPermissions::killedEditorReleasesHold()
{
    Editor e;
    QVERIFY(e.ready());
    OtherEditor other;
    QCOMPARE(other.start(e.f.db.path()), QByteArray("holds"));
    QCOMPARE(other.say("grant"), QByteArray("done"));
    QVERIFY(pms(e.f.db, QStringLiteral("tcfpms1")) != pms(e.f.db, QStringLiteral("tcfpms")));
    other.kill();

    FCFI0302* s = e.open();
    QVERIFY(s);
    QVERIFY(s->HoldsWorkingCopy());
    QVERIFY(e.f.responder.boxes().empty());
    // Its unpublished grants went with it, as an editor's that closes without 확인.
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), pms(e.f.db, QStringLiteral("tcfpms")));
    QCOMPARE(e.f.db.scalar(QStringLiteral("select emp_code from tcfhold")), QStringLiteral("ADMIN"));
}

// ---- copy, codes -------------------------------------------------------------------------------

void TestPermissions::copyToNobody_data()
{
    QTest::addColumn<QString>("language"); // REG_WORK_GUBN
    QTest::addColumn<QString>("ref");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("new user nobody has")
        << "0"
        << "20001"
        << "99999" << u8("등록되지 않은 신규자 코드입니다. 복사하지 않았습니다.") << "TXTWORK_ID1";
    QTest::newRow("new user of blanks")
        << "0"
        << "20001"
        << "   " << u8("등록되지 않은 신규자 코드입니다. 복사하지 않았습니다.") << "TXTWORK_ID1";
    QTest::newRow("reference nobody has")
        << "0"
        << "2000"
        << "10002" << u8("등록되지 않은 기준자 코드입니다. 복사하지 않았습니다.") << "TXTWORK_ID";
    QTest::newRow("reference of blanks")
        << "0"
        << "  "
        << "10002" << u8("등록되지 않은 기준자 코드입니다. 복사하지 않았습니다.") << "TXTWORK_ID";
    QTest::newRow("Vietnamese, new user nobody has")
        << "1"
        << "20001"
        << "99999" << u8("Ma nguoi dung moi chua duoc dang ky. Khong sao chep.") << "TXTWORK_ID1";
    QTest::newRow("Vietnamese, reference nobody has")
        << "1"
        << "O'K"
        << "10002" << u8("Ma nguoi dung chuan chua duoc dang ky. Khong sao chep.") << "TXTWORK_ID";
}

// A copy from or to a code that no user of the register has is refused and writes nothing (rows
// for a code nobody has would pass to whoever is registered under it later).
void TestPermissions::copyToNobody()
{
    QFETCH(QString, language);
    QFETCH(QString, ref);
    QFETCH(QString, target);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Editor e;
    QVERIFY(e.ready());
    sbMsg_Load(language);
    FCFI0302* s = e.open();
    QVERIFY(s);
    const QStringList working = pms(e.f.db, QStringLiteral("tcfpms1"));
    const QStringList live = pms(e.f.db, QStringLiteral("tcfpms"));
    s->TXTWORK_ID()->setText(ref);
    s->TXTWORK_ID1()->setText(target);
    Editor::press(s->btnCOPY());
    QCOMPARE(e.f.responder.texts(), QStringList{message});
    QCOMPARE(e.f.responder.boxes().front().style, int(platform::vbOKOnly));
    cText* box = focus == QLatin1String("TXTWORK_ID") ? s->TXTWORK_ID() : s->TXTWORK_ID1();
    QTRY_COMPARE(ScreenFixture::focus(), static_cast<QWidget*>(box->lineEdit()));
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), working);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms")), live);
}

void TestPermissions::codesWithBlanks_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button"); // >, flag, <, >>
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("untouched"); // rows of the codes cut at their blank
    const QString blankUser = QStringLiteral("emp_code = '20005 X'");
    const QStringList real20005 = sl({"20005 FCFI0101 0010"});
    QTest::newRow("> for a user with a blank")
        << 0 << ">" << blankUser << sl({"20005 X FCFI0101 X 1111"}) << real20005;
    QTest::newRow("flag of a program with a blank")
        << 0 << "flag" << blankUser << sl({"20005 X FCFI0101 X 0111"}) << real20005;
    QTest::newRow("< of a program with a blank") << 0 << "<" << blankUser << QStringList() << real20005;
    QTest::newRow(">> of a program with a quote and a blank")
        << 1 << ">>" << QStringLiteral("prg_code = 'FCFI''01 X'")
        << sl({"20005 FCFI'01 X 1111", "20005 X FCFI'01 X 1111", "20006 FCFI'01 X 1111"})
        << sl({"20005 FCFI'01 X 1111", "20005 FCFI0101 0010"});
}

// Codes with blanks and quotes: every entry keeps the code it was read with, and the statements
// take it as it is (a program "FCFI0101 X" is never FCFI0101, a user "20005 X" never 20005).
void TestPermissions::codesWithBlanks()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QString, where);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, untouched);
    Editor e;
    QVERIFY(e.ready());
    e.f.db.exec(QStringLiteral("insert into tcfuser (emp_code, emp_kname, team_code, use_ox) values "
                               "('20005 X', '한 승우', '2030', '0')"));
    e.f.db.exec(
        QStringLiteral("insert into tcfprg (prg_gubun, prg_code, Prg_name) values ('90', 'FCFI0101 X', "
                       "'업무 분류'), ('90', 'FCFI''01 X', 'quoted')"));
    FCFI0302* s = e.open();
    QVERIFY(s);
    const QStringList published = pms(e.f.db, QStringLiteral("tcfpms"));
    const QString cut = QStringLiteral("emp_code = '20005'");
    if (page == 0) {
        QVERIFY(Editor::click(s->lstdept(0), QStringLiteral("2030")));
        QVERIFY(Editor::click(s->lstempno(0), QStringLiteral("20005 X")));
        QVERIFY(Editor::click(s->lstjob(0), QStringLiteral("90")));
        if (button != QLatin1String(">")) {
            Editor::deselect(s->lstpgm(0));
            QVERIFY(Editor::click(s->lstpgm(0), QStringLiteral("FCFI0101 X")));
            Editor::press(s->cmdRightOne(0));
            QCOMPARE(gridCodes(s->SS(0)), sl({"FCFI0101 X"}));
        }
        if (button == QLatin1String(">")) {
            Editor::deselect(s->lstpgm(0));
            QVERIFY(Editor::click(s->lstpgm(0), QStringLiteral("FCFI0101 X")));
            Editor::press(s->cmdRightOne(0));
        } else if (button == QLatin1String("flag")) {
            Editor::selectCodes(s->SS(0), sl({"FCFI0101 X"}));
            Editor::press(s->cmd_FIUV(0));
        } else {
            Editor::selectCodes(s->SS(0), sl({"FCFI0101 X"}));
            Editor::press(s->cmdLeftOne(0));
        }
    } else {
        e.page(1);
        QVERIFY(e.onProgram(QStringLiteral("90"), QStringLiteral("FCFI'01 X"), QStringLiteral("2030")));
        QCOMPARE(s->PgmCode(), QStringLiteral("FCFI'01 X "));
        Editor::press(s->cmdRightAll(1));
        QCOMPARE(gridCodes(s->SS(1)), sl({"20005", "20005 X", "20006"}));
    }
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1"), where), expected);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1"), cut), untouched);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1"),
                 QStringLiteral("prg_code = 'FCFI0101' and emp_code like '20005%'")),
             sl({"20005 FCFI0101 0010"}));
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms")), published);
    QVERIFY(e.f.responder.boxes().empty());
}

// ---- a lock held elsewhere --------------------------------------------------------------------

void TestPermissions::heldLockMetOnce_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("opening") << "open";
    QTest::newRow("flag button on three rows") << "flag";
}

// Another connection holds the database's write lock: a command waits for it once, shows the
// cause once, and leaves the tables as they were (without the mend the opening waited for every
// statement, and a flag press for every row).
void TestPermissions::heldLockMetOnce()
{
    QFETCH(QString, command);
    Editor e;
    QVERIFY(e.ready());
    FCFI0302* s = nullptr;
    if (command != QLatin1String("open")) {
        s = e.open();
        QVERIFY(s);
        QVERIFY(e.onUser(QStringLiteral("2010"), QStringLiteral("20001"), QStringLiteral("90")));
        Editor::selectCodes(s->SS(0), sl({"FCFI0101", "FCFI0104", "FPDI0101"}));
    }
    e.f.db.exec(QStringLiteral("update tcfpms1 set pms_print = '2' where emp_code = '20005'"));
    const QStringList working = pms(e.f.db, QStringLiteral("tcfpms1"));
    const QStringList live = pms(e.f.db, QStringLiteral("tcfpms"));
    const QStringList shown = s ? gridRows(s->SS(0)) : QStringList();
    e.f.db.exec(QStringLiteral("begin immediate"));
    QElapsedTimer clock;
    clock.start();
    if (command == QLatin1String("open"))
        s = e.open();
    else
        Editor::press(s->cmd_FIUV(0));
    const qint64 waited = clock.elapsed();
    e.f.db.exec(QStringLiteral("rollback"));
    QVERIFY(s);
    // One busy timeout (5 s) at most, not one per statement.
    QVERIFY2(waited < 8000, qPrintable(QString::number(waited)));
    QCOMPARE(e.f.responder.boxes().size(), std::size_t(1));
    QVERIFY2(e.f.responder.boxes().front().text.contains(QStringLiteral("locked")),
             qPrintable(e.f.responder.boxes().front().text));
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms1")), working);
    QCOMPARE(pms(e.f.db, QStringLiteral("tcfpms")), live);
    if (command == QLatin1String("flag"))
        QCOMPARE(gridRows(s->SS(0)), shown);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kOtherEditorVariable))
        return runOtherEditor(qEnvironmentVariable(kOtherEditorVariable));
    QTEST_DISABLE_KEYPAD_NAVIGATION
    TestPermissions test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_permissions.moc"
