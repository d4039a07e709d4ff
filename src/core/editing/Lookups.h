// Look-ups and combo fillers: a typed code or name looked up directly, the code-search popups
// driven for the screens (clsCodeHelp, clsCodeFind), and the combo procedures: selecting an item
// by its text, filling a code combo and its name combo from a query, and a grid's combo columns.
//
// Everything reads through record components bound to the shared connection of gclsSession.
// Every value placed in a statement here is a quoted literal with its single quotes doubled.
//
// The popup procedures return True when nothing was chosen. A choice is written back, and then,
// unless noTab is non-zero, a Tab keystroke is queued to move the focus on. A run-time error
// shows the error box; nothing was then chosen, and the result says so (True).
#pragma once

#include "core/editing/FieldInfo.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

class QComboBox;
class QWidget;
class clsRecord;

// The two-column popup over table (code field, name field, extra condition where). Empty mode
// letters become "H" and "C"; an option of 0 becomes 1. Errors: box, end.
bool fnCode_Find(const QString& caption, const QString& table, const QString& codeField,
                 const QString& nameField, const QString& where, const QString& kind, QWidget* codeBox,
                 const QString& col1Heading, int col1Width, const QString& col2Heading, int col2Width,
                 QWidget* nameBox, int noTab, const QString& modeA, const QString& modeB, int option);

// The multi-column popup bound to controls. Each entry takes back its target control. Errors:
// box, end.
bool fnCode_FindMulti(std::vector<FindColInfo>& columns, const QString& caption, const QString& table,
                      const QString& fromWhere, const QString& kind, int optionB, int noTab,
                      const QString& mode, int optionA,
                      const std::optional<QVariant>& popupArgument = std::nullopt);

// The postcode search over tcfzip: writes the postcode and the address without the land-parcel
// number. Errors: box, next statement.
bool fnCode_FindZip(QWidget* postcodeBox, QWidget* addressBox, QWidget* districtBox, int noTab);

// The multi-column popup bound to columns of one grid row; the grid gets the focus at the end,
// chosen or not. Errors: box, next statement.
bool fnCode_FindSS(std::vector<FindColInfo>& columns, QWidget* grid, const QString& caption,
                   const QString& table, const QString& fromWhere, const QString& kind, long targetRow,
                   int optionB, int noTab, const QString& mode, int optionA,
                   const std::optional<QVariant>& popupArgument = std::nullopt);

// Looks the trimmed text of the code box (mode 1) or the name box (any other mode) up exactly,
// with the extra condition where; fills both boxes from the first row found, or empties the other
// box when none is. An empty box empties the other one without a query. Returns the rows found,
// -1 when the query was refused (boxes unchanged). The eighth argument changes nothing. Errors:
// box, next statement.
long fnCode_GetName(QWidget* codeBox, QWidget* nameBox, const QString& table, const QString& codeField,
                    const QString& nameField, int mode, const QString& where = QString(),
                    const QVariant& eighth = QVariant());

// Selects items 0, 1, 2 ... in turn (so the combo's reaction runs for each) and stops at the
// first whose trimmed text equals text; none: no item selected. Errors: box, next statement.
void sbCombo_SelectText(QComboBox* combo, const QString& text);

// Fills a code combo (field 0) and a name combo (field 1) from a query, item k of both from row
// k; nothing is selected afterwards. Errors: box, end.
void sbCombo_Fill2(QComboBox* codeCombo, QComboBox* nameCombo, const QString& sql);

// With a record: codes carries the query in; both become the tab-ended lists of the trimmed
// fields 0 and 1. Without one they are taken as ready lists. The grid column gets codes as its
// combo list and the next column names, rows 1 to the last. Errors: box, end.
void sbSSCombo_Fill(QWidget* grid, int column, QString& codes, QString& names, clsRecord* record = nullptr);
