// Save drivers: carry out a screen's save or delete command. A driver checks the required input,
// asks the user, chooses the statement for the record or for each marked grid row, runs it
// through the screen's record component inside the caller's transaction, stops at the first
// failure and reports the outcome in panel 1 of the main window's status bar.
//
// A statement the database refuses also shows the database's reason (style 48, gsMsgTitle) once,
// beside panel 1's failure text. An update that changes no row (its row was deleted, or its key
// changed, by someone else meanwhile) fails like a refused statement, with that cause; a delete
// of a row that is already gone is a success.
//
// A grid save that would delete a row of a grid that may not mark rows for deletion (its user
// lacks the delete right, sSpread::RowDeleteAllowed) shows the rights check's refusal box and
// writes nothing.
//
// Every driver answers True when nothing was done or something failed (the caller rolls back)
// and False when the work was done (the caller commits); fnSave_InTrans is that protocol.
#pragma once

#include "core/editing/FieldInfo.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;
class clsRecord;

// Record screen modes of fnData_Save.
QString fnModeInsert(); // "추가"
QString fnModeQuery();  // "조회"
QString fnModeDelete(); // "삭제"
// The title of the delete boxes, "자료삭제" (also a screen's own refusal to delete).
QString fnTitleDelete();

// One record held in bound controls: mode "추가" inserts, "조회" updates, "삭제" deletes (or,
// with clearing 1, nulls the non-key columns). confirm 1 asks first.
bool fnData_Save(const QString& mode, const QString& table, std::vector<FieldInfo>& fields, clsRecord& record,
                 int confirm, int clearing);

// Grid rows of one table by their row marks. mode 1 asks the save question, 2 the delete
// question; upsert 1 updates a stored "I"/"U" row and nulls a "D" row instead of deleting it.
bool fnDataSS_Save(const QString& table, std::vector<SSFieldInfo>& columns, QWidget* grid, clsRecord& record,
                   int mode, int upsert);

// Header/detail: grid rows that also carry the header's keys. "I" and "U" rows are updated when
// stored and inserted otherwise; a partly filled row stops the save whatever its mark.
bool fnDataSS_Save2(const QString& table, std::vector<FieldInfo>& header, std::vector<SSFieldInfo>& columns,
                    QWidget* grid, clsRecord& record, int mode, int upsert, int headerSwitch);

// The screens' calling protocol: BeginTrans on the record component, the driver, RollbackTrans
// when it answers True, else CommitTrans. Returns True when the work was committed (the screen
// then queries again or moves on). A transaction that cannot begin runs no driver; a commit the
// database refuses is rolled back and panel 1 reads the save-failure text followed by the
// database's reason in parentheses; both show the error box and return False.
bool fnSave_InTrans(clsRecord& record, const std::function<bool()>& driver);
