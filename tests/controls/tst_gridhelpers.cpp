// The grid cell helpers on both kinds of grid: the edge cases of locking, alignment, widths,
// lengths, number columns and clearing, the row marks, and the two procedures that report their
// own errors.
#include "components/controls/SpreadModel.h"
#include "components/controls/VbColor.h"
#include "components/controls/fpSpread.h"
#include "components/controls/sSpread.h"
#include "core/editing/GridHelpers.h"
#include "platform/ModalService.h"
#include "platform/RuntimeError.h"

#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// The data rows carry the kind as an int, and makeGrid takes Maker as sSpread and any other value
// as fpSpread.
enum Kind
{
    Maker,
    FarPoint
};

// Builds the grid on the heap and returns it through the base class, so one test body serves both
// kinds; the unique_ptr deletes it when the test ends, after a failed check too.
std::unique_ptr<SpreadBase> makeGrid(int kind, long cols, long rows)
{
    std::unique_ptr<SpreadBase> g;
    if (kind == Maker)
        g = std::make_unique<sSpread>();
    else
        g = std::make_unique<fpSpread>();
    g->setMaxCols(cols);
    g->setMaxRows(rows);
    return g;
}

// Reads the lock through the kind's own property, Lock or SSLock. qobject_cast gives null when the
// grid is not an fpSpread, and the static_cast then relies on it being an sSpread: a third kind
// would need its own branch. The grid's cursor stays on the cell asked for.
bool lockedAt(SpreadBase& g, long col, long row)
{
    g.setCol(col);
    g.setRow(row);
    if (auto* fp = qobject_cast<fpSpread*>(&g))
        return fp->Lock();
    return static_cast<sSpread&>(g).SSLock();
}

long colourAt(SpreadBase& g, long col, long row)
{
    g.setCol(col);
    g.setRow(row);
    return g.BackColor();
}

int alignAt(SpreadBase& g, long col, long row)
{
    g.setCol(col);
    g.setRow(row);
    return g.TypeHAlign();
}

// Must run before a test adds its other columns: QTest matches values to columns by order, and
// each data row gives the kind first.
void addKinds()
{
    QTest::addColumn<int>("kind");
}

} // namespace

// Runs the helpers on both grids where the behaviour is shared, and on one kind where it differs,
// as in the two screenClear tests. The grids are never shown, so the checks read their properties,
// moving Col and Row to the cell first. The helpers accept other widgets as well, which notAGrid
// uses to reach their error paths with a label.
class TestGridHelpers : public QObject
{
    Q_OBJECT

private slots:
    void getTextMovesCursor_data()
    {
        addKinds();
        QTest::newRow("maker") << int(Maker);
        QTest::newRow("farpoint") << int(FarPoint);
    }
    void getTextMovesCursor()
    {
        QFETCH(int, kind);
        auto g = makeGrid(kind, 3, 4);
        g->SetText(2, 3, QStringLiteral("abc"));
        g->SetText(0, 4, QStringLiteral("U"));
        // The helper reads by moving the grid's cursor and leaves it on the cell, here column 2
        // and row 3, so later property calls act there.
        QCOMPARE(fnSSGetText(g.get(), 2, 3), QStringLiteral("abc"));
        QCOMPARE(g->Col(), 2L);
        QCOMPARE(g->Row(), 3L);
        QCOMPARE(fnSSGetText(g.get(), 0, 4), QStringLiteral("U"));
        QCOMPARE(fnSSGetText(g.get(), 3, 99), QString());
    }

    // Locking drops the trailing empty rows and leaves no rows when none holds data.
    void cellLock_data()
    {
        addKinds();
        QTest::addColumn<int>("dataRows");
        QTest::addColumn<long>("maxRows");
        QTest::addColumn<bool>("colourOnly");
        for (int kind : {int(Maker), int(FarPoint)}) {
            const char* k = kind == Maker ? "maker" : "farpoint";
            // Five rows without text: all of them go, so MaxRows ends at 0.
            QTest::addRow("%s, no data rows", k) << kind << 0 << 5L << false;
            QTest::addRow("%s, trailing empty rows", k) << kind << 3 << 7L << false;
            QTest::addRow("%s, every row filled", k) << kind << 4 << 4L << false;
            QTest::addRow("%s, colour only", k) << kind << 2 << 4L << true;
        }
    }
    void cellLock()
    {
        QFETCH(int, kind);
        QFETCH(int, dataRows);
        QFETCH(long, maxRows);
        QFETCH(bool, colourOnly);
        auto g = makeGrid(kind, 3, maxRows);
        // The text is in column 3 while column 1 is locked, so a row is kept for text in a column
        // other than the one being locked.
        for (int r = 1; r <= dataRows; ++r)
            g->SetText(3, r, QStringLiteral("v%1").arg(r));
        sbSSCellLock(g.get(), 1, colourOnly);
        // With texts in rows 1 to 3 of 7, rows 4 to 7 are dropped and 3 remain.
        QCOMPARE(g->MaxRows(), long(dataRows));
        for (int r = 1; r <= dataRows; ++r) {
            // colourOnly paints the column as locked but leaves the lock itself off.
            QCOMPARE(lockedAt(*g, 1, r), !colourOnly);
            QCOMPARE(colourAt(*g, 1, r), SS_LOCKED_COLOUR);
            QVERIFY(!lockedAt(*g, 2, r));
            QCOMPARE(colourAt(*g, 2, r), vb::vbWhite);
        }
        // A row added afterwards is a new row: unlocked and white.
        g->setMaxRows(dataRows + 1);
        // The lock belongs to the cells and not to the column, otherwise the added row would take
        // it over.
        QVERIFY(!lockedAt(*g, 1, dataRows + 1));
        QCOMPARE(colourAt(*g, 1, dataRows + 1), vb::vbWhite);
    }

    void cellUnLock_data()
    {
        addKinds();
        QTest::newRow("maker") << int(Maker);
        QTest::newRow("farpoint") << int(FarPoint);
    }
    void cellUnLock()
    {
        QFETCH(int, kind);
        auto g = makeGrid(kind, 2, 3);
        // Each row needs a text, because locking drops trailing empty rows and the checks below
        // read three.
        for (int r = 1; r <= 3; ++r)
            g->SetText(1, r, QStringLiteral("k"));
        sbSSCellLock(g.get(), 1);
        sbSSCellUnLock(g.get(), 1);
        for (int r = 1; r <= 3; ++r) {
            QVERIFY(!lockedAt(*g, 1, r));
            QCOMPARE(colourAt(*g, 1, r), SS_UNLOCKED_COLOUR);
        }
        sbSSCellLock(g.get(), 1);
        sbSSCellUnLock2(g.get(), 1);
        QVERIFY(!lockedAt(*g, 1, 2));
    }

    void cellAlign_data()
    {
        addKinds();
        QTest::newRow("maker") << int(Maker);
        QTest::newRow("farpoint") << int(FarPoint);
    }
    void cellAlign()
    {
        QFETCH(int, kind);
        auto g = makeGrid(kind, 13, 5);
        // Columns 1 to 2, row 0, alignment 0. Row 0 stands for every row, the column header
        // included, and alignment 0 for centred.
        sbSSCellAlign(g.get(), 1, 2, 0, 0);
        for (long r : {0L, 1L, 5L}) {
            QCOMPARE(alignAt(*g, 1, r), int(SS_CELL_H_ALIGN_CENTER));
            QCOMPARE(alignAt(*g, 2, r), int(SS_CELL_H_ALIGN_CENTER));
        }
        QCOMPARE(alignAt(*g, 3, 1), int(SS_CELL_H_ALIGN_LEFT));
        // Every row: rows the grid gets later are centred as well.
        g->setMaxRows(8);
        QCOMPARE(alignAt(*g, 2, 8), int(SS_CELL_H_ALIGN_CENTER));

        // A row above 0 limits the change to that row: column 13 of row 5 goes right, while row 4
        // and column 12 keep left.
        sbSSCellAlign(g.get(), 13, 13, 5, 1);
        QCOMPARE(alignAt(*g, 13, 5), int(SS_CELL_H_ALIGN_RIGHT));
        QCOMPARE(alignAt(*g, 13, 4), int(SS_CELL_H_ALIGN_LEFT));
        QCOMPARE(alignAt(*g, 12, 5), int(SS_CELL_H_ALIGN_LEFT));
    }

    void cellWidth_data()
    {
        addKinds();
        QTest::newRow("maker") << int(Maker);
        QTest::newRow("farpoint") << int(FarPoint);
    }
    void cellWidth()
    {
        QFETCH(int, kind);
        auto g = makeGrid(kind, 3, 1);
        int width = 12;
        // A hide value of 0 shows the column with the width passed in and writes the heading into
        // row 0.
        sbSSCellWidth(g.get(), 2, 0, width, QStringLiteral("Name"));
        QCOMPARE(g->ColWidth(2), 12.0);
        QCOMPARE(g->GetText(2, 0), QStringLiteral("Name"));
        QVERIFY(!g->isColumnHidden(1));

        int got = 0;
        // With -1 the width argument works the other way: it is passed by reference and receives
        // the old 12. The variable starts at 0, so the 12 must come from the helper.
        sbSSCellWidth(g.get(), 2, -1, got);
        QCOMPARE(got, 12); // the width it had, read before hiding
        g->setCol(2);
        QVERIFY(g->ColHidden());
        QVERIFY(g->isColumnHidden(1));

        int again = 20;
        sbSSCellWidth(g.get(), 2, 1, again); // any other hide value shows it
        QVERIFY(!g->isColumnHidden(1));
        QCOMPARE(g->ColWidth(2), 20.0);
        QCOMPARE(g->GetText(2, 0), QStringLiteral("Name")); // no heading given: kept
    }

    void cellHidden_data()
    {
        addKinds();
        QTest::newRow("maker") << int(Maker);
        QTest::newRow("farpoint") << int(FarPoint);
    }
    void cellHidden()
    {
        QFETCH(int, kind);
        auto g = makeGrid(kind, 3, 1);
        sbSSCellHidden(g.get(), 3);
        QVERIFY(g->isColumnHidden(2));
        sbSSCellHidden(g.get(), 3, false);
        QVERIFY(!g->isColumnHidden(2));
    }

    void cellLength_data()
    {
        addKinds();
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("expected");
        for (int kind : {int(Maker), int(FarPoint)}) {
            const char* k = kind == Maker ? "maker" : "farpoint";
            // A maximum of 0 does not mean no input: it is replaced by 100.
            QTest::addRow("%s, 0 allows 100", k) << kind << 0 << 100;
            QTest::addRow("%s, 8", k) << kind << 8 << 8;
        }
    }
    void cellLength()
    {
        QFETCH(int, kind);
        QFETCH(int, maximum);
        QFETCH(int, expected);
        auto g = makeGrid(kind, 2, 3);
        // The column starts as check cells, so the test sees that setting a length also turns it
        // into left-aligned edit cells.
        sbSSCellCheck(g.get(), 2);
        sbSSCellLength(g.get(), 2, maximum);
        g->setCol(2);
        g->setRow(1);
        QCOMPARE(g->CellType(), int(SS_CELL_TYPE_EDIT));
        QCOMPARE(g->TypeEditLen(), expected);
        QCOMPARE(g->TypeHAlign(), int(SS_CELL_H_ALIGN_LEFT));
    }

    void cellFloat_data()
    {
        addKinds();
        QTest::addColumn<QString>("currency");
        QTest::addColumn<bool>("money");
        QTest::addColumn<QString>("shown");
        for (int kind : {int(Maker), int(FarPoint)}) {
            const char* k = kind == Maker ? "maker" : "farpoint";
            QTest::addRow("%s, plain", k) << kind << QString() << false << QStringLiteral("12,345.60");
            QTest::addRow("%s, money", k)
                << kind << QStringLiteral("$") << true << QStringLiteral("$12,345.60");
        }
    }
    void cellFloat()
    {
        QFETCH(int, kind);
        QFETCH(QString, currency);
        QFETCH(bool, money);
        QFETCH(QString, shown);
        auto g = makeGrid(kind, 1, 2);
        // 7 whole digits give the limits 9999999 and -9999999, and 2 decimals turn 12345.6 into
        // 12345.60.
        sbSSCellFloat(g.get(), 1, currency, 7, 2);
        g->SetText(1, 2, QStringLiteral("12345.6"));
        g->setCol(1);
        g->setRow(2);
        QCOMPARE(g->CellType(), int(SS_CELL_TYPE_FLOAT));
        QCOMPARE(g->TypeFloatMoney(), money);
        QCOMPARE(g->TypeFloatCurrencyChar(), money ? int(u'$') : 0);
        QCOMPARE(g->TypeFloatMax(), QStringLiteral("9999999"));
        QCOMPARE(g->TypeFloatMin(), QStringLiteral("-9999999"));
        QCOMPARE(g->TypeFloatDecimalPlaces(), 2);
        QCOMPARE(g->Text(), shown);
        // Value drops the currency sign and the thousands commas that Text shows.
        QCOMPARE(g->Value(), QStringLiteral("12345.60"));
    }

    void cellTypes_data()
    {
        addKinds();
        QTest::newRow("maker") << int(Maker);
        QTest::newRow("farpoint") << int(FarPoint);
    }
    void cellTypes()
    {
        QFETCH(int, kind);
        auto g = makeGrid(kind, 5, 2);
        sbSSCellCheck(g.get(), 1);
        sbSSCellCombo(g.get(), 2);
        sbSSCellDate(g.get(), 3);
        sbSSCellMask(g.get(), 4, QStringLiteral("999.999"));
        sbSSCellButton(g.get(), 5, QStringLiteral("..."));
        // In column order: entry c - 1 belongs to column c, so a helper call above and its entry
        // must move together.
        const int expected[] = {SS_CELL_TYPE_CHECKBOX, SS_CELL_TYPE_COMBOBOX, SS_CELL_TYPE_DATE,
                                SS_CELL_TYPE_PIC, SS_CELL_TYPE_BUTTON};
        for (long c = 1; c <= 5; ++c) {
            g->setCol(c);
            g->setRow(2);
            QCOMPARE(g->CellType(), expected[c - 1]);
        }
        g->setCol(4);
        QCOMPARE(g->TypePicMask(), QStringLiteral("999.999"));
        g->setCol(5);
        QCOMPARE(g->TypeButtonText(), QStringLiteral("..."));
        g->setCol(3);
        // Month, day and year run together: 1 January 1900 to 31 December 2100.
        QCOMPARE(g->TypeDateMin(), QStringLiteral("01011900"));
        QCOMPARE(g->TypeDateMax(), QStringLiteral("12312100"));
        // A check cell's value is "1" or "0".
        g->SetText(1, 1, QStringLiteral("1"));
        g->setCol(1);
        g->setRow(1);
        QCOMPARE(g->Value(), QStringLiteral("1"));
        g->setRow(2);
        // Row 2 was never written, yet a check cell reads "0" and not an empty text.
        QCOMPARE(g->Value(), QStringLiteral("0"));
    }

    // The maker's grid without a maximum keeps one row, empty, unmarked.
    void screenClearMaker_data()
    {
        // A QVariant can be invalid, which stands for no maximum; an int column would need a
        // number set aside for that.
        QTest::addColumn<QVariant>("maximum");
        QTest::addColumn<long>("rows");
        QTest::newRow("no maximum") << QVariant() << 1L;
        QTest::newRow("maximum 4") << QVariant(4) << 4L;
    }
    void screenClearMaker()
    {
        QFETCH(QVariant, maximum);
        QFETCH(long, rows);
        sSpread g;
        g.setMaxCols(2);
        g.setMaxRows(6);
        for (int r = 1; r <= 6; ++r) {
            g.SetText(1, r, QStringLiteral("a"));
            g.SetText(0, r, QStringLiteral("U"));
        }
        g.setCol(1);
        g.setRow(1);
        g.setSSLock(true);
        g.setBackColor(SS_LOCKED_COLOUR);
        // An invalid QVariant becomes nullopt, and the value 4 becomes an optional holding 4.
        const std::optional<long> max =
            maximum.isValid() ? std::optional<long>(maximum.toInt()) : std::nullopt;
        sbScreenClear(&g, 1, 1, max);
        QCOMPARE(g.MaxRows(), rows);
        QCOMPARE(g.GetText(1, 1), QString());
        for (long r = 1; r <= rows; ++r)
            QCOMPARE(g.GetText(0, r), QString());
        QVERIFY(!lockedAt(g, 1, 1));
        QCOMPARE(colourAt(g, 1, 1), SS_UNLOCKED_COLOUR);
    }

    // The FarPoint grid keeps its row count; the block from the column on is emptied.
    void screenClearFarPoint()
    {
        fpSpread g;
        g.setMaxCols(3);
        g.setMaxRows(4);
        // Column 0 is filled as well, so the test can tell row headers that were cleared from
        // those that were kept.
        for (int r = 1; r <= 4; ++r)
            for (int c = 0; c <= 3; ++c)
                g.SetText(c, r, QStringLiteral("x"));
        g.setCol(2);
        g.setRow(2);
        g.setLock(true);
        // Set against the value expected after clearing, so the true read later must come from
        // sbScreenClear.
        g.setProcessTab(false);
        // Clears column 2 to the last in rows 1 to 3: (2,1) and (3,3) lose their text, while
        // column 1 and row 4 keep it.
        sbScreenClear(&g, 2, 3);
        QCOMPARE(g.MaxRows(), 4L);
        QCOMPARE(g.GetText(1, 1), QStringLiteral("x"));
        QCOMPARE(g.GetText(2, 1), QString());
        QCOMPARE(g.GetText(3, 3), QString());
        QCOMPARE(g.GetText(3, 4), QStringLiteral("x"));
        QVERIFY(!lockedAt(g, 2, 2));
        QVERIFY(g.ProcessTab());
        // From column 0 the row headers go too.
        sbScreenClear(&g, 0, 1);
        // Row 1 is the last row of this block, so row 2 keeps its header.
        QCOMPARE(g.GetText(0, 1), QString());
        QCOMPARE(g.GetText(0, 2), QStringLiteral("x"));
    }

    void rowHeadClear_data()
    {
        addKinds();
        QTest::newRow("maker") << int(Maker);
        QTest::newRow("farpoint") << int(FarPoint);
    }
    void rowHeadClear()
    {
        QFETCH(int, kind);
        auto g = makeGrid(kind, 2, 3);
        for (int r = 1; r <= 3; ++r) {
            g->SetText(0, r, QStringLiteral("I"));
            g->SetText(1, r, QStringLiteral("data"));
        }
        // The corner cell is in column 0 too but in row 0; clearing starts at row 1, so its
        // heading must stay.
        g->SetText(0, 0, QStringLiteral("NO"));
        sbSSRowHeadClear(g.get());
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(g->GetText(0, r), QString());
            QCOMPARE(g->GetText(1, r), QStringLiteral("data"));
        }
        QCOMPARE(g->GetText(0, 0), QStringLiteral("NO"));
    }

    void activeCell_data()
    {
        addKinds();
        QTest::newRow("maker") << int(Maker);
        QTest::newRow("farpoint") << int(FarPoint);
    }
    void activeCell()
    {
        QFETCH(int, kind);
        auto g = makeGrid(kind, 4, 3);
        sbSSActiveCell(g.get(), 3);
        QCOMPARE(g->ActiveCol(), 3L);
        QCOMPARE(g->ActiveRow(), 1L);
    }

    // sbSSCellFloat and sbSSCellLength show a plain box and end; the others pass the error on.
    void notAGrid()
    {
        // Must exist before the helpers run: it collects the message boxes, and the checks read
        // them from it.
        platform::ScriptedResponder responder;
        QLabel label;
        sbSSCellFloat(&label, 1, QString(), 5, 0);
        sbSSCellLength(&label, 1, 8);
        QCOMPARE(responder.boxes().size(), std::size_t(2));
        QCOMPARE(responder.boxes().at(0).style, int(platform::vbOKOnly));
        QVERIFY(!responder.boxes().at(0).text.isEmpty());
        // These helpers throw for a wrong widget, and the row head one for a null pointer, so the
        // caller has to catch.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, sbSSCellCheck(&label, 1));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, fnSSGetText(&label, 0, 1));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, sbSSRowHeadClear(nullptr));
        // Still two boxes: a helper that throws shows none of its own.
        QCOMPARE(responder.boxes().size(), std::size_t(2));
    }
};

QTEST_MAIN(TestGridHelpers)
#include "tst_gridhelpers.moc"
