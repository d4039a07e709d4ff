// The three save drivers and the screens' transaction protocol against a real SQLite database,
// with scripted answers to the questions and the status bar of a main window.
#include "EditingFixture.h"

#include "components/controls/StatusBar.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "core/editing/SaveDrivers.h"
#include "core/editing/StatementBuilders.h"
#include "platform/ModalService.h"
#include "support/TestDatabase.h"

#include <QTest>

#include <memory>

using editingtest::ControlFixture;
using editingtest::GridFixture;
using editingtest::sl;
using testsupport::TestDatabase;

namespace {

// The pointer state each test starts from: a driver that refuses or is cancelled leaves it as it
// is, one that ran a statement ends with the default pointer.
constexpr int UNTOUCHED_POINTER = 11;

// Wraps narrow Korean literals as UTF-8 where the code needs a QString at once, as in comparisons
// with panel and box texts or inside a conditional expression.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

class TestSaveDrivers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function, and once more for each data row,
    // so rows of one table never see each other's changes.
    void init();
    void cleanup();

    void cancelAtQuestion_data();
    void cancelAtQuestion();
    void gridWithoutMarks_data();
    void gridWithoutMarks();
    void deleteMarkOnEmptyRowSkipped_data();
    void deleteMarkOnEmptyRowSkipped();
    void unmarkedPartlyFilledRow();
    void markedRowWithEmptyKeyRollsBack_data();
    void markedRowWithEmptyKeyRollsBack();
    void gridMarks_data();
    void gridMarks();
    void deleteModeWalksRowsAsSave();
    void masterDetailLooksRowsUp_data();
    void masterDetailLooksRowsUp();
    void masterDetailRequiresHeaderKey();
    void noConnectionInProgramLanguage_data();
    void noConnectionInProgramLanguage();
    void refusedRowNamesTheRow();
    void rowGoneMeanwhile_data();
    void rowGoneMeanwhile();
    void refusalShowsItsCause_data();
    void refusalShowsItsCause();
    void recordEmptyKey_data();
    void recordEmptyKey();
    void recordWithoutConfirm_data();
    void recordWithoutConfirm();
    void recordQuestionAndRefusal();
    void recordOverEveryControlKind();
    void otherModeDoesNothing();
    void refusedCommitIsNoSuccess();
    void transactionThatCannotBeginRunsNoDriver();
    void withoutMainWindow();

private:
    // Reads the window the test owns and not gfrmMain, so it still works in withoutMainWindow,
    // where the global is null.
    QString panel1() const { return m_main->StsBar()->PanelText(1); }
    // Gives the rows of tcf02 as "code=name" in code order, for example "101=Seoul". A null name
    // is shown as "<null>": joining a null with || would make the whole text null, and a cleared
    // row has to look different from one with an empty name.
    QStringList taxOffices()
    {
        return flatten(m_db->rows(QStringLiteral("select semu_code || '=' || "
                                                 "ifnull(semu_name, '<null>') from tcf02 "
                                                 "order by semu_code")));
    }
    // Keeps the first column of each row, so the queries given to it must join what they want to
    // compare into one column.
    static QStringList flatten(const QList<QStringList>& rows)
    {
        QStringList out;
        for (const QStringList& r : rows)
            out << r.value(0);
        return out;
    }
    // The record given to both fnSave_InTrans and the driver, so that the driver's statements fall
    // inside the transaction opened on the same connection.
    clsRecord& rec() { return *m_record; }

    // Declared in the order of creation: members are destroyed in reverse, so the record would go
    // before the window and the window before the database even without cleanup.
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<FYFMAIN> m_main;
    std::unique_ptr<clsRecord> m_record;
};

// The order matters: the record takes the session's connection when it is built, so the database
// fixture must exist and be sound first, and gfrmMain must point at the window before a driver
// writes to its status bar.
void TestSaveDrivers::init()
{
    sbMsg_Load(QString());
    // The user code the drivers stamp into a row: ins_scode on an insert, up_scode on an update.
    // Tests compare both columns with this value.
    gsUserID = QStringLiteral("U01");
    m_db = std::make_unique<TestDatabase>();
    QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    m_main = std::make_unique<FYFMAIN>();
    gfrmMain = m_main.get();
    m_record = std::make_unique<clsRecord>(gclsSession->GetConnection());
    // A value that differs from the default 0, so a test can tell a driver that never touched the
    // pointer from one that set it back.
    platform::SetMousePointer(UNTOUCHED_POINTER);
}

// Undoes init in reverse. The record is released while its database still exists, and the pointer
// and the globals are put back because they outlive the test object's members.
void TestSaveDrivers::cleanup()
{
    m_record.reset();
    // Cleared before the window is destroyed, so the global never points at a deleted window.
    gfrmMain = nullptr;
    m_main.reset();
    m_db.reset();
    platform::SetMousePointer(0);
    sbGlobals_Reset();
}

namespace {

// Grid columns for tcf02. Each entry holds the column name, then 1 for a key column or 0 for
// another, then the kind of cell; the control lists further down add the starting value as a
// fourth part.
const QStringList& taxColumns()
{
    static const QStringList spec = sl({"semu_code|1|C", "semu_name|0|C"});
    return spec;
}

// Grid columns for tcf01. The table's other key part, upmugu_code, is not in the grid: it comes
// from the header control, so a grid row "01" under header "10" is stored as 10/01.
const QStringList& classColumns()
{
    static const QStringList spec = sl({"bulru_code|1|C", "bulru_name|0|C"});
    return spec;
}

} // namespace

// The driver column does two jobs: "grid1", "grid2" and "md1" pick a grid driver and its mode,
// while any other text goes to fnData_Save unchanged as the record mode. A new grid case therefore
// also needs a branch in the test.
void TestSaveDrivers::cancelAtQuestion_data()
{
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("panel");

    // Narrow literals streamed into a QString column are read by Qt Test as UTF-8, so these rows
    // do not need the utf8 helper.
    QTest::newRow("grid save") << "grid1"
                               << "자료를 저장하시겠습니까?"
                               << "자료저장"
                               << "자료 저장이 취소되었습니다.";
    QTest::newRow("grid delete mode") << "grid2"
                                      << "자료를 삭제하시겠습니까?"
                                      << "자료삭제"
                                      << "자료 삭제가 취소되었습니다.";
    QTest::newRow("header/detail save") << "md1"
                                        << "자료를 저장하시겠습니까?"
                                        << "자료저장"
                                        << "자료 저장이 취소되었습니다.";
    QTest::newRow("record insert") << "추가"
                                   << "자료를 입력하시겠습니까?"
                                   << "자료입력"
                                   << "자료 입력이 취소되었습니다.";
    QTest::newRow("record update") << "조회"
                                   << "자료를 수정하시겠습니까?"
                                   << "자료수정"
                                   << "자료 수정이 취소되었습니다.";
    QTest::newRow("record delete") << "삭제"
                                   << "자료를 삭제하시겠습니까?"
                                   << "자료삭제"
                                   << "자료 삭제가 취소되었습니다.";
}

// Prepares work that would show if it were done: an insert of 102, an update of 101 and a changed
// record over a stored 101. After Cancel the table must still hold just 101=Seoul.
void TestSaveDrivers::cancelAtQuestion()
{
    QFETCH(QString, driver);
    QFETCH(QString, question);
    QFETCH(QString, title);
    QFETCH(QString, panel);

    m_db->exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('101', 'Seoul')"));
    GridFixture grid(taxColumns());
    grid.setRow(1, sl({"102", "Busan"}), QStringLiteral("I"));
    grid.setRow(2, sl({"101", "Seoul2"}), QStringLiteral("U"));
    ControlFixture header(sl({"upmugu_code|1|T|10"}));
    ControlFixture record(sl({"semu_code|1|T|101", "semu_name|0|T|Changed"}));

    platform::ScriptedResponder responder;
    // Queued before the call because the question is answered while the driver is running; nothing
    // can answer it afterwards.
    responder.queueAnswer(platform::vbCancel);
    bool answer = false;
    if (driver == QLatin1String("grid1") || driver == QLatin1String("grid2"))
        answer = fnDataSS_Save(QStringLiteral("Tcf02"), grid.columns, &grid.grid, rec(),
                               driver == QLatin1String("grid1") ? 1 : 2, 0);
    else if (driver == QLatin1String("md1"))
        answer =
            fnDataSS_Save2(QStringLiteral("Tcf01"), header.fields, grid.columns, &grid.grid, rec(), 1, 0, 0);
    else
        answer = fnData_Save(driver, QStringLiteral("Tcf02"), record.fields, rec(), 1, 0);

    // Cancelling answers true, the same as a failure, so a caller inside fnSave_InTrans would roll
    // back.
    QCOMPARE(answer, true);
    QCOMPARE(responder.boxes().size(), std::size_t(1));
    QCOMPARE(responder.boxes()[0].text, question);
    // The questions carry style 33, while the error and cause boxes carry 48; rowGoneMeanwhile
    // relies on this difference to sort the boxes.
    QCOMPARE(responder.boxes()[0].style, 33);
    QCOMPARE(responder.boxes()[0].title, title);
    QCOMPARE(panel1(), panel);
    QCOMPARE(platform::MousePointer(), UNTOUCHED_POINTER);
    QCOMPARE(taxOffices(), sl({"101=Seoul"}));
    // Only the header/detail driver writes tcf01, so this check is the one that covers the "md1"
    // row.
    QCOMPARE(m_db->scalar(QStringLiteral("select count(*) from tcf01")), QStringLiteral("0"));
}

void TestSaveDrivers::gridWithoutMarks_data()
{
    QTest::addColumn<bool>("masterDetail");
    QTest::newRow("single grid") << false;
    QTest::newRow("header/detail") << true;
}

// Filled rows without marks write nothing; the save still counts as done.
void TestSaveDrivers::gridWithoutMarks()
{
    // Both drivers run the same steps. The header control is built in either case but only
    // fnDataSS_Save2 receives it.
    QFETCH(bool, masterDetail);
    GridFixture grid(masterDetail ? classColumns() : taxColumns());
    grid.setRow(1, sl({"01", "one"}));
    grid.setRow(2, sl({"02", "two"}));
    ControlFixture header(sl({"upmugu_code|1|T|10"}));

    // No answer is queued here, and the drivers go on past their question, so an unscripted
    // question counts as agreed. The tests that expect a save rely on this.
    platform::ScriptedResponder responder;
    // Starts as the opposite of the expected value, so the comparison below also fails if the
    // callback is never run.
    bool answer = true;
    QVERIFY(fnSave_InTrans(rec(), [&] {
        answer = masterDetail ? fnDataSS_Save2(QStringLiteral("Tcf01"), header.fields, grid.columns,
                                               &grid.grid, rec(), 1, 0, 0)
                              : fnDataSS_Save(QStringLiteral("Tcf02"), grid.columns, &grid.grid, rec(), 1, 0);
        return answer;
    }));
    QCOMPARE(answer, false);
    QCOMPARE(panel1(), utf8("자료가 저장되었습니다."));
    // The pointer is back to 0 even though no row was written: going through the grid after the
    // question is enough to reset it, unlike a cancel, which leaves 11.
    QCOMPARE(platform::MousePointer(), 0);
    QCOMPARE(m_db->scalar(QStringLiteral("select count(*) from tcf02")), QStringLiteral("0"));
    QCOMPARE(m_db->scalar(QStringLiteral("select count(*) from tcf01")), QStringLiteral("0"));
}

void TestSaveDrivers::deleteMarkOnEmptyRowSkipped_data()
{
    QTest::addColumn<bool>("masterDetail");
    QTest::newRow("single grid") << false;
    QTest::newRow("header/detail") << true;
}

void TestSaveDrivers::deleteMarkOnEmptyRowSkipped()
{
    QFETCH(bool, masterDetail);
    GridFixture grid(masterDetail ? classColumns() : taxColumns());
    // Two blanks and not an empty text in the key cell: blanks are trimmed before the check, so
    // this row counts as empty.
    grid.setRow(1, sl({"  ", ""}), QStringLiteral("D"));
    grid.setRow(2, sl({"02", "two"}), QStringLiteral("I"));
    ControlFixture header(sl({"upmugu_code|1|T|10"}));

    platform::ScriptedResponder responder;
    // Called without fnSave_InTrans, so SQLite commits each statement by itself and m_db can count
    // the row straight away.
    const bool answer =
        masterDetail
            ? fnDataSS_Save2(QStringLiteral("Tcf01"), header.fields, grid.columns, &grid.grid, rec(), 1, 0, 0)
            : fnDataSS_Save(QStringLiteral("Tcf02"), grid.columns, &grid.grid, rec(), 1, 0);
    QCOMPARE(answer, false);
    const QString table = masterDetail ? QStringLiteral("tcf01") : QStringLiteral("tcf02");
    QCOMPARE(m_db->scalar(QStringLiteral("select count(*) from ") + table), QStringLiteral("1"));
}

// An unmarked row with a name but no code: passed over by the single-grid driver, a stop for
// the header/detail driver.
void TestSaveDrivers::unmarkedPartlyFilledRow()
{
    // Each block below has its own grid and responder, so the second driver starts without marks
    // or boxes from the first. The header key is filled to make sure that the stop comes from the
    // grid row and not from the header check.
    ControlFixture header(sl({"upmugu_code|1|T|10"}));
    {
        GridFixture grid(taxColumns());
        grid.setRow(1, sl({"", "no code"}));
        grid.setRow(2, sl({"102", "Busan"}), QStringLiteral("I"));
        platform::ScriptedResponder responder;
        QCOMPARE(fnDataSS_Save(QStringLiteral("Tcf02"), grid.columns, &grid.grid, rec(), 1, 0), false);
        QCOMPARE(panel1(), gsMsgSaveOk);
        // Row 2 is saved although row 1 has a name without a code; this driver looks at the key
        // only in marked rows.
        QCOMPARE(taxOffices(), sl({"102=Busan"}));
    }
    {
        GridFixture grid(classColumns());
        grid.setRow(1, sl({"", "no code"}));
        grid.setRow(2, sl({"02", "two"}), QStringLiteral("I"));
        platform::ScriptedResponder responder;
        QCOMPARE(
            fnDataSS_Save2(QStringLiteral("Tcf01"), header.fields, grid.columns, &grid.grid, rec(), 1, 0, 0),
            true);
        QCOMPARE(panel1(), utf8("자료가 저장되지 않았습니다.(1라인)"));
        QCOMPARE(platform::MousePointer(), 0);
        QCOMPARE(m_db->scalar(QStringLiteral("select count(*) from tcf01")), QStringLiteral("0"));
    }
}

// The single-grid driver is tried with each mark, since a missing key has to stop an insert, an
// update and a delete alike when the row has other content.
void TestSaveDrivers::markedRowWithEmptyKeyRollsBack_data()
{
    QTest::addColumn<bool>("masterDetail");
    QTest::addColumn<QString>("mark");
    QTest::newRow("single grid, I") << false << "I";
    QTest::newRow("single grid, U") << false << "U";
    QTest::newRow("single grid, D") << false << "D";
    QTest::newRow("header/detail, I") << true << "I";
}

// Rows 1 and 2 are written, row 3 stops the save; the caller's rollback takes 1 and 2 back.
void TestSaveDrivers::markedRowWithEmptyKeyRollsBack()
{
    QFETCH(bool, masterDetail);
    QFETCH(QString, mark);
    GridFixture grid(masterDetail ? classColumns() : taxColumns(), 4);
    grid.setRow(1, sl({"01", "one"}), QStringLiteral("I"));
    grid.setRow(2, sl({"02", "two"}), QStringLiteral("I"));
    grid.setRow(3, sl({"", "three"}), mark);
    // A valid row after the bad one: if the driver went on past row 3, the count inside the
    // transaction would be 3 and not 2.
    grid.setRow(4, sl({"04", "four"}), QStringLiteral("I"));
    ControlFixture header(sl({"upmugu_code|1|T|10"}));
    const QString table = masterDetail ? QStringLiteral("tcf01") : QStringLiteral("tcf02");

    platform::ScriptedResponder responder;
    // Filled inside the callback, because after the rollback nothing is left to show that rows 1
    // and 2 had really been written.
    QString seenInTransaction;
    const bool committed = fnSave_InTrans(rec(), [&] {
        const bool answer =
            masterDetail ? fnDataSS_Save2(QStringLiteral("Tcf01"), header.fields, grid.columns, &grid.grid,
                                          rec(), 1, 0, 0)
                         : fnDataSS_Save(QStringLiteral("Tcf02"), grid.columns, &grid.grid, rec(), 1, 0);
        // A second record on the session's connection, which sees the uncommitted rows. A count
        // through m_db would give 0 here, because its connection does not see another's open
        // transaction.
        clsRecord check(gclsSession->GetConnection());
        check.OpenResult(QStringLiteral("select count(*) from ") + table);
        seenInTransaction = check.GData(0);
        return answer;
    });
    QCOMPARE(committed, false);
    QCOMPARE(seenInTransaction, QStringLiteral("2"));
    QCOMPARE(panel1(), utf8("자료가 저장되지 않았습니다.(3라인)"));
    QCOMPARE(platform::MousePointer(), 0);
    QCOMPARE(m_db->scalar(QStringLiteral("select count(*) from ") + table), QStringLiteral("0"));
    // Row 1 keeps its mark although its insert was undone, so saving again after filling in the
    // key of row 3 would write it again.
    QCOMPARE(grid.grid.GetText(0, 1), QStringLiteral("I"));
}

// Each row gives a mark, the upsert switch and whether 101 exists, then what must follow. With
// upsert 0 the mark alone picks the statement; with upsert 1 the stored row decides between insert
// and update, and D clears the row instead of deleting it.
void TestSaveDrivers::gridMarks_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("upsert");
    QTest::addColumn<bool>("stored"); // 101 is in the table before the save
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("upScode"); // up_scode of 101 after the save ("" none)

    QTest::newRow("I inserts") << "I" << 0 << false << false << sl({"101=New"}) << "";
    // The insert meets the existing key and is refused, so the answer is true, the old name stays
    // and up_scode stays empty.
    QTest::newRow("I on a stored row is refused") << "I" << 0 << true << true << sl({"101=Old"}) << "";
    QTest::newRow("U updates") << "U" << 0 << true << false << sl({"101=New"}) << "U01";
    QTest::newRow("D deletes") << "D" << 0 << true << false << QStringList() << "";
    QTest::newRow("upsert: I on a stored row updates")
        << "I" << 1 << true << false << sl({"101=New"}) << "U01";
    // An inserted row has no up_scode, even though its mark was U; that is how this row tells an
    // insert from an update.
    QTest::newRow("upsert: U without a stored row inserts")
        << "U" << 1 << false << false << sl({"101=New"}) << "";
    // Clearing keeps the key, sets the name to null and stamps up_scode, so it works as an update
    // of the row.
    QTest::newRow("upsert: D nulls the row") << "D" << 1 << true << false << sl({"101=<null>"}) << "U01";
    QTest::newRow("other mark passed over") << "X" << 0 << true << false << sl({"101=Old"}) << "";
}

void TestSaveDrivers::gridMarks()
{
    QFETCH(QString, mark);
    QFETCH(int, upsert);
    QFETCH(bool, stored);
    QFETCH(bool, answer);
    QFETCH(QStringList, rows);
    QFETCH(QString, upScode);

    // Stored without user codes, so any up_scode found afterwards was written by the driver.
    if (stored)
        m_db->exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('101', 'Old')"));
    GridFixture grid(taxColumns(), 1);
    grid.setRow(1, sl({"101", "New"}), mark);

    platform::ScriptedResponder responder;
    bool result = false;
    // The commit result is not checked here; the driver's own answer is kept in result. The
    // transaction still matters, since m_db reads the rows only after it has ended.
    fnSave_InTrans(rec(), [&] {
        result = fnDataSS_Save(QStringLiteral("Tcf02"), grid.columns, &grid.grid, rec(), 1, upsert);
        return result;
    });
    QCOMPARE(result, answer);
    QCOMPARE(panel1(), answer ? utf8("자료가 저장되지 않았습니다.(1라인)") : gsMsgSaveOk);
    QCOMPARE(taxOffices(), rows);
    // The query names no key because 101 is the only row the table can hold here. After a delete
    // there is no row to read, so the check is left out.
    if (!rows.isEmpty())
        QCOMPARE(m_db->scalar(QStringLiteral("select ifnull(up_scode, '') from tcf02")), upScode);
    // Only the plain insert is sure to have created the row itself. In the upsert case with a
    // stored row, the row was prepared without ins_scode.
    if (!answer && mark == QLatin1String("I") && upsert == 0)
        QCOMPARE(m_db->scalar(QStringLiteral("select ins_scode from tcf02")), QStringLiteral("U01"));
}

// Mode 2 asks the delete question and then treats the rows by their marks, like a save.
void TestSaveDrivers::deleteModeWalksRowsAsSave()
{
    GridFixture grid(taxColumns(), 1);
    grid.setRow(1, sl({"101", "Seoul"}), QStringLiteral("I"));
    platform::ScriptedResponder responder;
    QCOMPARE(fnDataSS_Save(QStringLiteral("Tcf02"), grid.columns, &grid.grid, rec(), 2, 0), false);
    QCOMPARE(responder.boxes().size(), std::size_t(1));
    QCOMPARE(responder.boxes()[0].text, gsMsgDelAsk);
    QCOMPARE(responder.boxes()[0].title, utf8("자료삭제"));
    QCOMPARE(panel1(), gsMsgSaveOk);
    QCOMPARE(taxOffices(), sl({"101=Seoul"}));
}

void TestSaveDrivers::masterDetailLooksRowsUp_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("upsert");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("U without a stored row inserts") << "U" << 0 << false << sl({"10/01=New"});
    QTest::newRow("I with a stored row updates") << "I" << 0 << true << sl({"10/01=New", "20/01=Other"});
    QTest::newRow("D deletes") << "D" << 0 << true << sl({"20/01=Other"});
    QTest::newRow("upsert: D nulls the row") << "D" << 1 << true << sl({"10/01=<null>", "20/01=Other"});
}

void TestSaveDrivers::masterDetailLooksRowsUp()
{
    QFETCH(QString, mark);
    QFETCH(int, upsert);
    QFETCH(bool, stored);
    QFETCH(QStringList, rows);

    if (stored) {
        m_db->exec(QStringLiteral(
            "insert into tcf01 (upmugu_code, bulru_code, bulru_name) values ('10', '01', 'Old')"));
        // The same bulru_code under another header key. A statement that left out upmugu_code
        // would change or delete this row too, and the expected lists would no longer match.
        m_db->exec(QStringLiteral(
            "insert into tcf01 (upmugu_code, bulru_code, bulru_name) values ('20', '01', 'Other')"));
    }
    GridFixture grid(classColumns(), 1);
    grid.setRow(1, sl({"01", "New"}), mark);
    ControlFixture header(sl({"upmugu_code|1|T|10"}));

    platform::ScriptedResponder responder;
    QVERIFY(fnSave_InTrans(rec(), [&] {
        return fnDataSS_Save2(QStringLiteral("Tcf01"), header.fields, grid.columns, &grid.grid, rec(), 1,
                              upsert, 0);
    }));
    QCOMPARE(panel1(), gsMsgSaveOk);
    QCOMPARE(flatten(m_db->rows(QStringLiteral("select upmugu_code || '/' || bulru_code || '=' || "
                                               "ifnull(bulru_name, '<null>') from tcf01 order by 1"))),
             rows);
}

// The header key is checked before the question is asked: the error box is the only box, nothing
// is written and the pointer stays as it was. The grid row itself is valid, so the empty header is
// the only reason to stop.
void TestSaveDrivers::masterDetailRequiresHeaderKey()
{
    GridFixture grid(classColumns(), 1);
    grid.setRow(1, sl({"01", "New"}), QStringLiteral("I"));
    ControlFixture header(sl({"upmugu_code|1|T|"}));
    platform::ScriptedResponder responder;
    QCOMPARE(fnDataSS_Save2(QStringLiteral("Tcf01"), header.fields, grid.columns, &grid.grid, rec(), 1, 0, 0),
             true);
    QCOMPARE(responder.boxes().size(), std::size_t(1));
    QCOMPARE(responder.boxes()[0].text, utf8("기본 항목이 입력되지 않았습니다."));
    QCOMPARE(responder.boxes()[0].style, 48);
    QCOMPARE(responder.boxes()[0].title, utf8("자료에러"));
    QCOMPARE(panel1(), gsMsgInsCancel);
    QCOMPARE(platform::MousePointer(), UNTOUCHED_POINTER);
}

void TestSaveDrivers::noConnectionInProgramLanguage_data()
{
    QTest::addColumn<QString>("workGubn");
    QTest::addColumn<QString>("text");
    QTest::newRow("Korean") << QString() << utf8("데이터베이스 연결이 없습니다.");
    QTest::newRow("Vietnamese") << QStringLiteral("1") << QStringLiteral("Khong co ket noi co so du lieu.");
}

// The existence check of a header/detail row without the run's connection says so in the
// program's language.
void TestSaveDrivers::noConnectionInProgramLanguage()
{
    QFETCH(QString, workGubn);
    QFETCH(QString, text);
    sbMsg_Load(workGubn);
    GridFixture grid(classColumns(), 1);
    grid.setRow(1, sl({"01", "a"}), QStringLiteral("I"));
    m_record.reset();
    gclsSession.reset();
    platform::ScriptedResponder responder;
    QVERIFY(!fnSQL_Exists(QStringLiteral("Tcf01"), grid.columns, &grid.grid, 1));
    QCOMPARE(responder.texts(), QStringList{text});
    QCOMPARE(responder.boxes().front().style, 48);
}

// A statement the database refuses stops the save at that row.
void TestSaveDrivers::refusedRowNamesTheRow()
{
    m_db->exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('102', 'Busan')"));
    // Row 1 is inserted, row 2 repeats the stored key 102 and is refused, and row 3 is never
    // tried. The rollback then removes 101, which leaves only the row that was there before.
    GridFixture grid(taxColumns(), 3);
    grid.setRow(1, sl({"101", "Seoul"}), QStringLiteral("I"));
    grid.setRow(2, sl({"102", "Busan again"}), QStringLiteral("I"));
    grid.setRow(3, sl({"103", "Daegu"}), QStringLiteral("I"));
    platform::ScriptedResponder responder;
    QCOMPARE(fnSave_InTrans(rec(),
                            [&] {
                                return fnDataSS_Save(QStringLiteral("Tcf02"), grid.columns, &grid.grid, rec(),
                                                     1, 0);
                            }),
             false);
    QCOMPARE(panel1(), utf8("자료가 저장되지 않았습니다.(2라인)"));
    QCOMPARE(taxOffices(), sl({"102=Busan"}));
}

// In the failing cases the expected rows show 101 with its old name, which proves that the first
// row's update was rolled back. In the committed ones it reads "Seoul 2".
void TestSaveDrivers::rowGoneMeanwhile_data()
{
    QTest::addColumn<QString>("driver"); // grid, grid upsert, record
    QTest::addColumn<QString>("mark");   // grid row 2's mark, or the record mode
    QTest::addColumn<QString>("other");  // what another user did to 102 before the save
    QTest::addColumn<bool>("committed");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("rows"); // tcf02 afterwards

    const QString gone = QStringLiteral("delete from tcf02 where semu_code = '102'");
    // Changing the key has the same effect on the save as a delete, because no row matches 102 any
    // more. The moved row 109 must come through untouched.
    const QString rekeyed = QStringLiteral("update tcf02 set semu_code = '109' where semu_code = '102'");
    const QString row2 = utf8("자료가 저장되지 않았습니다.(2라인)");
    QTest::newRow("grid U, row deleted") << "grid"
                                         << "U" << gone << false << row2 << sl({"101=Seoul"});
    QTest::newRow("grid U, key changed") << "grid"
                                         << "U" << rekeyed << false << row2 << sl({"101=Seoul", "109=Busan"});
    QTest::newRow("grid D, row already gone")
        << "grid"
        << "D" << gone << true << utf8("자료가 저장되었습니다.") << sl({"101=Seoul 2"});
    // With upsert 1 a D clears the row rather than deleting it, yet finding no row still counts as
    // done, as it does for a plain delete.
    QTest::newRow("grid upsert D, row already gone")
        << "grid upsert"
        << "D" << gone << true << utf8("자료가 저장되었습니다.") << sl({"101=Seoul 2"});
    // The control case: an empty text means nobody interfered, and both updates go through.
    QTest::newRow("grid U, row still there")
        << "grid"
        << "U" << QString() << true << utf8("자료가 저장되었습니다.") << sl({"101=Seoul 2", "102=Busan 2"});
    QTest::newRow("record update, row deleted") << "record" << utf8("조회") << gone << false
                                                << utf8("자료가 수정되지 않았습니다.") << sl({"101=Seoul"});
    QTest::newRow("record update, key changed")
        << "record" << utf8("조회") << rekeyed << false << utf8("자료가 수정되지 않았습니다.")
        << sl({"101=Seoul", "109=Busan"});
    QTest::newRow("record delete, row already gone")
        << "record" << utf8("삭제") << gone << true << utf8("자료가 삭제되었습니다.") << sl({"101=Seoul 2"});
}

// An update that changes no row saved nothing: it fails its row like a refused statement, with a
// cause saying the row is gone, and the save is rolled back. A delete of a row already gone is
// done.
void TestSaveDrivers::rowGoneMeanwhile()
{
    QFETCH(QString, driver);
    QFETCH(QString, mark);
    QFETCH(QString, other);
    QFETCH(bool, committed);
    QFETCH(QString, panel);
    QFETCH(QStringList, rows);

    m_db->exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('101', 'Seoul'), "
                              "('102', 'Busan')"));
    // The screen read both rows; then someone else changed the table.
    if (!other.isEmpty())
        m_db->exec(other);

    GridFixture grid(taxColumns(), 2);
    grid.setRow(1, sl({"101", "Seoul 2"}), QStringLiteral("U"));
    grid.setRow(2, sl({"102", "Busan 2"}), mark);
    // Used by the record cases only; it carries the same change as grid row 2, so all drivers can
    // be held to the same expected rows.
    ControlFixture record(sl({"semu_code|1|T|102", "semu_name|0|T|Busan 2"}));

    platform::ScriptedResponder responder;
    const bool done = fnSave_InTrans(rec(), [&] {
        if (driver == QLatin1String("record")) {
            // The record screen saved its other row first, in the same transaction.
            rec().MExecute(QStringLiteral("update tcf02 set semu_name = 'Seoul 2' where semu_code = '101'"));
            // Confirm is 0, so the record driver asks nothing, and any box it shows is about the
            // failure.
            return fnData_Save(mark, QStringLiteral("Tcf02"), record.fields, rec(), 0, 0);
        }
        return fnDataSS_Save(QStringLiteral("Tcf02"), grid.columns, &grid.grid, rec(), 1,
                             driver == QLatin1String("grid upsert") ? 1 : 0);
    });
    QCOMPARE(done, committed);
    QCOMPARE(panel1(), panel);
    QCOMPARE(taxOffices(), rows);
    QStringList causes;
    // The grid drivers ask their question first, so the boxes are filtered by style: only those
    // with 48 report a cause, and there must be exactly one after a failure and none after a
    // commit.
    for (const platform::ShownBox& box : responder.boxes()) {
        if (box.style == 48) {
            QCOMPARE(box.title, gsMsgTitle);
            causes << box.text;
        }
    }
    if (committed) {
        QVERIFY2(causes.isEmpty(), qPrintable(causes.join(u'|')));
    } else {
        QCOMPARE(causes.size(), 1);
        QVERIFY2(causes[0].contains(utf8("더 이상 없습니다")), qPrintable(causes[0]));
    }
}

// The reason is matched as part of SQLite's own message and without regard to case, so the rest of
// the wording is free to differ.
void TestSaveDrivers::refusalShowsItsCause_data()
{
    QTest::addColumn<QString>("cause");  // how the database is made to refuse row 2
    QTest::addColumn<QString>("reason"); // part of the database's text the box shows

    QTest::newRow("duplicate key") << "duplicate"
                                   << "UNIQUE";
    QTest::newRow("read-only database") << "read-only"
                                        << "readonly";
    QTest::newRow("disk full") << "full"
                               << "full";
    QTest::newRow("lock held by another writer") << "locked"
                                                 << "locked";
}

// A refused row keeps panel 1's row text and also shows the database's reason, once per save.
void TestSaveDrivers::refusalShowsItsCause()
{
    QFETCH(QString, cause);
    QFETCH(QString, reason);

    m_db->exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('102', 'Busan')"));
    GridFixture grid(taxColumns(), 3);
    grid.setRow(1, sl({"101", "Seoul"}), QStringLiteral("I"));
    // For "full", row 2 becomes an update with 200000 characters, which at 4096 bytes a page needs
    // about 49 pages. The five characters used otherwise fit easily. Only "duplicate" marks the
    // row I, so that it collides with the stored 102.
    grid.setRow(2,
                QStringList{QStringLiteral("102"),
                            QString(cause == QLatin1String("full") ? 200000 : 5, QLatin1Char('x'))},
                cause == QLatin1String("duplicate") ? QStringLiteral("I") : QStringLiteral("U"));
    grid.setRow(3, sl({"103", "Daegu"}), QStringLiteral("I"));

    bool holdingLock = false;
    if (cause == QLatin1String("read-only")) {
        // This setting applies to one connection, so it blocks the driver's writes while m_db can
        // still read and write.
        QVERIFY(rec().MExecute(QStringLiteral("PRAGMA query_only = ON")));
    } else if (cause == QLatin1String("full")) {
        // The limit is set to the number of pages already in use, so the database cannot grow. The
        // short insert of row 1 still fits into existing pages, while the long text of row 2 does
        // not.
        QVERIFY(rec().OpenResult(QStringLiteral("PRAGMA page_count")));
        const QString pages = rec().GData(0);
        rec().MClose();
        QVERIFY(rec().MExecute(QStringLiteral("PRAGMA max_page_count = ") + pages));
    } else if (cause == QLatin1String("locked")) {
        // Keeps the wait for the lock to 50 milliseconds, so the statement is refused soon.
        QVERIFY(rec().MExecute(QStringLiteral("PRAGMA busy_timeout = 50")));
        // Takes the write lock on m_db's connection. The save can still begin its transaction,
        // since the lock is needed only at the first write, so the refusal comes at row 1 and not
        // at the begin.
        m_db->exec(QStringLiteral("begin immediate"));
        holdingLock = true;
    }

    platform::ScriptedResponder responder;
    const bool done = fnSave_InTrans(
        rec(), [&] { return fnDataSS_Save(QStringLiteral("Tcf02"), grid.columns, &grid.grid, rec(), 1, 0); });
    // Released before the checks: a failed comparison leaves the function at once and would
    // otherwise skip the release with the lock still held.
    if (holdingLock)
        m_db->exec(QStringLiteral("rollback"));
    if (cause == QLatin1String("read-only"))
        QVERIFY(rec().MExecute(QStringLiteral("PRAGMA query_only = OFF")));

    QCOMPARE(done, false);
    // Read-only and locked refuse the very first write, so row 1 fails. A duplicate key or a full
    // database lets row 1 through and fails at row 2.
    const int failedRow = cause == QLatin1String("read-only") || cause == QLatin1String("locked") ? 1 : 2;
    QCOMPARE(panel1(), utf8("자료가 저장되지 않았습니다.(%1라인)").arg(failedRow));
    // The question, then the one box with the database's reason.
    QCOMPARE(responder.boxes().size(), std::size_t(2));
    QCOMPARE(responder.boxes()[0].text, gsMsgSaveAsk);
    QCOMPARE(responder.boxes()[1].style, 48);
    QCOMPARE(responder.boxes()[1].title, gsMsgTitle);
    QVERIFY2(responder.boxes()[1].text.contains(reason, Qt::CaseInsensitive),
             qPrintable(responder.boxes()[1].text));
    // Holds for all four causes: where row 1 had been inserted, the rollback took it back.
    QCOMPARE(taxOffices(), sl({"102=Busan"}));
}

// The last row has confirm 0 to show that the key check does not depend on the question being
// asked.
void TestSaveDrivers::recordEmptyKey_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("confirm");
    QTest::newRow("insert") << "추가" << 1;
    QTest::newRow("update") << "조회" << 1;
    QTest::newRow("delete") << "삭제" << 1;
    QTest::newRow("update without confirm") << "조회" << 0;
}

void TestSaveDrivers::recordEmptyKey()
{
    QFETCH(QString, mode);
    QFETCH(int, confirm);
    // A stored row whose key is the empty text. Without the key check, an update or delete with an
    // empty code would match this row and change it.
    m_db->exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('', 'Blank')"));
    ControlFixture record(sl({"semu_code|1|T|", "semu_name|0|T|Changed"}));
    platform::ScriptedResponder responder;
    QCOMPARE(fnData_Save(mode, QStringLiteral("Tcf02"), record.fields, rec(), confirm, 0), true);
    // One box only, and it is the error: the key is checked before the question, whatever the
    // mode.
    QCOMPARE(responder.boxes().size(), std::size_t(1));
    QCOMPARE(responder.boxes()[0].text, utf8("기본 항목이 입력되지 않았습니다."));
    QCOMPARE(responder.boxes()[0].style, 48);
    QCOMPARE(responder.boxes()[0].title, utf8("자료에러"));
    // The same "input cancelled" text is expected in every mode, also for update and delete.
    QCOMPARE(panel1(), utf8("자료 입력이 취소되었습니다."));
    QCOMPARE(platform::MousePointer(), UNTOUCHED_POINTER);
    QCOMPARE(taxOffices(), sl({"=Blank"}));
}

// The clearing switch matters for the delete mode: with 0 the row goes, with 1 the row 102 stays
// and its name becomes null.
void TestSaveDrivers::recordWithoutConfirm_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("clearing");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("insert") << "추가" << 0 << "자료가 입력되었습니다." << sl({"101=Seoul", "102=Changed"});
    QTest::newRow("update") << "조회" << 0 << "자료가 수정되었습니다." << sl({"101=Seoul", "102=Changed"});
    QTest::newRow("delete") << "삭제" << 0 << "자료가 삭제되었습니다." << sl({"101=Seoul"});
    QTest::newRow("delete as clearing")
        << "삭제" << 1 << "자료가 삭제되었습니다." << sl({"101=Seoul", "102=<null>"});
}

// With confirm 0 the record driver writes without asking.
void TestSaveDrivers::recordWithoutConfirm()
{
    QFETCH(QString, mode);
    QFETCH(int, clearing);
    QFETCH(QString, panel);
    QFETCH(QStringList, rows);

    m_db->exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('101', 'Seoul')"));
    // An update or delete needs a stored 102, whereas for an insert the key must still be free.
    if (mode != utf8("추가"))
        m_db->exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('102', 'Busan')"));
    ControlFixture record(sl({"semu_code|1|T|102", "semu_name|0|L|Changed"}));
    platform::ScriptedResponder responder;
    QVERIFY(fnSave_InTrans(rec(), [&] {
        return fnData_Save(mode, QStringLiteral("Tcf02"), record.fields, rec(), 0, clearing);
    }));
    // Not a single box, neither a question nor an error, may appear with confirm 0.
    QCOMPARE(responder.texts(), QStringList());
    QCOMPARE(panel1(), panel);
    QCOMPARE(platform::MousePointer(), 0);
    QCOMPARE(taxOffices(), rows);
}

// The insert question answered OK, then a statement the database refuses.
void TestSaveDrivers::recordQuestionAndRefusal()
{
    // Holds the key that the record is about to insert, so the statement is refused after the
    // question was agreed to.
    m_db->exec(QStringLiteral("insert into tcf02 (semu_code, semu_name) values ('101', 'Seoul')"));
    ControlFixture record(sl({"semu_code|1|T|101", "semu_name|0|T|Again"}));
    platform::ScriptedResponder responder;
    responder.queueAnswer(platform::vbOK);
    QCOMPARE(fnData_Save(utf8("추가"), QStringLiteral("Tcf02"), record.fields, rec(), 1, 0), true);
    // The question, then the database's reason beside panel 1's text.
    QCOMPARE(responder.boxes().size(), std::size_t(2));
    QCOMPARE(responder.boxes()[0].text, gsMsgInsAsk);
    QCOMPARE(responder.boxes()[0].title, utf8("자료입력"));
    QCOMPARE(responder.boxes()[1].style, 48);
    QCOMPARE(responder.boxes()[1].title, gsMsgTitle);
    QCOMPARE(panel1(), gsMsgInsFail);
    // A statement was run, so the pointer is set back to 0 although it was refused; a cancel would
    // have left 11.
    QCOMPARE(platform::MousePointer(), 0);
    QCOMPARE(taxOffices(), sl({"101=Seoul"}));
}

// Insert, update, clearing and delete of one user record bound to every kind of control.
void TestSaveDrivers::recordOverEveryControlKind()
{
    // The values show what happens on the way to the table: "  Kim" is stored without its leading
    // blanks, and 20240105 under the mask ####/##/## is stored as 2024/01/05.
    ControlFixture user(sl({"emp_code|1|T|E1", "emp_kname|0|L|  Kim", "OUT_DATE|0|M=####/##/##|20240105",
                            "grade|0|B|A", "UP_PRIV|0|K|1"}));
    // The indexes follow the order of the list above, and static_cast does not check the type, so
    // moving an entry or changing its kind means changing these lines too.
    auto* name = static_cast<QLineEdit*>(user.fields[1].control);
    auto* outDate = static_cast<MaskEdBox*>(user.fields[2].control);
    auto* upPriv = static_cast<QCheckBox*>(user.fields[4].control);
    const QString table = QStringLiteral("Tcfuser");
    // One text for the whole row with a fallback for each column that may be null, since a single
    // null would make the joined text null.
    const QString select = QStringLiteral("select emp_code || '|' || ifnull(emp_kname, '<null>') || '|' || "
                                          "ifnull(OUT_DATE, '<null>') || '|' || "
                                          "ifnull(grade, '<null>') || '|' || ifnull(UP_PRIV, '<null>') || "
                                          "'|' || ifnull(ins_scode, '') || '|' || "
                                          "ifnull(up_scode, '') from tcfuser");
    platform::ScriptedResponder responder;

    QVERIFY(
        fnSave_InTrans(rec(), [&] { return fnData_Save(utf8("추가"), table, user.fields, rec(), 0, 0); }));
    QCOMPARE(flatten(m_db->rows(select)), sl({"E1|Kim|2024/01/05|A|1|U01|"}));

    // Another user makes the change, so the two stamps can be told apart: afterwards ins_scode
    // still reads U01 and up_scode reads U02.
    gsUserID = QStringLiteral("U02");
    // The quote has to be doubled in the statement, or the text would end after the O and the
    // update would fail.
    name->setText(QStringLiteral("O'Brien"));
    // An emptied date is written as null and not as an empty text or a bare mask, while the
    // cleared check box below is written as 0.
    outDate->setText(QString());
    upPriv->setCheckState(Qt::Unchecked);
    QVERIFY(
        fnSave_InTrans(rec(), [&] { return fnData_Save(utf8("조회"), table, user.fields, rec(), 0, 0); }));
    QCOMPARE(flatten(m_db->rows(select)), sl({"E1|O'Brien|<null>|A|0|U01|U02"}));

    // Clearing empties every bound column except the key. The user codes are not bound to controls
    // and remain, which shows that the row was updated and not replaced.
    QVERIFY(
        fnSave_InTrans(rec(), [&] { return fnData_Save(utf8("삭제"), table, user.fields, rec(), 0, 1); }));
    QCOMPARE(flatten(m_db->rows(select)), sl({"E1|<null>|<null>|<null>|<null>|U01|U02"}));

    QVERIFY(
        fnSave_InTrans(rec(), [&] { return fnData_Save(utf8("삭제"), table, user.fields, rec(), 0, 0); }));
    QCOMPARE(flatten(m_db->rows(select)), QStringList());
    QCOMPARE(responder.texts(), QStringList());
}

// An unknown mode answers false, the same value as a finished save, so a caller cannot tell from
// the answer that nothing was written.
void TestSaveDrivers::otherModeDoesNothing()
{
    ControlFixture record(sl({"semu_code|1|T|101", "semu_name|0|T|x"}));
    platform::ScriptedResponder responder;
    // Set to a known text first, so the check below can tell that the driver left the panel alone.
    m_main->StsBar()->SetPanelText(1, QStringLiteral("before"));
    QCOMPARE(fnData_Save(QStringLiteral("other"), QStringLiteral("Tcf02"), record.fields, rec(), 1, 0),
             false);
    QCOMPARE(responder.texts(), QStringList());
    QCOMPARE(panel1(), QStringLiteral("before"));
    QCOMPARE(taxOffices(), QStringList());
}

// A commit the database refuses must not stand as a save: the caller is told nothing was
// committed, the error is shown and panel 1 no longer claims success.
void TestSaveDrivers::refusedCommitIsNoSuccess()
{
    QVERIFY(rec().MExecute(QStringLiteral("PRAGMA foreign_keys = ON")));
    QVERIFY(rec().MExecute(QStringLiteral("create table tparent (id integer primary key)")));
    QVERIFY(rec().MExecute(QStringLiteral("create table tchild (id integer primary key, pid integer "
                                          "references tparent (id) deferrable initially deferred)")));
    platform::ScriptedResponder responder;
    const bool committed = fnSave_InTrans(rec(), [&] {
        const bool ran = rec().MExecute(QStringLiteral("insert into tchild values (1, 99)"));
        m_main->StsBar()->SetPanelText(1, gsMsgSaveOk);
        return !ran;
    });
    QCOMPARE(committed, false);
    QCOMPARE(responder.boxes().size(), std::size_t(1));
    QCOMPARE(responder.boxes()[0].style, 48);
    QCOMPARE(responder.boxes()[0].title, gsMsgTitle);
    // The database's reason, in the box and after the save-failure text in panel 1.
    const QString reason = responder.boxes()[0].text;
    QVERIFY2(reason.contains(QLatin1String("FOREIGN KEY constraint failed")), qPrintable(reason));
    QCOMPARE(panel1(), utf8("자료가 저장되지 않았습니다.(") + reason + QLatin1Char(')'));
    QCOMPARE(m_db->scalar(QStringLiteral("select count(*) from tchild")), QStringLiteral("0"));
    // The connection is free for the next save.
    QVERIFY(fnSave_InTrans(rec(), [] { return false; }));
}

// Without a transaction a failing row could not take back the rows before it.
void TestSaveDrivers::transactionThatCannotBeginRunsNoDriver()
{
    // SQLite does not nest transactions, so an open one on the same connection makes the begin
    // inside fnSave_InTrans fail.
    QVERIFY(rec().BeginTrans());
    platform::ScriptedResponder responder;
    bool ran = false;
    QCOMPARE(fnSave_InTrans(rec(),
                            [&] {
                                ran = true;
                                return false;
                            }),
             false);
    QCOMPARE(ran, false);
    QCOMPARE(responder.boxes().size(), std::size_t(1));
    QCOMPARE(responder.boxes()[0].title, gsMsgTitle);
    // The transaction opened by the test can still be rolled back, so the refused save did not end
    // a transaction it had not begun.
    QVERIFY(rec().RollbackTrans());
}

// Before the main window exists the drivers write no status text and still save.
void TestSaveDrivers::withoutMainWindow()
{
    // Only the global is cleared; m_main still exists, which lets the last check show that its
    // panel was never written to.
    gfrmMain = nullptr;
    GridFixture grid(taxColumns(), 1);
    grid.setRow(1, sl({"101", "Seoul"}), QStringLiteral("I"));
    platform::ScriptedResponder responder;
    QVERIFY(fnSave_InTrans(rec(), [&] {
        return fnDataSS_Save(QStringLiteral("Tcf02"), grid.columns, &grid.grid, rec(), 1, 0);
    }));
    QCOMPARE(taxOffices(), sl({"101=Seoul"}));
    QCOMPARE(panel1(), QString());
}

// Creates the application object before the tests run, which the window, grid and control widgets
// need.
QTEST_MAIN(TestSaveDrivers)
#include "tst_savedrivers.moc"
