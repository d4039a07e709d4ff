// Statement builders: the Transact-SQL text of every row a screen saves, built from its field and
// column descriptions, plus the select lists the screens start their queries with and the
// text replacement that quotes values.
//
// Three families: the single-record statements (built for fnData_Save from a FieldInfo array of
// bound controls), the single-grid family (one grid row, SSFieldInfo array) and the master-detail
// family (the header's key controls followed by one grid row). Lines are separated by a line
// feed; every text value is a quoted literal with its single quotes doubled. A number cell goes
// in unquoted only when it holds a number: any other content makes the builder return an empty
// text, which the save drivers treat as a statement the database refused.
//
// Failure handling: a run-time error while a piece is read shows the error box and the builder
// goes on with its next piece, so a statement can come back incomplete and then fails to run.
#pragma once

#include "core/editing/FieldInfo.h"

#include <QString>

#include <vector>

class QWidget;

// Replaces every hit of find (non-empty) in source; inserted text is never searched again.
QString fnReplace(const QString& source, const QString& find, const QString& replacement);

// "select   " + items for the navigation queries of the record screens.
QString fnSQL_SelectField(const QString& alias, const std::vector<FieldInfo>& fields);
// "select " + items for the grid queries.
QString fnSQL_SelectSS(const QString& alias, const std::vector<SSFieldInfo>& columns);

// Single-grid family: one row of either kind of grid. An empty result = the row cannot be
// written (a number cell that holds no number).
QString fnSQL_Insert(const QString& table, const std::vector<SSFieldInfo>& columns, QWidget* grid, long row);
QString fnSQL_Update(const QString& table, const std::vector<SSFieldInfo>& columns, QWidget* grid, long row);
QString fnSQL_Delete(const QString& table, const std::vector<SSFieldInfo>& columns, QWidget* grid, long row);
QString fnSQL_Clear(const QString& table, const std::vector<SSFieldInfo>& columns, QWidget* grid, long row);
// True when the row's record exists; reads through a record component of its own on the shared
// connection, so it sees what the running save has written inside the caller's transaction.
bool fnSQL_Exists(const QString& table, const std::vector<SSFieldInfo>& columns, QWidget* grid, long row);
// The statement fnSQL_Exists opens.
QString fnSQL_ExistsText(const QString& table, const std::vector<SSFieldInfo>& columns, QWidget* grid,
                         long row);

// Master-detail family: header switch 1 = the header's non-key fields are written as well,
// 0 = only its key fields take part.
QString fnSQL_Insert2(const QString& table, const std::vector<FieldInfo>& header,
                      const std::vector<SSFieldInfo>& columns, QWidget* grid, long row, int headerSwitch);
QString fnSQL_Update2(const QString& table, const std::vector<FieldInfo>& header,
                      const std::vector<SSFieldInfo>& columns, QWidget* grid, long row, int headerSwitch);
QString fnSQL_Clear2(const QString& table, const std::vector<FieldInfo>& header,
                     const std::vector<SSFieldInfo>& columns, QWidget* grid, long row, int headerSwitch);
QString fnSQL_Delete2(const QString& table, const std::vector<FieldInfo>& header,
                      const std::vector<SSFieldInfo>& columns, QWidget* grid, long row);
bool fnSQL_Exists2(const QString& table, const std::vector<FieldInfo>& header,
                   const std::vector<SSFieldInfo>& columns, QWidget* grid, long row);
// The statement fnSQL_Exists2 opens.
QString fnSQL_ExistsText2(const QString& table, const std::vector<FieldInfo>& header,
                          const std::vector<SSFieldInfo>& columns, QWidget* grid, long row);

// Single-record statements of fnData_Save, over the bound controls.
QString fnSQL_InsertRec(const QString& table, const std::vector<FieldInfo>& fields);
QString fnSQL_UpdateRec(const QString& table, const std::vector<FieldInfo>& fields);
QString fnSQL_ClearRec(const QString& table, const std::vector<FieldInfo>& fields);
QString fnSQL_DeleteRec(const QString& table, const std::vector<FieldInfo>& fields);
