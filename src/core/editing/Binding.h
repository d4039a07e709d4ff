// Binding: moving data between an open query result and a screen's controls or grid, clearing and
// enabling the input controls, Enter as Tab, and queued keystrokes. The procedures work on the
// field and column descriptions (FieldInfo, SSFieldInfo) and on the screen's clsRecord; the input
// checks of the save drivers are in InputChecks.h.
//
// Failure handling, per procedure:
//   sbList_Fill, sbDataSSFill2, sbKey_Enable: a run-time error shows the error box (its text,
//     icon 48, gsMsgTitle) and the procedure goes on with its next statement;
//   sbData_ToControls: the same, except that error 40022 is passed over without a box;
//   sbInput_Clear: the box, then the procedure ends (the remaining controls keep their contents
//     and the key controls stay as they were);
//   sbSendKeys, sbSS_LockByField, sbKey_EnterTab: nothing is caught; errors go to the caller.
#pragma once

#include "core/editing/FieldInfo.h"

#include <QString>
#include <qnamespace.h>

#include <optional>
#include <vector>

class QListWidget;
class QWidget;
class clsRecord;

// The error number sbData_ToControls passes over without a box: a control refusing a value
// written from code ("invalid property value"). This program's masked edit box pours any text
// into its mask and never raises it; a control that does is skipped quietly and the filling goes
// on with the next control.
constexpr int ERR_MASK_REFUSED = 40022;

// Queues the keys ("{TAB}", "{right}") for the widget that has the focus once the running
// handler has returned.
void sbSendKeys(const QString& keys, bool wait);

// The role in which a list entry keeps the code it was read with (its entry text is code, blank,
// name, and a code may hold blanks itself).
constexpr int kListCodeRole = Qt::UserRole;

// Clears the list, adds field 0 of every row from the current one on, selects entry 0 when the
// list is not empty. When the result has a second field, each entry keeps it as its code
// (kListCodeRole).
void sbList_Fill(clsRecord& record, QListWidget* list);

// Copies the current row into the bound controls (field i into entry i), records the loaded
// values, then disables the key controls and their companions. Nothing when the result is empty.
void sbData_ToControls(clsRecord& record, std::vector<FieldInfo>& fields);

// Fills either kind of grid from the open result. On the maker's grid the grid fills itself and
// the read rows are locked by their flags. On the spreadsheet grid (fpSpread): a full fill from
// row 1 (or from startRow), or with rowLimit and no startRow a partial fill of at most rowLimit
// rows continuing at the result's current row. A result without rows leaves one empty row.
void sbDataSSFill2(clsRecord& record, QWidget* grid, const std::vector<SSFieldInfo>& columns,
                   std::optional<long> rowLimit = std::nullopt, std::optional<long> startRow = std::nullopt);

// Locks key and always-locked columns and unlocks the others (display-only ones are left as they
// are); a combo column follows the flags of its name partner, the column after it.
void sbSS_LockByField(QWidget* grid, const std::vector<SSFieldInfo>& columns);

// Empties every bound control (combo: no item; check box: unticked; masked box: empty, mask
// kept), then enables the key controls.
void sbInput_Clear(std::vector<FieldInfo>& fields);

// Enter (13) outside a grid becomes 0 and a queued Tab moves the focus on; any other key, and
// Enter while a grid (or a cell editor inside one) is the form's active control, pass unchanged.
void sbKey_EnterTab(int& keyAscii, QWidget* form);

// Enables or disables every key control and its companion.
void sbKey_Enable(const std::vector<FieldInfo>& fields, bool value);
