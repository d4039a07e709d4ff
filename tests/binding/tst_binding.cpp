// Binding: query results into controls and grids, locking by flags, clearing, enabling, Enter as
// Tab, and the failure handling of each procedure.
#include "BindingFixture.h"

#include "components/controls/MaskEdBox.h"
#include "components/controls/cText.h"
#include "components/controls/fpSpread.h"
#include "components/controls/sSpread.h"
#include "core/editing/Binding.h"
#include "core/editing/GridHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace bindingtest;
using platform::ScriptedResponder;

// A box whose text property refuses every write with a given error number, as a control raising
// its own run-time error while it is filled would.
class RefusingBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit RefusingBox(int number) : m_number(number) {}
    QString text() const { return QString(); }
    // The throw leaves through the setter into the code that wrote the property, so the number
    // given at construction picks the error path under test: ERR_MASK_REFUSED for the quiet one, 5
    // for one that ends in a message box.
    void setText(const QString&) { throw RuntimeError(QStringLiteral("refused"), m_number); }

private:
    int m_number;
};

namespace {

// Sets control, flags and companion and leaves value at its default, so a text found in value
// later came from the procedure under test or from an assignment in the test itself.
FieldInfo field(QWidget* control, int flags = 0, QWidget* companion = nullptr)
{
    FieldInfo f;
    f.control = control;
    f.flags = flags;
    f.companion = companion;
    return f;
}

// Grid with texts in columns 1..3 of rows 1..rows and a mark in every row header.
void prefill(SpreadBase& grid, long rows)
{
    // The size comes before the texts, so the columns and rows the loops below address already
    // belong to the grid.
    grid.setMaxCols(3);
    grid.setMaxRows(rows);
    for (long r = 1; r <= rows; ++r) {
        for (long c = 1; c <= 3; ++c)
            grid.SetText(c, r, QStringLiteral("old"));
        // Column 0 is the row header. With a mark in each header, a fill test can see that the
        // marks are erased even in rows whose cells are kept.
        grid.SetText(0, r, QStringLiteral("U"));
    }
}

// Reads the lock through the grid's current cell and leaves that cell current. A test that reads
// another property afterwards has to set column and row again, as fillMakersGridLocksKeys does
// before it asks for the colour.
bool lockedAt(sSpread& grid, long col, long row)
{
    grid.setCol(col);
    grid.setRow(row);
    return grid.SSLock();
}

} // namespace

class TestBinding : public QObject
{
    Q_OBJECT

private slots:
    void dataToControlsEveryKind();
    // Qt Test ties a slot to the slot of the same name with _data added and runs it once for each
    // row of that table, so the two names have to change together.
    void dataToControlsCheckValues_data();
    void dataToControlsCheckValues();
    void dataToControlsEmptyResultChangesNothing();
    void dataToControlsFailures();

    void fillFarPointFull();
    void fillFarPointPages_data();
    void fillFarPointPages();
    void fillFarPointStartRow();
    void fillFarPointComboCodeFollowsName();
    void fillWithoutRowsLeavesOneEmptyRow_data();
    void fillWithoutRowsLeavesOneEmptyRow();
    void fillMakersGridLocksKeys();

    void lockByFieldComboPair();
    void lockByFieldShortListRaises();

    void inputClearEveryKind();
    void inputClearStopsAtFailure();
    void keyEnableKeysAndCompanions();

    void listFill();

    void enterTabInBoxMovesOn();
    void enterTabInGridPasses_data();
    void enterTabInGridPasses();
};

// One result row fills five kinds of control by position: result column n belongs to fields[n].
// The row from literalRows ends with a sixth column, seq, which has no entry here and must not
// disturb the fill.
void TestBinding::dataToControlsEveryKind()
{
    Fixture fx;
    QVERIFY2(fx.ready(), qPrintable(fx.db.error()));

    QLineEdit line;
    cText text;
    MaskEdBox mask;
    mask.setMask(QStringLiteral("###-###"));
    QComboBox combo;
    combo.addItems({QStringLiteral(" 01 "), QStringLiteral("02"), QStringLiteral("03")});
    QCheckBox check;
    QLabel caption(QStringLiteral("caption"));

    std::vector<FieldInfo> fields{field(&line, FLD_KEY, &caption), field(&text), field(&mask), field(&combo),
                                  field(&check)};
    clsRecord record = fx.record();
    QVERIFY(record.OpenResult(
        literalRows({{QStringLiteral("O'Brien"), QStringLiteral(" 가나 "), QStringLiteral("123456"),
                      QStringLiteral("01 "), QStringLiteral("1")}})));

    sbData_ToControls(record, fields);

    QCOMPARE(line.text(), QStringLiteral("O'Brien"));
    // The blanks around the text survive in a text box; the trimming further down concerns the
    // combo's comparison.
    QCOMPARE(text.Text(), QStringLiteral(" 가나 "));
    // The value is poured into the mask, which the box keeps.
    QCOMPARE(mask.Text(), QStringLiteral("123-456"));
    QCOMPARE(mask.Mask(), QStringLiteral("###-###"));
    // Item text and value are both compared trimmed.
    QCOMPARE(combo.currentIndex(), 0);
    QVERIFY(check.isChecked());

    QCOMPARE(fields[0].value, QStringLiteral("O'Brien"));
    // The entry keeps the column's text and not what the control shows: 123456 without the dash of
    // the mask, and below it 01 with its trailing blank, although the combo matched it trimmed.
    QCOMPARE(fields[2].value, QStringLiteral("123456"));
    QCOMPARE(fields[3].value, QStringLiteral("01 "));
    QCOMPARE(fields[4].value, QStringLiteral("1"));

    // A record read from the database keeps its key: key control and companion disabled, the rest
    // untouched.
    QVERIFY(!line.isEnabled());
    QVERIFY(!caption.isEnabled());
    QVERIFY(text.isEnabled());
    QVERIFY(combo.isEnabled());
    QVERIFY(fx.responder.boxes().empty());
}

void TestBinding::dataToControlsCheckValues_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("loaded");

    // literalRows turns the null QString into the SQL literal '', so the database returns an empty
    // text here and not a NULL.
    QTest::newRow("empty is 0") << QString() << false << QStringLiteral("0");
    QTest::newRow("1") << QStringLiteral("1") << true << QStringLiteral("1");
    QTest::newRow("0") << QStringLiteral("0") << false << QStringLiteral("0");
    QTest::newRow("2 counts as 0") << QStringLiteral("2") << false << QStringLiteral("0");
    QTest::newRow("-1 counts as 0") << QStringLiteral("-1") << false << QStringLiteral("0");
    // The value is judged as a number and not as text: 1.0 ticks the box and is loaded as 1, while
    // 2 and -1 above are loaded as 0.
    QTest::newRow("1.0 is 1") << QStringLiteral("1.0") << true << QStringLiteral("1");
}

void TestBinding::dataToControlsCheckValues()
{
    QFETCH(QString, stored);
    QFETCH(bool, ticked);
    QFETCH(QString, loaded);
    Fixture fx;
    QVERIFY(fx.ready());

    QCheckBox check;
    // The box starts in the opposite state, so a fill that never touched it would fail the
    // comparison below.
    check.setChecked(!ticked);
    std::vector<FieldInfo> fields{field(&check)};
    clsRecord record = fx.record();
    QVERIFY(record.OpenResult(literalRows({{stored}})));
    sbData_ToControls(record, fields);
    QCOMPARE(check.isChecked(), ticked);
    QCOMPARE(fields[0].value, loaded);
    QVERIFY(fx.responder.boxes().empty());
}

void TestBinding::dataToControlsEmptyResultChangesNothing()
{
    Fixture fx;
    QVERIFY(fx.ready());
    QLineEdit key;
    key.setText(QStringLiteral("kept"));
    std::vector<FieldInfo> fields{field(&key, FLD_KEY)};
    clsRecord record = fx.record();
    // The condition is false, so the query succeeds and opens a result without a row, which is a
    // different case from a refused query. The key must stay enabled, because no record was loaded
    // that it could identify.
    QVERIFY(record.OpenResult(QStringLiteral("select 'x' where 1 = 0")));
    sbData_ToControls(record, fields);
    QCOMPARE(key.text(), QStringLiteral("kept"));
    QVERIFY(key.isEnabled());
}

void TestBinding::dataToControlsFailures()
{
    Fixture fx;
    QVERIFY(fx.ready());

    // A check box value that is no number raises the conversion error (a box); error 40022 passes
    // without a box; another control error shows its box; the controls after each still fill.
    QCheckBox check;
    RefusingBox silent(ERR_MASK_REFUSED);
    RefusingBox loud(5);
    QLineEdit last;
    // The order matters: each of the three failing controls is followed by another entry. The last
    // one is a key, so its text and its disabled state together prove that the loop ran to the
    // end.
    std::vector<FieldInfo> fields{field(&check), field(&silent), field(&loud), field(&last, FLD_KEY)};
    clsRecord record = fx.record();
    QVERIFY(record.OpenResult(literalRows(
        {{QStringLiteral("abc"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}})));
    sbData_ToControls(record, fields);

    // Three controls fail but two boxes appear: one for the conversion of abc and one for error 5.
    // The quiet refusal adds none, so index 1 belongs to loud and carries the text that control
    // threw.
    QCOMPARE(fx.responder.boxes().size(), std::size_t(2));
    QCOMPARE(fx.responder.boxes()[0].style, int(platform::vbExclamation));
    QCOMPARE(fx.responder.boxes()[0].title, gsMsgTitle);
    QCOMPARE(fx.responder.boxes()[1].text, QStringLiteral("refused"));
    QVERIFY(!check.isChecked());
    QCOMPARE(last.text(), QStringLiteral("z"));
    QVERIFY(!last.isEnabled());
}

void TestBinding::fillFarPointFull()
{
    Fixture fx;
    QVERIFY(fx.ready());
    fpSpread grid;
    prefill(grid, 10);
    clsRecord record = fx.record();
    QVERIFY(record.OpenResult(literalRows(numberedRows(3))));

    // The column list is empty and no page size is given, so the whole result is written from row
    // 1 and the grid shrinks from 10 rows to 3.
    sbDataSSFill2(record, &grid, {});

    QCOMPARE(grid.MaxRows(), 3L);
    for (long r = 1; r <= 3; ++r) {
        for (long c = 1; c <= 3; ++c)
            QCOMPARE(grid.GetText(c, r), QStringLiteral("r%1c%2").arg(r).arg(c));
        QCOMPARE(grid.GetText(0, r), QString());
    }
    // Redrawing has to be on when the fill returns, whatever the fill does with it while writing;
    // a grid left with it off would not show its new rows.
    QVERIFY(grid.ReDraw());
    QVERIFY(fx.responder.boxes().empty());
}

void TestBinding::fillFarPointPages_data()
{
    QTest::addColumn<int>("position");  // 1-based row of the result the page starts at
    QTest::addColumn<long>("firstRow"); // first grid row written
    QTest::addColumn<long>("lastRow");  // last grid row written
    QTest::addColumn<long>("maxRows");

    QTest::newRow("first page of 50") << 1 << 1L << 20L << 20L;
    // With a page size of 20 a start at row 41 would reach row 60, but the result ends at 50, so
    // ten rows are written and the grid ends there.
    QTest::newRow("page at row 41 of 50") << 41 << 41L << 50L << 50L;
}

void TestBinding::fillFarPointPages()
{
    QFETCH(int, position);
    QFETCH(long, firstRow);
    QFETCH(long, lastRow);
    QFETCH(long, maxRows);
    Fixture fx;
    QVERIFY(fx.ready());

    fpSpread grid;
    prefill(grid, 50);
    clsRecord record = fx.record();
    QVERIFY(record.OpenResult(literalRows(numberedRows(50))));
    // A newly opened result stands at row 1, so position - 1 steps reach the wanted row: none for
    // 1 and 40 for 41.
    for (int i = 1; i < position; ++i)
        record.MoveNext();
    QCOMPARE(record.AbsolutePosition(), long(position));

    sbDataSSFill2(record, &grid, {}, 20);

    QCOMPARE(grid.MaxRows(), maxRows);
    // Each result text names its own row, so r41c2 in grid row 41 proves that a page lands at the
    // grid row with the number of its result row and not at the top.
    for (long r = firstRow; r <= lastRow; ++r)
        QCOMPARE(grid.GetText(2, r), QStringLiteral("r%1c2").arg(r));
    // A page leaves the rows before it as they were (apart from the erased marks).
    if (firstRow > 1)
        QCOMPARE(grid.GetText(1, firstRow - 1), QStringLiteral("old"));
    for (long r = 1; r <= grid.MaxRows(); ++r)
        QCOMPARE(grid.GetText(0, r), QString());
    QVERIFY(grid.ReDraw());
}

void TestBinding::fillFarPointStartRow()
{
    Fixture fx;
    QVERIFY(fx.ready());
    fpSpread grid;
    prefill(grid, 4);
    clsRecord record = fx.record();
    QVERIFY(record.OpenResult(literalRows(numberedRows(3))));

    // The page size is left out and the start row is 5. Three result rows then end at 5 + 3 - 1 =
    // 7, although the grid had only 4 rows before.
    sbDataSSFill2(record, &grid, {}, std::nullopt, 5);

    // Rows 5..7 get the result; the full fill empties the rows that held data first.
    QCOMPARE(grid.MaxRows(), 7L);
    QCOMPARE(grid.GetText(1, 5), QStringLiteral("r1c1"));
    QCOMPARE(grid.GetText(3, 7), QStringLiteral("r3c3"));
    QCOMPARE(grid.GetText(1, 1), QString());
    QCOMPARE(grid.GetText(1, 4), QString());
}

void TestBinding::fillFarPointComboCodeFollowsName()
{
    Fixture fx;
    QVERIFY(fx.ready());
    fpSpread grid;
    grid.setMaxCols(3);
    grid.setMaxRows(1);
    // Columns 1 and 2 become a pair, the code on the left and its name on the right, tied by their
    // place in the two lists.
    sbSSCellCombo(&grid, 1);
    sbSSCellCombo(&grid, 2);
    for (long c : {1L, 2L}) {
        grid.setCol(c);
        grid.setRow(1);
        grid.setCOL2(c);
        grid.setrow2(-1);
        grid.setBlockMode(true);
        // Each entry ends with a tab, the last one too. Only row 1 exists at this point, while the
        // fill brings a second row, so the pairing must also work in a row added later.
        grid.setTypeComboBoxList(c == 1 ? QStringLiteral("A\tB\tC\t")
                                        : QStringLiteral("Alpha\tBeta\tGamma\t"));
        grid.setBlockMode(false);
    }
    clsRecord record = fx.record();
    // The code field holds something else; the name decides.
    QVERIFY(
        record.OpenResult(literalRows({{QStringLiteral("?"), QStringLiteral("Gamma"), QStringLiteral("x")},
                                       {QStringLiteral(""), QStringLiteral("Beta"), QStringLiteral("y")}})));

    sbDataSSFill2(record, &grid, {});

    // Gamma is the third name, so the code cell gets the third code, C; the question mark from the
    // result is dropped. In row 2 Beta leads to B in the same way.
    QCOMPARE(grid.GetText(1, 1), QStringLiteral("C"));
    QCOMPARE(grid.GetText(1, 2), QStringLiteral("B"));
    QCOMPARE(grid.GetText(2, 2), QStringLiteral("Beta"));
    QCOMPARE(grid.GetText(3, 2), QStringLiteral("y"));
}

void TestBinding::fillWithoutRowsLeavesOneEmptyRow_data()
{
    QTest::addColumn<bool>("farPoint");
    QTest::newRow("spreadsheet grid") << true;
    QTest::newRow("maker's grid") << false;
}

void TestBinding::fillWithoutRowsLeavesOneEmptyRow()
{
    QFETCH(bool, farPoint);
    Fixture fx;
    QVERIFY(fx.ready());
    std::unique_ptr<SpreadBase> grid;
    if (farPoint)
        grid = std::make_unique<fpSpread>();
    else
        grid = std::make_unique<sSpread>();
    prefill(*grid, 6);
    clsRecord record = fx.record();
    QVERIFY(record.OpenResult(QStringLiteral("select 'a', 'b', 'c' where 1 = 0")));

    sbDataSSFill2(record, grid.get(), {{QStringLiteral("a"), FLD_KEY, {}}});

    QCOMPARE(grid->MaxRows(), 1L);
    // The loop starts at column 0 because the header mark has to go as well. The one row that
    // remains is blank throughout, so an empty result never leaves a grid with no row at all.
    for (long c = 0; c <= 3; ++c)
        QCOMPARE(grid->GetText(c, 1), QString());
    QVERIFY(fx.responder.boxes().empty());
}

void TestBinding::fillMakersGridLocksKeys()
{
    Fixture fx;
    QVERIFY(fx.ready());
    sSpread grid;
    prefill(grid, 10);
    std::vector<SSFieldInfo> columns{
        {QStringLiteral("a"), FLD_KEY, {}}, {QStringLiteral("b"), 0, {}}, {QStringLiteral("c"), 0, {}}};
    clsRecord record = fx.record();
    QVERIFY(record.OpenResult(literalRows(numberedRows(3))));

    // On this grid the fill applies the flags as well: column 1 must come out locked in each
    // filled row and column 2 open, without a separate call of sbSS_LockByField.
    sbDataSSFill2(record, &grid, columns);

    QCOMPARE(grid.MaxRows(), 3L);
    QCOMPARE(grid.GetText(3, 3), QStringLiteral("r3c3"));
    for (long r = 1; r <= 3; ++r) {
        QCOMPARE(grid.GetText(0, r), QString());
        QVERIFY(lockedAt(grid, 1, r));
        QVERIFY(!lockedAt(grid, 2, r));
    }
    // The last lockedAt call left column 2 of row 3 current, so a key cell has to be made current
    // again before the colour is read.
    grid.setCol(1);
    grid.setRow(1);
    QCOMPARE(grid.BackColor(), SS_LOCKED_COLOUR);
}

void TestBinding::lockByFieldComboPair()
{
    Fixture fx;
    QVERIFY(fx.ready());
    sSpread grid;
    grid.setMaxCols(6);
    grid.setMaxRows(2);
    for (long r = 1; r <= 2; ++r)
        grid.SetText(1, r, QStringLiteral("k%1").arg(r));
    sbSSCellCombo(&grid, 2);
    sbSSCellCombo(&grid, 3);
    // Column 5 display-only starts locked and stays so; column 6 unlocked by the flags.
    grid.setCol(5);
    grid.setRow(1);
    grid.setCOL2(6);
    grid.setrow2(-1);
    grid.setBlockMode(true);
    // In block mode the setting reaches columns 5 and 6 from row 1 to the last row, which -1
    // stands for. Column 6 starts locked on purpose: if it is open later, its flags of 0 did that.
    grid.setSSLock(true);
    grid.setBlockMode(false);

    // Entry 1 (the combo code column 2) says nothing; entry 2 (its name partner, column 3) is a
    // key and locks column 2. Column 3 itself is skipped.
    std::vector<SSFieldInfo> columns{{QStringLiteral("k"), FLD_KEY, {}},
                                     {QStringLiteral("code"), 0, {}},
                                     {QStringLiteral("name"), FLD_KEY, {}},
                                     {QStringLiteral("plain"), 0, {}},
                                     {QStringLiteral("shown"), FLD_DISPLAY_ONLY, {}},
                                     {QStringLiteral("free"), 0, {}}};
    sbSS_LockByField(&grid, columns);

    for (long r = 1; r <= 2; ++r) {
        QVERIFY(lockedAt(grid, 1, r));
        QVERIFY(lockedAt(grid, 2, r));
        QVERIFY(!lockedAt(grid, 3, r));
        QVERIFY(!lockedAt(grid, 4, r));
        QVERIFY(lockedAt(grid, 5, r));
        QVERIFY(!lockedAt(grid, 6, r));
    }

    // Always locked (32) on a combo partner locks its code column as well.
    columns[2].flags = FLD_ALWAYS_LOCKED;
    // With the key flag gone, column 1 must open again, so a repeated call also takes back a lock
    // that an earlier call set.
    columns[0].flags = 0;
    sbSS_LockByField(&grid, columns);
    QVERIFY(!lockedAt(grid, 1, 1));
    QVERIFY(lockedAt(grid, 2, 1));
}

void TestBinding::lockByFieldShortListRaises()
{
    sSpread grid;
    grid.setMaxCols(3);
    grid.setMaxRows(1);
    // One entry stands against three grid columns, so the look-up of the second entry fails with
    // error 9, the subscript error.
    std::vector<SSFieldInfo> columns{{QStringLiteral("a"), 0, {}}};
    // No handler of its own: the caller's handler sees the error.
    try {
        sbSS_LockByField(&grid, columns);
        QFAIL("no error");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.Number(), 9);
    }
}

void TestBinding::inputClearEveryKind()
{
    // The database is not used, so ready() is not asked; the fixture is here for its responder,
    // which records message boxes.
    Fixture fx;
    QLineEdit line(QStringLiteral("a"));
    cText text;
    text.setText(QStringLiteral("b"));
    MaskEdBox mask;
    mask.setMask(QStringLiteral("###-###"));
    mask.setText(QStringLiteral("123-456"));
    QComboBox combo;
    combo.addItems({QStringLiteral("x"), QStringLiteral("y")});
    combo.setCurrentIndex(1);
    QCheckBox check;
    check.setChecked(true);
    QLabel caption;
    // A loaded record leaves its key and companion disabled like this. Clearing has to enable them
    // again, or no new key could be typed.
    line.setEnabled(false);
    caption.setEnabled(false);
    std::vector<FieldInfo> fields{field(&line, FLD_KEY, &caption), field(&text), field(&mask), field(&combo),
                                  field(&check)};
    fields[0].value = QStringLiteral("loaded");

    sbInput_Clear(fields);

    QCOMPARE(line.text(), QString());
    QCOMPARE(text.Text(), QString());
    // A cleared masked box shows an underscore in each digit place and keeps the dash, so its text
    // is not empty.
    QCOMPARE(mask.Text(), QStringLiteral("___-___"));
    QCOMPARE(mask.Mask(), QStringLiteral("###-###"));
    QCOMPARE(combo.currentIndex(), -1);
    QVERIFY(!check.isChecked());
    QVERIFY(line.isEnabled());
    QVERIFY(caption.isEnabled());
    // The loaded values stay.
    QCOMPARE(fields[0].value, QStringLiteral("loaded"));
    QVERIFY(fx.responder.boxes().empty());
}

void TestBinding::inputClearStopsAtFailure()
{
    Fixture fx;
    QLineEdit first(QStringLiteral("a"));
    QWidget noText; // a control without a text: the clearing fails here
    QLineEdit after(QStringLiteral("c"));
    first.setEnabled(false);
    std::vector<FieldInfo> fields{field(&first, FLD_KEY), field(&noText), field(&after)};

    sbInput_Clear(fields);

    // Clearing stops at the first failure, unlike the fill, which goes on. The text before it is
    // already gone and the one after it is kept. The first control is a key and stays disabled, so
    // its clearing does not enable it at once.
    QCOMPARE(fx.responder.boxes().size(), std::size_t(1));
    QCOMPARE(fx.responder.boxes()[0].style, int(platform::vbExclamation));
    QCOMPARE(fx.responder.boxes()[0].title, gsMsgTitle);
    QCOMPARE(first.text(), QString());
    QCOMPARE(after.text(), QStringLiteral("c"));
    QVERIFY(!first.isEnabled());
}

void TestBinding::keyEnableKeysAndCompanions()
{
    Fixture fx;
    QLineEdit key1, key2, other;
    QLabel companion;
    // The flag 4 alone does not make a key, so other must stay enabled. FLD_KEY | 4 shows that the
    // key bit is tested by itself and the flags are not compared as a whole.
    std::vector<FieldInfo> fields{field(&key1, FLD_KEY, &companion), field(nullptr, FLD_KEY),
                                  field(&other, 4), field(&key2, FLD_KEY | 4)};

    sbKey_Enable(fields, false);

    QVERIFY(!key1.isEnabled());
    QVERIFY(!companion.isEnabled());
    QVERIFY(!key2.isEnabled());
    QVERIFY(other.isEnabled());
    // The missing control shows its box and the next entry is still handled.
    QCOMPARE(fx.responder.boxes().size(), std::size_t(1));

    // The null control is still in the list, so the number of boxes is checked before this second
    // call.
    sbKey_Enable(fields, true);
    QVERIFY(key1.isEnabled());
    QVERIFY(key2.isEnabled());
}

void TestBinding::listFill()
{
    Fixture fx;
    QVERIFY(fx.ready());
    QListWidget list;
    list.addItem(QStringLiteral("stale"));
    clsRecord record = fx.record();
    QVERIFY(record.OpenResult(literalRows({{QStringLiteral("0101 영업")}, {QStringLiteral("0102 관리")}})));
    sbList_Fill(record, &list);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.item(1)->text(), QStringLiteral("0102 관리"));
    QCOMPARE(list.currentRow(), 0);

    // The same record is opened again for a second result. Without rows the list must end up
    // empty, and as there is nothing to select the current row is -1 and not 0.
    QVERIFY(record.OpenResult(QStringLiteral("select 'x' where 1 = 0")));
    sbList_Fill(record, &list);
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.currentRow(), -1);
}

void TestBinding::enterTabInBoxMovesOn()
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    // A widget reports the focus only in an active window, so the form has to be shown and
    // activated before any focus check can hold.
    QVERIFY(showActive(form));
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());

    int other = 'A';
    sbKey_EnterTab(other, &form);
    QCOMPARE(other, int('A'));

    // The key code goes in by reference. Enter, 13, comes back as 0 so that the caller's handling
    // ends there, while the A above came back unchanged.
    int key = 13;
    sbKey_EnterTab(key, &form);
    QCOMPARE(key, 0);
    // The Tab acts once the running handler has returned.
    QVERIFY(first->hasFocus());
    QTRY_VERIFY(second->hasFocus());
}

void TestBinding::enterTabInGridPasses_data()
{
    QTest::addColumn<bool>("inEditor");
    QTest::newRow("grid itself") << false;
    QTest::newRow("editor inside the grid") << true;
}

void TestBinding::enterTabInGridPasses()
{
    QFETCH(bool, inEditor);
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* grid = new sSpread(&form);
    grid->setMaxCols(2);
    grid->setMaxRows(2);
    auto* after = new QLineEdit(&form);
    layout->addWidget(grid);
    layout->addWidget(after);
    QVERIFY(showActive(form));
    QWidget* focus = grid;
    if (inEditor) {
        // The focus then sits in a child of the grid's viewport and not in the grid itself, as it
        // does while a cell is edited. The look for a grid has to go up through the parents.
        focus = new QLineEdit(grid->viewport());
        focus->show();
    }
    focus->setFocus();
    QTRY_VERIFY(focus->hasFocus());

    int key = 13;
    sbKey_EnterTab(key, &form);
    QCOMPARE(key, 13);
    // A wrongly sent Tab would be queued and act later, so a check made at once would pass for the
    // wrong reason. These 20 ms let the event loop deliver it.
    QTest::qWait(20);
    QVERIFY(!after->hasFocus());
}

// The macro supplies main and a QApplication. The moc file has to be included below because both
// Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(TestBinding)
#include "tst_binding.moc"
