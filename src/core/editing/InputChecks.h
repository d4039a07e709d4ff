// The input checks the save drivers make before they write: the required key controls of a
// record, and how complete a grid row is.
#pragma once

#include "core/editing/FieldInfo.h"

#include <vector>

class QWidget;

// Index of the first key control, other than a check box, whose text is exactly "" (nothing
// trimmed); -1 when there is none.
int fnChk_InputEmpty(const std::vector<FieldInfo>& fields);

// Row check of grid row `row`: 0 = every key cell filled (complete), 1 = no key and no other
// data (an empty row), 2 = data but an empty key cell (partly filled). Display-only cells are
// ignored; a list without key columns always gives 0.
enum RowCheck : int
{
    ROW_COMPLETE = 0,
    ROW_EMPTY = 1,
    ROW_PARTIAL = 2
};
int fnChk_SSRowInput(QWidget* grid, const std::vector<SSFieldInfo>& columns, long row);
