// The spreadsheet grid of the permission editor and the chart window: the selection reports
// from real clicks, no editing in the select modes, cell spans, repaint off and on, header rows,
// combo positions copied between cells, frozen columns and geometry units.
#include "GridTestKit.h"

#include "components/controls/SpreadModel.h"
#include "components/controls/fpSpread.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

using namespace gridtest;

// Each slot builds its own grid, so no state passes from one test to the next. Cells are addressed
// as (column, row) counted from 1, with row 0 and the negative rows for headers, while the
// QTableView calls and the model count from 0; mixing the two shifts a check by one.
class TestFpSpread : public QObject
{
    Q_OBJECT

private:
    // Sets three columns and writes "P1", "P2" and so on into column 1; columns 2 and 3 stay
    // empty. It resets the column count, so a test that needs more columns must set them after
    // this call, as frozenColumns does.
    static void fill(fpSpread& grid, long rows)
    {
        grid.setMaxCols(3);
        grid.setMaxRows(rows);
        for (long r = 1; r <= rows; ++r)
            grid.SetText(1, r, QStringLiteral("P%1").arg(r));
    }

private slots:
    // Clicks in extended row mode: which rows the grid reports selected and its block.
    void selectionReports_data()
    {
        QTest::addColumn<QList<int>>("clicks"); // row; +100 Ctrl, +200 Shift
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<long>("blockRow");
        QTest::addColumn<long>("blockRow2");
        QTest::newRow("nothing") << QList<int>{} << false << QList<int>{} << -1L << -1L;
        QTest::newRow("one row") << QList<int>{2} << false << QList<int>{2} << 2L << 2L;
        QTest::newRow("a run with Shift") << QList<int>{2, 204} << false << QList<int>{2, 3, 4} << 2L << 4L;
        // Rows 1 and 3 are selected but row 2 is not, so the block cannot run from 1 to 3; it
        // covers the last clicked row alone.
        QTest::newRow("two rows with Ctrl") << QList<int>{1, 103} << false << QList<int>{1, 3} << 3L << 3L;
        // Shift takes rows 1 to 3, then Ctrl removes row 2. Of the two runs left, the block
        // reports the first.
        QTest::newRow("Ctrl click takes a row away")
            << QList<int>{1, 203, 102} << false << QList<int>{1, 3} << 1L << 1L;
        QTest::newRow("a new click replaces") << QList<int>{1, 203, 5} << false << QList<int>{5} << 5L << 5L;
        // Selecting everything reports 0 to -1 instead of 1 to 5. The 0 keeps this case out of the
        // block check at the end of the test.
        QTest::newRow("whole grid") << QList<int>{} << true << QList<int>{1, 2, 3, 4, 5} << 0L << -1L;
    }
    void selectionReports()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, selectAll);
        QFETCH(QList<int>, selected);
        QFETCH(long, blockRow);
        QFETCH(long, blockRow2);
        fpSpread grid;
        grid.setOperationMode(5);
        fill(grid, 5);
        QVERIFY(showAndFocus(grid));
        for (int c : clicks) {
            // Shift is tested first because its codes also pass the test for 100: 204 gives Shift
            // here and row 204 % 100 = 4 in the click, 103 gives Ctrl and row 3.
            const Qt::KeyboardModifiers m = c >= 200   ? Qt::ShiftModifier
                                            : c >= 100 ? Qt::ControlModifier
                                                       : Qt::NoModifier;
            clickCell(grid, 2, c % 100, m);
        }
        if (selectAll)
            key(Qt::Key_A, Qt::ControlModifier);
        for (long r = 1; r <= 5; ++r) {
            // SelModeSelected answers for the cursor row, so the row is set before each read.
            grid.setRow(r);
            QCOMPARE(grid.SelModeSelected(), selected.contains(int(r)));
        }
        QCOMPARE(grid.SelBlockRow(), blockRow);
        QCOMPARE(grid.SelBlockRow2(), blockRow2);
        // A block never reaches a row that is not selected.
        if (blockRow > 0)
            for (long r = blockRow; r <= blockRow2; ++r)
                QVERIFY(selected.contains(int(r)));
    }

    void selectionFromCode()
    {
        fpSpread grid;
        grid.setOperationMode(5);
        fill(grid, 4);
        grid.setRow(3);
        grid.setSelModeSelected(true);
        grid.setRow(3);
        QVERIFY(grid.SelModeSelected());
        QCOMPARE(grid.SelBlockRow(), 3L);
        QCOMPARE(grid.SelBlockCol(), 1L);
        // A selected row counts as a whole row: its columns run from 1 to -1, not to the column
        // number 3.
        QCOMPARE(grid.SelBlockCol2(), -1L);
        // Making a cell active does not change the selection in row mode.
        goTo(grid, 1, 1);
        grid.setRow(1);
        QVERIFY(!grid.SelModeSelected());
        grid.setRow(3);
        QVERIFY(grid.SelModeSelected());
        grid.ClearSelection();
        QCOMPARE(grid.SelBlockRow(), -1L);
    }

    // In the select modes the grid takes no typing; in mode 0 it does.
    void typingByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("after");
        QTest::newRow("normal") << 0 << QStringLiteral("x");
        QTest::newRow("read only") << 1 << QStringLiteral("P1");
        QTest::newRow("extended rows") << 5 << QStringLiteral("P1");
    }
    // Types "x" over "P1" and ends with Return. Mode 0 takes the letter as the whole new text, "x"
    // and not "P1x"; modes 1 and 5 must leave "P1" as it was.
    void typingByMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, after);
        fpSpread grid;
        grid.setOperationMode(mode);
        fill(grid, 2);
        QVERIFY(showAndFocus(grid));
        goTo(grid, 1, 1);
        type(QStringLiteral("x"));
        key(Qt::Key_Return);
        QCOMPARE(grid.GetText(1, 1), after);
        QCOMPARE(grid.GetText(0, 1), QString()); // this grid writes no marks
    }

    void keyPressCanDiscard()
    {
        fpSpread grid;
        fill(grid, 2);
        // The character code comes by reference, so a handler can change the key before the grid
        // uses it; 0 drops it, and the cell keeps "P1".
        connect(&grid, &SpreadBase::KeyPress, &grid, [](int& ascii) { ascii = 0; });
        QVERIFY(showAndFocus(grid));
        goTo(grid, 1, 1);
        type(QStringLiteral("z"));
        key(Qt::Key_Return);
        QCOMPARE(grid.GetText(1, 1), QStringLiteral("P1"));
    }

    // The state is 0 for a cell outside any span, 1 for a covered cell and 2 for the anchor. For
    // state 0 the anchor columns are fillers that the test does not compare.
    void cellSpans_data()
    {
        QTest::addColumn<long>("col");
        QTest::addColumn<long>("row");
        QTest::addColumn<int>("state");
        QTest::addColumn<long>("anchorCol");
        QTest::addColumn<long>("anchorRow");
        QTest::newRow("outside any span") << 1L << 1L << 0 << 0L << 0L;
        QTest::newRow("anchor of a downward span") << 2L << 1L << 2 << 2L << 1L;
        QTest::newRow("covered from the row above") << 2L << 2L << 1 << 2L << 1L;
        QTest::newRow("sideways within its row") << 3L << 3L << 1 << 2L << 3L;
        QTest::newRow("anchor of a sideways span") << 2L << 3L << 2 << 2L << 3L;
    }
    void cellSpans()
    {
        QFETCH(long, col);
        QFETCH(long, row);
        QFETCH(int, state);
        QFETCH(long, anchorCol);
        QFETCH(long, anchorRow);
        fpSpread grid;
        fill(grid, 4);
        grid.AddCellSpan(2, 1, 1, 2); // (2,1) down over (2,2)
        grid.AddCellSpan(2, 3, 2, 1); // (2,3) across over (3,3)
        long ac = 0, ar = 0, nc = 0, nr = 0;
        QCOMPARE(grid.GetCellSpan(col, row, &ac, &ar, &nc, &nr), state);
        if (state != 0) {
            QCOMPARE(ac, anchorCol);
            QCOMPARE(ar, anchorRow);
        }
    }

    // While repainting is off the view hears nothing; switching it on tells once.
    void reDrawOffAndOn()
    {
        fpSpread grid;
        fill(grid, 50);
        QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
        grid.setReDraw(false);
        for (long r = 1; r <= 50; ++r) {
            // Each pass changes a text and a colour, 100 changes in all, which must give no signal
            // now and a single one when repainting returns.
            grid.SetText(2, r, QStringLiteral("v"));
            grid.setCol(3);
            grid.setRow(r);
            grid.setBackColor(0x00C0C0FF);
        }
        QCOMPARE(changed.count(), 0);
        grid.setReDraw(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(grid.GetText(2, 50), QStringLiteral("v"));
        grid.setCol(3);
        grid.setRow(50);
        QCOMPARE(grid.BackColor(), 0x00C0C0FFL);
    }

    // Header rows: -1000 is the first, row 0 the last.
    void headerRows()
    {
        fpSpread grid;
        fill(grid, 1);
        grid.setColHeaderRows(2);
        grid.setCol(2);
        grid.setRow(SpreadHeader);
        grid.setText(QStringLiteral("Group"));
        grid.setRow(SpreadHeader + 1);
        grid.setText(QStringLiteral("Amount"));
        QCOMPARE(grid.GetText(2, 0), QStringLiteral("Amount"));
        QCOMPARE(grid.GetText(2, SpreadHeader), QStringLiteral("Group"));
        // Section 1 is column 2. The model gives one text per section, so the header rows are
        // joined from top to bottom with a line break.
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Group\nAmount"));
        grid.setColHeaderRows(1);
        // With one header row left, -1000 and 0 mean the same row, and the text kept is the lower
        // one.
        QCOMPARE(grid.GetText(2, SpreadHeader), QStringLiteral("Amount"));
    }

    // The fill of a code/name pair copies the name cell's list position to the code cell.
    void comboPositionCopied()
    {
        fpSpread grid;
        grid.setMaxCols(2);
        grid.setMaxRows(1);
        for (long c : {1L, 2L}) {
            grid.setCol(c);
            // Row -1 addresses the whole column. It stays set through the two lists below, so each
            // list belongs to its column and not to one cell.
            grid.setRow(-1);
            grid.setCellType(SS_CELL_TYPE_COMBOBOX);
        }
        grid.setCol(1);
        grid.setTypeComboBoxList(QStringLiteral("N\tD\tV\t"));
        grid.setCol(2);
        grid.setTypeComboBoxList(QStringLiteral("Night\tDay\tVar\t"));
        // A text written from code finds its list position: "Var" is the third item, position 2
        // counted from 0. Position 2 in the code list is then "V".
        grid.SetText(2, 1, QStringLiteral("Var"));
        grid.setCol(2);
        grid.setRow(1);
        const int position = grid.TypeComboBoxCurSel();
        QCOMPARE(position, 2);
        grid.setCol(1);
        grid.setTypeComboBoxCurSel(position);
        QCOMPARE(grid.Text(), QStringLiteral("V"));
    }

    void frozenColumns()
    {
        fpSpread grid;
        fill(grid, 3);
        grid.setMaxCols(8);
        grid.setColsFrozen(2);
        QVERIFY(showAndFocus(grid));
        QTableView* frozen = nullptr;
        // The frozen columns are drawn by a second table view, found here by its type among the
        // grid's children.
        for (QTableView* v : grid.findChildren<QTableView*>())
            if (v != &grid)
                frozen = v;
        QVERIFY(frozen);
        QVERIFY(frozen->isVisible());
        QVERIFY(!frozen->isColumnHidden(0));
        QVERIFY(!frozen->isColumnHidden(1));
        QVERIFY(frozen->isColumnHidden(2));
        QCOMPARE(frozen->model(), grid.model());
        grid.setColsFrozen(0);
        QTest::qWait(0);
        QCOMPARE(grid.ColsFrozen(), 0);
    }

    // Widths in characters (7 px), heights in units of 15 / 0.637 twips; TopRow scrolls.
    void geometryUnits()
    {
        fpSpread grid;
        fill(grid, 200);
        grid.setColWidth(2, 10.0);
        // 10 characters of 7 px make 70 px; index 1 is column 2.
        QCOMPARE(grid.columnWidth(1), 70);
        grid.setRowHeight(5, 10.22);
        // 10.22 * 15 / 0.637 is about 240.7 twips, and at 15 twips to the pixel that is 16.04, so
        // 16 px.
        QCOMPARE(grid.rowHeight(4), 16);
        QVERIFY(qAbs(grid.RowHeight(5) - 10.22) < 0.5);
        // Row 0 is the column header: 21.077 / 0.637 is about 33.09, so 33 px.
        grid.setRowHeight(0, 21.077);
        QCOMPARE(grid.horizontalHeader()->height(), 33);
        QVERIFY(showAndFocus(grid));
        grid.setTopRow(50);
        QCOMPARE(grid.TopRow(), 50L);
    }
};

// Supplies main and the application object that widgets need. The moc file follows because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFpSpread)
#include "tst_fpspread.moc"
