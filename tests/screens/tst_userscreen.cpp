// The user register end to end: opened from the menu 권한정보 > 사용자정보 of a real main window,
// filtered with its option buttons, edited with real keys and clicks in the grid (combo pairs,
// resignation date and toggle, department popup, Enter in the last cell), saved and rotated into a
// real SQLite database made from the schema and the demo data.
#include "ScreenFixture.h"
#include "support/InputEntry.h"
#include "support/TestSupport.h"

#include "components/codehelp/CodeSearchDialog.h"
#include "components/controls/SpreadModel.h"
#include "components/controls/xPanel.h"
#include "core/editing/StatementBuilders.h"
#include "screens/security/FCFI0301.h"

#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using screentest::ScreenFixture;

using testsupport::sl;
using testsupport::u8;

namespace {

// Builds the whole status text that panel 1 must show after a query that found rows. The blank
// before the Korean text belongs to it, as the comparisons are exact: foundText(12) gives "12 건의
// 자료가 조회되었습니다."
QString foundText(long rows)
{
    return QString::number(rows) + u8(" 건의 자료가 조회되었습니다.");
}

// These numbers serve both as the argument of the toolbar's Press() and as the entries of
// enabledButtons(). Keep them in ascending order in the expected lists, because QCOMPARE also
// compares the order.
constexpr int kQuery = 0;
constexpr int kInsert = 6;
constexpr int kSave = 7;
constexpr int kExit = 10;

// The user register's world: the started program, the screen opened from its menu item.
struct UserFixture : ScreenFixture
{
    // Without arguments a case gets the demo data and ADMIN as the user. With demoData false it
    // has to insert the rows it needs itself, and it must do so before openUsers(), since opening
    // already runs a query.
    explicit UserFixture(bool demoData = true, const QString& userId = QStringLiteral("ADMIN"))
        : ScreenFixture(demoData, userId)
    {
    }

    // Triggers the real menu action and then looks the screen up by name. Null means that the menu
    // item is missing or that no such screen is open afterwards, which the refused and failed
    // cases rely on. Called while the screen is open, it returns that same screen again.
    FCFI0301* openUsers()
    {
        QAction* item = main->findChild<QAction*>(QStringLiteral("mnusub03(0)"));
        if (!item)
            return nullptr;
        item->trigger();
        // The lookup must follow settle(), so that it sees how the opening ended and not a state
        // halfway through it.
        settle();
        return qobject_cast<FCFI0301*>(main->FindScreen(QStringLiteral("FCFI0301")));
    }

    // The emp codes listed in the grid, in grid order.
    static QStringList codes(sSpread* ss) { return column(ss, 1); }

    // The users of the table as a filter lists them, in code order.
    QStringList usersWhere(const QString& where)
    {
        // The argument is a complete clause pasted into the statement, so it must bring its own
        // "where"; an empty string lists the whole table. The administrator is not left out here,
        // so callers either remove that code or exclude it in their clause.
        QStringList out;
        for (const QStringList& row :
             db.rows(QStringLiteral("select emp_code from tcfuser %1 order by emp_code").arg(where)))
            out << row.first();
        return out;
    }
};

// Works on its own copy, so the caller's list keeps its order. The screen's statement has no
// "order by", so grid codes must pass through here before they are compared with usersWhere().
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Columns and rows count from 1 here and from 0 in the model, so clickCell(ss, 14, 3) clicks
// index(2, 13).
void clickCell(sSpread* ss, long col, long row)
{
    const QModelIndex index = ss->model()->index(int(row - 1), int(col - 1));
    // Scrolling must come before visualRect(): a cell outside the visible part has a rectangle
    // outside the viewport, and a click at its centre would miss it.
    static_cast<QTableView*>(ss)->scrollTo(index);
    const QRect r = ss->visualRect(index);
    QTest::mouseClick(ss->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// Clicks the middle of a heading. A section at x 100 that is 60 wide is hit at x 130, away from
// the edges where a press could start resizing the column instead of sorting.
void clickHeader(sSpread* ss, long col)
{
    // Brings the column into view through its cell in the first row. This needs at least one row
    // in the grid, since an invalid index scrolls nothing.
    static_cast<QTableView*>(ss)->scrollTo(ss->model()->index(0, int(col - 1)));
    QHeaderView* header = ss->horizontalHeader();
    const int section = int(col - 1);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                             header->height() / 2));
}

// Clicks near the left end, at half the height. A radio button takes clicks only on its indicator
// and text, so the centre of a wide button with a short caption could miss.
void clickOption(QRadioButton* option)
{
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option->height() / 2));
}

// Returns the 1-based row whose column 1 holds the code, or 0 when it is not listed. 0 is also the
// heading row, so check the result before using it. Sorting or querying moves rows, so look the
// row up again afterwards.
long rowOf(sSpread* ss, const QString& code)
{
    for (long r = 1; r <= ss->MaxRows(); ++r) {
        if (ss->GetText(1, r) == code)
            return r;
    }
    return 0;
}

// A dialog handler that chooses the listed department of that code.
platform::ScriptedResponder::DialogHandler chooseDepartment(const QString& code, QString* caption)
{
    // The code is copied into the handler but caption is kept as a pointer, so that string must
    // live until the dialog has been answered. An empty code is how a case leaves the popup
    // without choosing: no listed department matches and the handler ends in Cancel().
    return [code, caption](QDialog& d) {
        auto* dialog = qobject_cast<codehelp::CodeSearchDialog*>(&d);
        if (caption)
            *caption = d.windowTitle();
        // The caption is recorded before this check, so a case can still compare it when another
        // kind of dialog came up. Such a dialog is rejected instead of being left waiting.
        if (!dialog)
            return int(QDialog::Rejected);
        // The dialog counts rows and columns from 0, unlike the grid; column 0 holds the
        // department code.
        for (int r = 0; r < dialog->RowCount(); ++r) {
            if (dialog->CellText(r, 0) == code)
                return dialog->ChooseRow(r);
        }
        return dialog->Cancel();
    };
}

// Reads what the cell displays, whereas GetText() reads what it holds. The two differ in the
// password column: "1111" is held and "****" is displayed.
QString shown(sSpread* ss, long col, long row)
{
    return ss->model()->data(ss->model()->index(int(row - 1), int(col - 1)), Qt::DisplayRole).toString();
}

// Puts the default locale back after a case that changed it.
struct LocaleGuard
{
    // Filled by QLocale's default constructor, which copies the current default locale, so the
    // guard has to be declared before setDefault() is called. Declared before the fixture as well,
    // it is destroyed after it, and it also works when a failed comparison leaves the case early.
    QLocale saved;
    ~LocaleGuard() { QLocale::setDefault(saved); }
};

} // namespace

class TestUserScreen : public QObject
{
    Q_OBJECT

private slots:
    void opensFromMenuWithItsColumns();
    void filters_data();
    void filters();
    void filterTakesEffectAtNextQuery();
    void noUsersLeavesOneEmptyRow();
    void passwordAndPrivilegeColumns_data();
    void passwordAndPrivilegeColumns();
    void comboPairs_data();
    void comboPairs();
    void workerTypeEmptied();
    void resignationDate_data();
    void resignationDate();
    void resignationToggle();
    void headerClicksSort_data();
    void headerClicksSort();
    void departmentPopup_data();
    void departmentPopup();
    void enterAddsRowOnlyInLastCell_data();
    void enterAddsRowOnlyInLastCell();
    void saveInsertsChangesAndDeletes();
    void deleteNeedsDeleteRight_data();
    void deleteNeedsDeleteRight();
    void rotationComesBackAfterThree();
    void failedRotationRollsBackAndSays_data();
    void failedRotationRollsBackAndSays();
    void rotationNeedsTheSaveRight_data();
    void rotationNeedsTheSaveRight();
    void exitClosesScreen();
    void refusedUserNeverSeesScreen();
    void comingBackQueriesAgain();
    void resizeFollowsForm();
    void insertLeavesOneEmptyRowWithLists();
    void failedQueryClosesScreen();
    void valuesAtColumnWidths_data();
    void valuesAtColumnWidths();
    void passwordKeptOutOfBoxes();
};

// ---- opening -----------------------------------------------------------------------------------

void TestUserScreen::opensFromMenuWithItsColumns()
{
    UserFixture f;
    // Nothing may be opened before the fixture reports ready. On failure the case ends here and
    // prints the database's error text.
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    QCOMPARE(f.main->ActiveForm(), screen);
    QCOMPARE(screen->windowTitle(), u8("사용자정보"));
    QCOMPARE(f.panel(4), QStringLiteral("FCFI0301"));
    // Compares the complete list, so a button enabled by mistake fails the case just as a missing
    // one does.
    QCOMPARE(f.enabledButtons(), (QList<int>{kQuery, kInsert, kSave, kExit}));
    QVERIFY(f.responder.boxes().empty());
    QVERIFY(screen->optUSE(0)->isChecked());
    QCOMPARE(screen->CMDDN_Change()->text(), u8("주.야 변경"));
    QCOMPARE(screen->CMDDN_Change()->accessibleName(), u8("주.야 변경"));
    QCOMPARE(screen->optUSE(2)->accessibleName(), u8("전  체"));
    QCOMPARE(screen->Frame1()->accessibleName(), QStringLiteral("Frame1"));

    sSpread* ss = screen->SS();
    // The column numbers 1 to 17 are written out in all the cases below. A column added or moved
    // in the screen shifts the tables here and those numbers too.
    QCOMPARE(ss->MaxCols(), 17L);
    const QStringList headings = sl({"사용자코드", "사용자명", "패스워드", "부서코드", "부 서 명", "직급",
                                     "직급", "전화번호", "주야구분", "주야구분", "TEAM", "작업자구분",
                                     "작업자구분", "퇴사여부", "퇴사일자", "수정권한", "베트남어"});
    // The tables are indexed by column minus 1: types.at(13) belongs to column 14.
    const QList<int> types = {1, 1, 1, 1, 1, 8, 8, 1, 8, 8, 1, 8, 8, 10, 1, 10, 10};
    // The hidden columns are the codes whose names stand visibly one column to the right: 4 and 5,
    // 6 and 7, 9 and 10, 12 and 13. The cases below use this when they read column - 1 for the
    // code.
    const QList<int> hidden = {4, 6, 9, 12};
    const QList<int> centred = {1, 2, 3, 13};
    // The zeros only keep the positions aligned. A length is compared for edit cells alone, so
    // these entries are not read.
    const QList<int> lengths = {8, 20, 12, 30, 30, 0, 0, 15, 0, 0, 1, 0, 0, 0, 10, 0, 0};
    for (int c = 1; c <= 17; ++c) {
        // The property calls act on the cell picked by setCol() and setRow(), so both must be set
        // first. Row 0 gives the heading, and row 1 stands for the data rows.
        ss->setCol(c);
        ss->setRow(0);
        QCOMPARE(ss->Text(), headings.at(c - 1));
        ss->setRow(1);
        QCOMPARE(ss->CellType(), types.at(c - 1));
        QCOMPARE(ss->ColHidden(), hidden.contains(c));
        if (types.at(c - 1) != SS_CELL_TYPE_CHECKBOX)
            QCOMPARE(ss->TypeHAlign() == SS_CELL_H_ALIGN_CENTER, centred.contains(c));
        if (types.at(c - 1) == SS_CELL_TYPE_EDIT)
            QCOMPARE(ss->TypeEditLen(), lengths.at(c - 1));
    }
    // The combo pairs list codes and names of the same classes in the same order.
    ss->setCol(6);
    // The row is still 1 from the loop, so setting the column is enough. Each entry ends with a
    // tab, the last one too. The pairing is by position: "4" is the fourth code and 과장 the fourth
    // name.
    QCOMPARE(ss->TypeComboBoxList(), QStringLiteral("1\t2\t3\t4\t5\t6\t"));
    ss->setCol(7);
    QCOMPARE(ss->TypeComboBoxList(), u8("사원\t주임\t대리\t과장\t차장\t부장\t"));
    ss->setCol(9);
    QCOMPARE(ss->TypeComboBoxList(), QStringLiteral("D\tN\tV\t"));
    ss->setCol(13);
    QCOMPARE(ss->TypeComboBoxList(), u8("현장작업자\t"));
    // The statements are asked for by the code column, not the name column. They are compared
    // character by character, including the two blanks after "CLASS_CODE," that only the first one
    // has.
    QCOMPARE(FCFI0301::fnComboSQL(6),
             u8(" SELECT CLASS_CODE,  CLASS_NAME \r\n FROM TCF011 WHERE UPMUGU_CODE = "
                "'10' \r\n AND BULRU_CODE = '30' \r\n"));
    QCOMPARE(FCFI0301::fnComboSQL(9),
             u8(" SELECT CLASS_CODE, CLASS_NAME \r\n FROM TCF011 WHERE UPMUGU_CODE = "
                "'30' \r\n AND BULRU_CODE = '17' \r\n"));
    QCOMPARE(FCFI0301::fnComboSQL(12),
             u8(" SELECT CLASS_CODE, CLASS_NAME \r\n FROM TCF011 WHERE UPMUGU_CODE = "
                "'30' \r\n AND BULRU_CODE = '29' \r\n"));

    // The department popup's two columns.
    const std::vector<FindColInfo>& find = screen->FindColumns();
    // The size is compared first because a failure ends the case here, before find[0] and find[1]
    // would read past the end.
    QCOMPARE(find.size(), std::size_t(2));
    QCOMPARE(find[0].field, QStringLiteral("team_code"));
    QCOMPARE(find[0].caption, u8("부서코드"));
    // The chosen code goes into hidden column 4 and the name into column 5, so one choice fills
    // the pair.
    QCOMPARE(find[0].TargetColumn(), 4);
    QCOMPARE(find[1].field, QStringLiteral("team_name"));
    QCOMPARE(find[1].caption, u8("부서명"));
    QCOMPARE(find[1].TargetColumn(), 5);
    QVERIFY(find[0].keyFlag && find[1].keyFlag);
}

// ---- the query -------------------------------------------------------------------------------

void TestUserScreen::filters_data()
{
    // The option is the index of the radio button, and admin is both the user who starts the
    // program and the one the query must leave out. An empty where stands for all users.
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("admin");
    QTest::addColumn<QString>("where"); // the same users, read through the raw connection
    QTest::addColumn<QString>("tail");  // how the statement ends

    QTest::newRow("재직자") << 0 << QStringLiteral("ADMIN") << QStringLiteral("where use_ox = '0'")
                            << u8(" WHERE USE_OX = '0' \r\n AND EMP_CODE <> 'ADMIN'");
    QTest::newRow("퇴직자") << 1 << QStringLiteral("ADMIN") << QStringLiteral("where use_ox = '1'")
                            << u8(" WHERE USE_OX = '1' \r\n AND EMP_CODE <> 'ADMIN'");
    // With all users wanted there is no condition on USE_OX, so the condition on the administrator
    // moves up behind WHERE instead of following an AND.
    QTest::newRow("전  체") << 2 << QStringLiteral("ADMIN") << QString() << u8(" WHERE EMP_CODE <> 'ADMIN'");
    // Another administrator account: that one is left out, quoted with its quote doubled.
    QTest::newRow("전  체, other administrator")
        << 2 << QStringLiteral("O'BOSS") << QString() << u8(" WHERE EMP_CODE <> 'O''BOSS'");
}

void TestUserScreen::filters()
{
    QFETCH(int, option);
    QFETCH(QString, admin);
    QFETCH(QString, where);
    QFETCH(QString, tail);

    UserFixture f(true, admin);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // Has to be set between building the fixture and opening the screen, because the opening
    // itself runs the query that leaves this user out.
    gsAdminID = admin;
    // ADMIN is in the demo data but O'BOSS is not. He is inserted as employed, so the raw list
    // contains him once and the check below can remove exactly one code.
    if (admin != QLatin1String("ADMIN")) {
        f.db.exec(
            QStringLiteral("insert into tcfuser (emp_code, emp_kname, use_ox) values ('O''BOSS', 'boss', "
                           "'0')"));
    }
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    clickOption(screen->optUSE(option));
    QVERIFY(screen->optUSE(option)->isChecked());
    ScreenFixture::go(screen->SS(), 2, 1);
    ScreenFixture::key(Qt::Key_F2);

    // The text must match to the last blank and line end, including the mix of "\n" and "\r\n".
    // The left outer joins matter for the rows: a user whose code has no entry in the joined table
    // stays listed, only with an empty name.
    const QString expectedSql =
        u8("select Tcfuser.emp_code, Tcfuser.emp_kname, Tcfuser.password, Tcfuser.team_code, a.team_name, "
           "Tcfuser.grade, e.CLASS_NAME, Tcfuser.TEL_NO, Tcfuser.DAY_gubun, C.CLASS_NAME, Tcfuser.TEAM, "
           "Tcfuser.WORK_GUBN, d.CLASS_NAME, Tcfuser.use_ox, Tcfuser.OUT_DATE, Tcfuser.UP_PRIV, "
           "Tcfuser.Lang_Chk  from Tcfuser left outer join thu02 a\n"
           " on tcfuser.team_code = a.team_code \r\n"
           " left outer join tcf011 c on isnull(tcfuser.day_gubun, '') = c.class_code \r\n"
           " and c.upmugu_code = '30' and c.bulru_code = '17'\r\n"
           " left outer join tcf011 d on isnull(tcfuser.work_gubn, '') = d.class_code \r\n"
           " and d.upmugu_code = '30' and d.bulru_code = '29'\r\n"
           " left outer join tcf011 e on isnull(tcfuser.grade, '') = e.class_code \r\n"
           " and e.upmugu_code = '10' and e.bulru_code = '30'\r\n") +
        tail;
    QCOMPARE(screen->fnQuery_SQL(), expectedSql);

    QStringList expected = f.usersWhere(where);
    // Removes the administrator from the expected list and checks the number removed in the same
    // step. Under use_ox = '1' it must be 0, because the administrator is employed; otherwise it
    // must be 1.
    QVERIFY(expected.removeAll(admin) == (where.contains(QLatin1String("'1'")) ? 0 : 1));
    // Without this check two empty lists would be equal and the filter would pass without being
    // tested.
    QVERIFY(!expected.isEmpty());
    sSpread* ss = screen->SS();
    QCOMPARE(sorted(UserFixture::codes(ss)), expected);
    QCOMPARE(f.panel(1), foundText(expected.size()));
    QVERIFY(f.responder.boxes().empty());

    // The looked-up names stand beside their codes; the resigned demo user with a day/night code
    // outside the list is listed with an empty 주야구분.
    const long r = rowOf(ss, QStringLiteral("10005"));
    // 10005 has resigned, so options 1 and 2 must list that user and option 0 must not; rowOf()
    // then gives 0.
    if (option != 0) {
        QVERIFY(r > 0);
        QCOMPARE(ss->GetText(5, r), u8("인사팀"));
        QCOMPARE(ss->GetText(6, r), QStringLiteral("1"));
        QCOMPARE(ss->GetText(7, r), u8("사원"));
        QCOMPARE(ss->GetText(10, r), u8("주간"));
        QCOMPARE(ss->GetText(14, r), QStringLiteral("1"));
        QCOMPARE(ss->GetText(15, r), QStringLiteral("2023/06/30"));
        const long odd = rowOf(ss, QStringLiteral("20007"));
        QVERIFY(odd > 0);
        QCOMPARE(ss->GetText(9, odd), QStringLiteral("S"));
        QCOMPARE(ss->GetText(10, odd), QString());
    } else {
        QCOMPARE(r, 0L);
    }
}

void TestUserScreen::filterTakesEffectAtNextQuery()
{
    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    const QStringList employed = UserFixture::codes(ss);
    clickOption(screen->optUSE(1));
    // Option 1 is checked by now, but the grid still shows the employed users read at the opening.
    // The choice counts only when the next query runs.
    QCOMPARE(UserFixture::codes(ss), employed);
    f.toolbar()->Press(kQuery);
    QCOMPARE(sorted(UserFixture::codes(ss)), f.usersWhere(QStringLiteral("where use_ox = '1'")));
}

void TestUserScreen::noUsersLeavesOneEmptyRow()
{
    UserFixture f(false);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // Only the administrator and a resigned user: nobody employed to list.
    f.db.exec(QStringLiteral("insert into tcfuser (emp_code, emp_kname, use_ox) values ('ADMIN', 'a', '0')"));
    // Each of the two users is kept out by another part of the condition: ADMIN by the
    // administrator's code, although employed, and 9 by USE_OX.
    f.db.exec(QStringLiteral("insert into tcfuser (emp_code, emp_kname, use_ox) values ('9', 'b', '1')"));
    // The insert names no columns, so it depends on tcf011 having these four in this order. The
    // values 10 and 30 are the class that the list of column 6 selects, which is why "Rank" turns
    // up in column 7.
    f.db.exec(QStringLiteral("insert into tcf011 values ('10', '30', '1', 'Rank')"));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    // MaxRows() counts the empty row and DataRowCnt() does not, so together they show one row
    // waiting for input and nothing read.
    QCOMPARE(ss->MaxRows(), 1L);
    QCOMPARE(ss->DataRowCnt(), 0L);
    QCOMPARE(f.panel(1), u8("조건에 해당하는 자료가 없습니다."));
    QVERIFY(f.responder.boxes().empty());
    // The empty row has its combo lists and takes input at once.
    ss->setCol(7);
    ss->setRow(1);
    QCOMPARE(ss->TypeComboBoxList(), QStringLiteral("Rank\t"));
    ScreenFixture::typeCell(ss, 2, 1, QStringLiteral("x"));
    // The mark is "I" and not "U" because the row was never read from the table: a save must
    // insert it.
    QCOMPARE(ScreenFixture::mark(ss, 1), QStringLiteral("I"));
}

void TestUserScreen::passwordAndPrivilegeColumns_data()
{
    QTest::addColumn<QString>("workGubn");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("passwordShown");
    QTest::addColumn<bool>("privilegeShown");

    // The user is written "admin" here and "ADMIN" two rows further down. Both must count as the
    // administrator, so the comparison may not depend on case.
    QTest::newRow("Korean, administrator") << QStringLiteral("0") << QStringLiteral("admin") << true << true;
    QTest::newRow("Korean, user") << QStringLiteral("0") << QStringLiteral("10003") << true << false;
    QTest::newRow("Vietnamese, administrator")
        << QStringLiteral("1") << QStringLiteral("ADMIN") << false << true;
    // The privilege column is hidden in one combination only, Korean with an ordinary user. The
    // password column depends on the language setting alone.
    QTest::newRow("Vietnamese, user") << QStringLiteral("1") << QStringLiteral("10003") << false << true;
}

void TestUserScreen::passwordAndPrivilegeColumns()
{
    QFETCH(QString, workGubn);
    QFETCH(QString, user);
    QFETCH(bool, passwordShown);
    QFETCH(bool, privilegeShown);

    UserFixture f(true, user);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // Set before the screen opens, because the hidden columns are read straight after the opening
    // with no further query.
    gsWorkGubn = workGubn;
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    ss->setCol(3);
    QCOMPARE(!ss->ColHidden(), passwordShown);
    ss->setCol(16);
    QCOMPARE(!ss->ColHidden(), privilegeShown);

    // Wherever it shows, the password shows masked; the value stays as stored.
    const long r = rowOf(ss, QStringLiteral("10001"));
    QVERIFY(r > 0);
    // The stored value stays readable through GetText() while the display replaces each character
    // by a star: "1111" becomes "****", and "Pw9" further down becomes "***".
    QCOMPARE(ss->GetText(3, r), QStringLiteral("1111"));
    QCOMPARE(shown(ss, 3, r), QStringLiteral("****"));
    // The text offered to screen readers must be masked as well. The index counts from 0, so 2 is
    // the password column 3.
    QCOMPARE(ss->model()->data(ss->model()->index(int(r - 1), 2), Qt::AccessibleTextRole).toString(),
             QStringLiteral("****"));
    if (passwordShown) {
        // Typed over: masked in the editor as well, stored as typed.
        ScreenFixture::go(ss, 3, r);
        // Typing on the active cell opens its editor, which then has the focus. That is how the
        // next line gets hold of it.
        ScreenFixture::type(QStringLiteral("Pw9"));
        auto* editor = qobject_cast<QLineEdit*>(ScreenFixture::focus());
        QVERIFY(editor);
        QCOMPARE(editor->echoMode(), QLineEdit::Password);
        // Tab closes the editor and hands the typed text to the cell; before that the display
        // would still be the old value.
        ScreenFixture::key(Qt::Key_Tab);
        QCOMPARE(shown(ss, 3, r), QStringLiteral("***"));
        // The answer must be queued before F5, because the save asks its question while the key is
        // being handled.
        f.responder.queueAnswer(platform::vbOK);
        ScreenFixture::key(Qt::Key_F5);
        QCOMPARE(f.db.scalar(QStringLiteral("select password from tcfuser where emp_code = '10001'")),
                 QStringLiteral("Pw9"));
        // Checks the text of each box shown so far, so the typed password may not appear even in
        // the save question.
        for (const platform::ShownBox& box : f.responder.boxes())
            QVERIFY(!box.text.contains(QLatin1String("Pw9")));
    }
}

// ---- the grid's rules --------------------------------------------------------------------------

void TestUserScreen::comboPairs_data()
{
    // Each row names the visible name column; the test reads the code one column to the left. The
    // last field is the table column in which that code must arrive.
    QTest::addColumn<int>("nameColumn");
    QTest::addColumn<QString>("typed"); // the first letter of the wanted name
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("column"); // in tcfuser

    QTest::newRow("직급") << 7 << u8("과") << u8("과장") << QStringLiteral("4") << QStringLiteral("grade");
    QTest::newRow("주야구분") << 10 << u8("휴") << u8("휴무") << QStringLiteral("V")
                              << QStringLiteral("DAY_gubun");
    QTest::newRow("작업자구분") << 13 << u8("현") << u8("현장작업자") << QStringLiteral("1")
                                << QStringLiteral("WORK_GUBN");
}

void TestUserScreen::comboPairs()
{
    QFETCH(int, nameColumn);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, column);

    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // 20005: rank 3, day shift, no worker type.
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    const long r = rowOf(ss, QStringLiteral("20005"));
    QVERIFY(r > 0);
    // Guards the case itself: if the user already had the wanted name, the checks below would hold
    // without the key having changed anything.
    QVERIFY(ss->GetText(nameColumn, r) != name);

    ScreenFixture::go(ss, nameColumn, r);
    // One letter is enough to pick an entry: "과" selects 과장, and Enter accepts it. The hidden
    // column 6 must then hold "4" without having been touched.
    ScreenFixture::type(typed);
    ScreenFixture::key(Qt::Key_Return);
    QCOMPARE(ss->GetText(nameColumn, r), name);
    QCOMPARE(ss->GetText(nameColumn - 1, r), code);
    QCOMPARE(ScreenFixture::mark(ss, r), QStringLiteral("U"));

    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(f.db.scalar(QStringLiteral("select %1 from tcfuser where emp_code = '20005'").arg(column)),
             code);
    // Re-read: the name is looked up from the stored code.
    QCOMPARE(ss->GetText(nameColumn, rowOf(ss, QStringLiteral("20005"))), name);
}

void TestUserScreen::workerTypeEmptied()
{
    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    // 20002 is a worker ("1", 현장작업자).
    const long r = rowOf(ss, QStringLiteral("20002"));
    QVERIFY(r > 0);
    QCOMPARE(ss->GetText(12, r), QStringLiteral("1"));
    ScreenFixture::go(ss, 13, r);
    // Delete empties the visible name in column 13, and the code beside it must become "0" instead
    // of an empty text. The save then writes that "0".
    ScreenFixture::key(Qt::Key_Delete);
    QCOMPARE(ss->GetText(13, r), QString());
    QCOMPARE(ss->GetText(12, r), QStringLiteral("0"));
    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(f.db.scalar(QStringLiteral("select WORK_GUBN from tcfuser where emp_code = '20002'")),
             QStringLiteral("0"));
}

void TestUserScreen::resignationDate_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed"); // "" = the cell emptied with Delete
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("resigned"); // 퇴사여부 afterwards; it was "1"

    QTest::newRow("hyphens, one-digit month and day") << QStringLiteral("en_US") << QStringLiteral("2024-3-5")
                                                      << QStringLiteral("2024/03/05") << QStringLiteral("1");
    QTest::newRow("slashes") << QStringLiteral("en_US") << QStringLiteral("2023/12/31")
                             << QStringLiteral("2023/12/31") << QStringLiteral("1");
    QTest::newRow("dots, trailing") << QStringLiteral("en_US") << QStringLiteral("2024.1.2.")
                                    << QStringLiteral("2024/01/02") << QStringLiteral("1");
    QTest::newRow("the locale's month first") << QStringLiteral("en_US") << QStringLiteral("3/5/24")
                                              << QStringLiteral("2024/03/05") << QStringLiteral("1");
    QTest::newRow("hyphen separator") << QStringLiteral("sv_SE") << QStringLiteral("2024/3/5")
                                      << QStringLiteral("2024-03-05") << QStringLiteral("1");
    QTest::newRow("no day 30 in February")
        << QStringLiteral("en_US") << QStringLiteral("2024-2-30") << QString() << QStringLiteral("0");
    QTest::newRow("29 February of a leap year") << QStringLiteral("en_US") << QStringLiteral("2024-2-29")
                                                << QStringLiteral("2024/02/29") << QStringLiteral("1");
    QTest::newRow("29 February of a common year")
        << QStringLiteral("en_US") << QStringLiteral("2025-2-29") << QString() << QStringLiteral("0");
    QTest::newRow("31 April") << QStringLiteral("en_US") << QStringLiteral("2026-4-31") << QString()
                              << QStringLiteral("0");
    QTest::newRow("month 13") << QStringLiteral("en_US") << QStringLiteral("2026-13-1") << QString()
                              << QStringLiteral("0");
    QTest::newRow("day 0") << QStringLiteral("en_US") << QStringLiteral("2026-1-0") << QString()
                           << QStringLiteral("0");
    QTest::newRow("no date") << QStringLiteral("en_US") << QStringLiteral("soon") << QString()
                             << QStringLiteral("0");
    QTest::newRow("digits only") << QStringLiteral("en_US") << QStringLiteral("20240305") << QString()
                                 << QStringLiteral("0");
    QTest::newRow("emptied") << QStringLiteral("en_US") << QString() << QString() << QStringLiteral("0");
}

void TestUserScreen::resignationDate()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, date);
    QFETCH(QString, resigned);

    LocaleGuard guard;
    // Changed before the fixture is built, so the program starts and the screen opens under the
    // locale being tested.
    QLocale::setDefault(QLocale(locale));
    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    // 10005 has resigned and is missing from the list read at the opening. The option has to be
    // switched and the query run before the row can be found.
    clickOption(screen->optUSE(1));
    ScreenFixture::key(Qt::Key_F2);
    sSpread* ss = screen->SS();
    const long r = rowOf(ss, QStringLiteral("10005"));
    QVERIFY(r > 0);
    QCOMPARE(ss->GetText(14, r), QStringLiteral("1"));

    // An empty text cannot be typed, so this row of the table empties the cell with the Delete
    // key.
    if (typed.isEmpty()) {
        ScreenFixture::go(ss, 15, r);
        ScreenFixture::key(Qt::Key_Delete);
    } else {
        ScreenFixture::typeCell(ss, 15, r, typed);
    }
    QCOMPARE(ss->GetText(15, r), date);
    QCOMPARE(ss->GetText(14, r), resigned);
    // A refused date is dropped without a message, so no dialog may have interrupted the input.
    QVERIFY(f.responder.boxes().empty());

    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);
    // Read from the table and not from the grid: once the flag is "0", the user no longer belongs
    // to the filter in force. The ifnull lets a null date compare equal to the empty text.
    QCOMPARE(f.db.rows(
                 QStringLiteral("select ifnull(OUT_DATE, ''), use_ox from tcfuser where emp_code = '10005'")),
             (QList<QStringList>{{date, resigned}}));
}

void TestUserScreen::resignationToggle()
{
    LocaleGuard guard;
    // Whatever the system's separator, the toggle writes slashes.
    QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    const long r = rowOf(ss, QStringLiteral("20001"));
    QVERIFY(r > 0);
    QCOMPARE(ss->GetText(14, r), QStringLiteral("0"));

    // The pattern is fixed and its slashes are literal characters, so the Swedish locale set above
    // has no influence on the expected text.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    // One click must change two columns: it ticks the flag and writes today's date beside it. The
    // second click below takes both back.
    clickCell(ss, 14, r);
    QCOMPARE(ss->GetText(14, r), QStringLiteral("1"));
    QCOMPARE(ss->GetText(15, r), today);
    QCOMPARE(ScreenFixture::mark(ss, r), QStringLiteral("U"));
    // The queued {right} moves the active cell on.
    QTRY_COMPARE(ss->ActiveCol(), 15L);
    QCOMPARE(ss->ActiveRow(), r);

    clickCell(ss, 14, r);
    QCOMPARE(ss->GetText(14, r), QStringLiteral("0"));
    QCOMPARE(ss->GetText(15, r), QString());

    // The third click ticks the flag again, so the save has a resignation to write.
    clickCell(ss, 14, r);
    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(f.db.rows(QStringLiteral("select use_ox, OUT_DATE from tcfuser where emp_code = '20001'")),
             (QList<QStringList>{{QStringLiteral("1"), today}}));

    // A click on the heading only sorts: nothing is written into the heading or into 퇴사일자.
    clickOption(screen->optUSE(2));
    // All users are read here so that column 14 holds both "0" and "1". Without both values the
    // first and last row below could not show that the heading sorted.
    ScreenFixture::key(Qt::Key_F2);
    const QStringList dates = UserFixture::column(ss, 15);
    clickHeader(ss, 14);
    ss->setCol(14);
    ss->setRow(0);
    QCOMPARE(ss->Text(), u8("퇴사여부"));
    // Both lists are sorted because the click moves the rows. Only the set of dates must stay the
    // same.
    QCOMPARE(sorted(UserFixture::column(ss, 15)), sorted(dates));
    // The first click on a heading sorts ascending, so the employed users come first and the
    // resigned ones last.
    QCOMPARE(UserFixture::column(ss, 14).first(), QStringLiteral("0"));
    QCOMPARE(UserFixture::column(ss, 14).last(), QStringLiteral("1"));
    QCOMPARE(ScreenFixture::mark(ss, 1), QString());
}

void TestUserScreen::headerClicksSort_data()
{
    // The list holds the column numbers clicked, in that order.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("column");     // the column the rows end up ordered by
    QTest::addColumn<bool>("ascending"); // in that order
    QTest::addColumn<QString>("typing"); // typed into 10003's name, still in the editor, first

    QTest::newRow("one click") << QList<int>{1} << 1 << true << QString();
    QTest::newRow("two clicks on one heading") << QList<int>{1, 1} << 1 << false << QString();
    // The direction belongs to the screen and not to the heading: it turns with each click,
    // whichever column is hit. Column 2 sorts ascending, so the following click on column 1 sorts
    // descending although it is the first one there.
    QTest::newRow("another heading after one click") << QList<int>{2, 1} << 1 << false << QString();
    QTest::newRow("three clicks on two headings") << QList<int>{1, 2, 1} << 1 << true << QString();
    // The name being typed stays with its user however the rows move.
    QTest::newRow("two clicks while typing") << QList<int>{1, 1} << 1 << false << QStringLiteral("typed");
}

void TestUserScreen::headerClicksSort()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QString, typing);

    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    // Taken before the clicks, so it holds the same rows that are about to be sorted. The rows end
    // up ordered by column 1 in each case, where the user codes leave no ties.
    QStringList expected = UserFixture::column(ss, column);
    expected.sort();
    if (!ascending)
        std::reverse(expected.begin(), expected.end());
    const QString typedUser = QStringLiteral("10003");
    // With nothing typed, the name the user has now is kept as the expected one, so the last check
    // also catches names that did not move with their rows.
    const QString typedName = typing.isEmpty() ? ss->GetText(2, rowOf(ss, typedUser)) : typing;
    if (!typing.isEmpty()) {
        ScreenFixture::go(ss, 2, rowOf(ss, typedUser));
        ScreenFixture::type(typing);
        // Proves that the editor is open, so the heading click arrives while the typed name has
        // not yet been handed to the cell.
        QVERIFY(ScreenFixture::focus() != ss);
    }
    for (const int c : clicks)
        clickHeader(ss, c);
    // Ends an edit that may still be open, so that the cells and marks are read in their final
    // state.
    ScreenFixture::key(Qt::Key_Tab);
    QCOMPARE(UserFixture::column(ss, column), expected);
    // The flag is 1 after an odd number of clicks and 0 after an even one: one click gives 1, two
    // give 0, three give 1.
    QCOMPARE(screen->SortFlag(), int(clicks.size() % 2));
    // Sorting changes nothing the save would write; a typed name stays with its user.
    for (long r = 1; r <= ss->MaxRows(); ++r) {
        const bool edited = !typing.isEmpty() && ss->GetText(1, r) == typedUser;
        QCOMPARE(ScreenFixture::mark(ss, r), edited ? QStringLiteral("U") : QString());
    }
    QCOMPARE(ss->GetText(2, rowOf(ss, typedUser)), typedName);
}

void TestUserScreen::departmentPopup_data()
{
    QTest::addColumn<bool>("newRow");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("choice"); // "" = the popup left without a choice
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("typing"); // the key comes while a name is being typed into the cell

    QTest::newRow("loaded row, F9") << false << int(Qt::Key_F9) << QStringLiteral("1030")
                                    << QStringLiteral("U") << false;
    QTest::newRow("loaded row, Enter")
        << false << int(Qt::Key_Return) << QStringLiteral("2020") << QStringLiteral("U") << false;
    // The mark follows the department code in the row, chosen now or before.
    QTest::newRow("loaded row, cancelled")
        << false << int(Qt::Key_F9) << QString() << QStringLiteral("U") << false;
    QTest::newRow("new row, F9") << true << int(Qt::Key_F9) << QStringLiteral("1030") << QStringLiteral("I")
                                 << false;
    QTest::newRow("loaded row, Enter while typing")
        << false << int(Qt::Key_Return) << QStringLiteral("1030") << QStringLiteral("U") << true;
    // A row just added has no department code, so cancelling leaves it without a mark, unlike the
    // loaded row above.
    QTest::newRow("new row, cancelled") << true << int(Qt::Key_Return) << QString() << QString() << false;
}

void TestUserScreen::departmentPopup()
{
    QFETCH(bool, newRow);
    QFETCH(int, key);
    QFETCH(QString, choice);
    QFETCH(QString, mark);
    QFETCH(bool, typing);

    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    long r = rowOf(ss, QStringLiteral("10002"));
    if (newRow) {
        // Enter in the last cell adds a row at the end, so the new row is MaxRows() read after the
        // key. It must start without a mark, otherwise the mark checked later would prove nothing.
        ScreenFixture::go(ss, 17, ss->MaxRows());
        ScreenFixture::key(Qt::Key_Return);
        r = ss->MaxRows();
        QCOMPARE(ScreenFixture::mark(ss, r), QString());
    }
    QVERIFY(r > 0);
    const QString codeBefore = ss->GetText(4, r);
    const QString nameBefore = ss->GetText(5, r);

    QString caption;
    // Queued before the key that opens the popup, since the dialog is answered while that key is
    // still being handled.
    f.responder.queueDialog(chooseDepartment(choice, &caption));
    ScreenFixture::go(ss, 5, r);
    if (typing) {
        ScreenFixture::type(QStringLiteral("xy"));
        // With the editor open, Enter goes to the editor first and must still lead to the popup,
        // once only. The typed "xy" must not end up as the department name.
        QVERIFY(ScreenFixture::focus() != ss);
    }
    ScreenFixture::key(Qt::Key(key));
    QCOMPARE(f.responder.dialogsShown(), 1);
    QCOMPARE(caption, u8("자료찾기"));
    if (choice.isEmpty()) {
        QCOMPARE(ss->GetText(4, r), codeBefore);
        QCOMPARE(ss->GetText(5, r), nameBefore);
    } else {
        QCOMPARE(ss->GetText(4, r), choice);
        // The expected name comes from the table itself, so the test needs to know only the codes.
        QCOMPARE(
            ss->GetText(5, r),
            f.db.scalar(QStringLiteral("select team_name from thu02 where team_code = '%1'").arg(choice)));
    }
    QCOMPARE(ScreenFixture::mark(ss, r), mark);
    QVERIFY(f.responder.boxes().empty());

    if (newRow) {
        // The new user is inserted with the chosen department, not lost to an update of nothing.
        ScreenFixture::typeCell(ss, 1, r, QStringLiteral("30001"));
        ScreenFixture::typeCell(ss, 2, r, u8("신입"));
        QCOMPARE(ScreenFixture::mark(ss, r), QStringLiteral("I"));
        f.responder.queueAnswer(platform::vbOK);
        ScreenFixture::key(Qt::Key_F5);
        // For the cancelled new row the choice is empty, and the inserted user must then have no
        // department either.
        QCOMPARE(f.db.scalar(QStringLiteral("select team_code from tcfuser where emp_code = '30001'")),
                 choice);
    } else if (!choice.isEmpty()) {
        f.responder.queueAnswer(platform::vbOK);
        ScreenFixture::key(Qt::Key_F5);
        // A loaded row is saved only when a department was chosen.
        QCOMPARE(f.db.scalar(QStringLiteral("select team_code from tcfuser where emp_code = '10002'")),
                 choice);
    }
}

void TestUserScreen::enterAddsRowOnlyInLastCell_data()
{
    QTest::addColumn<int>("col"); // 0 = the last column
    QTest::addColumn<bool>("lastRow");
    QTest::addColumn<int>("added");

    QTest::newRow("last cell") << 0 << true << 1;
    QTest::newRow("last column, another row") << 0 << false << 0;
    QTest::newRow("last row, another column") << 2 << true << 0;
}

void TestUserScreen::enterAddsRowOnlyInLastCell()
{
    QFETCH(int, col);
    QFETCH(bool, lastRow);
    QFETCH(int, added);

    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    const long rows = ss->MaxRows();
    // Column 5 of the read rows carries the lock of a display-only column until a row is added.
    ss->setCol(5);
    ss->setRow(1);
    // The lock is set by the test itself. Its disappearance from row 1 afterwards shows that
    // adding a row also worked on the rows already there.
    ss->setSSLock(true);
    ScreenFixture::go(ss, col == 0 ? ss->MaxCols() : col, lastRow ? rows : 1);
    ScreenFixture::key(Qt::Key_Return);
    // Only the last column of the last row adds a row: with 12 rows, Enter there gives 13, and in
    // the other two cases it stays 12.
    QCOMPARE(ss->MaxRows(), rows + added);
    ss->setCol(5);
    ss->setRow(1);
    // The lock on the old row must be gone exactly when a row was added; otherwise Enter must have
    // left it in place.
    QCOMPARE(ss->SSLock(), added == 0);
    if (added) {
        ss->setRow(rows + 1);
        QVERIFY(!ss->SSLock());
        QCOMPARE(ss->BackColor(), 0x00FFFFFFL);
        // Only once: the grid's own Enter rule adds nothing more.
        QCOMPARE(ss->ActiveRow(), rows + 1);
    }
    QVERIFY(f.responder.boxes().empty());
}

// ---- saving ------------------------------------------------------------------------------------

void TestUserScreen::saveInsertsChangesAndDeletes()
{
    const QString user = QStringLiteral("10003"); // may save on the user register
    UserFixture f(true, user);
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    QCOMPARE(f.enabledButtons(), (QList<int>{kQuery, kInsert, kSave, kExit}));
    sSpread* ss = screen->SS();
    const int before = f.db.scalar(QStringLiteral("select count(*) from tcfuser")).toInt();

    // Changed: a name with a quote, a telephone number.
    const long changed = rowOf(ss, QStringLiteral("20004"));
    // The quote must survive the way through the statement and come back as typed. The same holds
    // for the password "s'cret" of the new user.
    ScreenFixture::typeCell(ss, 2, changed, QStringLiteral("O'Kim"));
    ScreenFixture::typeCell(ss, 8, changed, QStringLiteral("010-1"));
    // Deleted.
    const long deleted = rowOf(ss, QStringLiteral("20006"));
    ScreenFixture::go(ss, 1, deleted);
    // Control+Delete only marks the row "D"; it stays in the grid until the save. That is why the
    // row numbers taken before and after this step can be used together below.
    ScreenFixture::key(Qt::Key_Delete, Qt::ControlModifier);
    // Inserted after Enter in the last cell.
    ScreenFixture::go(ss, 17, ss->MaxRows());
    ScreenFixture::key(Qt::Key_Return);
    // Read after Enter has added the row. Read earlier, it would be the number of the last loaded
    // user, who would then be overwritten.
    const long added = ss->MaxRows();
    ScreenFixture::typeCell(ss, 1, added, QStringLiteral("30002"));
    ScreenFixture::typeCell(ss, 2, added, u8("새사람"));
    ScreenFixture::typeCell(ss, 3, added, QStringLiteral("s'cret"));
    ScreenFixture::go(ss, 7, added);
    ScreenFixture::type(u8("주"));
    ScreenFixture::key(Qt::Key_Return);
    ScreenFixture::typeCell(ss, 11, added, QStringLiteral("B"));
    QCOMPARE(ScreenFixture::mark(ss, changed) + ScreenFixture::mark(ss, deleted) +
                 ScreenFixture::mark(ss, added),
             QStringLiteral("UDI"));

    // The statements of the marked rows: the four looked-up names are never written.
    for (const long r : {changed, added}) {
        // Both builders are run on both rows, whatever their mark, which gives four statements.
        // The joined names come from other tables, so a statement naming them would not fit
        // Tcfuser.
        for (const QString& sql : {fnSQL_Insert(QStringLiteral("Tcfuser"), screen->Columns(), ss, r),
                                   fnSQL_Update(QStringLiteral("Tcfuser"), screen->Columns(), ss, r)}) {
            QVERIFY(!sql.isEmpty());
            QVERIFY2(!sql.contains(QLatin1String("team_name"), Qt::CaseInsensitive), qPrintable(sql));
            QVERIFY2(!sql.contains(QLatin1String("class_name"), Qt::CaseInsensitive), qPrintable(sql));
        }
    }

    // Forgets earlier boxes, so that the list compared after the save contains the save question
    // and nothing else.
    f.responder.clear();
    f.responder.queueAnswer(platform::vbOK);
    f.toolbar()->Press(kSave);
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 저장하시겠습니까?")});

    // One user is inserted and one deleted, so the total has to be the same as before.
    QCOMPARE(f.db.scalar(QStringLiteral("select count(*) from tcfuser")).toInt(), before);
    QCOMPARE(f.db.scalar(QStringLiteral("select count(*) from tcfuser where emp_code = '20006'")),
             QStringLiteral("0"));
    // An update keeps who created the row, still ADMIN, and records the current user and a date as
    // the last change.
    QCOMPARE(
        f.db.rows(QStringLiteral("select emp_kname, TEL_NO, password, ins_scode, up_scode, up_date is not "
                                 "null from tcfuser where emp_code = '20004'")),
        (QList<QStringList>{{QStringLiteral("O'Kim"), QStringLiteral("010-1"), QStringLiteral("1234"),
                             QStringLiteral("ADMIN"), user, QStringLiteral("1")}}));
    // An insert records the current user and a date as the creator and leaves up_scode empty. The
    // grade "2" is the code that came with 주임, chosen by its first letter.
    QCOMPARE(f.db.rows(QStringLiteral("select emp_kname, password, grade, TEAM, ifnull(team_code, ''), "
                                      "ins_scode, ins_date is not null, ifnull(up_scode, '') from tcfuser "
                                      "where emp_code = '30002'")),
             (QList<QStringList>{{u8("새사람"), QStringLiteral("s'cret"), QStringLiteral("2"),
                                  QStringLiteral("B"), QString(), user, QStringLiteral("1"), QString()}}));
    // Re-read after the commit: no marks, the new user with the names looked up.
    const long r = rowOf(ss, QStringLiteral("30002"));
    QVERIFY(r > 0);
    QCOMPARE(ss->GetText(7, r), u8("주임"));
    for (long row = 1; row <= ss->MaxRows(); ++row)
        QCOMPARE(ScreenFixture::mark(ss, row), QString());
    QCOMPARE(f.panel(1), foundText(ss->MaxRows()));
}

void TestUserScreen::deleteNeedsDeleteRight_data()
{
    screentest::rightsCases(sl({"FCFI0301"}));
}

// The register greys button 8 for every user, so the delete flag itself decides whether
// Ctrl+Delete marks a user and whether a save may delete one.
void TestUserScreen::deleteNeedsDeleteRight()
{
    QFETCH(QString, flags);
    QFETCH(bool, mayDelete);
    // 20004 has no permission row of its own.
    UserFixture f(true, screentest::caseUser(flags, QStringLiteral("20004")));
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    f.grantCase(QStringLiteral("FCFI0301"), flags);
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    QVERIFY(!f.toolbar()->BtnEnabled(8));
    sSpread* ss = screen->SS();
    auto users = [&] { return f.db.scalar(QStringLiteral("select count(*) from tcfuser")).toInt(); };
    const int before = users();

    ScreenFixture::go(ss, 1, rowOf(ss, QStringLiteral("20006")));
    ScreenFixture::key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(ScreenFixture::mark(ss, rowOf(ss, QStringLiteral("20006"))),
             mayDelete ? QStringLiteral("D") : QString());
    const long changed = rowOf(ss, QStringLiteral("20005"));
    ScreenFixture::typeCell(ss, 8, changed, QStringLiteral("010-9"));
    f.responder.clear();
    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 저장하시겠습니까?")});
    QCOMPARE(users(), mayDelete ? before - 1 : before);
    QCOMPARE(f.db.scalar(QStringLiteral("select TEL_NO from tcfuser where emp_code = '20005'")),
             QStringLiteral("010-9"));
    if (mayDelete)
        return;

    // A mark left from before: the save is refused before anything is written.
    ScreenFixture::typeCell(ss, 8, rowOf(ss, QStringLiteral("20005")), QStringLiteral("010-0"));
    ss->SetText(0, rowOf(ss, QStringLiteral("20006")), QStringLiteral("D"));
    f.responder.clear();
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(f.responder.texts(), QStringList{u8("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요.")});
    QCOMPARE(users(), before);
    QCOMPARE(f.db.scalar(QStringLiteral("select TEL_NO from tcfuser where emp_code = '20005'")),
             QStringLiteral("010-9"));
}

// ---- the day/night rotation --------------------------------------------------------------------

void TestUserScreen::rotationComesBackAfterThree()
{
    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // Done before the screen opens, so the rotation also meets a user without any shift code.
    f.db.exec(QStringLiteral("update tcfuser set DAY_gubun = null where emp_code = '20006'"));
    // Null is turned into its own text, so a rotation that replaced null by an empty string would
    // be noticed. up_scode and up_date are read along because the rotation must not change them.
    const QString read = QStringLiteral("select emp_code, ifnull(DAY_gubun, '<null>'), ifnull(up_scode, ''), "
                                        "ifnull(up_date, '') from tcfuser "
                                        "order by emp_code");
    const QList<QStringList> start = f.db.rows(read);
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    // All users are loaded, so the grid can be compared with the table for resigned users and for
    // the odd codes as well.
    clickOption(screen->optUSE(2));
    ScreenFixture::key(Qt::Key_F2);
    sSpread* ss = screen->SS();
    // A new user typed before the rotation is not in the table yet: the rotation leaves it alone.
    ScreenFixture::go(ss, 17, ss->MaxRows());
    ScreenFixture::key(Qt::Key_Return);
    const long added = ss->MaxRows();
    ScreenFixture::typeCell(ss, 1, added, QStringLiteral("30004"));
    ScreenFixture::go(ss, 10, added);
    ScreenFixture::type(u8("주"));
    ScreenFixture::key(Qt::Key_Return);
    QCOMPARE(ss->GetText(9, added), QStringLiteral("D"));
    const QString shiftNames = QStringLiteral("select c.class_name from tcf011 c where c.upmugu_code = '30' "
                                              "and c.bulru_code = '17' and c.class_code = '%1'");

    // The expected cycle is D to N to V and back to D, so three presses restore the start. All
    // codes must move in one step: changing them one after another could move a user twice.
    const QHash<QString, QString> next = {{QStringLiteral("N"), QStringLiteral("V")},
                                          {QStringLiteral("D"), QStringLiteral("N")},
                                          {QStringLiteral("V"), QStringLiteral("D")}};
    QList<QStringList> expected = start;
    for (int press = 1; press <= 3; ++press) {
        QTest::mouseClick(screen->CMDDN_Change(), Qt::LeftButton);
        // A code that is not in the table of successors, such as "S" or the marker for null, is
        // given itself as the default and so stays as it is.
        for (QStringList& row : expected)
            row[1] = next.value(row[1], row[1]);
        QCOMPARE(f.db.rows(read), expected);
        // No question, no box, the grid not read again; its rows show the codes now stored, so
        // that a later save does not write the old ones back.
        QVERIFY(f.responder.boxes().empty());
        // Stops before the typed row, which is the last one and has no counterpart in the table
        // yet.
        for (long r = 1; r < added; ++r) {
            const QString code =
                f.db.scalar(QStringLiteral("select ifnull(DAY_gubun, '') from tcfuser where emp_code = '%1'")
                                .arg(ss->GetText(1, r)));
            QCOMPARE(ss->GetText(9, r), code);
            // A code that has no entry in tcf011, like "S", finds no name, and the cell must be
            // empty as well.
            QCOMPARE(ss->GetText(10, r), code.isEmpty() ? QString() : f.db.scalar(shiftNames.arg(code)));
            // The new codes are already stored, so putting them into the grid must not mark the
            // rows as changed.
            QCOMPARE(ScreenFixture::mark(ss, r), QString());
        }
        QCOMPARE(ss->GetText(9, added), QStringLiteral("D"));
        QCOMPARE(ScreenFixture::mark(ss, added), QStringLiteral("I"));
    }
    QCOMPARE(f.db.rows(read), start);

    // Rotated once more, then another column of a user changed and saved: the rotated code stays.
    QTest::mouseClick(screen->CMDDN_Change(), Qt::LeftButton);
    const long r = rowOf(ss, QStringLiteral("20005"));
    ScreenFixture::typeCell(ss, 8, r, QStringLiteral("031-1"));
    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);
    // 20005 has "D" again after three presses and "N" after the fourth. The save for the telephone
    // number must write this "N" back and not the code read at the opening.
    QCOMPARE(f.db.rows(QStringLiteral("select TEL_NO, DAY_gubun from tcfuser where emp_code = '20005'")),
             (QList<QStringList>{{QStringLiteral("031-1"), QStringLiteral("N")}}));
    // The same save inserts the typed user with the "D" chosen before the rotations, since none of
    // them touched that row.
    QCOMPARE(f.db.scalar(QStringLiteral("select DAY_gubun from tcfuser where emp_code = '30004'")),
             QStringLiteral("D"));
    // The codes outside the list kept their value all along.
    QCOMPARE(f.db.scalar(QStringLiteral("select DAY_gubun from tcfuser where emp_code = '20007'")),
             QStringLiteral("S"));
    QCOMPARE(f.db.scalar(QStringLiteral("select DAY_gubun is null from tcfuser where emp_code = '20006'")),
             QStringLiteral("1"));
    QVERIFY(FCFI0301::fnDayNightSQL().startsWith(u8(" SET NOCOUNT ON \n  Update TCFUSER \n SET DAY_GUBUN = "
                                                    "CASE WHEN ISNULL(DAY_GUBUN, '') = 'N' THEN 'V' "
                                                    "\n       WHEN  ISNULL(DAY_GUBUN, '') =  'D' THEN 'N' \n "
                                                    "      WHEN  ISNULL(DAY_GUBUN, '') =  'V' THEN "
                                                    "'D' \n")));
    QVERIFY(FCFI0301::fnDayNightSQL().endsWith(QStringLiteral("           End \n")));
}

void TestUserScreen::failedRotationRollsBackAndSays_data()
{
    QTest::addColumn<QString>("workGubn");
    QTest::addColumn<QString>("reason"); // the database's own text; "" = it gives none
    QTest::addColumn<QString>("shown");
    QTest::newRow("the database's reason")
        << QStringLiteral("0") << QStringLiteral("shift plan locked") << QStringLiteral("shift plan locked");
    QTest::newRow("no reason, Korean")
        << QStringLiteral("0") << QString() << u8("데이터베이스가 수정을 거부했습니다.");
    QTest::newRow("no reason, Vietnamese")
        << QStringLiteral("1") << QString() << QStringLiteral("Co so du lieu tu choi cap nhat.");
}

void TestUserScreen::failedRotationRollsBackAndSays()
{
    QFETCH(QString, workGubn);
    QFETCH(QString, reason);
    QFETCH(QString, shown);
    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    sbMsg_Load(workGubn);
    // The database refuses one of the rows, after others of the same statement were updated.
    f.db.exec(QStringLiteral("create trigger refuse before update on tcfuser when old.emp_code = '20006' "
                             "begin select raise(abort, '%1'); end")
                  .arg(reason));
    const QString read =
        QStringLiteral("select emp_code, ifnull(DAY_gubun, '') from tcfuser order by emp_code");
    const QList<QStringList> start = f.db.rows(read);
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    const QStringList codes = UserFixture::column(screen->SS(), 9);
    QTest::mouseClick(screen->CMDDN_Change(), Qt::LeftButton);

    QCOMPARE(f.db.rows(read), start);
    QCOMPARE(UserFixture::column(screen->SS(), 9), codes);
    QCOMPARE(f.responder.boxes().size(), std::size_t(1));
    QCOMPARE(f.responder.boxes().front().text, shown);
    QCOMPARE(f.responder.boxes().front().style, 48);
    QCOMPARE(f.responder.boxes().front().title, gsMsgTitle);

    // Nothing is left open: once the database takes it, the rotation goes through.
    f.db.exec(QStringLiteral("drop trigger refuse"));
    f.responder.clear();
    QTest::mouseClick(screen->CMDDN_Change(), Qt::LeftButton);
    QVERIFY(f.responder.boxes().empty());
    QCOMPARE(f.db.scalar(QStringLiteral("select DAY_gubun from tcfuser where emp_code = '20002'")),
             QStringLiteral("V"));
}

void TestUserScreen::rotationNeedsTheSaveRight_data()
{
    // The digits stand for the rights in the order named, so "1010" allows saving and querying.
    QTest::addColumn<QString>("flags"); // save, delete, query, print on FCFI0301
    QTest::addColumn<bool>("rotates");

    QTest::newRow("may save") << QStringLiteral("1010") << true;
    QTest::newRow("may only query") << QStringLiteral("0010") << false;
    QTest::newRow("may query and print") << QStringLiteral("0011") << false;
}

void TestUserScreen::rotationNeedsTheSaveRight()
{
    QFETCH(QString, flags);
    QFETCH(bool, rotates);

    // 20004 has no permission row of its own.
    UserFixture f(true, QStringLiteral("20004"));
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // Granted before the screen is opened, because the opening checks the rights and sets the
    // buttons by them.
    f.grant(QStringLiteral("20004"), QStringLiteral("FCFI0301"), flags);
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    QCOMPARE(f.enabledButtons().contains(kSave), rotates);
    QCOMPARE(screen->CMDDN_Change()->isEnabled(), rotates);
    // The click is sent in both situations. A disabled button ignores it, and the unchanged "N" of
    // 20002 in the table proves that nothing was rotated.
    QTest::mouseClick(screen->CMDDN_Change(), Qt::LeftButton);
    QCOMPARE(f.db.scalar(QStringLiteral("select DAY_gubun from tcfuser where emp_code = '20002'")),
             rotates ? QStringLiteral("V") : QStringLiteral("N"));
    QVERIFY(f.responder.boxes().empty());

    if (!rotates)
        return;
    // The rights withdrawn meanwhile: the insert's rights check refuses, and the button follows.
    f.db.exec(QStringLiteral("delete from tcfpms where emp_code = '20004'"));
    // The open screen does not notice the deleted rights until an action checks them again.
    // Pressing insert does that, shows one box, and must then disable the rotation button too.
    f.toolbar()->Press(kInsert);
    QCOMPARE(f.responder.boxes().size(), std::size_t(1));
    QVERIFY(!screen->CMDDN_Change()->isEnabled());
}

void TestUserScreen::exitClosesScreen()
{
    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    // The pointer becomes null when the screen object is destroyed, which tells a closed screen
    // from one that is merely hidden.
    QPointer<FCFI0301> watch(screen);
    ScreenFixture::go(screen->SS(), 2, 1);
    ScreenFixture::key(Qt::Key_X, Qt::AltModifier);
    // The check for the destroyed screen has to wait for this, so that pending events of the
    // closing are handled first.
    ScreenFixture::settle();
    QVERIFY(!watch);
    QVERIFY(f.main->MdiArea()->subWindowList().isEmpty());
    QVERIFY(f.responder.boxes().empty());
}

void TestUserScreen::refusedUserNeverSeesScreen()
{
    // 20004 has no permission rows.
    UserFixture f(true, QStringLiteral("20004"));
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    QVERIFY(!f.openUsers());
    QVERIFY(f.main->MdiArea()->subWindowList().isEmpty());
    // Compares the complete list of texts, so the refusal must be said once and nothing else may
    // be shown.
    QCOMPARE(f.responder.texts(), QStringList{u8("해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요.")});
    // The status text of a finished query must not appear either, as a refused user should not
    // even learn how many rows there are.
    QVERIFY(!f.panel(1).contains(u8("건의 자료가 조회되었습니다.")));
}

void TestUserScreen::comingBackQueriesAgain()
{
    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    const long r = rowOf(ss, QStringLiteral("10001"));
    ScreenFixture::typeCell(ss, 2, r, QStringLiteral("unsaved"));
    QCOMPARE(ScreenFixture::mark(ss, r), QStringLiteral("U"));
    // Changes the filter without a query, so the new choice can show only if coming back reads the
    // table again.
    clickOption(screen->optUSE(2));

    QVERIFY(f.open(QStringLiteral("FCFI0101")));
    QCOMPARE(f.panel(4), QStringLiteral("FCFI0101"));
    // The menu must bring the open screen back and not create a second one, so the same pointer is
    // expected.
    QCOMPARE(f.openUsers(), screen);
    QCOMPARE(f.panel(4), QStringLiteral("FCFI0301"));
    // Read again with the filter chosen meanwhile; the unsaved edit is gone.
    QCOMPARE(sorted(UserFixture::codes(ss)), f.usersWhere(QStringLiteral("where emp_code <> 'ADMIN'")));
    const long again = rowOf(ss, QStringLiteral("10001"));
    QCOMPARE(ss->GetText(2, again), u8("김민준"));
    QCOMPARE(ScreenFixture::mark(ss, again), QString());
    QVERIFY(f.responder.boxes().empty());
}

void TestUserScreen::resizeFollowsForm()
{
    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    QMdiSubWindow* sub = screen->SubWindow();
    // Brought to its normal state first, so that the size given next applies to the window.
    sub->showNormal();
    sub->resize(900, 640);
    // Lets the resize events arrive before the sizes are read; the layout is worked out in
    // response to them.
    QCoreApplication::processEvents();
    // Margins of 45 twips (3 pixels); the grid 180 twips narrower and 990 lower than its panel;
    // the filter 90 twips from the panel's right edge.
    const int w = screen->width();
    const int h = screen->height();
    QCOMPARE(screen->SSPanel2()->geometry(), QRect(3, 3, w - 6, h - 6));
    // At 15 twips a pixel the 180 twips are 12 pixels and the 990 are 66. The panel is already 6
    // pixels smaller than the form, which gives w - 18 and h - 72.
    QCOMPARE(screen->SS()->size(), QSize(w - 18, h - 72));
    // Counted inside the panel, which is w - 6 wide: the filter's own width and a gap of 6 pixels
    // (90 twips) are taken off its right edge.
    QCOMPARE(screen->Frame1()->x(), w - 6 - screen->Frame1()->width() - 6);

    // Too small for the margins: everything stays where it was.
    const QRect panel = screen->SSPanel2()->geometry();
    const QSize grid = screen->SS()->size();
    // At a height of 60 the grid would need 60 - 72 = -12 pixels, so the screen has to skip the
    // layout and keep the last valid one.
    screen->resize(200, 60);
    QCOMPARE(screen->SSPanel2()->geometry(), panel);
    QCOMPARE(screen->SS()->size(), grid);
}

void TestUserScreen::insertLeavesOneEmptyRowWithLists()
{
    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    ScreenFixture::typeCell(ss, 2, 1, QStringLiteral("unsaved"));
    // F3 clears the grid for input without asking about the unsaved name, which is simply dropped.
    ScreenFixture::key(Qt::Key_F3);
    QCOMPARE(ss->MaxRows(), 1L);
    QCOMPARE(ss->DataRowCnt(), 0L);
    QCOMPARE(ScreenFixture::mark(ss, 1), QString());
    ss->setCol(10);
    ss->setRow(1);
    // The lists must be set again for the new empty row. It shows the names of the shift class,
    // each followed by a tab.
    QCOMPARE(ss->TypeComboBoxList(), u8("주간\t야간\t휴무\t"));
    QCOMPARE(f.enabledButtons(), (QList<int>{kQuery, kInsert, kSave, kExit}));
    QVERIFY(f.responder.boxes().empty());
    // A new user typed into the empty row is inserted.
    ScreenFixture::typeCell(ss, 1, 1, QStringLiteral("30003"));
    ScreenFixture::typeCell(ss, 2, 1, u8("하나"));
    f.responder.queueAnswer(platform::vbOK);
    ScreenFixture::key(Qt::Key_F5);
    QCOMPARE(f.db.scalar(QStringLiteral("select emp_kname from tcfuser where emp_code = '30003'")),
             u8("하나"));
    QCOMPARE(platform::MousePointer(), 0);
}

void TestUserScreen::failedQueryClosesScreen()
{
    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    // The screen's statement joins this table, so the query made while opening fails.
    f.db.exec(QStringLiteral("drop table thu02"));
    QVERIFY(!f.openUsers());
    QVERIFY(f.main->MdiArea()->subWindowList().isEmpty());
    // The failure must be reported exactly once, even though it both stops the query and closes
    // the screen.
    QCOMPARE(f.responder.boxes().size(), std::size_t(1));
    QCOMPARE(f.responder.boxes().front().style, 48);
    QCOMPARE(f.responder.boxes().front().title, gsMsgTitle);
    // The pointer must be back at 0 on the failure path as well, not only after a query that
    // succeeded.
    QCOMPARE(platform::MousePointer(), 0);
}

// ---- input at the edges -------------------------------------------------------------------------

// The register's text cells take at most what their columns of tcfuser hold, never half a
// character and no control character; the password as much as the others.
void TestUserScreen::valuesAtColumnWidths_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("column");
    testsupport::addEdgeColumns();
    struct Column
    {
        int col;
        const char* column;
        int width; // of the column in tcfuser
    };
    for (const Column& c : {Column{2, "emp_kname", 20}, Column{3, "password", 12}, Column{8, "TEL_NO", 15}}) {
        testsupport::addEdgeRows(QString::fromLatin1(c.column), c.width, QLatin1Char('k'),
                                 [&](QTestData& row) { row << c.col << c.column; });
    }
}

void TestUserScreen::valuesAtColumnWidths()
{
    QFETCH(int, col);
    QFETCH(QString, column);
    QFETCH(int, entry);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    const long r = rowOf(ss, QStringLiteral("20004"));
    QVERIFY(r > 0);
    ScreenFixture::enterCell(ss, col, r, testsupport::Entry(entry), input);
    QCOMPARE(ss->GetText(col, r), kept);
    f.responder.clear();
    f.toolbar()->Press(kSave);
    QCOMPARE(f.responder.texts(), QStringList{u8("자료를 저장하시겠습니까?")});
    QCOMPARE(f.db.scalar(QStringLiteral("select %1 from tcfuser where emp_code = '20004'").arg(column)),
             kept);
}

// A reason the database gives for a refused row may quote the row's values (SQL Server's
// truncation message does); the password never reaches a box, neither as typed nor as quoted in
// the statement.
void TestUserScreen::passwordKeptOutOfBoxes()
{
    UserFixture f;
    QVERIFY2(f.ready(), qPrintable(f.db.error()));
    f.db.exec(
        QStringLiteral("create trigger refuse_password before update on tcfuser "
                       "when new.password = 'sec''ret9' begin "
                       "select raise(abort, 'refused value ''sec''''ret9'' (sec''ret9) of password'); end"));
    FCFI0301* screen = f.openUsers();
    QVERIFY(screen);
    sSpread* ss = screen->SS();
    const long r = rowOf(ss, QStringLiteral("20004"));
    QVERIFY(r > 0);
    ScreenFixture::enterCell(ss, 3, r, testsupport::Entry::Paste,
                             QStringLiteral("sec'") + QChar(0) + QStringLiteral("ret9"));
    QCOMPARE(ss->GetText(3, r), QStringLiteral("sec'ret9"));
    f.responder.clear();
    f.toolbar()->Press(kSave);
    const QStringList texts = f.responder.texts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(1), QStringLiteral("refused value '****' (****) of password"));
    for (const QString& text : texts)
        QVERIFY2(!text.contains(QLatin1String("ret9")), qPrintable(text));
    QCOMPARE(f.db.scalar(QStringLiteral("select password from tcfuser where emp_code = '20004'")),
             QStringLiteral("1234"));
}

// Supplies main() with the application object the widgets need. The moc output is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestUserScreen)
#include "tst_userscreen.moc"
