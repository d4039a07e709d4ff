// SpreadBase: what the two grids of the program share. The maker's grid (sSpread) and the
// spreadsheet grid of the permission editor and the chart window (fpSpread) are both this table
// view over one SpreadModel; the grid cell helpers tell the two apart with qobject_cast.
//
// Addressing. Rows 1..MaxRows, columns 1..MaxCols; row 0 holds the column headings, column 0 the
// row headers (on the maker's grid the row marks "I", "U", "D"). -1 as a far corner (COL2, row2)
// or as a single column or row means "to the last" / "all". Header rows of a grid with several
// column-header rows are rows -1000 .. -1000 + ColHeaderRows() - 1; row 0 is the last of them.
//
// Property cursor. Col/Row name the cell that Text, Value, CellType, BackColor, the lock and the
// Type* settings read and write. It is not the active (focused) cell: ActiveCol/ActiveRow report
// that, and setAction(0) makes the cursor cell the active cell. With BlockMode true the setters
// act on the block Col..COL2 x Row..row2 (a block whose last row lies before its first row is
// empty); the getters always read the cursor cell. Before the grid raises a cell event it puts the
// cursor on that cell, so a handler reads the event's cell through Text, Value or ComboCurSel.
//
// Cell types (CellType): 0 date, 1 text, 2 number, 4 picture mask, 7 button, 8 combo, 10 check
// box. A cell type and its Type* settings belong to the column: setting them on any cell or block
// sets them for the columns concerned, for every row including rows added later. Alignment,
// back colour, fore colour and the lock are per cell; a block reaching to the last row (row2 -1)
// from row 0 or 1 sets them for the whole column instead, rows added later included.
//
// Text and Value. Text is what the cell shows: a number cell formats its value with its decimals,
// thousands separator and currency sign; a check cell holds "1" ticked, "0" or "" unticked; a
// combo cell the chosen item's text. Value is the cell's unformatted value: a number cell its
// plain number ("1234.50", "" when empty), a check cell "1" or "0", any other cell its Text.
//
// Programmatic changes (every setter, SetText, fills) never raise the grid's events and never
// mark rows; only the user's editing does.
//
// Events as signals (the event numbers of the maker's grid):
//   11 Change(col, row)            the user changed a cell's content (editor committed with a
//                                  new text, a check box toggled, a combo item chosen, Delete
//                                  cleared the cell)
//   12 Click(col, row)             a cell was clicked; row 0 for a heading, col 0 for a row header
//   14 ComboCloseUp(col, row, sel) the user closed a combo cell's list; sel 1 when an item was
//                                  chosen, 0 otherwise; raised before the Change of that choice
//   17 KeyDown(keyCode&, shift)    key down in the grid or in its cell editor, before the grid
//                                  acts on it; VB key codes (vbkeys::), shift 1 Shift, 2 Ctrl,
//                                  4 Alt; setting keyCode to 0 swallows the key
//   KeyPress(keyAscii&)            a character typed in the grid (after KeyDown); 0 discards it
//   DblClick(col, row), MouseMove(button, shift, x, y) with x, y in twips.
//   DateRefused(col, row, typed)   the user left a date cell with a date that does not exist
//                                  (29 February of a year that has none, month 13, day 0) or
//                                  lies outside TypeDateMin..TypeDateMax, or with a partly typed
//                                  one; the cell keeps the text it had, typed is what was shown
//
// Units. Column widths in characters of the grid's font, taken as 7 pixels each; row heights in
// the grid's row unit of 15 / 0.637 twips (a data row is 10.22 units, 16 pixels). Rows have a
// fixed height: the grid never sizes rows to their contents, so a fill of 100,000 rows stays
// fast.
#pragma once

#include <QString>
#include <QTableView>

#include <memory>

class SpreadModel;
class QKeyEvent;
class SpreadDelegate;
class clsRecord;

// Cell-type numbers as CellType reads them back.
enum SpreadCellType : int
{
    SS_CELL_TYPE_DATE = 0,
    SS_CELL_TYPE_EDIT = 1,
    SS_CELL_TYPE_FLOAT = 2,
    SS_CELL_TYPE_PIC = 4,
    SS_CELL_TYPE_BUTTON = 7,
    SS_CELL_TYPE_COMBOBOX = 8,
    SS_CELL_TYPE_CHECKBOX = 10,
};

// TypeHAlign values.
enum SpreadHAlign : int
{
    SS_CELL_H_ALIGN_LEFT = 0,
    SS_CELL_H_ALIGN_RIGHT = 1,
    SS_CELL_H_ALIGN_CENTER = 2,
};

// The first column-header row (fpSpread's SpreadHeader).
constexpr long SpreadHeader = -1000;

class SpreadBase : public QTableView
{
    Q_OBJECT

public:
    // Pixels per column-width unit and per row-height unit.
    static constexpr double ColWidthUnitPx = 7.0;
    static constexpr double RowHeightUnitPx = 1.0 / 0.637;

    explicit SpreadBase(QWidget* parent = nullptr);
    ~SpreadBase() override;

    SpreadModel* model() const { return m_model; }

    // --- property cursor and block -------------------------------------------------------------
    long Col() const { return m_col; }
    void setCol(long col) { m_col = col; }
    long Row() const { return m_row; }
    void setRow(long row) { m_row = row; }
    // Far corner of a block; -1 = to the last column / row.
    long COL2() const { return m_col2; }
    void setCOL2(long col) { m_col2 = col; }
    long row2() const { return m_row2; }
    void setrow2(long row) { m_row2 = row; }
    bool BlockMode() const { return m_blockMode; }
    // Switching block mode off after a block change repaints the block once.
    void setBlockMode(bool on);

    // --- size ----------------------------------------------------------------------------------
    long MaxRows() const;
    void setMaxRows(long rows); // below 0 counts as 0
    long MaxCols() const;
    void setMaxCols(long cols); // below 0 counts as 0
    // Number of the last row holding a non-empty text in columns 1..MaxCols (0 when none).
    long DataRowCnt() const;
    // Number of the last column holding a non-empty text in rows 1..MaxRows.
    long DataColCnt() const;
    int ColHeaderRows() const;
    void setColHeaderRows(int rows); // at least 1

    // --- cell content (cursor cell; setters act on the block in block mode) --------------------
    QString Text() const;
    void setText(const QString& text);
    QString Value() const;
    void setValue(const QString& value);
    int CellType() const;
    void setCellType(int type);
    long BackColor() const; // VB colour &H00BBGGRR
    void setBackColor(long vbColour);
    long ForeColor() const;
    void setForeColor(long vbColour);
    int TypeHAlign() const;
    void setTypeHAlign(int align);

    // Cell text by column and row, without moving the cursor. Reads outside the grid give "";
    // writes outside the grid are ignored.
    QString GetText(long col, long row) const;
    void SetText(long col, long row, const QString& text);

    // --- column-type settings (FarPoint names; see the header comment) -------------------------
    int TypeEditLen() const;
    void setTypeEditLen(int length);
    int TypeEditCharCase() const; // 0 lower, 1 as typed, 2 upper
    void setTypeEditCharCase(int charCase);
    bool TypeEditMultiLine() const;
    void setTypeEditMultiLine(bool on);
    // Password cells: every character shows as a mask character; Text and Value stay plain.
    bool TypeEditPassword() const;
    void setTypeEditPassword(bool on);
    static QChar PasswordChar() { return QChar(u'*'); }

    int TypeFloatDecimalPlaces() const;
    void setTypeFloatDecimalPlaces(int places);
    QString TypeFloatMin() const;
    void setTypeFloatMin(const QString& min);
    QString TypeFloatMax() const;
    void setTypeFloatMax(const QString& max);
    bool TypeFloatSeparator() const;
    void setTypeFloatSeparator(bool on);
    bool TypeFloatMoney() const;
    void setTypeFloatMoney(bool on);
    int TypeFloatCurrencyChar() const; // character code; 0 = none
    void setTypeFloatCurrencyChar(int code);
    int TypeFloatDecimalChar() const;
    void setTypeFloatDecimalChar(int code);
    int TypeFloatSepChar() const;
    void setTypeFloatSepChar(int code);

    bool TypeDateCentury() const;
    void setTypeDateCentury(bool on);
    int TypeDateSeparator() const; // character code
    void setTypeDateSeparator(int code);
    int TypeDateFormat() const; // 3 = year, month, day
    void setTypeDateFormat(int format);
    QString TypeDateMin() const; // "mmddyyyy"
    void setTypeDateMin(const QString& mmddyyyy);
    QString TypeDateMax() const;
    void setTypeDateMax(const QString& mmddyyyy);
    bool TypeSpin() const;
    void setTypeSpin(bool on);

    // Picture mask: # or 9 digit, ? letter, A a N alphanumeric, & C X x any character, \ takes the
    // next character literally; every other character is a literal.
    QString TypePicMask() const;
    void setTypePicMask(const QString& mask);
    QString TypePicDefaultText() const;
    void setTypePicDefaultText(const QString& text);

    QString TypeButtonText() const;
    void setTypeButtonText(const QString& caption);
    int ButtonDrawMode() const;
    void setButtonDrawMode(int mode);

    QString TypeCheckText() const;
    void setTypeCheckText(const QString& text);
    int TypeCheckTextAlign() const;
    void setTypeCheckTextAlign(int align);
    bool TypeCheckCenter() const;
    void setTypeCheckCenter(bool on);

    // Combo items, each followed by a tab ("A\tB\t").
    QString TypeComboBoxList() const;
    void setTypeComboBoxList(const QString& tabList);
    bool TypeComboBoxEditable() const;
    void setTypeComboBoxEditable(bool on);

    bool ColHidden() const; // of column Col
    void setColHidden(bool hidden);

    // --- geometry ------------------------------------------------------------------------------
    // Column 0 is the row-header column.
    double ColWidth(long col) const;
    void setColWidth(long col, double width);
    // Row 0 (or any header row) is the column-header row.
    double RowHeight(long row) const;
    // The lines the heading of column col is drawn on: a heading wider than its column breaks
    // into lines and the heading row grows to hold them.
    QStringList HeadingLines(long col) const;
    void setRowHeight(long row, double height);
    // Number of columns that stay in place when the grid scrolls sideways (0 = none). The
    // header/detail screens set it to 0 after their columns.
    int ColsFrozen() const { return m_colsFrozen; }
    void setColsFrozen(int cols);
    long TopRow() const;
    void setTopRow(long row);
    long LeftCol() const;

    // --- active cell ---------------------------------------------------------------------------
    long ActiveRow() const; // 0 when there is none
    long ActiveCol() const;
    // 0: the cursor cell (Col, Row) becomes the active cell. Other codes do nothing.
    void setAction(int action);

    // Selected state of the whole row Row (the cursor row); writing selects or deselects that
    // row. Both grids select whole rows by their row headers (the maker's grid through its stored
    // setting selmodeselected, the spreadsheet grid in its row modes). Outside the rows: False,
    // and writing does nothing.
    bool SelModeSelected() const;
    void setSelModeSelected(bool selected);

    // Commits and closes an open cell editor as leaving the cell would, marks included. The save
    // drivers call it first, so an edit still open when the save command comes is saved too.
    void commitEditor();

    // Repainting off (false) and on again (true): while off, changes are not shown and cost no
    // repaint; switching on shows everything once.
    bool ReDraw() const { return m_reDraw; }
    void setReDraw(bool on);

    // Tab moves between cells (true, the default) or leaves the grid.
    bool ProcessTab() const { return m_processTab; }
    void setProcessTab(bool on)
    {
        m_processTab = on;
        setTabKeyNavigation(on);
    }

    // Sorts rows 1..MaxRows by column col (scope 0 = all rows; other scopes do the same). Order 1
    // ascending, 2 descending; rows without data stay at the end in both orders. Numbers compare
    // as numbers, other texts in the locale's order; equal keys keep their order. A row keeps all
    // its cells, its mark and its colours.
    void SortRows(int scope, int order, long col);

    // --- cell spans ----------------------------------------------------------------------------
    // Joins numCols x numRows cells anchored at (col, row) into one cell.
    void AddCellSpan(long col, long row, long numCols, long numRows);
    // 0 no span, 1 the cell lies in a span (anchor and size returned), 2 the cell is an anchor.
    int GetCellSpan(long col, long row, long* anchorCol = nullptr, long* anchorRow = nullptr,
                    long* numCols = nullptr, long* numRows = nullptr) const;

    // --- stored settings -----------------------------------------------------------------------
    bool EditModePermanent() const { return m_editModePermanent; }
    void setEditModePermanent(bool on) { m_editModePermanent = on; }
    // Typing into a cell replaces its text instead of appending to it.
    bool EditModeReplace() const { return m_editModeReplace; }
    void setEditModeReplace(bool on) { m_editModeReplace = on; }
    long SelBackColor() const { return m_selBackColor; }
    void setSelBackColor(long vbColour);
    long GrayAreaBackColor() const { return m_grayAreaBackColor; }
    void setGrayAreaBackColor(long vbColour);
    bool NoBorder() const { return m_noBorder; }
    void setNoBorder(bool on);
    // Several blocks selected at once (Ctrl+click); off: one block at a time. The spreadsheet
    // grid's row modes choose their own selection (OperationMode).
    bool AllowMultiBlocks() const { return m_allowMultiBlocks; }
    void setAllowMultiBlocks(bool on);
    bool ShowToolbar() const { return false; }
    void setShowToolbar(bool) {}

signals:
    void Change(int col, int row);                      // 11
    void Click(int col, int row);                       // 12
    void ComboCloseUp(int col, int row, int selChange); // 14
    void KeyDown(int& keyCode, int shift);              // 17
    void KeyPress(int& keyAscii);
    void DblClick(int col, int row);
    void MouseMove(int button, int shift, int x, int y);
    void DateRefused(int col, int row, const QString& typed);

protected:
    // The lock of the cursor cell (sSpread names it SSLock, fpSpread Lock).
    bool lockState() const;
    void setLockState(bool locked);
    // Chosen item index of the cursor combo cell (-1 none); writing it chooses that item.
    int comboCurSel() const;
    void setComboCurSel_(int index);

    // Hooks of the kinds: a user edit of cell (col, row) happened (after the cell changed, before
    // Change is raised); a key the base did not handle. Return true when the key was used.
    virtual void userEdited(long col, long row);
    virtual bool handleGridKey(int vbKey, int shift);
    // The cell may take user input (not locked, grid editable).
    virtual bool cellEditable(long col, long row) const;

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

    // Moves the active cell to (col, row), 1-based.
    void setActiveCell(long col, long row);

protected slots:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class SpreadDelegate;
    friend class SpreadModel;

    // Common key path of the grid and of its cell editors: KeyDown, then the grid's own keys.
    // Returns true when the key was consumed.
    bool processKey(QKeyEvent* event, bool fromEditor);
    void onUserCommit(long col, long row, const QString& text, int comboIndex);
    void refuseDate(long col, long row, const QString& typed);
    void cellClicked(long col, long row);
    void headerClicked(long col, long row);
    void applyFrozen();
    void syncHiddenColumns();

    QKeyEvent* m_keyInFlight = nullptr; // key the view passes on to a new editor
    QKeyEvent* m_editorKey = nullptr;   // key an editor has raised events for
    SpreadModel* m_model = nullptr;
    SpreadDelegate* m_delegate = nullptr;
    QTableView* m_frozenView = nullptr;
    long m_col = 1;
    long m_row = 1;
    long m_col2 = 1;
    long m_row2 = 1;
    bool m_blockMode = false;
    bool m_reDraw = true;
    bool m_processTab = true;
    int m_colsFrozen = 0;
    bool m_editModePermanent = true;
    bool m_editModeReplace = true;
    long m_selBackColor = 0x0000FFFF;
    long m_grayAreaBackColor = 0x00C0C0C0;
    bool m_noBorder = false;
    bool m_allowMultiBlocks = false;
};
