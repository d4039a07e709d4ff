// fpSpread: the spreadsheet grid of the permission editor (SS(0), SS(1)) and of the chart window
// (SS_TXT), in place of the third-party spreadsheet control. Everything of SpreadBase plus what
// those screens ask of it: the lock as Lock, whole-row selection, the per-row selected state and
// the selected block, TypeComboBoxCurSel. It writes no row marks.
//
// Operation modes (OperationMode):
//   0 normal      cells are edited, a click selects a cell (the default)
//   1 read only   no editing, cells selectable
//   3 single row  no editing; a click selects the whole row, one row at a time
//   4 multi row   no editing; a click toggles the whole row's selection
//   5 extended    no editing; a click selects one whole row, Ctrl+click adds or removes a row,
//                 Shift+click a run of rows, Ctrl+A or the corner button every row
//                 (the permission editor's grids)
//
// Selection reports:
//   SelModeSelected()        with Row set: whether that whole row is selected (modes 3 to 5)
//   SelBlockRow()/SelBlockRow2()  first and last row of the selected block: the contiguous run of
//                            selected rows that holds the active row (else the first run);
//                            0 and -1 when every row 1..MaxRows is selected (the whole grid);
//                            -1 and -1 when nothing is selected. A run never spans a row that is
//                            not selected, so a block action never touches an unselected row.
//   SelBlockCol()/SelBlockCol2()  1 and -1 for row selections.
#pragma once

#include "components/controls/SpreadBase.h"

#include <utility>
#include <vector>

class fpSpread : public SpreadBase
{
    Q_OBJECT

public:
    explicit fpSpread(QWidget* parent = nullptr);

    // Lock state of the cursor cell (the block in block mode).
    bool Lock() const { return lockState(); }
    void setLock(bool locked) { setLockState(locked); }

    // Chosen item index of the cursor combo cell (-1 none); writing it chooses that item.
    int TypeComboBoxCurSel() const { return comboCurSel(); }
    void setTypeComboBoxCurSel(int index) { setComboCurSel_(index); }

    int OperationMode() const { return m_operationMode; }
    void setOperationMode(int mode);

    long SelBlockRow() const;
    long SelBlockRow2() const;
    long SelBlockCol() const;
    long SelBlockCol2() const;
    // Deselects every row.
    void ClearSelection();

protected:
    bool cellEditable(long col, long row) const override;

private:
    void selectionRuns(std::vector<std::pair<long, long>>& runs) const;

    int m_operationMode = 0;
};
