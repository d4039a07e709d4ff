// sSpread: the maker's grid (YBOcx.sSpread) of the grid, header/detail and user screens.
// Everything of SpreadBase (addressing, cursor, block pattern, cell types, events) plus the
// maker's own members: the lock as SSLock, the column-type members, clearing, filling from a
// clsRecord and the row marks.
//
// Row marks (column 0), written as the user edits; the save drivers read them with
// fnSSGetText(grid, 0, row) and sbSSRowHeadClear erases them:
//   "U"  the user changed a cell of a row that the grid's own sbDataSSFill2 read from the
//        database (and that carried no mark yet);
//   "I"  the user changed a cell of any other row (an empty row, a row added by MaxRows or by a
//        key), or added the row with Enter in the last row or with the Insert key;
//   "D"  the user pressed Ctrl+Delete on the row (on each selected row when whole rows are
//        selected); Ctrl+Delete on a "D" row gives it back the mark it had before. While row
//        deletes are not allowed (setRowDeleteAllowed(false): a user without the delete right)
//        Ctrl+Delete marks nothing; it still takes a "D" mark back.
// A row that already carries "I", "U" or "D" keeps it when the user edits it again. Marks never
// change a cell's data; programmatic changes (SetText, setText, fills, clearing) never mark.
//
// Keys of the grid (after KeyDown, which sees every key first and may swallow it):
//   Enter           commits the cell and moves down one row; in the last row, while
//                   EnterMaxRowsAdd() is true (the default), it appends a row marked "I" first
//   Insert          inserts an empty row marked "I" above the active row (appends when there are
//                   no rows) and makes it active
//   Ctrl+Delete     toggles the "D" mark (see above)
//   Delete          empties the active cell (a user edit)
//   Space           toggles an unlocked check cell (a user edit)
//   Tab, Shift+Tab  next / previous cell while ProcessTab() is true
// None of these is a key of the main window's command table (F2..F5, F10..F12, Alt+X, Ctrl+P);
// F9 is left to the screens' look-ups.
//
// A mouse click on an unlocked check cell raises Click first; when the Click handler left the
// cell's value as it was, the grid toggles it. Either way it is a user edit of the cell (the row
// is marked and Change is raised).
#pragma once

#include "components/controls/SpreadBase.h"

#include <vector>

class clsRecord;

class sSpread : public SpreadBase
{
    Q_OBJECT

public:
    explicit sSpread(QWidget* parent = nullptr);

    // Lock state of the cursor cell (the block in block mode).
    bool SSLock() const { return lockState(); }
    void setSSLock(bool locked) { setLockState(locked); }

    // Chosen item index of the cursor combo cell (-1 none); writing it chooses that item.
    int ComboCurSel() const { return comboCurSel(); }
    void setComboCurSel(int index) { setComboCurSel_(index); }

    // Column-type members: column col from row 1 down.
    void sbSSCellCheck(long col);
    void sbSSCellCombo(long col);
    void sbSSCellDate(long col); // yyyy/mm/dd, 1900..2100
    // Number column: integer digits, decimal places, currency sign ("" = none).
    void sbSSCellFloat(long col, int intDigits, int decimals, const QString& currency);
    void sbSSCellHidden(long col, bool hidden = true);
    void sbSSCellLength(long col, int maxLen); // text column of that maximum length (0 = 100)
    void sbSSCellMask(long col, const QString& mask);
    // Password column: masked display, plain value (the user screen's 패스워드).
    void sbSSCellPassword(long col, bool on = true);

    // Columns col..MaxCols, rows 1..rows: emptied, unlocked, white; the rows count as new rows
    // again (a later edit marks them "I").
    void sbScreenClear(long col, long rows);

    // One grid row per row of the open result, from its current row to its end, field c into
    // column c + 1 (fields beyond MaxCols are left out), starting at row 1 (or startRow); with a
    // rowLimit above 0 at most that many rows. MaxRows becomes the last row filled (the rows of a
    // full fill replace the grid's rows; with a start row the rows above it are kept). The filled
    // rows are unlocked, white, unmarked and count as read from the database. The result is left
    // after the last row read.
    void sbDataSSFill2(clsRecord& record, long rowLimit = 0, long startRow = 0);

    // Field flags of column index + 1 (from the column descriptions); the grid keeps them for
    // the binding layer.
    void SetFieldProperty(int index, int flags);
    int FieldProperty(int index) const;

    // Enter in the last row appends a row (stored setting entermaxrowsadd; the user grid has it
    // off).
    bool EnterMaxRowsAdd() const { return m_enterMaxRowsAdd; }
    void setEnterMaxRowsAdd(bool on) { m_enterMaxRowsAdd = on; }

    // Whether Ctrl+Delete may mark rows "D" (on unless switched off); the save drivers refuse a
    // save that would delete a row of a grid that may not mark any.
    bool RowDeleteAllowed() const { return m_rowDeleteAllowed; }
    void setRowDeleteAllowed(bool on) { m_rowDeleteAllowed = on; }

    // True when row r was read from the database by sbDataSSFill2 (a user edit marks it "U").
    bool RowFromDatabase(long row) const;

protected:
    void userEdited(long col, long row) override;
    bool handleGridKey(int vbKey, int shift) override;

private:
    void toggleDeleteMark(long row);

    std::vector<int> m_fieldFlags;
    bool m_enterMaxRowsAdd = true;
    bool m_rowDeleteAllowed = true;
};
