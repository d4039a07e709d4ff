// The two header/detail screens (classification codes, programs) end to end: opened from the
// main window's menu, the business category reached by the navigation keys and the toolbar
// through the command dispatcher, detail rows typed into the grid, saved and deleted in a real
// SQLite database.
#include "ScreenFixture.h"
#include "support/TestSupport.h"

#include "components/controls/lTitle.h"
#include "components/controls/xPanel.h"
#include "screens/reference/HeaderDetailScreen.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

using screentest::ScreenFixture;

using testsupport::quoted;
using testsupport::sl;
using testsupport::u8;

namespace {

// What a test needs to know of a screen's detail table, spelled out here.
struct Detail
{
    QString table;
    QString category; // the column holding the category code
    QString key;      // the detail key (grid column 1)
    QString name;     // grid column 2
};

// The comparison is exact: "FCFI0102" gives the tcf01 table and any other text falls through to
// tcfprg, so a mistyped screen name is not reported here but seeds and reads the programs table.
Detail detailOf(const QString& screen)
{
    if (screen == QLatin1String("FCFI0102"))
        return {QStringLiteral("tcf01"), QStringLiteral("upmugu_code"), QStringLiteral("bulru_code"),
                QStringLiteral("bulru_name")};
    return {QStringLiteral("tcfprg"), QStringLiteral("prg_gubun"), QStringLiteral("prg_code"),
            QStringLiteral("Prg_name")};
}

// Each entry is (code, name). Both go through quoted() because the seeds hold codes such as 4',
// which would otherwise end the SQL literal early. The creator is fixed to SEED so that a test can
// later tell seeded rows from rows a screen wrote.
void seedCategories(testsupport::TestDatabase& db, const QList<QStringList>& categories)
{
    for (const QStringList& c : categories)
        db.exec(
            QStringLiteral("insert into tcfupmu (upmugu_code, upmu_name, ins_scode, ins_date) values (%1, "
                           "%2, 'SEED', '2020-01-01 00:00:00')")
                .arg(quoted(c.at(0)), quoted(c.at(1))));
}

// Detail rows as (category, key, name).
void seedDetail(testsupport::TestDatabase& db, const QString& screen, const QList<QStringList>& rows)
{
    const Detail d = detailOf(screen);
    // All seven values go into one arg() call, which replaces the place markers in a single pass.
    // Chained calls would search the values already put in, so a key or name holding a percent
    // sign and a digit could be rewritten.
    for (const QStringList& r : rows)
        db.exec(
            QStringLiteral("insert into %1 (%2, %3, %4, ins_scode, ins_date) values (%5, %6, %7, 'SEED', "
                           "'2020-01-01 00:00:00')")
                .arg(d.table, d.category, d.key, d.name, quoted(r.at(0)), quoted(r.at(1)), quoted(r.at(2))));
}

// The detail table as (category, key, name, ins_scode, up_scode), in key order.
QList<QStringList> stored(testsupport::TestDatabase& db, const QString& screen)
{
    const Detail d = detailOf(screen);
    // ifnull turns a null name, creator or updater into an empty string, so an expected row can
    // write "" for a row nobody has updated. Sorting by category and then key gives a fixed order,
    // which the tests that compare whole lists or take rows by position depend on.
    return db.rows(
        QStringLiteral("select %1, %2, ifnull(%3, ''), ifnull(ins_scode, ''), ifnull(up_scode, '') "
                       "from %4 order by %1, %2")
            .arg(d.category, d.key, d.name, d.table));
}

// Categories 10, 20, 30 and one whose code holds a quote; every one of them has detail rows.
void seedStandard(ScreenFixture& f, const QString& screen)
{
    // The codes compare as text, so 4' comes after 30 because '4' is greater than '3'. The
    // category with the quote is therefore the last one, and the tests for "next", "last" and
    // "previous" pass through it and exercise the quoting on the way.
    seedCategories(f.db, {sl({"10", "인사관리"}), sl({"20", "회계관리"}), sl({"30", "생산관리"}),
                          sl({"4'", "O'Brien"})});
    seedDetail(f.db, screen,
               {sl({"10", "01", "부서"}), sl({"10", "02", "직급"}), sl({"20", "05", "계정"}),
                sl({"30", "07", "주야"}), sl({"30", "08", "작업자"}), sl({"4'", "Q'", "quote's"})});
}

// These are button positions on the main toolbar, used for the lists of enabled buttons. The same
// numbers appear in the "btn:" commands, so btn:4 presses kNext and btn:7 presses kSave. Positions
// 1 and 9 have no constant because these screens leave them grey.
constexpr int kQuery = 0;
constexpr int kTop = 2;
constexpr int kPrevious = 3;
constexpr int kNext = 4;
constexpr int kBottom = 5;
constexpr int kInsert = 6;
constexpr int kSave = 7;
constexpr int kDelete = 8;
constexpr int kExit = 10;

// A user's command: a function key (with Shift) or a toolbar button.
struct Command
{
    // A command is either a key or a button. A button of zero or more selects the toolbar and key
    // is then ignored; the default of -1 means a key press. Zero has to count as a button, since
    // it is the position of the query button.
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int button = -1;
};

// "F2", "S+F11", "btn:4" ...
Command commandOf(const QString& text)
{
    // The number after the four characters of "btn:" is the button, so "btn:4" gives 4. The text
    // is not checked: toInt() returns 0 for a bad number, which would quietly become the query
    // button.
    if (text.startsWith(QLatin1String("btn:")))
        return {Qt::Key_unknown, Qt::NoModifier, text.mid(4).toInt()};
    Command c;
    QString k = text;
    // The Shift prefix is cut off first so that the rest has the plain form "F" and number.
    // "S+F12" becomes Shift with "F12".
    if (k.startsWith(QLatin1String("S+"))) {
        c.modifiers = Qt::ShiftModifier;
        k = k.mid(2);
    }
    // Qt numbers the function keys consecutively, so the key is found by offset from F1: "F12"
    // gives 12, and Key_F1 + 12 - 1 is Key_F12.
    c.key = Qt::Key(Qt::Key_F1 + k.mid(1).toInt() - 1);
    return c;
}

HeaderDetailScreen* openScreen(ScreenFixture& f, const QString& name)
{
    return f.open<HeaderDetailScreen>(name);
}

// Runs the command with the focus in the screen's grid, as the user would.
void run(ScreenFixture& f, HeaderDetailScreen* screen, const QString& text)
{
    // A button is pressed without touching the focus, while a key is sent only after cell column
    // 1, row 1 has been made active, so a test cannot count on an earlier active cell when it runs
    // a key command. The command may close the screen and destroy it, which is why nothing here
    // uses the screen after the key or button.
    const Command c = commandOf(text);
    if (c.button >= 0) {
        f.toolbar()->Press(c.button);
    } else {
        ScreenFixture::go(screen->SS(), 1, 1);
        ScreenFixture::key(c.key, c.modifiers);
    }
    ScreenFixture::settle();
}

// Chooses a category from the name combo's list, as a mouse choice does.
void choose(HeaderDetailScreen* screen, const QString& name)
{
    // The name must be in the list when this is called. QVERIFY2 returns only from this helper, so
    // on an unknown name the test is marked as failed but the caller still goes on. Setting the
    // index moves the code combo along, which is how the category's code gets chosen.
    QComboBox* combo = screen->CboUpmugu_Code1();
    const int index = combo->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    combo->setCurrentIndex(index);
}

// Shows a category: chosen by name, then F2.
void show(ScreenFixture& f, HeaderDetailScreen* screen, const QString& name)
{
    // The choice only sets the combos; rows are read by the F2 that follows. It needs the combos
    // open, so it suits a screen just opened or one cleared with F3, as a shown category closes
    // them to the user.
    choose(screen, name);
    run(f, screen, QStringLiteral("F2"));
}

// Column 1 holds the detail key on both screens, so one helper serves both. A blank row yields an
// empty string in the list rather than no entry, as the delete test expects.
QStringList gridKeys(HeaderDetailScreen* screen)
{
    return ScreenFixture::column(screen->SS(), 1);
}

} // namespace

class TestHeaderDetail : public QObject
{
    Q_OBJECT

private slots:
    void openWithoutQuery_data();
    void openWithoutQuery();
    void navigation_data();
    void navigation();
    void categoryAddedSinceOpening_data();
    void categoryAddedSinceOpening();
    void statements_data();
    void statements();
    void typedNameChoosesCategory();
    void leavingNameBoxShowsCategoryInUse_data();
    void leavingNameBoxShowsCategoryInUse();
    void saveShownRows_data();
    void saveShownRows();
    void insertOverStoredKeys_data();
    void insertOverStoredKeys();
    void saveRefusedOrCancelled_data();
    void saveRefusedOrCancelled();
    void deleteMovesOn_data();
    void deleteMovesOn();
    void deleteNeedsDeleteRight_data();
    void deleteNeedsDeleteRight();
    void emptyCategoryTakesNewKeys_data();
    void emptyCategoryTakesNewKeys();
    void queryOnlyUser_data();
    void queryOnlyUser();
    void failedQueryClosesScreen();
    void exitClosesScreen_data();
    void exitClosesScreen();
    void controlsNamed_data();
    void controlsNamed();
    void datesTypedAtTheirEdges_data();
    void datesTypedAtTheirEdges();
    void valuesAtColumnWidths_data();
    void valuesAtColumnWidths();

private:
    // This stands outside the slots section on purpose: as a private slot it would be run as a
    // test of its own. The _data slots that need nothing but the screen name call it.
    static void bothScreens();
};

void TestHeaderDetail::bothScreens()
{
    // The column title must stay "name", because the tests fetch it with QFETCH under exactly that
    // name and type.
    QTest::addColumn<QString>("name");
    QTest::newRow("FCFI0102") << QStringLiteral("FCFI0102");
    QTest::newRow("FCFI0103") << QStringLiteral("FCFI0103");
}

// ---- opening ---------------------------------------------------------------------------------

void TestHeaderDetail::openWithoutQuery_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("FCFI0102") << QStringLiteral("FCFI0102") << u8("분류코드정보")
                              << sl({"분류코드", "분 류 명"});
    QTest::newRow("FCFI0103") << QStringLiteral("FCFI0103") << u8("프로그램정보")
                              << sl({"프로그램ID", "프로그램명", "생성일자", "수정일자", "폐기일자",
                                     "비    고"});
}

void TestHeaderDetail::openWithoutQuery()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QStringList, headings);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedStandard(f, name);

    // The two screens sit next to each other in the menu, item 1 for the codes and item 2 for the
    // programs. The item is checked before opening so that a rights problem shows up here and not
    // as a screen that failed to open.
    const int item = name == QLatin1String("FCFI0102") ? 1 : 2;
    QVERIFY(f.menuItem(item)->isEnabled());
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);
    QCOMPARE(f.main->ActiveForm(), screen);
    QCOMPARE(screen->windowTitle(), caption);
    QCOMPARE(f.main->SpnTitle()->text(), caption);
    QCOMPARE(f.panel(4), name);
    // Find (1) and print (9) go grey.
    QCOMPARE(f.enabledButtons(),
             (QList<int>{kQuery, kTop, kPrevious, kNext, kBottom, kInsert, kSave, kDelete, kExit}));
    QVERIFY(f.responder.boxes().empty());

    // No query ran: an empty grid, the combos filled in code order with nothing chosen.
    sSpread* ss = screen->SS();
    // One row but no data rows: the grid always offers an empty line for typing, so MaxRows alone
    // cannot tell an empty grid from a grid with one record.
    QCOMPARE(ss->MaxRows(), 1L);
    QCOMPARE(ss->DataRowCnt(), 0L);
    QCOMPARE(screen->Mode(), u8("추가"));
    QCOMPARE(ss->MaxCols(), long(headings.size()));
    // Row 0 is the heading row and grid columns count from 1, so headings.at(0) belongs to column
    // 1.
    for (int c = 0; c < headings.size(); ++c)
        QCOMPARE(ss->GetText(c + 1, 0), headings.at(c));
    QCOMPARE(ss->ColsFrozen(), 0);
    QComboBox* code = screen->CboUpmugu_Code();
    QComboBox* names = screen->CboUpmugu_Code1();
    QCOMPARE(code->count(), 4);
    QCOMPARE(names->count(), 4);
    // The quoted code is last because the order is by text, not by number. The name at the same
    // index must belong to it, since the two combos are matched by position.
    QCOMPARE((QStringList{code->itemText(0), code->itemText(1), code->itemText(2), code->itemText(3)}),
             sl({"10", "20", "30", "4'"}));
    QCOMPARE(names->itemText(3), QStringLiteral("O'Brien"));
    QCOMPARE(code->currentIndex(), -1);
    QCOMPARE(names->currentIndex(), -1);
    QVERIFY(code->isEnabled() && names->isEnabled());

    // The pair moves together, whichever is set.
    code->setCurrentIndex(2);
    QCOMPARE(names->currentText(), u8("생산관리"));
    names->setCurrentIndex(1);
    QCOMPARE(code->currentText(), QStringLiteral("20"));
}

// ---- navigation ------------------------------------------------------------------------------

void TestHeaderDetail::navigation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");        // category name shown first ("" = none chosen)
    QTest::addColumn<QStringList>("commands"); // then these
    QTest::addColumn<QString>("code");         // the category shown at the end
    QTest::addColumn<QStringList>("keys");     // the grid's keys at the end
    QTest::addColumn<bool>("found");           // the last command found a category

    const QString kinds[] = {QStringLiteral("FCFI0102"), QStringLiteral("FCFI0103")};
    for (const QString& n : kinds) {
        const QByteArray p = n.toLatin1() + ' ';
        // No start name and one F2: with nothing chosen the query falls on the lowest code, 10,
        // and shows its two rows.
        QTest::newRow(p + "query without a category shows the first")
            << n << QString() << QStringList{QStringLiteral("F2")} << QStringLiteral("10") << sl({"01", "02"})
            << true;
        // Start and commands are both empty here, which navigation() takes as its sign to choose
        // category 10 by name and query it. A new row that leaves both empty would get the same
        // treatment.
        QTest::newRow(p + "query shows the chosen one")
            << n << QString() << QStringList{} << QStringLiteral("10") << sl({"01", "02"}) << true;
        QTest::newRow(p + "previous from 20 shows 10")
            << n << u8("회계관리") << QStringList{QStringLiteral("F11")} << QStringLiteral("10")
            << sl({"01", "02"}) << true;
        QTest::newRow(p + "next from 20 shows 30 (toolbar)")
            << n << u8("회계관리") << QStringList{QStringLiteral("btn:4")} << QStringLiteral("30")
            << sl({"07", "08"}) << true;
        // From 20, Shift+F12 goes to the last category and Shift+F11 then to the first, so the end
        // is 10. Starting in the middle makes sure both jumps really move.
        QTest::newRow(p + "first and last")
            << n << u8("회계관리") << QStringList{QStringLiteral("S+F12"), QStringLiteral("S+F11")}
            << QStringLiteral("10") << sl({"01", "02"}) << true;
        QTest::newRow(p + "last (toolbar)") << n << u8("인사관리") << QStringList{QStringLiteral("btn:5")}
                                            << QStringLiteral("4'") << sl({"Q'"}) << true;
        QTest::newRow(p + "next reaches the quoted code")
            << n << u8("생산관리") << QStringList{QStringLiteral("F12")} << QStringLiteral("4'") << sl({"Q'"})
            << true;
        QTest::newRow(p + "previous from the quoted code")
            << n << QStringLiteral("O'Brien") << QStringList{QStringLiteral("btn:3")} << QStringLiteral("30")
            << sl({"07", "08"}) << true;
        // No code is greater than 4', so the search finds nothing. The category and its rows must
        // stay on the screen, and found is false, which sends the test into its second half.
        QTest::newRow(p + "next on the last keeps what was shown")
            << n << QStringLiteral("O'Brien") << QStringList{QStringLiteral("F12")} << QStringLiteral("4'")
            << sl({"Q'"}) << false;
        QTest::newRow(p + "previous on the first keeps what was shown")
            << n << u8("인사관리") << QStringList{QStringLiteral("F11")} << QStringLiteral("10")
            << sl({"01", "02"}) << false;
    }
}

void TestHeaderDetail::navigation()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QStringList, commands);
    QFETCH(QString, code);
    QFETCH(QStringList, keys);
    QFETCH(bool, found);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedStandard(f, name);
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);

    // Three ways in: a start name is shown first; with no start name the commands run on an
    // untouched screen; with neither, category 10 is shown by name. The commands loop then does
    // nothing in the last case.
    if (!start.isEmpty())
        show(f, screen, start);
    else if (commands.isEmpty())
        show(f, screen, u8("인사관리"));
    for (const QString& c : commands)
        run(f, screen, c);

    QVERIFY(f.responder.boxes().empty());
    QCOMPARE(screen->CboUpmugu_Code()->currentText(), code);
    // The index is compared as well as the code, so a name combo left on the old category is
    // noticed even when the code combo has moved.
    QCOMPARE(screen->CboUpmugu_Code1()->currentIndex(), screen->CboUpmugu_Code()->currentIndex());
    QCOMPARE(gridKeys(screen), keys);
    // A category is shown: its combos are closed to a change.
    QVERIFY(!screen->CboUpmugu_Code()->isEnabled());
    QVERIFY(!screen->CboUpmugu_Code1()->isEnabled());
    // The read keys are locked, the names open.
    sSpread* ss = screen->SS();
    // setCol and setRow pick the cell that SSLock() then reports on; the second check changes only
    // the column and stays in row 1. A stored key must be locked because the key identifies the
    // record to update.
    ss->setCol(1);
    ss->setRow(1);
    QVERIFY(ss->SSLock());
    ss->setCol(2);
    QVERIFY(!ss->SSLock());
    // A successful search ends here, in query mode. What follows covers only the searches that
    // found nothing, where rows are still shown but the mode has gone back to adding.
    if (found) {
        QCOMPARE(f.panel(1), u8("조건에 맞는 자료가 조회되었습니다."));
        QCOMPARE(screen->Mode(), u8("조회"));
        return;
    }
    QCOMPARE(f.panel(1), u8("조건에 해당하는 자료가 없습니다."));
    QCOMPARE(screen->Mode(), u8("추가"));
    // Nothing is deleted outside "조회", although rows are on the screen.
    const QList<QStringList> before = stored(f.db, name);
    // With the mode on adding, F4 must stop at a message before it asks or deletes anything. Both
    // the table and the grid are compared, since the rows on the screen belong to a real category
    // that a wrong delete would empty.
    run(f, screen, QStringLiteral("F4"));
    QCOMPARE(f.responder.boxes().size(), std::size_t(1));
    QCOMPARE(f.responder.boxes().front().text, u8("삭제할 자료가 없습니다."));
    QCOMPARE(f.responder.boxes().front().style, 48);
    QCOMPARE(f.responder.boxes().front().title, u8("자료삭제"));
    QCOMPARE(stored(f.db, name), before);
    QCOMPARE(gridKeys(screen), keys);
}

void TestHeaderDetail::categoryAddedSinceOpening_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("command");
    QTest::newRow("FCFI0102 last") << QStringLiteral("FCFI0102") << QStringLiteral("S+F12");
    QTest::newRow("FCFI0103 next") << QStringLiteral("FCFI0103") << QStringLiteral("F12");
}

// A category added after the screen was opened (on the business-category screen) is reached by
// the navigation like any other, with its name and its rows.
void TestHeaderDetail::categoryAddedSinceOpening()
{
    QFETCH(QString, name);
    QFETCH(QString, command);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedStandard(f, name);
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);
    // The screen stands on 4' before category 50 is added. As text 50 is greater than 4', so it is
    // both the next and the last category, and either command in the table must reach it.
    show(f, screen, QStringLiteral("O'Brien"));
    seedCategories(f.db, {sl({"50", "신규업무"})});
    seedDetail(f.db, name, {sl({"50", "51", "new"})});

    run(f, screen, command);
    QCOMPARE(screen->CboUpmugu_Code()->currentText(), QStringLiteral("50"));
    QCOMPARE(screen->CboUpmugu_Code1()->currentText(), u8("신규업무"));
    // The list held four names at opening. Five shows that the navigation brought the new category
    // into the combos; without that there would be no entry for code 50 to select.
    QCOMPARE(screen->CboUpmugu_Code1()->count(), 5);
    QCOMPARE(gridKeys(screen), sl({"51"}));
    QCOMPARE(screen->Mode(), u8("조회"));
    QVERIFY(!screen->CboUpmugu_Code1()->isEnabled());
    QVERIFY(f.responder.boxes().empty());
}

void TestHeaderDetail::statements_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mode"); // a navigation letter, "SS" for the detail query
    QTest::addColumn<QString>("sql");

    const QString head = QStringLiteral("select   Tcfupmu.upmugu_code  from Tcfupmu\n");
    // The chosen code is 4'. Inside an SQL literal its quote is doubled, so the code is written
    // '4''' for the comparisons and '4''%' for the prefix search. The line breaks and double
    // spaces are part of the expected text, because the comparison is exact.
    QTest::newRow("V") << QStringLiteral("FCFI0102") << QStringLiteral("V")
                       << head + QStringLiteral(
                                     " where tcfupmu.upmugu_code like '4''%'\n order by tcfupmu.upmugu_code");
    QTest::newRow("N") << QStringLiteral("FCFI0103") << QStringLiteral("N")
                       << head + QStringLiteral(
                                     " where tcfupmu.upmugu_code > '4'''\n order by tcfupmu.upmugu_code");
    // "Previous" sorts downwards so that the nearest smaller code comes first: below 4' the first
    // row is 30. Sorted upwards, the first row would be 10.
    QTest::newRow("P") << QStringLiteral("FCFI0102") << QStringLiteral("P")
                       << head +
                              QStringLiteral(
                                  " where tcfupmu.upmugu_code < '4'''\n order by tcfupmu.upmugu_code desc");
    QTest::newRow("F") << QStringLiteral("FCFI0102") << QStringLiteral("F")
                       << head + QStringLiteral(" order by tcfupmu.upmugu_code");
    // The text for "last" is the same as for "first", with the same ascending order. The
    // difference between the two is therefore not in the statement, and a change to the order here
    // would not be neutral.
    QTest::newRow("L") << QStringLiteral("FCFI0103") << QStringLiteral("L")
                       << head + QStringLiteral(" order by tcfupmu.upmugu_code");
    QTest::newRow("FCFI0102 detail") << QStringLiteral("FCFI0102") << QStringLiteral("SS")
                                     << QStringLiteral(
                                            "select Tcf01.bulru_code, Tcf01.bulru_name  from Tcf01\n"
                                            " where tcf01.upmugu_code = '4'''\n"
                                            " order by tcf01.bulru_code");
    QTest::newRow("FCFI0103 detail")
        << QStringLiteral("FCFI0103") << QStringLiteral("SS")
        << QStringLiteral("select Tcfprg.prg_code, Tcfprg.Prg_name, Tcfprg.create_date, Tcfprg.edit_date, "
                          "Tcfprg.unload_date, Tcfprg.tlx  from Tcfprg\n"
                          " where tcfprg.prg_gubun = '4'''\n"
                          " order by tcfprg.prg_code");
}

void TestHeaderDetail::statements()
{
    QFETCH(QString, name);
    QFETCH(QString, mode);
    QFETCH(QString, sql);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedStandard(f, name);
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);
    QCOMPARE(HeaderDetailScreen::fnCombo_SQL(),
             QStringLiteral("select upmugu_code, upmu_name from tcfupmu\norder by upmugu_code"));
    // Both query builders take the code from the combos, so the quoted category has to be chosen
    // before they are called. No command is run; only the text is compared.
    choose(screen, QStringLiteral("O'Brien"));
    QCOMPARE(mode == QLatin1String("SS") ? screen->fnSSQuery_SQL() : screen->fnQuery_SQL(mode), sql);
}

// A name typed into the name combo: a name of the list chooses its category, any other text
// leaves the code as it was.
void TestHeaderDetail::typedNameChoosesCategory()
{
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedStandard(f, QStringLiteral("FCFI0102"));
    HeaderDetailScreen* screen = openScreen(f, QStringLiteral("FCFI0102"));
    QVERIFY(screen);
    QLineEdit* edit = screen->CboUpmugu_Code1()->lineEdit();
    edit->setFocus();
    // Typing the complete name of a list entry is enough to move the hidden code to 30; no Enter
    // and no choice from the list is needed.
    ScreenFixture::type(u8("생산관리"));
    QCOMPARE(screen->CboUpmugu_Code()->currentText(), QStringLiteral("30"));

    // Backspace takes off the last syllable and another is typed, giving a text that is not in the
    // list. The code must stay 30, and the count of 4 shows that the odd text was not added as a
    // new entry.
    ScreenFixture::key(Qt::Key_Backspace);
    ScreenFixture::type(u8("부"));
    QCOMPARE(edit->text(), u8("생산관부"));
    QCOMPARE(screen->CboUpmugu_Code()->currentText(), QStringLiteral("30"));
    QCOMPARE(screen->CboUpmugu_Code1()->count(), 4);

    // The key is sent directly and not through run(), which would first move the focus into the
    // grid. Here the query must work while the combo still has the focus, and it must use code 30
    // and put the proper name back in place of the typed text.
    ScreenFixture::key(Qt::Key_F2);
    ScreenFixture::settle();
    QCOMPARE(gridKeys(screen), sl({"07", "08"}));
    QCOMPARE(screen->CboUpmugu_Code1()->currentText(), u8("생산관리"));
}

void TestHeaderDetail::leavingNameBoxShowsCategoryInUse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start"); // the category chosen before; "" = none (after F3)
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leave"); // "Tab", "Enter" or "F5"
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("keys"); // the detail rows F2 then reads

    for (const QString& n : {QStringLiteral("FCFI0102"), QStringLiteral("FCFI0103")}) {
        const QByteArray p = n.toLatin1() + ' ';
        QTest::newRow(p + "part of another name")
            << n << u8("생산관리") << u8("인사") << QStringLiteral("Tab") << u8("생산관리")
            << QStringLiteral("30") << sl({"07", "08"});
        QTest::newRow(p + "part of the same name")
            << n << u8("생산관리") << u8("생산") << QStringLiteral("Tab") << u8("생산관리")
            << QStringLiteral("30") << sl({"07", "08"});
        QTest::newRow(p + "another name whole")
            << n << u8("생산관리") << u8("회계관리") << QStringLiteral("Tab") << u8("회계관리")
            << QStringLiteral("20") << sl({"05"});
        QTest::newRow(p + "a name two categories share")
            << n << u8("생산관리") << u8("인사관리") << QStringLiteral("Tab") << u8("생산관리")
            << QStringLiteral("30") << sl({"07", "08"});
        QTest::newRow(p + "name in other letter case")
            << n << u8("생산관리") << QStringLiteral("o'brien") << QStringLiteral("Tab") << u8("생산관리")
            << QStringLiteral("30") << sl({"07", "08"});
        QTest::newRow(p + "name with a quote")
            << n << u8("생산관리") << QStringLiteral("O'Brien") << QStringLiteral("Enter")
            << QStringLiteral("O'Brien") << QStringLiteral("4'") << sl({"Q'"});
        QTest::newRow(p + "Enter") << n << u8("생산관리") << u8("회계") << QStringLiteral("Enter")
                                   << u8("생산관리") << QStringLiteral("30") << sl({"07", "08"});
        QTest::newRow(p + "F5 in the box") << n << u8("생산관리") << u8("회계") << QStringLiteral("F5")
                                           << u8("생산관리") << QStringLiteral("30") << sl({"07", "08"});
        QTest::newRow(p + "none chosen, part of a name")
            << n << QString() << u8("생산") << QStringLiteral("Tab") << QString() << QString()
            << sl({"01", "02"});
        QTest::newRow(p + "none chosen, a whole name")
            << n << QString() << u8("회계관리") << QStringLiteral("Tab") << u8("회계관리")
            << QStringLiteral("20") << sl({"05"});
    }
}

// Leaving the name box never leaves it showing a name other than that of the category whose
// code the detail query and the save use.
void TestHeaderDetail::leavingNameBoxShowsCategoryInUse()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, leave);
    QFETCH(QString, shown);
    QFETCH(QString, code);
    QFETCH(QStringList, keys);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedStandard(f, name);
    // A second category of the name 인사관리, after 10 in code order.
    seedCategories(f.db, {sl({"50", "인사관리"})});
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);
    QComboBox* names = screen->CboUpmugu_Code1();
    if (start.isEmpty())
        run(f, screen, QStringLiteral("F3"));
    else
        choose(screen, start);

    names->lineEdit()->setFocus();
    ScreenFixture::key(Qt::Key_A, Qt::ControlModifier);
    ScreenFixture::type(typed);
    QCOMPARE(names->currentText(), typed);
    f.responder.queueAnswer(platform::vbCancel);
    if (leave == QLatin1String("Tab"))
        ScreenFixture::key(Qt::Key_Tab);
    else if (leave == QLatin1String("Enter"))
        ScreenFixture::key(Qt::Key_Return);
    else
        ScreenFixture::key(Qt::Key_F5);
    ScreenFixture::settle();
    QCOMPARE(names->currentText(), shown);
    QCOMPARE(screen->CboUpmugu_Code()->currentText(), code);

    // The detail rows read are the shown category's (with none chosen, the first category's).
    run(f, screen, QStringLiteral("F2"));
    QCOMPARE(gridKeys(screen), keys);
    QCOMPARE(names->currentText(), shown.isEmpty() ? u8("인사관리") : shown);
}

// ---- saving ----------------------------------------------------------------------------------

void TestHeaderDetail::saveShownRows_data()
{
    bothScreens();
}

// Category 10 shown; the user changes the first row's name, marks the second for deletion and
// adds a row (Enter in the last row) whose key and name carry quotes.
void TestHeaderDetail::saveShownRows()
{
    QFETCH(QString, name);
    // The user's name holds a quote too, so the creator and updater columns test the quoting along
    // with the key and the name.
    const QString user = QStringLiteral("O'NEIL");
    ScreenFixture f(false, user);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    f.grant(user, name, QStringLiteral("1111"));
    seedStandard(f, name);
    // A third row that the user never touches. It must come through the save with its updater
    // still empty, which proves that only marked rows are written.
    seedDetail(f.db, name, {sl({"10", "03", "그대로"})});
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);
    show(f, screen, u8("인사관리"));
    sSpread* ss = screen->SS();
    QCOMPARE(gridKeys(screen), sl({"01", "02", "03"}));

    ScreenFixture::typeCell(ss, 2, 1, u8("부서구분"));
    ScreenFixture::go(ss, 1, 2);
    ScreenFixture::key(Qt::Key_Delete, Qt::ControlModifier);
    ScreenFixture::go(ss, 2, 3);
    ScreenFixture::key(Qt::Key_Return);
    QCOMPARE(ss->MaxRows(), 4L);
    ScreenFixture::typeCell(ss, 1, 4, QStringLiteral("9'"));
    ScreenFixture::typeCell(ss, 2, 4, QStringLiteral("it's new"));
    QCOMPARE((QStringList{ScreenFixture::mark(ss, 1), ScreenFixture::mark(ss, 2), ScreenFixture::mark(ss, 3),
                          ScreenFixture::mark(ss, 4)}),
             sl({"U", "D", "", "I"}));

    // Boxes recorded so far are dropped, so the following checks see only the question asked by
    // this save.
    f.responder.clear();
    run(f, screen, QStringLiteral("F5"));
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 저장하시겠습니까?")});
    QCOMPARE(f.responder.boxes().front().style, 33);
    // Row 01 keeps its creator and gains an updater, 02 is gone, 03 is unchanged, and 9' has the
    // user as creator and no updater. Seven rows were stored, one was deleted and one added, so
    // seven remain; the other categories are listed to show they were not touched.
    QList<QStringList> expected = {
        sl({"10", "01", "부서구분", "SEED", "O'NEIL"}), sl({"10", "03", "그대로", "SEED", ""}),
        sl({"10", "9'", "it's new", "O'NEIL", ""}),     sl({"20", "05", "계정", "SEED", ""}),
        sl({"30", "07", "주야", "SEED", ""}),           sl({"30", "08", "작업자", "SEED", ""}),
        sl({"4'", "Q'", "quote's", "SEED", ""})};
    QCOMPARE(stored(f.db, name), expected);

    // Read again: the same category, no marks.
    QCOMPARE(screen->CboUpmugu_Code()->currentText(), QStringLiteral("10"));
    QCOMPARE(gridKeys(screen), sl({"01", "03", "9'"}));
    QCOMPARE(ScreenFixture::mark(ss, 1) + ScreenFixture::mark(ss, 2) + ScreenFixture::mark(ss, 3), QString());
    QCOMPARE(screen->Mode(), u8("조회"));

    // The toolbar's save does the same.
    ScreenFixture::typeCell(ss, 2, 2, QStringLiteral("via toolbar"));
    f.responder.clear();
    run(f, screen, QStringLiteral("btn:7"));
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 저장하시겠습니까?")});
    const Detail d = detailOf(name);
    QCOMPARE(f.db.scalar(QStringLiteral("select %1 from %2 where %3 = '10' and %4 = '03'")
                             .arg(d.name, d.table, d.category, d.key)),
             QStringLiteral("via toolbar"));
}

void TestHeaderDetail::insertOverStoredKeys_data()
{
    bothScreens();
}

// After insert the user chooses a category that has rows and types a key it already holds: the
// row is updated, not added twice; a new key is inserted.
void TestHeaderDetail::insertOverStoredKeys()
{
    QFETCH(QString, name);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedStandard(f, name);
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);
    show(f, screen, u8("인사관리"));

    // Insert clears both the grid and the choice and opens the combos again, which the choice of
    // another category below depends on.
    run(f, screen, QStringLiteral("F3"));
    QCOMPARE(screen->Mode(), u8("추가"));
    QCOMPARE(screen->CboUpmugu_Code()->currentIndex(), -1);
    QCOMPARE(screen->CboUpmugu_Code1()->currentText(), QString());
    QVERIFY(screen->CboUpmugu_Code()->isEnabled() && screen->CboUpmugu_Code1()->isEnabled());
    sSpread* ss = screen->SS();
    QCOMPARE(ss->MaxRows(), 1L);
    QCOMPARE(ss->DataRowCnt(), 0L);

    choose(screen, u8("회계관리"));
    // Key 05 is already stored under category 20 while 06 is new. The grid marks both as inserted,
    // as it has not read that category; the save has to tell them apart.
    ScreenFixture::typeCell(ss, 1, 1, QStringLiteral("05"));
    ScreenFixture::typeCell(ss, 2, 1, QStringLiteral("renamed"));
    ScreenFixture::go(ss, 2, 1);
    ScreenFixture::key(Qt::Key_Return);
    ScreenFixture::typeCell(ss, 1, 2, QStringLiteral("06"));
    ScreenFixture::typeCell(ss, 2, 2, QStringLiteral("added"));
    const bool programs = name == QLatin1String("FCFI0103");
    if (programs)
        ScreenFixture::typeCell(ss, 3, 2, QStringLiteral("20240131"));
    QCOMPARE(ScreenFixture::mark(ss, 1) + ScreenFixture::mark(ss, 2), QStringLiteral("II"));

    run(f, screen, QStringLiteral("F5"));
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 저장하시겠습니까?")});
    const QList<QStringList> rows = stored(f.db, name);
    // The first two rows belong to category 10, so mid(2, 2) takes the two of category 20. 05
    // keeps SEED as creator and gets ADMIN as updater; 06 has ADMIN as creator only. Six seeded
    // rows plus one make seven, so 05 was not stored twice.
    QCOMPARE(rows.mid(2, 2), (QList<QStringList>{sl({"20", "05", "renamed", "SEED", "ADMIN"}),
                                                 sl({"20", "06", "added", "ADMIN", ""})}));
    QCOMPARE(rows.size(), 7);
    // The creation date is a date cell, stored as the grid shows it.
    if (programs)
        QCOMPARE(f.db.scalar(QStringLiteral("select create_date from tcfprg where prg_code = '06'")),
                 QStringLiteral("2024/01/31"));
    QCOMPARE(gridKeys(screen), sl({"05", "06"}));
    QVERIFY(!screen->CboUpmugu_Code1()->isEnabled());
}

void TestHeaderDetail::saveRefusedOrCancelled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("category"); // a category is chosen
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("panel");
    // Without a category the save is refused with a message and never reaches the question, so
    // this is the only text expected. The cancelled rows do reach the question and end with a
    // different panel text.
    QTest::newRow("FCFI0102 no category")
        << QStringLiteral("FCFI0102") << false << sl({"기본 항목이 입력되지 않았습니다."})
        << u8("자료 입력이 취소되었습니다.");
    QTest::newRow("FCFI0103 no category")
        << QStringLiteral("FCFI0103") << false << sl({"기본 항목이 입력되지 않았습니다."})
        << u8("자료 입력이 취소되었습니다.");
    QTest::newRow("FCFI0102 cancelled")
        << QStringLiteral("FCFI0102") << true << sl({"자료를 저장하시겠습니까?"})
        << u8("자료 저장이 취소되었습니다.");
    QTest::newRow("FCFI0103 cancelled")
        << QStringLiteral("FCFI0103") << true << sl({"자료를 저장하시겠습니까?"})
        << u8("자료 저장이 취소되었습니다.");
}

void TestHeaderDetail::saveRefusedOrCancelled()
{
    QFETCH(QString, name);
    QFETCH(bool, category);
    QFETCH(QStringList, texts);
    QFETCH(QString, panel);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedStandard(f, name);
    const QList<QStringList> before = stored(f.db, name);
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);
    run(f, screen, QStringLiteral("F3"));
    if (category)
        choose(screen, u8("생산관리"));
    sSpread* ss = screen->SS();
    ScreenFixture::typeCell(ss, 1, 1, QStringLiteral("99"));
    ScreenFixture::typeCell(ss, 2, 1, QStringLiteral("kept"));

    // The answer is queued before the save because the box is answered while run() is still in
    // progress.
    f.responder.queueAnswer(platform::vbCancel);
    run(f, screen, QStringLiteral("F5"));
    QCOMPARE(f.responder.texts(), texts);
    QCOMPARE(stored(f.db, name), before);
    QCOMPARE(f.panel(1), panel);
    // The grid keeps the user's row for another try.
    QCOMPARE(ss->GetText(1, 1), QStringLiteral("99"));
    QCOMPARE(ScreenFixture::mark(ss, 1), QStringLiteral("I"));
    // Nothing is left open: a second try goes through once a category is there.
    if (!category)
        choose(screen, u8("생산관리"));
    // No answer is queued for the second try, and the save is expected to go through. Exactly one
    // more row than before shows that the first try wrote nothing, and the grid now shows 99
    // together with the stored rows of category 30.
    f.responder.clear();
    run(f, screen, QStringLiteral("F5"));
    QCOMPARE(stored(f.db, name).size(), before.size() + 1);
    QCOMPARE(gridKeys(screen), sl({"07", "08", "99"}));
}

// ---- deleting --------------------------------------------------------------------------------

void TestHeaderDetail::deleteMovesOn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("endCode");
    QTest::addColumn<QStringList>("endKeys");
    QTest::addColumn<QString>("endMode");
    QTest::addColumn<QStringList>("gone"); // categories whose rows are gone

    for (const QString& n : {QStringLiteral("FCFI0102"), QStringLiteral("FCFI0103")}) {
        const QByteArray p = n.toLatin1() + ' ';
        // After 10 is emptied the next category is 20, which has no rows. The display is then
        // expected on 4', the last category, and not on 20 or 30.
        QTest::newRow(p + "next without rows ends on the last")
            << n << u8("인사관리") << int(platform::vbOK) << QStringLiteral("4'") << sl({"Q'"}) << u8("조회")
            << sl({"10"});
        QTest::newRow(p + "next with rows") << n << u8("생산관리") << int(platform::vbOK)
                                            << QStringLiteral("4'") << sl({"Q'"}) << u8("조회") << sl({"30"});
        // There is no category after 4', so the screen stays on it with one blank row. That row
        // reads as one empty key, which is why the expected list holds an empty string and is not
        // itself empty; the mode changes to adding.
        QTest::newRow(p + "the last category")
            << n << QStringLiteral("O'Brien") << int(platform::vbOK) << QStringLiteral("4'")
            << QStringList{QString()} << u8("추가") << sl({"4'"});
        QTest::newRow(p + "cancelled")
            << n << u8("인사관리") << int(platform::vbCancel) << QStringLiteral("10") << sl({"01", "02"})
            << u8("조회") << QStringList{};
    }
}

void TestHeaderDetail::deleteMovesOn()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(int, answer);
    QFETCH(QString, endCode);
    QFETCH(QStringList, endKeys);
    QFETCH(QString, endMode);
    QFETCH(QStringList, gone);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // 20 holds no detail rows.
    seedCategories(f.db, {sl({"10", "인사관리"}), sl({"20", "회계관리"}), sl({"30", "생산관리"}),
                          sl({"4'", "O'Brien"})});
    seedDetail(f.db, name,
               {sl({"10", "01", "a"}), sl({"10", "02", "b"}), sl({"30", "07", "c"}), sl({"30", "08", "d"}),
                sl({"4'", "Q'", "e"})});
    // The expected table is worked out from what is stored before the delete, leaving out the rows
    // whose first column, the category, is in gone. For the cancelled case gone is empty, so the
    // whole table must survive.
    QList<QStringList> expected;
    for (const QStringList& row : stored(f.db, name)) {
        if (!gone.contains(row.first()))
            expected << row;
    }
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);
    show(f, screen, start);

    f.responder.queueAnswer(answer);
    run(f, screen, QStringLiteral("F4"));
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 삭제하시겠습니까?")});
    QCOMPARE(stored(f.db, name), expected);
    // The categories themselves stay.
    QCOMPARE(f.db.scalar(QStringLiteral("select count(*) from tcfupmu")), QStringLiteral("4"));
    QCOMPARE(screen->CboUpmugu_Code()->currentText(), endCode);
    QCOMPARE(gridKeys(screen), endKeys);
    QCOMPARE(screen->Mode(), endMode);
}

void TestHeaderDetail::deleteNeedsDeleteRight_data()
{
    screentest::rightsCases(sl({"FCFI0102", "FCFI0103"}));
}

// Both delete roads need the delete flag: a detail row marked with Ctrl+Delete and saved, and
// the delete command of the whole category, also when it is called by name past its grey button.
void TestHeaderDetail::deleteNeedsDeleteRight()
{
    QFETCH(QString, name);
    QFETCH(QString, flags);
    QFETCH(bool, mayDelete);
    ScreenFixture f(false, screentest::caseUser(flags, QStringLiteral("CLERK")));
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    f.grantCase(name, flags);
    seedStandard(f, name);
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);
    QCOMPARE(f.toolbar()->BtnEnabled(kDelete), mayDelete);
    show(f, screen, u8("인사관리"));
    sSpread* ss = screen->SS();
    QCOMPARE(gridKeys(screen), sl({"01", "02"}));

    ScreenFixture::go(ss, 1, 1);
    ScreenFixture::key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(ScreenFixture::mark(ss, 1), mayDelete ? QStringLiteral("D") : QString());
    f.responder.queueAnswer(platform::vbOK);
    run(f, screen, QStringLiteral("F5"));
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 저장하시겠습니까?")});
    QCOMPARE(gridKeys(screen), mayDelete ? sl({"02"}) : sl({"01", "02"}));

    if (!mayDelete) {
        // A mark left from before: refused before anything is written.
        ScreenFixture::typeCell(ss, 2, 2, QStringLiteral("kept"));
        ss->SetText(0, 1, QStringLiteral("D"));
        const QList<QStringList> before = stored(f.db, name);
        f.responder.clear();
        run(f, screen, QStringLiteral("F5"));
        QCOMPARE(f.responder.texts(),
                 QStringList{u8("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요.")});
        QCOMPARE(stored(f.db, name), before);
        QCOMPARE(ScreenFixture::mark(ss, 1) + ScreenFixture::mark(ss, 2), QStringLiteral("DU"));
    }

    // The whole category: F4 where the button is on, by name where it is grey.
    const int categoryRows = int(f.db.scalar(QStringLiteral("select count(*) from %1 where %2 = '10'")
                                                 .arg(detailOf(name).table, detailOf(name).category))
                                     .toInt());
    f.responder.clear();
    f.responder.queueAnswer(platform::vbOK);
    if (mayDelete)
        run(f, screen, QStringLiteral("F4"));
    else
        QVERIFY(QMetaObject::invokeMethod(screen, "Data_del"));
    ScreenFixture::settle();
    QCOMPARE(f.responder.texts(),
             QStringList{mayDelete ? u8("자료를 삭제하시겠습니까?")
                                   : u8("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요.")});
    QCOMPARE(f.db.scalar(QStringLiteral("select count(*) from %1 where %2 = '10'")
                             .arg(detailOf(name).table, detailOf(name).category))
                 .toInt(),
             mayDelete ? 0 : categoryRows);
}

// ---- the programs screen's own rules ---------------------------------------------------------

void TestHeaderDetail::emptyCategoryTakesNewKeys_data()
{
    bothScreens();
}

// A category without detail rows leaves one empty row whose key takes typing; on the programs
// screen a category with rows starts in the name column, and Enter in the name combo moves on.
void TestHeaderDetail::emptyCategoryTakesNewKeys()
{
    QFETCH(QString, name);
    const bool programs = name == QLatin1String("FCFI0103");
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedCategories(f.db, {sl({"10", "인사관리"}), sl({"20", "회계관리"})});
    seedDetail(f.db, name, {sl({"10", "FHRI0101", "인사기본정보"})});
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);
    sSpread* ss = screen->SS();

    show(f, screen, u8("인사관리"));
    // The active cell is checked before the next command, because run() moves it to column 1 for a
    // key. Only the programs screen is expected to start in the name column.
    if (programs) {
        QCOMPARE(ss->ActiveCol(), 2L);
        QCOMPARE(ss->ActiveRow(), 1L);
    }
    run(f, screen, QStringLiteral("F12"));
    QCOMPARE(screen->CboUpmugu_Code()->currentText(), QStringLiteral("20"));
    QCOMPARE(screen->Mode(), u8("추가"));
    QCOMPARE(ss->MaxRows(), 1L);
    QCOMPARE(ss->DataRowCnt(), 0L);
    // This is the opposite of the lock seen on stored rows: the blank row has no record behind it,
    // so its key must be open or nothing could be added to the category.
    ss->setCol(1);
    ss->setRow(1);
    QVERIFY(!ss->SSLock());
    const QString key = programs ? QStringLiteral("FNEW0001") : QStringLiteral("55");
    ScreenFixture::typeCell(ss, 1, 1, key);
    QCOMPARE(ss->GetText(1, 1), key);
    QCOMPARE(ScreenFixture::mark(ss, 1), QStringLiteral("I"));

    // Enter in the name combo: the next field on the programs screen, the combo's own elsewhere.
    run(f, screen, QStringLiteral("F3"));
    screen->CboUpmugu_Code1()->setFocus();
    // An editable combo may hand the focus to its inner line edit, so either widget counts. The
    // same goes for the grid below, where the focus may sit on a child such as a cell editor.
    QVERIFY(ScreenFixture::focus() == screen->CboUpmugu_Code1() ||
            ScreenFixture::focus() == screen->CboUpmugu_Code1()->lineEdit());
    ScreenFixture::key(Qt::Key_Return);
    ScreenFixture::settle();
    QWidget* now = ScreenFixture::focus();
    const bool inGrid = now == ss || ss->isAncestorOf(now);
    QCOMPARE(inGrid, programs);
    QVERIFY(f.responder.boxes().empty());
}

// ---- rights ----------------------------------------------------------------------------------

void TestHeaderDetail::queryOnlyUser_data()
{
    bothScreens();
}

void TestHeaderDetail::queryOnlyUser()
{
    QFETCH(QString, name);
    const QString user = QStringLiteral("VIEWER");
    ScreenFixture f(false, user);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    f.grant(user, name, QStringLiteral("0010"));
    seedStandard(f, name);
    const QList<QStringList> before = stored(f.db, name);
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);
    QCOMPARE(f.enabledButtons(), (QList<int>{kQuery, kTop, kPrevious, kNext, kBottom, kExit}));

    // Navigation is the user's.
    run(f, screen, QStringLiteral("F2"));
    run(f, screen, QStringLiteral("F12"));
    run(f, screen, QStringLiteral("btn:4"));
    QCOMPARE(screen->CboUpmugu_Code()->currentText(), QStringLiteral("30"));
    sSpread* ss = screen->SS();
    // The user may still type into the grid and the row gets its U mark; it is writing to the
    // database that must be stopped. The edit also serves as a witness for the commands below.
    ScreenFixture::typeCell(ss, 2, 1, QStringLiteral("changed"));
    QCOMPARE(ScreenFixture::mark(ss, 1), QStringLiteral("U"));

    // Insert, save and delete are not: neither key nor button runs them.
    for (const char* c : {"F3", "F5", "F4", "btn:6", "btn:7", "btn:8"})
        run(f, screen, QString::fromLatin1(c));
    QVERIFY(f.responder.boxes().empty());
    QCOMPARE(stored(f.db, name), before);
    QCOMPARE(screen->Mode(), u8("조회"));
    QVERIFY(!screen->CboUpmugu_Code1()->isEnabled());
    QCOMPARE(ss->GetText(2, 1), QStringLiteral("changed"));
    QCOMPARE(ScreenFixture::mark(ss, 1), QStringLiteral("U"));
}

void TestHeaderDetail::failedQueryClosesScreen()
{
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedStandard(f, QStringLiteral("FCFI0102"));
    HeaderDetailScreen* screen = openScreen(f, QStringLiteral("FCFI0102"));
    QVERIFY(screen);
    // The guarded pointer becomes null when the screen is destroyed, while the plain pointer would
    // be left dangling. After the command only watch may be looked at.
    QPointer<HeaderDetailScreen> watch(screen);
    // The table is dropped after the screen has opened, and the category table stays. F2 can
    // therefore still find the first category, and it is the reading of its detail rows that
    // fails.
    f.db.exec(QStringLiteral("drop table tcf01"));
    run(f, screen, QStringLiteral("F2"));
    QVERIFY(!watch);
    QCOMPARE(f.responder.boxes().size(), std::size_t(1));
    QCOMPARE(f.responder.boxes().front().style, 48);
    QCOMPARE(f.responder.boxes().front().title, gsMsgTitle);
    QVERIFY(!f.responder.boxes().front().text.isEmpty());
    // With the screen gone this panel shows the main window's own name again, the same sign the
    // exit test uses.
    QCOMPARE(f.panel(4), QStringLiteral("FYFMAIN"));
}

void TestHeaderDetail::exitClosesScreen_data()
{
    bothScreens();
}

void TestHeaderDetail::exitClosesScreen()
{
    QFETCH(QString, name);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedStandard(f, name);
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);
    show(f, screen, u8("인사관리"));
    QPointer<HeaderDetailScreen> watch(screen);
    // The focus is put in the grid first, so Alt+X has to work from there and not be swallowed by
    // the cell.
    ScreenFixture::go(screen->SS(), 1, 1);
    ScreenFixture::key(Qt::Key_X, Qt::AltModifier);
    ScreenFixture::settle();
    QVERIFY(!watch);
    QVERIFY(f.main->MdiArea()->subWindowList().isEmpty());
    QCOMPARE(f.panel(4), QStringLiteral("FYFMAIN"));
    QVERIFY(f.responder.boxes().empty());
    // Opened again, it starts afresh.
    screen = openScreen(f, name);
    QVERIFY(screen);
    QCOMPARE(screen->Mode(), u8("추가"));
    QCOMPARE(screen->SS()->DataRowCnt(), 0L);
}

void TestHeaderDetail::controlsNamed_data()
{
    bothScreens();
}

void TestHeaderDetail::controlsNamed()
{
    QFETCH(QString, name);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // No categories are seeded, so the names and the tab order must hold with empty combos as
    // well.
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);
    QCOMPARE(screen->SSPanel6()->text(), u8("업  무  명"));
    // The buddy ties the label to the name combo. The combo's own accessible name is set with
    // single spaces, unlike the wide spacing drawn in the label, so the two texts are compared
    // separately.
    QCOMPARE(screen->SSPanel6()->buddy(), screen->CboUpmugu_Code1());
    QCOMPARE(screen->CboUpmugu_Code1()->accessibleName(), u8("업 무 명"));
    QCOMPARE(screen->CboUpmugu_Code()->accessibleName(), QStringLiteral("CboUpmugu_Code"));
    QVERIFY(screen->CboUpmugu_Code1()->isEditable());
    // The code combo is never seen by the user but still carries the selected code, which is why
    // the other tests read it.
    QVERIFY(!screen->CboUpmugu_Code()->isVisible());
    const QList<QWidget*> controls = screen->findChildren<QWidget*>();
    for (QWidget* w : controls) {
        // Only these kinds of control are examined; other children, such as the inner parts of a
        // combo, are passed over. A control without an accessible name is reported by its object
        // name.
        if (!qobject_cast<xPanel*>(w) && !qobject_cast<sSpread*>(w) && !qobject_cast<QComboBox*>(w) &&
            !qobject_cast<lTitle*>(w))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
    }
    // The name combo first, then the grid.
    screen->CboUpmugu_Code1()->setFocus();
    // One Tab must lead from the name combo into the grid, so the hidden code combo and the labels
    // must not take the focus in between.
    ScreenFixture::key(Qt::Key_Tab);
    QVERIFY(ScreenFixture::focus() == screen->SS() || screen->SS()->isAncestorOf(ScreenFixture::focus()));
}

// ---- input at the edges -------------------------------------------------------------------------

// A date typed into a date cell of the program register is stored only when that day exists; an
// impossible one is refused where it is typed: the cell keeps the date it had, the row is not
// marked, and a box in the program's language says what was refused.
void TestHeaderDetail::datesTypedAtTheirEdges_data()
{
    QTest::addColumn<QString>("workGubn");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // "" = refused: the date read stays
    QTest::addColumn<QString>("shown");  // the refused text as the box quotes it
    QTest::newRow("29 February of a leap year") << "0"
                                                << "20240229"
                                                << "2024/02/29" << QString();
    QTest::newRow("29 February 2000") << "0"
                                      << "20000229"
                                      << "2000/02/29" << QString();
    QTest::newRow("29 February of a common year") << "0"
                                                  << "20250229" << QString() << "2025/02/29";
    QTest::newRow("29 February 2100") << "0"
                                      << "21000229" << QString() << "2100/02/29";
    QTest::newRow("31 April") << "0"
                              << "20260431" << QString() << "2026/04/31";
    QTest::newRow("month 13") << "0"
                              << "20261301" << QString() << "2026/13/01";
    QTest::newRow("month 0") << "0"
                             << "20260001" << QString() << "2026/00/01";
    QTest::newRow("day 0") << "0"
                           << "20260100" << QString() << "2026/01/00";
    QTest::newRow("day 32") << "0"
                            << "20260132" << QString() << "2026/01/32";
    QTest::newRow("partly typed") << "0"
                                  << "202601" << QString() << "2026/01/__";
    QTest::newRow("before 1900") << "0"
                                 << "18991231" << QString() << "1899/12/31";
    QTest::newRow("last day of 2100") << "0"
                                      << "21001231"
                                      << "2100/12/31" << QString();
    QTest::newRow("Vietnamese, month 13") << "1"
                                          << "20261301" << QString() << "2026/13/01";
}

void TestHeaderDetail::datesTypedAtTheirEdges()
{
    QFETCH(QString, workGubn);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    sbMsg_Load(workGubn);
    gsWorkGubn = workGubn;
    seedStandard(f, QStringLiteral("FCFI0103"));
    f.db.exec(QStringLiteral("update tcfprg set create_date = '2023/05/06' where prg_code = '01'"));
    HeaderDetailScreen* screen = openScreen(f, QStringLiteral("FCFI0103"));
    QVERIFY(screen);
    show(f, screen, u8("인사관리"));
    sSpread* ss = screen->SS();
    QCOMPARE(ss->GetText(3, 1), QStringLiteral("2023/05/06"));

    ScreenFixture::typeCell(ss, 3, 1, typed);
    const bool refused = stored.isEmpty();
    if (refused) {
        const QString text = workGubn == QLatin1String("1") ? QStringLiteral("Ngay khong hop le.")
                                                            : u8("올바른 날짜가 아닙니다.");
        QCOMPARE(f.responder.texts(), QStringList{text + QLatin1Char('\n') + shown});
        QCOMPARE(f.responder.boxes().front().style, int(platform::vbExclamation));
        QCOMPARE(f.responder.boxes().front().title,
                 workGubn == QLatin1String("1") ? QStringLiteral("Quan ly du lieu") : u8("자료 관리"));
        QCOMPARE(ss->GetText(3, 1), QStringLiteral("2023/05/06"));
        QCOMPARE(ScreenFixture::mark(ss, 1), QString());
    } else {
        QVERIFY(f.responder.boxes().empty());
        QCOMPARE(ss->GetText(3, 1), stored);
        QCOMPARE(ScreenFixture::mark(ss, 1), QStringLiteral("U"));
    }
    f.responder.clear();
    run(f, screen, QStringLiteral("F5"));
    QCOMPARE(f.responder.texts(), QStringList{gsMsgSaveAsk});
    QCOMPARE(f.db.scalar(QStringLiteral("select create_date from tcfprg where prg_code = '01'")),
             refused ? QStringLiteral("2023/05/06") : stored);
}

// The detail grids' text cells take at most what their columns hold, and never half a character.
void TestHeaderDetail::valuesAtColumnWidths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("col");
    testsupport::addEdgeColumns();
    struct Column
    {
        const char* screen;
        int col;
        int width; // of the column in the table
    };
    for (const Column& c :
         {Column{"FCFI0102", 2, 30}, Column{"FCFI0103", 2, 50}, Column{"FCFI0103", 6, 40}}) {
        testsupport::addEdgeRows(QStringLiteral("%1 col %2").arg(QLatin1String(c.screen)).arg(c.col), c.width,
                                 QLatin1Char('n'), [&](QTestData& row) { row << c.screen << c.col; });
    }
}

void TestHeaderDetail::valuesAtColumnWidths()
{
    QFETCH(QString, name);
    QFETCH(int, col);
    QFETCH(int, entry);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seedStandard(f, name);
    HeaderDetailScreen* screen = openScreen(f, name);
    QVERIFY(screen);
    show(f, screen, u8("인사관리"));
    sSpread* ss = screen->SS();
    ScreenFixture::enterCell(ss, col, 1, testsupport::Entry(entry), input);
    QCOMPARE(ss->GetText(col, 1), kept);
    run(f, screen, QStringLiteral("F5"));
    const Detail d = detailOf(name);
    const QString column = col == 2 ? d.name : QStringLiteral("tlx");
    QCOMPARE(f.db.scalar(QStringLiteral("select %1 from %2 where %3 = '01'").arg(column, d.table, d.key)),
             kept);
}

// The macro supplies main() with a QApplication, which the widgets need. The moc output is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestHeaderDetail)
#include "tst_headerdetail.moc"
