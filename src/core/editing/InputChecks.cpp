/*
 * Tells a save routine whether a record's key controls are filled and how complete a grid row is.
 * Both checks read each field inside its own fnTryStep, so one failed read is reported and the
 * remaining fields are still examined. A field whose text cannot be read is not counted as empty.
 */
#include "core/editing/InputChecks.h"

#include "components/db/SqlText.h"
#include "core/ErrorBox.h"
#include "core/editing/RecordValues.h"

int fnChk_InputEmpty(const std::vector<FieldInfo>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        bool empty = false;
        fnTryStep([&] {
            const FieldInfo& f = fields[i];
            // Leaves just the lambda; empty stays false and the loop moves on.
            if (!fnBit_Check(f.flags, FLD_KEY) || recvalues::fnIsCheckBox(f.control))
                return;
            empty = recvalues::fnControlText(f.control).isEmpty();
        });
        if (empty)
            return int(i);
    }
    return -1;
}

namespace {

// What the row check has found so far. Each column is read under a handler of its own; the
// handler's step only names the scan and the column, so it needs no allocation per cell.
struct RowScan
{
    const std::vector<SSFieldInfo>& columns;
    QWidget* grid;
    long row;
    int emptyKeys = 0;
    bool data = false;

    void read(std::size_t i)
    {
        const int flags = columns[i].flags;
        const bool key = fnBit_Check(flags, FLD_KEY);
        if (!key && fnBit_Check(flags, FLD_DISPLAY_ONLY))
            return;
        // Entry i of the list describes grid column i + 1, because column 0 holds the row marks.
        const recvalues::Cell cell = recvalues::fnReadCell(grid, int(i) + 1, row);
        if (key) {
            if (fnTrimBlanks(cell.text).isEmpty())
                ++emptyKeys;
        } else if (cell.type == recvalues::CELL_CHECK) {
            data = data || cell.value == QLatin1String("1");
        } else {
            data = data || !fnTrimBlanks(cell.text).isEmpty();
        }
    }
};

} // namespace

int fnChk_SSRowInput(QWidget* grid, const std::vector<SSFieldInfo>& columns, long row)
{
    int keys = 0;
    for (const SSFieldInfo& c : columns) {
        if (fnBit_Check(c.flags, FLD_KEY))
            ++keys;
    }
    RowScan scan{columns, grid, row};
    for (std::size_t i = 0; i < columns.size(); ++i)
        fnTryStep([&] { scan.read(i); });
    if (scan.emptyKeys == 0)
        return ROW_COMPLETE;
    // With two keys, both empty and no data is an empty row; one empty key, or both empty beside
    // some data, is partly filled.
    if (scan.emptyKeys == keys && !scan.data)
        return ROW_EMPTY;
    return ROW_PARTIAL;
}
