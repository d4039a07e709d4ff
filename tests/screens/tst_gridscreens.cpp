// The three one-grid screens (business categories, postal codes, tax offices) end to end: opened
// from the main window's menu, driven by the toolbar and the function keys through the command
// dispatcher, edited by typing into the grid, saved into a real SQLite database.
#include "ScreenFixture.h"
#include "support/InputEntry.h"
#include "support/TestSupport.h"

#include "components/controls/cText.h"
#include "components/controls/lTitle.h"
#include "components/controls/xPanel.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>

using screentest::ScreenFixture;

using testsupport::quoted;
using testsupport::sl;
using testsupport::u8;

namespace {

// What a test needs to know of a screen's table, spelled out here rather than read from the
// screen.
struct Table
{
    // Lower case here while the screens' own statements write Tcfupmu, Tcfzip and Tcf02; SQLite
    // matches table names without regard to case.
    QString name;
    QStringList columns; // in grid order; the first is the key
};

// Two names are compared and everything else falls through to tcf02, so a misspelt screen name
// silently gets the tax office table instead of an error. Check this function first when adding a
// screen.
Table tableOf(const QString& screen)
{
    if (screen == QLatin1String("FCFI0101"))
        return {QStringLiteral("tcfupmu"), {QStringLiteral("upmugu_code"), QStringLiteral("upmu_name")}};
    if (screen == QLatin1String("FCFI0104"))
        return {QStringLiteral("tcfzip"),
                {QStringLiteral("postcode"), QStringLiteral("juso1"), QStringLiteral("juso2")}};
    return {QStringLiteral("tcf02"), {QStringLiteral("semu_code"), QStringLiteral("semu_name")}};
}

// Inserts rows behind the screen's back, each with as many values as the table has columns. The
// fixed SEED stamp and the unset up_scode and up_date let stored() tell an untouched row from one
// the screen has written.
void seed(testsupport::TestDatabase& db, const QString& screen, const QList<QStringList>& rows)
{
    const Table t = tableOf(screen);
    for (const QStringList& row : rows) {
        QStringList values;
        for (const QString& v : row)
            values << quoted(v);
        // The three texts are passed to one arg() call, which replaces the markers in a single
        // pass. Chained calls would look for markers again inside values already inserted, and a
        // value may hold a percent sign.
        db.exec(QStringLiteral(
                    "insert into %1 (%2, ins_scode, ins_date) values (%3, 'SEED', '2020-01-01 00:00:00')")
                    .arg(t.name, t.columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
    }
}

// The table's rows in key order: the columns, then ins_scode, whether ins_date is set, up_scode,
// whether up_date is set.
QList<QStringList> stored(testsupport::TestDatabase& db, const QString& screen)
{
    // Empty text and null both come back as an empty string, and the dates only as 0 or 1 because
    // the time of a save cannot be predicted. A seeded tax office reads as 101, 종로세무서, SEED, 1,
    // empty, 0.
    const Table t = tableOf(screen);
    QStringList items;
    for (const QString& c : t.columns)
        items << QStringLiteral("ifnull(%1, '')").arg(c);
    return db.rows(
        QStringLiteral("select %1, ifnull(ins_scode, ''), ins_date is not null, ifnull(up_scode, ''), "
                       "up_date is not null from %2 order by %3")
            .arg(items.join(QStringLiteral(", ")), t.name, t.columns.first()));
}

// Builds the rows stored() should return by adding the four audit values to plain column values.
// With ins O'NEIL and an empty up, the row 30, 생산관리 gains O'NEIL, 1, empty, 0; with up given, the
// last value becomes 1.
QList<QStringList> withAudit(const QList<QStringList>& rows, const QString& ins, const QString& up)
{
    QList<QStringList> out;
    // Taken by value because the audit values are appended to the copy; the caller's rows stay as
    // they were and can be used again.
    for (QStringList row : rows) {
        row << ins << QStringLiteral("1") << up << (up.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        out << row;
    }
    return out;
}

QString foundText(long rows)
{
    return QString::number(rows) + u8(" 건의 자료가 조회되었습니다.");
}
QString titleText(const QString& caption)
{
    return caption + u8(" 화면 입니다.");
}
QString refusalText()
{
    return u8("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요.");
}

// Button positions on the toolbar, used both for Press() and for comparison with enabledButtons().
// Expected lists name them in ascending order, since the lists are compared element by element.
constexpr int kQuery = 0;
constexpr int kInsert = 6;
constexpr int kSave = 7;
constexpr int kExit = 10;

} // namespace

class TestGridScreens : public QObject
{
    Q_OBJECT

private slots:
    void activationQuery_data();
    void activationQuery();
    void emptyTable_data();
    void emptyTable();
    void statements_data();
    void statements();
    void editAndSave_data();
    void editAndSave();
    void openCellEditIsSaved();
    void cancelledSaveKeepsMarks_data();
    void cancelledSaveKeepsMarks();
    void emptyKeyRollsBackWholeSave_data();
    void emptyKeyRollsBackWholeSave();
    void refusedCommitSaysWhy();
    void refusedUserNeverSeesScreen_data();
    void refusedUserNeverSeesScreen();
    void insertRechecksRights();
    void queryOnlyUserCannotInsertOrSave_data();
    void queryOnlyUserCannotInsertOrSave();
    void deleteNeedsDeleteRight_data();
    void deleteNeedsDeleteRight();
    void postalSearch_data();
    void postalSearch();
    void switchingBackRechecksAndQueries();
    void failedQueryClosesScreenWithError();
    void exitClosesScreen_data();
    void exitClosesScreen();
    void controlsNamed_data();
    void controlsNamed();
    void valuesAtColumnWidths_data();
    void valuesAtColumnWidths();

private:
    // Reads the screen's table as the user does: on activation, or with F2 on the postal codes.
    static void query(GridScreen* screen)
    {
        // The other two screens have read their table by the time they are open, so nothing is
        // pressed for them. On the postal codes the grid is entered first, so that F2 is pressed
        // from within the screen.
        if (screen->Name() == QLatin1String("FCFI0104")) {
            ScreenFixture::go(screen->SS(), 1, 1);
            ScreenFixture::key(Qt::Key_F2);
        }
    }
    // Shared body of three _data slots. It is declared outside the slots section, otherwise QtTest
    // would run it as a test of its own.
    void screenRows();
};

// ---- opening and reading ---------------------------------------------------------------------

void TestGridScreens::activationQuery_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("queriesOnActivation");
    QTest::addColumn<QList<int>>("enabled");
    // State of the menu item before the screen is opened. The postal codes item is expected to be
    // disabled, and yet f.open() must still return that screen.
    QTest::addColumn<bool>("menuItemOn");

    // Delete (8) goes grey on the postal codes too: none of the three offers it.
    const QList<int> offered = {kQuery, kInsert, kSave, kExit};
    QTest::newRow("FCFI0101") << QStringLiteral("FCFI0101") << u8("업무분류정보") << true << offered << true;
    QTest::newRow("FCFI0104") << QStringLiteral("FCFI0104") << u8("우편번호관리") << false << offered
                              << false;
    QTest::newRow("FCFI0105") << QStringLiteral("FCFI0105") << u8("세무서정보") << true << offered << true;
}

void TestGridScreens::activationQuery()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, queriesOnActivation);
    QFETCH(QList<int>, enabled);
    QFETCH(bool, menuItemOn);

    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    const Table t = tableOf(name);
    // Read straight from the database and not written out here, so the test follows whatever rows
    // the fixture supplies.
    const QList<QStringList> expected =
        f.db.rows(QStringLiteral("select %1 from %2 order by %3")
                      .arg(t.columns.join(QStringLiteral(", ")), t.name, t.columns.first()));
    // A single row would prove little: an empty table is also shown as one grid row, so MaxRows()
    // would be 1 in both cases.
    QVERIFY(expected.size() > 1);

    // The position in this list is the menu index, so FCFI0104 gives 3 and FCFI0105 gives 4.
    // FCFI0102 and FCFI0103 are listed only to keep the later positions right.
    const int item = int(sl({"FCFI0101", "FCFI0102", "FCFI0103", "FCFI0104", "FCFI0105"}).indexOf(name));
    QCOMPARE(f.menuItem(item)->isEnabled(), menuItemOn);

    GridScreen* screen = f.open(name);
    QVERIFY(screen);
    QCOMPARE(f.main->ActiveForm(), screen);
    QCOMPARE(screen->windowTitle(), caption);
    // Panel 4 shows the active form's name, panel 3 the user and panel 1 the latest message. The
    // other tests read the same panels to see which form is in charge and what it reported.
    QCOMPARE(f.panel(4), name);
    QCOMPARE(f.panel(3), gsUserName);
    QCOMPARE(f.main->SpnTitle()->text(), caption);
    QCOMPARE(f.enabledButtons(), enabled);
    QVERIFY(f.responder.boxes().empty());

    sSpread* ss = screen->SS();
    // Before its first query the postal grid holds one blank row, and panel 1 shows the screen's
    // title text in place of a row count.
    if (!queriesOnActivation) {
        QCOMPARE(ss->MaxRows(), 1L);
        QCOMPARE(ss->DataRowCnt(), 0L);
        QCOMPARE(f.panel(1), titleText(caption));
        query(screen);
    }
    QCOMPARE(f.panel(1), foundText(expected.size()));
    // Compared before the cells: a failed QCOMPARE leaves the function, so the loop below never
    // looks at rows the grid does not have.
    QCOMPARE(ss->MaxRows(), long(expected.size()));
    for (int r = 0; r < expected.size(); ++r) {
        // Grid rows and columns count from 1 and the lists from 0, hence the added 1 on the grid
        // side only.
        for (int c = 0; c < t.columns.size(); ++c)
            QCOMPARE(ss->GetText(c + 1, r + 1), expected.at(r).at(c));
        QCOMPARE(ScreenFixture::mark(ss, r + 1), QString());
    }
    // Read keys are not typed over; the other columns are open.
    ss->setCol(1);
    // SSLock() answers for the cell picked by setCol() and setRow(), so both must be set before
    // asking. Row 1 stays picked when only the column changes to 2 below.
    ss->setRow(1);
    QVERIFY(ss->SSLock());
    ss->setCol(2);
    QVERIFY(!ss->SSLock());
    QVERIFY(f.responder.boxes().empty());
}

void TestGridScreens::emptyTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("FCFI0101") << QStringLiteral("FCFI0101");
    QTest::newRow("FCFI0104") << QStringLiteral("FCFI0104");
    QTest::newRow("FCFI0105") << QStringLiteral("FCFI0105");
}

void TestGridScreens::emptyTable()
{
    QFETCH(QString, name);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));

    GridScreen* screen = f.open(name);
    QVERIFY(screen);
    // A grid filled before shows the empty table as one empty row, too.
    screen->SS()->setMaxRows(5);
    // Leftover text in row 3 lies outside the one row that should remain. If the query failed to
    // shrink and clear the grid, MaxRows() or DataRowCnt() would show it.
    screen->SS()->SetText(1, 3, QStringLiteral("old"));
    ScreenFixture::go(screen->SS(), 1, 1);
    ScreenFixture::key(Qt::Key_F2);

    QCOMPARE(screen->SS()->MaxRows(), 1L);
    QCOMPARE(screen->SS()->DataRowCnt(), 0L);
    QCOMPARE(ScreenFixture::mark(screen->SS(), 1), QString());
    QCOMPARE(f.panel(1), u8("조건에 해당하는 자료가 없습니다."));
    QVERIFY(f.responder.boxes().empty());
    // The empty row takes input at once.
    ScreenFixture::typeCell(screen->SS(), 2, 1, QStringLiteral("x"));
    QCOMPARE(ScreenFixture::mark(screen->SS(), 1), QStringLiteral("I"));
}

// The statements are compared character for character, including the two spaces before from and
// the space that opens each line after a break. Any reformatting in the screen has to be repeated
// here.
void TestGridScreens::statements_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("sql");

    QTest::newRow("FCFI0101") << QStringLiteral("FCFI0101") << QString()
                              << QStringLiteral(
                                     "select Tcfupmu.upmugu_code, Tcfupmu.upmu_name  from Tcfupmu\n"
                                     " order by upmugu_code");
    QTest::newRow("FCFI0105") << QStringLiteral("FCFI0105") << QString()
                              << QStringLiteral("select Tcf02.semu_code, Tcf02.semu_name  from Tcf02\n"
                                                " order by semu_code");
    // An empty box still produces the where clause. The pattern %% matches every juso1 that is not
    // null, so the search lists the rows instead of being left out.
    QTest::newRow("FCFI0104 empty box")
        << QStringLiteral("FCFI0104") << QString()
        << QStringLiteral("select Tcfzip.postcode, Tcfzip.juso1, Tcfzip.juso2  from Tcfzip\n"
                          " where juso1 like '%%'\n order by postcode");
    // Not trimmed; quotes doubled; % and _ stay wildcards.
    QTest::newRow("FCFI0104 quotes") << QStringLiteral("FCFI0104") << u8(" O'Hare's %_ ")
                                     << u8("select Tcfzip.postcode, Tcfzip.juso1, Tcfzip.juso2  from Tcfzip\n"
                                           " where juso1 like '% O''Hare''s %_ %'\n order by postcode");
}

void TestGridScreens::statements()
{
    QFETCH(QString, name);
    QFETCH(QString, search);
    QFETCH(QString, sql);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    GridScreen* screen = f.open(name);
    QVERIFY(screen);
    // TxtJuso1() is null on the screens without a search box, and there the search column of the
    // test data is ignored. The text is set after opening, so the statement must be built from
    // what the box holds at the moment of the call.
    if (screen->TxtJuso1())
        screen->TxtJuso1()->setText(search);
    QCOMPARE(screen->fnQuery_SQL(), sql);
}

// ---- editing and saving ----------------------------------------------------------------------

// Each screen with two stored rows; the user changes the last column of the first, marks the
// second for deletion and types two new rows (keys as typed, and as stored).
void TestGridScreens::screenRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QStringList>>("seedRows");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QList<QStringList>>("typed");
    // Differs from the typed rows only for the postal codes, where 200100 is typed but 200.100 is
    // shown and stored. Keys must rise from the seed rows through the new ones, because the tests
    // append the new rows to the expected list while stored() sorts by key.
    QTest::addColumn<QList<QStringList>>("newRows");

    // The apostrophes in Sales 'A', and in O'Dong below, make the save fail or store the wrong
    // text if a value reaches the SQL without its quotes doubled.
    QTest::newRow("FCFI0101") << QStringLiteral("FCFI0101")
                              << QList<QStringList>{sl({"10", "인사"}), sl({"20", "회계"})} << u8("인사관리")
                              << QList<QStringList>{sl({"30", "생산관리"}), sl({"40", "Sales 'A'"})}
                              << QList<QStringList>{sl({"30", "생산관리"}), sl({"40", "Sales 'A'"})};
    QTest::newRow("FCFI0104") << QStringLiteral("FCFI0104")
                              << QList<QStringList>{sl({"100.011", "서울특별시 중구", "충무로"}),
                                                    sl({"135.080", "서울특별시 강남구", "역삼동"})}
                              << u8("충무로1가")
                              << QList<QStringList>{sl({"200100", "강원도 춘천시", "효자동"}),
                                                    sl({"300200", "대전광역시 O'Dong", "둔산동"})}
                              << QList<QStringList>{sl({"200.100", "강원도 춘천시", "효자동"}),
                                                    sl({"300.200", "대전광역시 O'Dong", "둔산동"})};
    QTest::newRow("FCFI0105") << QStringLiteral("FCFI0105")
                              << QList<QStringList>{sl({"101", "종로세무서"}), sl({"104", "남대문세무서"})}
                              << u8("종로 세무서")
                              << QList<QStringList>{sl({"107", "영등포세무서"}), sl({"120", "강남세무서"})}
                              << QList<QStringList>{sl({"107", "영등포세무서"}), sl({"120", "강남세무서"})};
}

namespace {

// The user's edits: the first row's last column changed, the second row marked for deletion
// (Ctrl+Delete), two new rows added with Enter in the last row and typed in.
void edit(GridScreen* screen, const QString& changed, const QList<QStringList>& typed)
{
    sSpread* ss = screen->SS();
    // The last column is 3 on the postal codes and 2 on the other screens, so the change never
    // touches the key in column 1.
    const auto cols = long(ss->MaxCols());
    ScreenFixture::typeCell(ss, cols, 1, changed);
    ScreenFixture::go(ss, 1, 2);
    // The row is only marked D and stays in the grid until the save. That is why the grid has four
    // rows after the edits and the new ones are rows 3 and 4.
    ScreenFixture::key(Qt::Key_Delete, Qt::ControlModifier);
    for (const QStringList& row : typed) {
        // Enter adds a row only from the last one, so the cursor is moved there before each new
        // row.
        ScreenFixture::go(ss, 1, ss->MaxRows());
        ScreenFixture::key(Qt::Key_Return);
        // Read again after Enter, so it names the row just added: 3 for the first typed row and 4
        // for the second.
        const long r = ss->MaxRows();
        for (int c = 0; c < row.size(); ++c)
            ScreenFixture::typeCell(ss, c + 1, r, row.at(c));
    }
}

} // namespace

void TestGridScreens::editAndSave_data()
{
    screenRows();
}

void TestGridScreens::editAndSave()
{
    QFETCH(QString, name);
    QFETCH(QList<QStringList>, seedRows);
    QFETCH(QString, changed);
    QFETCH(QList<QStringList>, typed);
    QFETCH(QList<QStringList>, newRows);

    // The apostrophe in the user id tests quoting in the rights lookup as well as in both audit
    // columns.
    const QString user = QStringLiteral("O'NEIL");
    ScreenFixture f(false, user);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // Rights and rows must both be in place before open(): the rights decide whether the screen
    // appears, and two of the screens read their table while opening.
    f.grant(user, name, QStringLiteral("1111"));
    seed(f.db, name, seedRows);

    GridScreen* screen = f.open(name);
    QVERIFY(screen);
    query(screen);
    QCOMPARE(screen->SS()->MaxRows(), 2L);
    edit(screen, changed, typed);
    sSpread* ss = screen->SS();
    QCOMPARE(ss->MaxRows(), 4L);
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separators between macro arguments.
    QCOMPARE((QStringList{ScreenFixture::mark(ss, 1), ScreenFixture::mark(ss, 2), ScreenFixture::mark(ss, 3),
                          ScreenFixture::mark(ss, 4)}),
             sl({"U", "D", "I", "I"}));

    f.responder.clear();
    // Queued before the key press, because the question is asked and answered while F5 is still
    // being handled.
    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);

    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 저장하시겠습니까?")});
    QCOMPARE(f.responder.boxes().front().style, 33);
    // The changed row keeps SEED as its inserter and gains the user as its updater; the new rows
    // have the user as inserter and no updater. For FCFI0101 that gives keys 10, 30 and 40, with
    // the deleted 20 absent.
    QList<QStringList> expected = withAudit({seedRows.first()}, QStringLiteral("SEED"), user);
    // The last data column is found by the table's column count, since the four audit values
    // follow it in the expected row.
    expected.first()[tableOf(name).columns.size() - 1] = changed;
    expected += withAudit(newRows, user, QString());
    QCOMPARE(stored(f.db, name), expected);

    // Re-read from the table: the deleted row gone, no marks left.
    QCOMPARE(ss->MaxRows(), 3L);
    QStringList keys;
    for (const QStringList& row : expected)
        keys << row.first();
    QCOMPARE(ScreenFixture::column(ss, 1), keys);
    // The joined text is empty only if all three marks are empty.
    QCOMPARE(ScreenFixture::mark(ss, 1) + ScreenFixture::mark(ss, 2) + ScreenFixture::mark(ss, 3), QString());
    // The driver reports the save; the re-read that follows reports what it read.
    QCOMPARE(f.panel(1), foundText(3));

    // The toolbar's save does the same: one more change, saved without a key.
    ScreenFixture::typeCell(ss, ss->MaxCols(), 2, QStringLiteral("via toolbar"));
    // No answer is queued this time, so the test counts on the responder's own reply to the
    // question letting the save go ahead.
    f.responder.clear();
    f.toolbar()->Press(kSave);
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 저장하시겠습니까?")});
    // Row 2 is now the first of the rows added by the previous save, so this also shows that a
    // freshly inserted row can be updated. The user id is written with its apostrophe doubled, as
    // SQL text needs it.
    QCOMPARE(f.db.scalar(
                 QStringLiteral("select count(*) from %1 where %2 = 'via toolbar' and up_scode = 'O''NEIL'")
                     .arg(tableOf(name).name, tableOf(name).columns.last())),
             QStringLiteral("1"));
    QCOMPARE(ScreenFixture::mark(ss, 2), QString());
}

// F5 pressed while the cell editor is still open (no Tab, no Enter): the typed text is part of
// the save and its row is marked, also when no box takes the focus from the editor.
void TestGridScreens::openCellEditIsSaved()
{
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seed(f.db, QStringLiteral("FCFI0105"), {sl({"101", "종로"})});
    GridScreen* screen = f.open(QStringLiteral("FCFI0105"));
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    ScreenFixture::go(ss, 2, 1);
    ScreenFixture::type(QStringLiteral("강남"));
    QVERIFY(QApplication::focusWidget() != ss); // still typing in the editor

    f.responder.clear();
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 저장하시겠습니까?")});
    // The result is 강남 alone: typing on a cell replaces the old 종로 instead of adding to it.
    QCOMPARE(f.db.scalar(QStringLiteral("select semu_name from tcf02 where semu_code = '101'")),
             QStringLiteral("강남"));
}

void TestGridScreens::cancelledSaveKeepsMarks_data()
{
    screenRows();
}

void TestGridScreens::cancelledSaveKeepsMarks()
{
    QFETCH(QString, name);
    QFETCH(QList<QStringList>, seedRows);
    QFETCH(QString, changed);
    QFETCH(QList<QStringList>, typed);
    QFETCH(QList<QStringList>, newRows);

    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seed(f.db, name, seedRows);
    // Audit values are included, so a save that rewrote a row with the same text would still be
    // noticed through up_scode.
    const QList<QStringList> before = stored(f.db, name);
    GridScreen* screen = f.open(name);
    QVERIFY(screen);
    query(screen);
    edit(screen, changed, typed);
    sSpread* ss = screen->SS();

    f.responder.queueAnswer(platform::vbCancel);
    ScreenFixture::key(Qt::Key_F5);

    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 저장하시겠습니까?")});
    QCOMPARE(stored(f.db, name), before);
    QCOMPARE(f.panel(1), u8("자료 저장이 취소되었습니다."));
    QCOMPARE(ss->MaxRows(), 4L);
    QCOMPARE((QStringList{ScreenFixture::mark(ss, 1), ScreenFixture::mark(ss, 2), ScreenFixture::mark(ss, 3),
                          ScreenFixture::mark(ss, 4)}),
             sl({"U", "D", "I", "I"}));
    QCOMPARE(ss->GetText(ss->MaxCols(), 1), changed);
    // Compared with the stored form of the key, as the grid already shows 200.100 after 200100 has
    // been typed.
    QCOMPARE(ss->GetText(1, 3), newRows.at(0).at(0));
    QCOMPARE(ss->GetText(1, 4), newRows.at(1).at(0));
    // Nothing is left open: a second save goes through.
    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);
    // Two seeded rows, less the deleted one, plus two new ones make three. Reaching that count
    // shows that the delete and insert marks still worked after the cancelled save.
    QCOMPARE(stored(f.db, name).size(), 3);
}

void TestGridScreens::emptyKeyRollsBackWholeSave_data()
{
    screenRows();
}

void TestGridScreens::emptyKeyRollsBackWholeSave()
{
    QFETCH(QString, name);
    QFETCH(QList<QStringList>, seedRows);
    QFETCH(QString, changed);
    QFETCH(QList<QStringList>, typed);
    QFETCH(QList<QStringList>, newRows);

    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seed(f.db, name, seedRows);
    const QList<QStringList> before = stored(f.db, name);
    GridScreen* screen = f.open(name);
    QVERIFY(screen);
    query(screen);
    // The changes of rows 1 to 3 would be written before row 4 is found without its key.
    QList<QStringList> rows = typed;
    // Only the key of the last typed row is emptied, and only in this copy. The original list
    // keeps it for mending row 4 further down.
    rows.last()[0].clear();
    edit(screen, changed, rows);
    sSpread* ss = screen->SS();
    // Blanks and dots are dropped first, so a postal key field that shows nothing but its
    // separator counts as empty too.
    QCOMPARE(ss->GetText(1, 4).trimmed().remove(QLatin1Char('.')), QString());
    // The other columns were typed, so the row is marked for insert in spite of its missing key.
    // Without the mark the save would have no reason to stop at it.
    QCOMPARE(ScreenFixture::mark(ss, 4), QStringLiteral("I"));

    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);

    QCOMPARE(f.panel(1), u8("자료가 저장되지 않았습니다.(4라인)"));
    // The update of row 1, the delete of row 2 and the insert of row 3 must all have been undone.
    // The 4 in the message above is the grid row, counted from 1.
    QCOMPARE(stored(f.db, name), before);
    // The grid stays as the user left it, to mend the row.
    QCOMPARE(ss->MaxRows(), 4L);
    QCOMPARE(ScreenFixture::mark(ss, 2), QStringLiteral("D"));
    QCOMPARE(ss->GetText(1, 3), newRows.at(0).at(0));
    ScreenFixture::typeCell(ss, 1, 4, typed.last().at(0));
    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(stored(f.db, name).size(), 3);
}

// Every row is written, then the database refuses the commit (a deferred foreign key that a
// trigger of the table breaks): nothing stays, the box gives the database's reason and panel 1
// keeps it after the save-failure text; the grid keeps the user's rows for another try.
void TestGridScreens::refusedCommitSaysWhy()
{
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    f.db.exec(QStringLiteral("create table tparent (id text primary key)"));
    f.db.exec(QStringLiteral("create table tchild (id text primary key, pid text references tparent (id) "
                             "deferrable initially deferred)"));
    f.db.exec(QStringLiteral("create trigger refuse after insert on tcf02 begin insert into tchild values "
                             "(new.semu_code, 'none'); end"));
    clsRecord session(gclsSession->GetConnection());
    QVERIFY(session.MExecute(QStringLiteral("PRAGMA foreign_keys = ON")));
    GridScreen* screen = f.open(QStringLiteral("FCFI0105"));
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    ScreenFixture::typeCell(ss, 1, 1, QStringLiteral("999"));
    ScreenFixture::typeCell(ss, 2, 1, QStringLiteral("new office"));

    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(f.responder.boxes().size(), std::size_t(2));
    const platform::ShownBox box = f.responder.boxes().back();
    QVERIFY2(box.text.contains(QLatin1String("FOREIGN KEY constraint failed")), qPrintable(box.text));
    QCOMPARE(box.style, 48);
    QCOMPARE(f.panel(1), u8("자료가 저장되지 않았습니다.(") + box.text + QLatin1Char(')'));
    QCOMPARE(stored(f.db, QStringLiteral("FCFI0105")), QList<QStringList>{});
    QCOMPARE(ScreenFixture::mark(ss, 1), QStringLiteral("I"));

    // Once the database takes it, the same rows go through.
    f.db.exec(QStringLiteral("drop trigger refuse"));
    f.responder.clear();
    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 저장하시겠습니까?")});
    QCOMPARE(f.db.scalar(QStringLiteral("select semu_name from tcf02 where semu_code = '999'")),
             QStringLiteral("new office"));
}

// ---- rights ----------------------------------------------------------------------------------

void TestGridScreens::refusedUserNeverSeesScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("flags"); // "" = no permission row
    QTest::newRow("FCFI0105 no row") << QStringLiteral("FCFI0105") << QString();
    // A permission row that grants nothing has to be treated exactly like no row at all.
    QTest::newRow("FCFI0105 all flags 0") << QStringLiteral("FCFI0105") << QStringLiteral("0000");
    QTest::newRow("FCFI0101 no row") << QStringLiteral("FCFI0101") << QString();
    QTest::newRow("FCFI0104 no row") << QStringLiteral("FCFI0104") << QString();
}

void TestGridScreens::refusedUserNeverSeesScreen()
{
    QFETCH(QString, name);
    QFETCH(QString, flags);
    ScreenFixture f(true, QStringLiteral("NOBODY"));
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    if (!flags.isEmpty())
        f.grant(QStringLiteral("NOBODY"), name, flags);

    QVERIFY(!f.open(name));
    QVERIFY(f.main->MdiArea()->subWindowList().isEmpty());
    // Checked before front() is used: on a failure QCOMPARE leaves the function, so an empty list
    // is never read.
    QCOMPARE(f.responder.boxes().size(), std::size_t(1));
    QCOMPARE(f.responder.boxes().front().text, refusalText());
    QCOMPARE(f.responder.boxes().front().style, 0);
    QCOMPARE(f.responder.boxes().front().title, u8("사용권한"));
    // The main window's display is back; no query ran.
    QCOMPARE(f.panel(4), QStringLiteral("FYFMAIN"));
    // Only the count message is ruled out, whatever number it carries; the test does not fix what
    // panel 1 says instead.
    QVERIFY(!f.panel(1).contains(u8("건의 자료가 조회되었습니다.")));
    QCOMPARE(f.enabledButtons(), QList<int>{kExit});

    // Asking again refuses again.
    QVERIFY(!f.open(name));
    // The responder is not cleared between the two attempts, so the second refusal brings the
    // total to two.
    QCOMPARE(f.responder.boxes().size(), std::size_t(2));
}

void TestGridScreens::insertRechecksRights()
{
    const QString user = QStringLiteral("CLERK");
    ScreenFixture f(true, user);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    f.grant(user, QStringLiteral("FCFI0105"), QStringLiteral("1111"));
    GridScreen* screen = f.open(QStringLiteral("FCFI0105"));
    QVERIFY(screen);
    const QList<QStringList> before = stored(f.db, QStringLiteral("FCFI0105"));

    // The right is withdrawn while the screen is open; insert asks again.
    f.db.exec(QStringLiteral("delete from tcfpms where emp_code = 'CLERK'"));
    ScreenFixture::go(screen->SS(), 2, 1);
    ScreenFixture::key(Qt::Key_F3);
    QCOMPARE(f.responder.texts(), QStringList{refusalText()});
    QCOMPARE(f.screen(QStringLiteral("FCFI0105")), screen);
    // The rows read on opening are gone and one blank row is left, although the insert was
    // refused. The table itself is untouched, as the last check of this test shows.
    QCOMPARE(screen->SS()->MaxRows(), 1L);
    QCOMPARE(screen->SS()->DataRowCnt(), 0L);

    // The refused user keeps the screen but none of its commands.
    QCOMPARE(f.enabledButtons(), QList<int>{kExit});
    // A complete row is typed so that a save would have something to write. The list of texts
    // still holds just the refusal afterwards, so neither F5 nor the button got as far as the save
    // question.
    ScreenFixture::typeCell(screen->SS(), 1, 1, QStringLiteral("999"));
    ScreenFixture::typeCell(screen->SS(), 2, 1, QStringLiteral("refused"));
    ScreenFixture::key(Qt::Key_F5);
    f.toolbar()->Press(kSave);
    QCOMPARE(f.responder.texts(), QStringList{refusalText()});
    QCOMPARE(stored(f.db, QStringLiteral("FCFI0105")), before);
}

void TestGridScreens::queryOnlyUserCannotInsertOrSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("FCFI0101") << QStringLiteral("FCFI0101");
    QTest::newRow("FCFI0104") << QStringLiteral("FCFI0104");
    QTest::newRow("FCFI0105") << QStringLiteral("FCFI0105");
}

void TestGridScreens::queryOnlyUserCannotInsertOrSave()
{
    QFETCH(QString, name);
    const QString user = QStringLiteral("VIEWER");
    ScreenFixture f(true, user);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // These flags leave the query as the only command besides exit, as the enabled buttons below
    // confirm.
    f.grant(user, name, QStringLiteral("0010"));
    const QList<QStringList> before = stored(f.db, name);

    GridScreen* screen = f.open(name);
    QVERIFY(screen);
    query(screen);
    QCOMPARE(f.enabledButtons(), (QList<int>{kQuery, kExit}));
    sSpread* ss = screen->SS();
    const long rows = ss->MaxRows();
    QCOMPARE(rows, long(before.size()));

    // An edit in the grid stays an edit: neither key nor button writes it or clears the grid.
    ScreenFixture::typeCell(ss, 2, 1, QStringLiteral("changed"));
    // Marks follow the editing and not the rights: the row is marked U although this user cannot
    // save it.
    QCOMPARE(ScreenFixture::mark(ss, 1), QStringLiteral("U"));
    ScreenFixture::go(ss, 1, 1);
    ScreenFixture::key(Qt::Key_F5);
    ScreenFixture::key(Qt::Key_F3);
    f.toolbar()->Press(kSave);
    f.toolbar()->Press(kInsert);
    // The key handler is also called directly, so that it has to respect the missing rights by
    // itself, without a disabled button or the grid in between.
    sbForm_KeyDown(116, 0);
    sbForm_KeyDown(114, 0);

    // Neither a save question nor a refusal appears. This differs from a right withdrawn while the
    // screen is open, where the insert key brings up the refusal box.
    QVERIFY(f.responder.boxes().empty());
    QCOMPARE(stored(f.db, name), before);
    QCOMPARE(ss->MaxRows(), rows);
    QCOMPARE(ss->GetText(2, 1), QStringLiteral("changed"));
    QCOMPARE(ScreenFixture::mark(ss, 1), QStringLiteral("U"));

    // The query stays the user's: F2 reads the table again.
    ScreenFixture::key(Qt::Key_F2);
    // F2 drops the unsaved edit without asking and shows the stored value. Row 1 holds the lowest
    // key, so it matches the first row of the snapshot.
    QCOMPARE(ss->GetText(2, 1), before.first().at(1));
    QCOMPARE(f.panel(1), foundText(rows));
}

void TestGridScreens::deleteNeedsDeleteRight_data()
{
    screentest::rightsCases(sl({"FCFI0101", "FCFI0104", "FCFI0105"}));
}

// Button 8 is grey on these screens for every user, so only the delete flag itself can say who
// deletes rows: Ctrl+Delete marks nothing without it, and a save that would still delete a row
// (its mark set before the right was taken away) is refused before anything is written.
void TestGridScreens::deleteNeedsDeleteRight()
{
    QFETCH(QString, name);
    QFETCH(QString, flags);
    QFETCH(bool, mayDelete);
    ScreenFixture f(false, screentest::caseUser(flags, QStringLiteral("CLERK")));
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    f.grantCase(name, flags);
    const Table t = tableOf(name);
    const QString key1 = name == QLatin1String("FCFI0104") ? QStringLiteral("100.011") : QStringLiteral("10");
    const QString key2 = name == QLatin1String("FCFI0104") ? QStringLiteral("135.080") : QStringLiteral("20");
    QStringList row1{key1}, row2{key2};
    for (int c = 1; c < t.columns.size(); ++c) {
        row1 << QStringLiteral("one");
        row2 << QStringLiteral("two");
    }
    seed(f.db, name, {row1, row2});

    GridScreen* screen = f.open(name);
    QVERIFY(screen);
    query(screen);
    QVERIFY(!f.toolbar()->BtnEnabled(8));
    QCOMPARE(screen->MayDelete(), mayDelete);
    sSpread* ss = screen->SS();
    QCOMPARE(ss->MaxRows(), 2L);
    ScreenFixture::go(ss, 1, 1);
    ScreenFixture::key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(ScreenFixture::mark(ss, 1), mayDelete ? QStringLiteral("D") : QString());
    ScreenFixture::typeCell(ss, ss->MaxCols(), 2, QStringLiteral("changed"));

    f.responder.clear();
    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 저장하시겠습니까?")});
    auto keysAndLast = [&] {
        QStringList out;
        for (const QStringList& row : stored(f.db, name))
            out << row.first() + QLatin1Char('=') + row.at(t.columns.size() - 1);
        return out;
    };
    const QString changed2 = key2 + QStringLiteral("=changed");
    const QStringList kept =
        mayDelete ? QStringList{changed2} : QStringList{key1 + QStringLiteral("=one"), changed2};
    QCOMPARE(keysAndLast(), kept);
    if (mayDelete)
        return;

    // A "D" mark left from before: the whole save is refused with the rights check's box.
    ScreenFixture::typeCell(ss, ss->MaxCols(), 2, QStringLiteral("again"));
    ss->SetText(0, 1, QStringLiteral("D"));
    f.responder.clear();
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(f.responder.texts(), QStringList{refusalText()});
    QCOMPARE(f.responder.boxes().front().title, u8("사용권한"));
    QCOMPARE(f.panel(1), u8("자료 저장이 취소되었습니다."));
    QCOMPARE(keysAndLast(), (QStringList{key1 + QStringLiteral("=one"), changed2}));
    QCOMPARE(ScreenFixture::mark(ss, 1) + ScreenFixture::mark(ss, 2), QStringLiteral("DU"));
    // Ctrl+Delete still takes the mark back, and the rest of the save then goes through.
    ScreenFixture::go(ss, 1, 1);
    ScreenFixture::key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(ScreenFixture::mark(ss, 1), QString());
    f.responder.clear();
    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(keysAndLast(), (QStringList{key1 + QStringLiteral("=one"), key2 + QStringLiteral("=again")}));
}

void TestGridScreens::postalSearch_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("quote inside") << u8("O'H") << sl({"100.002"});
    QTest::newRow("quote alone") << QStringLiteral("'") << sl({"100.002", "100.003"});
    // Each apostrophe has to be doubled in the SQL. Sent as they are, the two would be read as a
    // single one and 100.002 would be found as well.
    QTest::newRow("two quotes") << QStringLiteral("''") << sl({"100.003"});
    QTest::newRow("Hangul") << u8("강남") << sl({"135.080", "135.081"});
    QTest::newRow("empty lists all") << QString()
                                     << sl({"100.001", "100.002", "100.003", "135.080", "135.081"});
    // A grid without results still has one blank row, so its key column is a list with one empty
    // text and not an empty list.
    QTest::newRow("no match") << u8("부산") << QStringList{QString()};
    // The underscore stands for any one character before the apostrophe: the O in O'Hare and the
    // space in Rock ''n''. Taken literally it would match neither.
    QTest::newRow("wildcard kept") << QStringLiteral("_'") << sl({"100.002", "100.003"});
}

void TestGridScreens::postalSearch()
{
    QFETCH(QString, search);
    QFETCH(QStringList, keys);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seed(f.db, QStringLiteral("FCFI0104"),
         {sl({"100.001", "서울특별시 중구", "a"}), sl({"100.002", "O'Hare Airport", "b"}),
          sl({"100.003", "Rock ''n'' Roll", "c"}), sl({"135.080", "서울특별시 강남구 역삼1동", "d"}),
          sl({"135.081", "서울특별시 강남구 역삼2동", "e"})});

    GridScreen* screen = f.open(QStringLiteral("FCFI0104"));
    QVERIFY(screen);
    cText* box = screen->TxtJuso1();
    box->SetFocus();
    // The focus lands on the line edit inside the cText, not on the cText itself.
    QCOMPARE(ScreenFixture::focus(), box->lineEdit());
    ScreenFixture::type(search);
    QCOMPARE(box->Text(), search);
    // Enter in the box does not query.
    ScreenFixture::key(Qt::Key_Return);
    QCOMPARE(screen->SS()->DataRowCnt(), 0L);

    ScreenFixture::key(Qt::Key_F2);
    QVERIFY(f.responder.boxes().empty());
    QCOMPARE(ScreenFixture::column(screen->SS(), 1), keys);
    // The key lists always hold at least one entry, so first() can be called; an empty first key
    // means that nothing was found.
    QCOMPARE(f.panel(1),
             keys.first().isEmpty() ? u8("조건에 해당하는 자료가 없습니다.") : foundText(keys.size()));
}

void TestGridScreens::switchingBackRechecksAndQueries()
{
    const QString user = QStringLiteral("CLERK");
    ScreenFixture f(true, user);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    f.grant(user, QStringLiteral("FCFI0101"), QStringLiteral("1111"));
    f.grant(user, QStringLiteral("FCFI0105"), QStringLiteral("1111"));

    GridScreen* upmu = f.open(QStringLiteral("FCFI0101"));
    QVERIFY(upmu);
    const long rows = upmu->SS()->MaxRows();
    ScreenFixture::typeCell(upmu->SS(), 2, 1, QStringLiteral("unsaved"));
    QCOMPARE(ScreenFixture::mark(upmu->SS(), 1), QStringLiteral("U"));

    GridScreen* semu = f.open(QStringLiteral("FCFI0105"));
    QVERIFY(semu);
    QCOMPARE(f.panel(4), QStringLiteral("FCFI0105"));
    QCOMPARE(f.main->ActiveForm(), semu);

    // Meanwhile another workstation adds a category and the user loses the right to save.
    f.db.exec(QStringLiteral("insert into tcfupmu (upmugu_code, upmu_name) values ('99', 'new')"));
    f.db.exec(QStringLiteral(
        "update tcfpms set pms_save = '0' where emp_code = 'CLERK' and prg_code = 'FCFI0101'"));

    // The same pointer comes back: choosing an open screen again activates it instead of building
    // a second one, so the window count below stays at two.
    QCOMPARE(f.open(QStringLiteral("FCFI0101")), upmu);
    QCOMPARE(f.main->ActiveForm(), upmu);
    QCOMPARE(f.main->MdiArea()->subWindowList().size(), 2);
    QCOMPARE(f.panel(4), QStringLiteral("FCFI0101"));
    // Only pms_save was withdrawn, but the insert button goes grey together with save.
    QCOMPARE(f.enabledButtons(), (QList<int>{kQuery, kExit}));
    QCOMPARE(upmu->SS()->MaxRows(), rows + 1);
    // The new row is last because the grid is ordered by key, which relies on 99 sorting after all
    // the categories already in the table.
    QCOMPARE(upmu->SS()->GetText(1, rows + 1), QStringLiteral("99"));
    // The unsaved edit is lost on the way back, since activation reads the table again. No
    // question is asked about it, as the empty box list at the end confirms.
    QCOMPARE(ScreenFixture::mark(upmu->SS(), 1), QString());
    QVERIFY(upmu->SS()->GetText(2, 1) != QLatin1String("unsaved"));
    QCOMPARE(f.panel(1), foundText(rows + 1));

    // And back to the tax offices: its rights again.
    QCOMPARE(f.open(QStringLiteral("FCFI0105")), semu);
    QCOMPARE(f.enabledButtons(), (QList<int>{kQuery, kInsert, kSave, kExit}));
    QVERIFY(f.responder.boxes().empty());
}

void TestGridScreens::failedQueryClosesScreenWithError()
{
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // Dropped only after the fixture is ready, so the setup and the rights check succeed and the
    // screen's own query on activation is what fails.
    f.db.exec(QStringLiteral("drop table tcf02"));

    QVERIFY(!f.open(QStringLiteral("FCFI0105")));
    QVERIFY(f.main->MdiArea()->subWindowList().isEmpty());
    QCOMPARE(f.responder.boxes().size(), std::size_t(1));
    QCOMPARE(f.responder.boxes().front().style, 48);
    QCOMPARE(f.responder.boxes().front().title, gsMsgTitle);
    // The wording of the error is left open; it only has to say something.
    QVERIFY(!f.responder.boxes().front().text.isEmpty());
    QCOMPARE(f.panel(4), QStringLiteral("FYFMAIN"));
}

void TestGridScreens::exitClosesScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("FCFI0101 Alt+X") << QStringLiteral("FCFI0101") << true;
    QTest::newRow("FCFI0104 toolbar") << QStringLiteral("FCFI0104") << false;
    QTest::newRow("FCFI0105 Alt+X") << QStringLiteral("FCFI0105") << true;
}

void TestGridScreens::exitClosesScreen()
{
    QFETCH(QString, name);
    QFETCH(bool, byKey);
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    GridScreen* screen = f.open(name);
    QVERIFY(screen);
    // QPointer turns null when the screen is deleted, whereas the plain pointer would go on
    // holding the old address. It has to be set up before the exit command runs.
    QPointer<GridScreen> watch(screen);
    if (byKey) {
        ScreenFixture::go(screen->SS(), 1, 1);
        ScreenFixture::key(Qt::Key_X, Qt::AltModifier);
    } else {
        f.toolbar()->Press(kExit);
    }
    // Gives the events left over from closing a chance to run before the test checks that the
    // screen object is gone.
    ScreenFixture::settle();
    QVERIFY(!watch);
    QVERIFY(f.main->MdiArea()->subWindowList().isEmpty());
    QCOMPARE(f.panel(4), QStringLiteral("FYFMAIN"));
    QCOMPARE(f.panel(1), u8("기준정보 시스템 화면 입니다."));
    QVERIFY(f.responder.boxes().empty());
}

void TestGridScreens::controlsNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("FCFI0101") << QStringLiteral("FCFI0101");
    QTest::newRow("FCFI0104") << QStringLiteral("FCFI0104");
    QTest::newRow("FCFI0105") << QStringLiteral("FCFI0105");
}

void TestGridScreens::controlsNamed()
{
    QFETCH(QString, name);
    ScreenFixture f(true);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    GridScreen* screen = f.open(name);
    QVERIFY(screen);
    QCOMPARE(screen->SS()->accessibleName(), QStringLiteral("SS"));
    QCOMPARE(screen->SSPanel2()->accessibleName(), QStringLiteral("SSPanel2"));
    // Every control of the form carries a name a screen reader can speak.
    const QList<QWidget*> controls = screen->findChildren<QWidget*>();
    for (QWidget* w : controls) {
        // findChildren() descends through all levels and also returns the inner widgets of the
        // controls. Only the four control types of the forms are held to the naming rule.
        if (!qobject_cast<xPanel*>(w) && !qobject_cast<sSpread*>(w) && !qobject_cast<cText*>(w) &&
            !qobject_cast<lTitle*>(w))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        // The interface pointer may be null, so it is tested before its text is read. The widget's
        // object name is printed to show which control failed.
        QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
    }
    if (name == QLatin1String("FCFI0104")) {
        QCOMPARE(screen->SSPanel6()->text(), u8("지  역  명"));
        QCOMPARE(screen->SSPanel6()->buddy(), screen->TxtJuso1());
        // simplified() reduces the double spaces used for layout to single ones, so the caption 지
        // 역  명 is spoken as 지 역 명.
        QCOMPARE(screen->TxtJuso1()->accessibleName(), screen->SSPanel6()->text().simplified());
        // The search box comes first, then the grid.
        screen->TxtJuso1()->SetFocus();
        ScreenFixture::key(Qt::Key_Tab);
        // Tab may land on the grid or on a widget inside it. Both are tested because
        // isAncestorOf() is false for the widget itself.
        QVERIFY(ScreenFixture::focus() == screen->SS() || screen->SS()->isAncestorOf(ScreenFixture::focus()));
    } else {
        QVERIFY(!screen->TxtJuso1());
    }
}

// ---- input at the edges -------------------------------------------------------------------------

// The grids' text cells take at most what their columns hold, never half a character and no
// control character, typed or pasted.
void TestGridScreens::valuesAtColumnWidths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("seedRow");
    QTest::addColumn<int>("col");
    testsupport::addEdgeColumns();
    struct Column
    {
        const char* screen;
        QStringList seedRow;
        int col;
        int width; // of the column in the table
    };
    const Column columns[] = {{"FCFI0101", sl({"10", "인사관리"}), 2, 30},
                              {"FCFI0104", sl({"123.456", "서울", "역삼"}), 2, 100},
                              {"FCFI0105", sl({"101", "종로세무서"}), 2, 30}};
    for (const Column& c : columns) {
        testsupport::addEdgeRows(QString::fromLatin1(c.screen), c.width, QLatin1Char('n'),
                                 [&](QTestData& row) { row << c.screen << c.seedRow << c.col; });
    }
}

void TestGridScreens::valuesAtColumnWidths()
{
    QFETCH(QString, name);
    QFETCH(QStringList, seedRow);
    QFETCH(int, col);
    QFETCH(int, entry);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    ScreenFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    seed(f.db, name, {seedRow});
    GridScreen* screen = f.open(name);
    QVERIFY(screen);
    query(screen);
    sSpread* ss = screen->SS();
    QCOMPARE(ss->GetText(1, 1), seedRow.first());
    ScreenFixture::enterCell(ss, col, 1, testsupport::Entry(entry), input);
    QCOMPARE(ss->GetText(col, 1), kept);
    f.responder.clear();
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 저장하시겠습니까?")});
    QCOMPARE(stored(f.db, name).value(0).value(col - 1), kept);
}

// Supplies main() with the application object the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGridScreens)
#include "tst_gridscreens.moc"
