// The maker's grid: row marks from real key input, Enter and the row keys, programmatic changes
// that must not mark, the fill from a clsRecord, DataRowCnt, SortRows, combo positions, password
// and number cells, check cells and the block pattern.
#include "GridTestKit.h"

#include "components/controls/SpreadModel.h"
#include "components/controls/VbColor.h"
#include "components/controls/VbKeys.h"
#include "components/controls/sSpread.h"
#include "components/db/clsRecord.h"
#include "support/TestDatabase.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace gridtest;

class TestSSpread : public QObject
{
    Q_OBJECT

private:
    // Made anew by init for each test and each data row and dropped by cleanup; the grids and
    // records are local to the tests and so are gone before it.
    std::unique_ptr<testsupport::TestDatabase> m_db;

    // A two-column grid holding the tax offices "001 First", "002 Second", "003 Third" read from
    // the database, or the same texts written from code when fromDb is false.
    void fillThree(sSpread& grid, bool fromDb)
    {
        grid.setMaxCols(2);
        if (fromDb) {
            // The record lives only inside this block. The tests go on reading and editing
            // afterwards, so the grid must hold its own copies of the values. The fill also sets
            // the row count.
            clsRecord record;
            QVERIFY(openRows(record,
                             QStringLiteral("select semu_code, semu_name from tcf02 order by semu_code")));
            grid.sbDataSSFill2(record);
            return;
        }
        grid.setMaxRows(3);
        const char* names[] = {"First", "Second", "Third"};
        for (int r = 1; r <= 3; ++r) {
            // Gives "001" to "003", the same codes as in the database, so the two ways differ in
            // the origin of the rows and not in their content.
            grid.SetText(1, r, QStringLiteral("00%1").arg(r));
            grid.SetText(2, r, QString::fromLatin1(names[r - 1]));
        }
    }

    // Column 0 is the row header, where the grid keeps the mark; an empty text means unmarked.
    static QString mark(sSpread& grid, long row) { return grid.GetText(0, row); }

private slots:
    void init()
    {
        m_db = std::make_unique<testsupport::TestDatabase>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_db->exec(QStringLiteral("insert into tcf02(semu_code, semu_name) values ('001', 'First'), "
                                  "('002', 'Second'), ('003', 'Third')"));
    }
    void cleanup() { m_db.reset(); }

    // Typing a cell and Enter: the row's mark by where the row came from and what it carried.
    void typingMarksRow_data()
    {
        QTest::addColumn<bool>("fromDb");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("expected");
        // A row read from the database exists there, so a change makes it U; a row written from
        // code does not, so the next case expects I.
        QTest::newRow("row read from the database") << true << QString() << QStringLiteral("U");
        QTest::newRow("row written from code") << false << QString() << QStringLiteral("I");
        QTest::newRow("read row already I keeps I") << true << QStringLiteral("I") << QStringLiteral("I");
        QTest::newRow("row marked D keeps D") << true << QStringLiteral("D") << QStringLiteral("D");
    }
    void typingMarksRow()
    {
        QFETCH(bool, fromDb);
        QFETCH(QString, preset);
        QFETCH(QString, expected);
        sSpread grid;
        fillThree(grid, fromDb);
        if (!preset.isEmpty())
            grid.SetText(0, 2, preset);
        // Fills and SetText from code never mark.
        QCOMPARE(mark(grid, 1), QString());
        QCOMPARE(mark(grid, 2), preset);
        QVERIFY(showAndFocus(grid));
        goTo(grid, 2, 2);
        QSignalSpy changes(&grid, &SpreadBase::Change);

        type(QStringLiteral("New"));
        key(Qt::Key_Return);

        QCOMPARE(grid.GetText(2, 2), QStringLiteral("New")); // replace mode: typing replaces
        QCOMPARE(mark(grid, 2), expected);
        QCOMPARE(mark(grid, 1), QString());
        QCOMPARE(mark(grid, 3), QString());
        QCOMPARE(grid.GetText(2, 3), QStringLiteral("Third"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toInt(), 2);
        QCOMPARE(changes.at(0).at(1).toInt(), 2);
        QCOMPARE(grid.ActiveRow(), 3L); // Enter moves down
    }

    // Leaving the editor without a change marks nothing; Escape throws the typing away.
    void unchangedEditMarksNothing()
    {
        sSpread grid;
        fillThree(grid, true);
        QVERIFY(showAndFocus(grid));
        goTo(grid, 2, 1);
        type(QStringLiteral("Zzz"));
        key(Qt::Key_Escape);
        QCOMPARE(grid.GetText(2, 1), QStringLiteral("First"));
        QCOMPARE(mark(grid, 1), QString());
        // Retyping the same text is no change either.
        goTo(grid, 2, 1);
        type(QStringLiteral("First"));
        // Typing replaced the text, so the editor was in use; the commit compares "First" with the
        // old "First" and must find no difference.
        key(Qt::Key_Return);
        QCOMPARE(mark(grid, 1), QString());
    }

    void enterInLastRow_data()
    {
        QTest::addColumn<bool>("addOn");
        QTest::addColumn<long>("fromRow");
        QTest::addColumn<long>("rowsAfter");
        QTest::addColumn<long>("activeAfter");
        QTest::newRow("last row, adding on") << true << 3L << 4L << 4L;
        QTest::newRow("last row, adding off") << false << 3L << 3L << 3L;
        // Adding applies in the last row only: from row 2, Enter just moves to row 3 and the count
        // stays at 3.
        QTest::newRow("middle row, adding on") << true << 2L << 3L << 3L;
    }
    void enterInLastRow()
    {
        QFETCH(bool, addOn);
        QFETCH(long, fromRow);
        QFETCH(long, rowsAfter);
        QFETCH(long, activeAfter);
        sSpread grid;
        grid.setEnterMaxRowsAdd(addOn);
        fillThree(grid, true);
        QVERIFY(showAndFocus(grid));
        goTo(grid, 1, fromRow);
        key(Qt::Key_Return);
        QCOMPARE(grid.MaxRows(), rowsAfter);
        QCOMPARE(grid.ActiveRow(), activeAfter);
        if (rowsAfter == 4) {
            QCOMPARE(mark(grid, 4), QStringLiteral("I"));
            QCOMPARE(grid.GetText(1, 4), QString());
        }
        for (long r = 1; r <= 3; ++r)
            QCOMPARE(mark(grid, r), QString());
        // Enter right after typing commits the cell first, then adds.
        if (addOn && fromRow == 3) {
            // Row 4 is the last row now. Return must store "Fourth" before the cursor goes on to a
            // new row, and the count goes from 4 to 5.
            goTo(grid, 2, 4);
            type(QStringLiteral("Fourth"));
            key(Qt::Key_Return);
            QCOMPARE(grid.GetText(2, 4), QStringLiteral("Fourth"));
            QCOMPARE(mark(grid, 4), QStringLiteral("I"));
            QCOMPARE(grid.MaxRows(), 5L);
        }
    }

    // The user screen adds its row itself from KeyDown with adding off; the grid's Enter then
    // moves into it.
    void keyDownSeesEnterFirst()
    {
        sSpread grid;
        grid.setEnterMaxRowsAdd(false);
        fillThree(grid, true);
        connect(&grid, &SpreadBase::KeyDown, &grid, [&grid](int& keyCode, int) {
            // Runs before the grid handles Enter itself: at row 3 of 3 it makes a fourth row, and
            // the grid then finds a row below to move into. If the grid went first, it would stay
            // on row 3.
            if (keyCode == vbkeys::vbKeyReturn && grid.ActiveRow() == grid.MaxRows())
                grid.setMaxRows(grid.MaxRows() + 1);
        });
        QVERIFY(showAndFocus(grid));
        goTo(grid, 2, 3);
        key(Qt::Key_Return);
        QCOMPARE(grid.MaxRows(), 4L);
        QCOMPARE(grid.ActiveRow(), 4L);
        // A row made with setMaxRows carries no mark until it is typed in, unlike one added by the
        // grid's own Enter.
        QCOMPARE(mark(grid, 4), QString());
        type(QStringLiteral("x"));
        key(Qt::Key_Tab);
        QCOMPARE(mark(grid, 4), QStringLiteral("I"));
    }

    void keyDownCanSwallow()
    {
        sSpread grid;
        fillThree(grid, true);
        int seen = 0;
        connect(&grid, &SpreadBase::KeyDown, &grid, [&seen](int& keyCode, int shift) {
            // F9 is counted with a shift state of 0, so the test sees both the code and the
            // modifiers arrive.
            if (keyCode == vbkeys::vbKeyF9 && shift == 0)
                ++seen;
            // The code names the key and not the letter, so typing a small q arrives as 'Q'.
            // Setting it to 0 through the reference stops the key before it can change the cell.
            if (keyCode == 'Q')
                keyCode = 0;
        });
        QVERIFY(showAndFocus(grid));
        goTo(grid, 2, 1);
        key(Qt::Key_F9);
        type(QStringLiteral("q"));
        QCOMPARE(seen, 1);
        QCOMPARE(grid.GetText(2, 1), QStringLiteral("First"));
        QCOMPARE(mark(grid, 1), QString());
    }

    void insertKeyAddsRow()
    {
        sSpread grid;
        fillThree(grid, true);
        QVERIFY(showAndFocus(grid));
        goTo(grid, 2, 2);
        // Insert puts the new row at the active row and moves the rest down: "Second" goes from
        // row 2 to 3, and the cursor stays on the new row 2.
        key(Qt::Key_Insert);
        QCOMPARE(grid.MaxRows(), 4L);
        QCOMPARE(mark(grid, 2), QStringLiteral("I"));
        QCOMPARE(grid.GetText(1, 2), QString());
        QCOMPARE(grid.ActiveRow(), 2L);
        QCOMPARE(grid.GetText(2, 3), QStringLiteral("Second"));
        QCOMPARE(mark(grid, 3), QString());
        // The moved row is still a row read from the database.
        goTo(grid, 2, 3);
        type(QStringLiteral("Changed"));
        key(Qt::Key_Return);
        // U and not I: the origin has moved with the row. If it stayed with the row number, a
        // moved row could take over the origin of another.
        QCOMPARE(mark(grid, 3), QStringLiteral("U"));
    }

    void ctrlDeleteTogglesD_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("unmarked") << QString();
        QTest::newRow("changed") << QStringLiteral("U");
        QTest::newRow("added") << QStringLiteral("I");
    }
    // Toggles D on and off with Ctrl+Delete. The second press has to bring back the mark from
    // before, so the grid must keep it while D is shown; clearing the mark instead would lose a
    // pending U or I.
    void ctrlDeleteTogglesD()
    {
        QFETCH(QString, before);
        sSpread grid;
        fillThree(grid, true);
        grid.SetText(0, 2, before);
        QVERIFY(showAndFocus(grid));
        goTo(grid, 1, 2);
        key(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(mark(grid, 2), QStringLiteral("D"));
        QCOMPARE(grid.GetText(1, 2), QStringLiteral("002")); // marks never change the data
        QCOMPARE(grid.GetText(2, 2), QStringLiteral("Second"));
        QCOMPARE(grid.MaxRows(), 3L);
        key(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(mark(grid, 2), before);
    }

    // Whole rows picked by their row headers are marked together.
    void ctrlDeleteMarksSelectedRows()
    {
        sSpread grid;
        fillThree(grid, true);
        QVERIFY(showAndFocus(grid));
        auto* header = grid.verticalHeader();
        // Takes a row counted from 1 and clicks the middle of its header section, which Qt counts
        // from 0. The position is relative to the viewport, where the click is delivered.
        const auto clickRow = [header](int row, Qt::KeyboardModifiers m) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, m,
                              QPoint(header->width() / 2, header->sectionViewportPosition(row - 1) +
                                                              header->sectionSize(row - 1) / 2));
        };
        clickRow(2, Qt::NoModifier);
        clickRow(3, Qt::ShiftModifier);
        // The clicks went to the header and key names no target, so the grid is given the focus
        // before the shortcut.
        grid.setFocus();
        key(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(mark(grid, 1), QString());
        QCOMPARE(mark(grid, 2), QStringLiteral("D"));
        QCOMPARE(mark(grid, 3), QStringLiteral("D"));
    }

    void deleteKeyClearsCell()
    {
        sSpread grid;
        fillThree(grid, true);
        QVERIFY(showAndFocus(grid));
        goTo(grid, 2, 1);
        // Plain Delete empties the cell and counts as a change by the user, so the row turns U.
        // With Ctrl the same key marks the row and leaves the text.
        key(Qt::Key_Delete);
        QCOMPARE(grid.GetText(2, 1), QString());
        QCOMPARE(mark(grid, 1), QStringLiteral("U"));
    }

    void lockedCellTakesNoInput()
    {
        sSpread grid;
        fillThree(grid, true);
        grid.setCol(1);
        grid.setRow(1);
        // The lock must hold for typing and for Delete; a change through either would also have
        // marked the row.
        grid.setSSLock(true);
        QVERIFY(showAndFocus(grid));
        goTo(grid, 1, 1);
        type(QStringLiteral("9"));
        key(Qt::Key_Delete);
        QCOMPARE(grid.GetText(1, 1), QStringLiteral("001"));
        QCOMPARE(mark(grid, 1), QString());
    }

    void fillFromRecord_data()
    {
        QTest::addColumn<long>("rowLimit");
        QTest::addColumn<long>("startRow");
        QTest::addColumn<long>("maxRows");
        QTest::addColumn<QStringList>("codes");
        // A limit of 0 reads every record, and a start row of 0 begins at row 1.
        QTest::newRow("full fill") << 0L << 0L << 3L
                                   << QStringList{QStringLiteral("001"), QStringLiteral("002"),
                                                  QStringLiteral("003")};
        QTest::newRow("row limit 2") << 2L << 0L << 2L
                                     << QStringList{QStringLiteral("001"), QStringLiteral("002")};
        // The three records go into rows 3 to 5, so the grid ends at 5 rows and keeps the two
        // above.
        QTest::newRow("start row 3 keeps rows above")
            << 0L << 3L << 5L
            << QStringList{QStringLiteral("old1"), QStringLiteral("old2"), QStringLiteral("001"),
                           QStringLiteral("002"), QStringLiteral("003")};
    }
    void fillFromRecord()
    {
        QFETCH(long, rowLimit);
        QFETCH(long, startRow);
        QFETCH(long, maxRows);
        QFETCH(QStringList, codes);
        sSpread grid;
        grid.setMaxCols(2);
        // Ten rows are more than any case needs, so the test sees the fill cut the grid to size.
        grid.setMaxRows(10);
        grid.SetText(1, 1, QStringLiteral("old1"));
        grid.SetText(1, 2, QStringLiteral("old2"));
        grid.SetText(0, 1, QStringLiteral("U"));
        // 15 characters of 7 px are the 105 px checked after the fill.
        grid.setColWidth(2, 15);
        grid.sbSSCellHidden(1);
        QSignalSpy changes(&grid, &SpreadBase::Change);
        clsRecord record;
        QVERIFY(
            openRows(record, QStringLiteral("select semu_code, semu_name from tcf02 order by semu_code")));
        grid.sbDataSSFill2(record, rowLimit, startRow);
        QCOMPARE(grid.MaxRows(), maxRows);
        // The columns keep their set-up through a fill.
        QCOMPARE(grid.columnWidth(1), 105);
        QVERIFY(grid.isColumnHidden(0));
        for (int r = 0; r < codes.size(); ++r)
            QCOMPARE(grid.GetText(1, r + 1), codes.at(r));
        // With start row 3, rows 1 and 2 were not read from the database, so their origin and
        // marks are left out of the check.
        const long first = startRow > 0 ? startRow : 1;
        for (long r = first; r <= maxRows; ++r) {
            QVERIFY(grid.RowFromDatabase(r));
            QCOMPARE(mark(grid, r), QString());
        }
        // A fill must stay silent, or handlers of Change would take each loaded cell for an edit.
        QCOMPARE(changes.count(), 0);
    }

    void fillWithoutRowsLeavesNone()
    {
        sSpread grid;
        grid.setMaxCols(2);
        grid.setMaxRows(5);
        clsRecord record;
        // The condition is never true, so the query opens but gives no records. The five old rows
        // must go, down to 0.
        QVERIFY(openRows(record, QStringLiteral("select semu_code, semu_name from tcf02 where 1 = 0")));
        grid.sbDataSSFill2(record);
        QCOMPARE(grid.MaxRows(), 0L);
        QCOMPARE(grid.DataRowCnt(), 0L);
    }

    void dataRowCount_data()
    {
        QTest::addColumn<long>("maxRows");
        QTest::addColumn<QList<int>>("rowsWithData");
        QTest::addColumn<long>("expected");
        QTest::newRow("no data") << 5L << QList<int>{} << 0L;
        QTest::newRow("trailing empty rows") << 6L << QList<int>{1, 2, 3} << 3L;
        // The count is the number of the last row with data, not of the filled rows: rows 1 and 4
        // give 4.
        QTest::newRow("gap inside") << 6L << QList<int>{1, 4} << 4L;
        QTest::newRow("data in the last row") << 4L << QList<int>{4} << 4L;
    }
    void dataRowCount()
    {
        QFETCH(long, maxRows);
        QFETCH(QList<int>, rowsWithData);
        QFETCH(long, expected);
        sSpread grid;
        grid.setMaxCols(3);
        grid.setMaxRows(maxRows);
        for (int r : rowsWithData)
            grid.SetText(3, r, QStringLiteral("x"));
        grid.SetText(0, maxRows, QStringLiteral("I")); // a mark alone is no data
        QCOMPARE(grid.DataRowCnt(), expected);
    }

    void sortRows_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        const QStringList v{QStringLiteral("b"), QString(), QStringLiteral("a"), QStringLiteral("c")};
        QTest::newRow("ascending, empty last")
            << v << 1
            << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString()};
        QTest::newRow("descending, empty last")
            << v << 2
            << QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a"), QString()};
        // Compared as texts the order would be 10, 100, 9.
        QTest::newRow("numbers as numbers")
            << QStringList{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("100")} << 1
            << QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("100")};
    }
    void sortRows()
    {
        QFETCH(QStringList, values);
        QFETCH(int, order);
        QFETCH(QStringList, expected);
        sSpread grid;
        grid.setMaxCols(2);
        grid.setMaxRows(values.size());
        for (int r = 0; r < values.size(); ++r) {
            grid.SetText(2, r + 1, values.at(r));
            // Column 1 and the mark travel with the row.
            grid.SetText(1, r + 1, values.at(r).isEmpty() ? QString() : QStringLiteral("k") + values.at(r));
            // A row with an empty key gets an empty column 1 and no mark, so a row torn apart by
            // sorting would show in one of the three columns.
            grid.SetText(0, r + 1, values.at(r).isEmpty() ? QString() : QStringLiteral("U"));
        }
        grid.SortRows(0, order, 2);
        for (int r = 0; r < expected.size(); ++r) {
            QCOMPARE(grid.GetText(2, r + 1), expected.at(r));
            QCOMPARE(grid.GetText(1, r + 1),
                     expected.at(r).isEmpty() ? QString() : QStringLiteral("k") + expected.at(r));
            QCOMPARE(mark(grid, r + 1), expected.at(r).isEmpty() ? QString() : QStringLiteral("U"));
        }
    }

    // A code/name pair keeps the list position even where two items read the same.
    void comboKeepsListPosition()
    {
        sSpread grid;
        grid.setMaxCols(2);
        grid.setMaxRows(3);
        grid.sbSSCellCombo(1);
        grid.setCol(1);
        grid.setRow(1);
        // The block runs from the cursor cell to COL2 and row2, and -1 stands for the last row.
        // The corners are set before BlockMode goes on, and the list setter then applies to all of
        // the block.
        grid.setCOL2(1);
        grid.setrow2(-1);
        grid.setBlockMode(true);
        grid.setTypeComboBoxList(QStringLiteral("Day\tNight\tDay\t"));
        grid.setBlockMode(false);
        QCOMPARE(grid.CellType(), int(SS_CELL_TYPE_COMBOBOX));

        grid.setRow(1);
        // Positions count from 0, so 2 is the second "Day". The text alone could not tell it from
        // position 0, so the cell must store the position as well.
        grid.setComboCurSel(2);
        QCOMPARE(grid.Text(), QStringLiteral("Day"));
        QCOMPARE(grid.ComboCurSel(), 2);
        grid.SetText(1, 2, QStringLiteral("Day")); // a text alone takes the first matching item
        grid.setRow(2);
        QCOMPARE(grid.ComboCurSel(), 0);
        grid.SetText(1, 3, QStringLiteral("Other"));
        grid.setRow(3);
        QCOMPARE(grid.ComboCurSel(), -1);
        grid.SetText(2, 1, QStringLiteral("b"));
        grid.SetText(2, 2, QStringLiteral("a"));
        grid.SetText(2, 3, QStringLiteral("c"));
        // The keys b, a, c put the old row 2 first. Position 2 is then read in row 2 and 0 in row
        // 1; a position worked out again from "Day" would be 0 in both.
        grid.SortRows(0, 1, 2); // row 1 moves to row 2 with its position
        grid.setRow(2);
        QCOMPARE(grid.ComboCurSel(), 2);
        grid.setRow(1);
        QCOMPARE(grid.ComboCurSel(), 0);
        // Rows added later belong to the combo column too.
        grid.setMaxRows(4);
        grid.setRow(4);
        QCOMPARE(grid.CellType(), int(SS_CELL_TYPE_COMBOBOX));
        QCOMPARE(grid.TypeComboBoxList(), QStringLiteral("Day\tNight\tDay\t"));
    }

    // Choosing an item with the keyboard: 14 before 11, the cursor on the cell, the row marked.
    void comboChoiceByUser()
    {
        sSpread grid;
        grid.setMaxCols(1);
        fillThree(grid, true);
        grid.setMaxCols(3);
        grid.sbSSCellCombo(3);
        grid.setCol(3);
        grid.setRow(-1);
        grid.setTypeComboBoxList(QStringLiteral("Day\tNight\t"));
        QStringList events;
        // The prefixes 14 and 11 tell the two signals apart in one list, so the test checks their
        // order as well as their number.
        connect(&grid, &SpreadBase::ComboCloseUp, &grid, [&](int c, int r, int sel) {
            events << QStringLiteral("14:%1,%2,%3").arg(c).arg(r).arg(sel);
        });
        // Reads the cell through the cursor without setting it: the grid must have moved Col and
        // Row to the changed cell and stored the choice before it sends Change.
        connect(&grid, &SpreadBase::Change, &grid, [&](int c, int r) {
            events << QStringLiteral("11:%1,%2 sel %3 at %4,%5")
                          .arg(c)
                          .arg(r)
                          .arg(grid.ComboCurSel())
                          .arg(grid.Col())
                          .arg(grid.Row());
        });
        QVERIFY(showAndFocus(grid));
        goTo(grid, 3, 2);
        type(QStringLiteral("n")); // opens the combo and finds "Night"
        key(Qt::Key_Return);
        QCOMPARE(grid.GetText(3, 2), QStringLiteral("Night"));
        QCOMPARE(events, (QStringList{QStringLiteral("14:3,2,1"), QStringLiteral("11:3,2 sel 1 at 3,2")}));
        QCOMPARE(mark(grid, 2), QStringLiteral("U"));
    }

    void passwordColumn()
    {
        sSpread grid;
        grid.setMaxCols(2);
        grid.setMaxRows(2);
        grid.sbSSCellPassword(2);
        grid.SetText(2, 1, QStringLiteral("secret"));
        const QModelIndex cell = grid.model()->index(0, 1);
        // One star per character, six for "secret". The mask is on the display text alone: Text
        // and Value give the real one.
        QCOMPARE(grid.model()->data(cell, Qt::DisplayRole).toString(), QStringLiteral("******"));
        grid.setCol(2);
        grid.setRow(1);
        QCOMPARE(grid.Text(), QStringLiteral("secret"));
        QCOMPARE(grid.Value(), QStringLiteral("secret"));
        QVERIFY(showAndFocus(grid));
        goTo(grid, 2, 2);
        type(QStringLiteral("pw1"));
        // The editor has the focus while typing is under way, so its echo mode is read before
        // Return ends the edit.
        auto* editor = qobject_cast<QLineEdit*>(focus());
        QVERIFY(editor);
        QCOMPARE(editor->echoMode(), QLineEdit::Password);
        key(Qt::Key_Return);
        QCOMPARE(grid.GetText(2, 2), QStringLiteral("pw1"));
        QCOMPARE(grid.model()->data(grid.model()->index(1, 1), Qt::DisplayRole).toString(),
                 QStringLiteral("***"));
    }

    void numberCells_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QString() << QStringLiteral("1234.5") << QStringLiteral("1,234.50")
                               << QStringLiteral("1234.50");
        QTest::newRow("money") << QStringLiteral("$") << QStringLiteral("1234.5")
                               << QStringLiteral("$1,234.50") << QStringLiteral("1234.50");
        // Commas in the input are taken as thousands separators, so this reads as -12345 before it
        // is formatted again.
        QTest::newRow("formatted input") << QString() << QStringLiteral("-12,345")
                                         << QStringLiteral("-12,345.00") << QStringLiteral("-12345.00");
        // An empty cell stays empty rather than becoming 0.00, and a text that is no number ends
        // up the same way.
        QTest::newRow("empty") << QString() << QString() << QString() << QString();
        QTest::newRow("no number") << QString() << QStringLiteral("abc") << QString() << QString();
    }
    void numberCells()
    {
        QFETCH(QString, currency);
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(QString, value);
        sSpread grid;
        grid.setMaxCols(1);
        grid.setMaxRows(1);
        // This member takes the digits before the currency, while the free helper of the same name
        // takes the currency first.
        grid.sbSSCellFloat(1, 9, 2, currency);
        grid.SetText(1, 1, input);
        grid.setCol(1);
        grid.setRow(1);
        QCOMPARE(grid.CellType(), int(SS_CELL_TYPE_FLOAT));
        QCOMPARE(grid.Text(), text);
        QCOMPARE(grid.Value(), value);
        QCOMPARE(grid.TypeHAlign(), int(SS_CELL_H_ALIGN_RIGHT));
    }

    // A click on a check cell toggles it once, whether the grid or the Click handler does it.
    void checkCellClick_data()
    {
        QTest::addColumn<bool>("handlerToggles");
        QTest::newRow("grid toggles") << false;
        QTest::newRow("click handler toggles") << true;
    }
    void checkCellClick()
    {
        QFETCH(bool, handlerToggles);
        sSpread grid;
        fillThree(grid, true);
        grid.setMaxCols(3);
        grid.sbSSCellCheck(3);
        grid.SetText(3, 1, QStringLiteral("0"));
        QStringList events;
        // Click comes before the grid's own toggle, so the value recorded is still 0. The handler
        // reads it without setting Col and Row, which the grid must have moved to the clicked
        // cell.
        connect(&grid, &SpreadBase::Click, &grid, [&](int c, int r) {
            events << QStringLiteral("12:%1,%2=%3").arg(c).arg(r).arg(grid.Value());
            // The handler's write turns 0 into 1. The grid has to notice that the value has
            // changed already, since a second toggle would put it back to 0.
            if (handlerToggles && c == 3)
                grid.SetText(c, r,
                             grid.GetText(c, r) == QLatin1String("1") ? QStringLiteral("0")
                                                                      : QStringLiteral("1"));
        });
        connect(&grid, &SpreadBase::Change, &grid,
                [&](int c, int r) { events << QStringLiteral("11:%1,%2").arg(c).arg(r); });
        QVERIFY(showAndFocus(grid));
        clickCell(grid, 3, 1);
        QCOMPARE(grid.GetText(3, 1), QStringLiteral("1"));
        // SetText from code does not mark a row by itself, yet a write made during the user's
        // click counts as the user's change.
        QCOMPARE(mark(grid, 1), QStringLiteral("U"));
        // The same list holds for both cases: one Click, then one Change, whoever toggled.
        QCOMPARE(events, (QStringList{QStringLiteral("12:3,1=0"), QStringLiteral("11:3,1")}));
        // Space toggles back.
        key(Qt::Key_Space);
        QCOMPARE(grid.GetText(3, 1), QStringLiteral("0"));
    }

    void headerClickReportsRowZero()
    {
        sSpread grid;
        fillThree(grid, true);
        QSignalSpy clicks(&grid, &SpreadBase::Click);
        QVERIFY(showAndFocus(grid));
        auto* header = grid.horizontalHeader();
        // Section 1 is column 2, clicked in its middle to stay clear of the edges, where a press
        // can grab the resize handle.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 2);
        QCOMPARE(clicks.at(0).at(1).toInt(), 0);
    }

    // Block settings: a block to the last row sets the whole column, rows added later included;
    // a block of given rows sets those cells only; the getters read the cursor cell.
    void blockPattern()
    {
        sSpread grid;
        grid.setMaxCols(3);
        grid.setMaxRows(3);
        grid.setCol(2);
        grid.setRow(1);
        grid.setCOL2(3);
        grid.setrow2(-1);
        // While block mode is on, each setter below acts on columns 2 to 3 from row 1 to the last
        // instead of on one cell.
        grid.setBlockMode(true);
        grid.setSSLock(true);
        grid.setBackColor(vb::vbPaleYellow);
        grid.setText(QStringLiteral("x"));
        grid.setBlockMode(false);
        grid.setCol(1);
        grid.setRow(1);
        grid.setCOL2(1);
        // Ends at row 2 of 3, so this lock belongs to cells (1,1) and (1,2) and must not pass to
        // rows added later.
        grid.setrow2(2);
        grid.setBlockMode(true);
        grid.setSSLock(true);
        grid.setBlockMode(false);
        // Rows 4 and 5 come after the settings and show which of them belong to the column.
        grid.setMaxRows(5);

        const auto locked = [&grid](long c, long r) {
            grid.setCol(c);
            grid.setRow(r);
            return grid.SSLock();
        };
        QVERIFY(locked(2, 5));
        QVERIFY(locked(3, 1));
        QVERIFY(locked(1, 2));
        QVERIFY(!locked(1, 3));
        QVERIFY(!locked(1, 5));
        grid.setCol(3);
        grid.setRow(5);
        QCOMPARE(grid.BackColor(), vb::vbPaleYellow);
        QCOMPARE(grid.GetText(3, 3), QStringLiteral("x"));
        QCOMPARE(grid.GetText(3, 5), QString()); // texts are per cell
        QCOMPARE(grid.GetText(1, 1), QString());
        // Writing outside the grid is ignored, reading gives "".
        grid.SetText(9, 9, QStringLiteral("lost"));
        QCOMPARE(grid.GetText(9, 9), QString());
    }

    void screenClearMakesRowsNew()
    {
        sSpread grid;
        fillThree(grid, true);
        grid.setCol(1);
        grid.setRow(1);
        grid.setSSLock(true);
        // Clears rows 1 and 2 from column 1 on; row 3 keeps its text and its origin.
        grid.sbScreenClear(1, 2);
        QCOMPARE(grid.GetText(1, 1), QString());
        QCOMPARE(grid.GetText(2, 2), QString());
        QCOMPARE(grid.GetText(2, 3), QStringLiteral("Third"));
        grid.setCol(1);
        grid.setRow(1);
        QVERIFY(!grid.SSLock());
        QVERIFY(!grid.RowFromDatabase(1));
        QVERIFY(grid.RowFromDatabase(3));
    }
};

QTEST_MAIN(TestSSpread)
#include "tst_sspread.moc"
