/*
 * Adds operation modes and selected-block reports to the base grid. setOperationMode sets editing
 * and selection behaviour together, and cellEditable consults the same stored mode. The SelBlock
 * getters keep no state: each rebuilds the runs of selected rows through selectionRuns, and the
 * row getters then let blockOf pick one, so the answers follow the current selection and active
 * row.
 */
#include "components/controls/fpSpread.h"

#include "components/controls/SpreadModel.h"

#include <QItemSelectionModel>

#include <algorithm>

fpSpread::fpSpread(QWidget* parent) : SpreadBase(parent)
{
    setOperationMode(0);
}

void fpSpread::setOperationMode(int mode)
{
    m_operationMode = mode;
    // Only mode 0 edits; the model flag, the edit triggers and cellEditable each depend on that,
    // so a further editing mode has to be handled in all three.
    const bool editing = mode == 0;
    model()->setEditable(editing);
    setEditTriggers(editing ? (QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                               QAbstractItemView::SelectedClicked)
                            : QAbstractItemView::NoEditTriggers);
    switch (mode) {
    case 3:
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
        break;
    case 4:
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::MultiSelection);
        break;
    case 5:
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        break;
    // Modes 0 and 1, and numbers without a case of their own, select cells. AllowMultiBlocks is
    // read here, at the moment the mode is set.
    default:
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setSelectionMode(AllowMultiBlocks() ? QAbstractItemView::ExtendedSelection
                                            : QAbstractItemView::ContiguousSelection);
        break;
    }
}

bool fpSpread::cellEditable(long col, long row) const
{
    return m_operationMode == 0 && SpreadBase::cellEditable(col, row);
}

void fpSpread::selectionRuns(std::vector<std::pair<long, long>>& runs) const
{
    runs.clear();
    if (MaxCols() < 1)
        return;
    std::vector<long> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows.push_back(i.row() + 1);
    // selectedRows promises no order, and joining neighbours needs ascending rows: 5, 2, 3 becomes
    // 2, 3, 5 and gives the runs 2-3 and 5-5.
    std::sort(rows.begin(), rows.end());
    for (long r : rows) {
        if (!runs.empty() && runs.back().second + 1 == r)
            runs.back().second = r;
        else if (runs.empty() || runs.back().second != r)
            runs.emplace_back(r, r);
    }
}

// The run that holds the active row, else the first one; {-1, -1} when nothing is selected and
// {0, -1} when every row is.
static std::pair<long, long> blockOf(const std::vector<std::pair<long, long>>& runs, long activeRow,
                                     long maxRows)
{
    if (runs.empty())
        return {-1, -1};
    if (runs.size() == 1 && runs.front().first == 1 && runs.front().second == maxRows)
        return {0, -1};
    // With runs 2-3 and 5-7, active row 6 yields 5-7, while active row 4 lies in neither and falls
    // back to 2-3.
    for (const auto& run : runs)
        if (activeRow >= run.first && activeRow <= run.second)
            return run;
    return runs.front();
}

long fpSpread::SelBlockRow() const
{
    std::vector<std::pair<long, long>> runs;
    selectionRuns(runs);
    return blockOf(runs, ActiveRow(), MaxRows()).first;
}

long fpSpread::SelBlockRow2() const
{
    std::vector<std::pair<long, long>> runs;
    selectionRuns(runs);
    return blockOf(runs, ActiveRow(), MaxRows()).second;
}

long fpSpread::SelBlockCol() const
{
    std::vector<std::pair<long, long>> runs;
    selectionRuns(runs);
    if (!runs.empty())
        return 1;
    // Without a wholly selected row, the first range of the cell selection counts; its zero-based
    // column 2 is reported as 3.
    const QItemSelection sel = selectionModel()->selection();
    return sel.isEmpty() ? -1 : sel.first().left() + 1;
}

long fpSpread::SelBlockCol2() const
{
    std::vector<std::pair<long, long>> runs;
    selectionRuns(runs);
    if (!runs.empty())
        return -1;
    const QItemSelection sel = selectionModel()->selection();
    return sel.isEmpty() ? -1 : sel.first().right() + 1;
}

void fpSpread::ClearSelection()
{
    selectionModel()->clearSelection();
}
