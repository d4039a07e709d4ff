// TsqlAdapter: turns one Transact-SQL batch, as the program writes it for SQL Server, into the
// statements SQLite runs.
//
// The batch is tokenized first, so string literals (with doubled quotes), quoted names ("x",
// [x]) and comments are never touched. Then only these tokens are rewritten:
//   +                  ->  ||                  (the program does no arithmetic in SQL, so every
//                                               + is a string concatenation)
//   isnull(            ->  ifnull(
//   getdate()          ->  datetime('now', 'localtime')
//   SET NOCOUNT ON|OFF ->  (removed: SQLite has no row-count messages to suppress)
// and the batch is split into its statements: at ';', and at a top-level INSERT, UPDATE or
// DELETE, or a top-level SELECT that does not belong to an INSERT ... SELECT or follow a UNION,
// EXCEPT or INTERSECT. Nothing inside parentheses starts a statement, so subqueries stay whole.
// Every other character (blanks, line feeds, letter case) stays as written.
#pragma once

#include <QString>
#include <QStringList>

class TsqlAdapter
{
public:
    // The statements of the batch, in order, rewritten for SQLite. Pieces that hold nothing but
    // blanks and comments are left out; a ';' that ends a statement is dropped.
    static QStringList adaptBatch(const QString& batch);

    // The SQLite expression that stands for getdate().
    static QString localNow();
};
