// The widths of the text columns of the database tables (db/schema.sql, where production's tables
// come from too): how many characters (UTF-16 units, as SQL Server's nvarchar counts them) each
// column holds. The boxes and grid cells that write a column take at most that many, so a value
// never reaches the database longer than its column. A test holds this table to db/schema.sql.
#pragma once

#include "core/editing/FieldInfo.h"

#include <QString>

#include <vector>

struct ColumnWidth
{
    const char* table;
    const char* column;
    int width;
};

// Every text column of every table, in the order of db/schema.sql.
const std::vector<ColumnWidth>& fnColumn_Widths();

// The width of the table's column (names without regard to case); 0 when it is none of them
// (a column of another table, an aliased display column, a name misspelt).
int fnColumn_Width(const QString& table, const QString& column);

// The maximum length of an input for the column: the column's width, or maxLen where that is
// smaller and not 0 (0 = no maximum of its own); maxLen itself for a column of unknown width.
int fnColumn_MaxLen(const QString& table, const QString& column, int maxLen);

// Every bound text box of the table's record (the maker's text box, a masked box, a line edit)
// that writes its column takes at most the column's width; display-only boxes are left alone.
void sbField_FitWidths(std::vector<FieldInfo>& fields, const QString& table);
