// clsRecord: the record component. Opens query results, steps through their rows, runs statements
// and controls the transaction of the shared connection it is bound to.
//
// A result is read completely into memory when it opens, so RecordCount, the moves and
// AbsolutePosition are exact on every back end and the connection is free for the next statement
// at once. GData returns text; NULL is "".
#pragma once

#include "components/db/DbBackend.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class DbConnection;

class clsRecord
{
public:
    clsRecord();
    explicit clsRecord(DbConnection* connection);
    ~clsRecord();

    // Binds the component to a connection (the one of gclsSession->GetConnection()). The binding
    // is weak: when the connection goes away, statements fail instead of reaching freed memory.
    void SetConnection(DbConnection* connection);
    DbConnection* Connection() const;

    // Opens a SELECT result. The two numbers are accepted for the callers' sake (every caller
    // passes 1 and 3: a static, optimistic result). False when the statement was refused; no
    // result is then open.
    bool OpenResult(const QString& sql, int cursorType = 1, int lockType = 3);

    // True when there is no current row (empty result, moved past the last row, nothing open).
    // Named Eof because EOF is a macro of the C library; CallByName answers to "EOF".
    bool Eof() const;
    long RecordCount() const;
    // Number of fields in the select list of the open result (0 when nothing is open).
    int FieldCount() const;
    // Field by 0-based position in the select list, as text; NULL and a position outside the
    // row give "".
    QString GData(int field) const;
    bool MoveNext();
    bool MoveFirst();
    bool MoveLast();
    // 1-based number of the current row; 0 when there is none.
    long AbsolutePosition() const;
    // Closes the result. Its buffers are kept for the next result unless they hold much more
    // than a usual result needs (16 MiB), whose memory is given back.
    void MClose();
    bool IsOpen() const { return m_open; }

    // Runs one statement or batch; False when any statement of it was refused.
    bool MExecute(const QString& sql);
    // The same for a batch that empties `table` and fills it again whole (a working copy rebuilt
    // from its source): on SQLite the table's indexes are built once after the rows are in, and
    // the batch succeeds or fails whole. With no table it is MExecute.
    bool MExecuteRefill(const QString& sql, const QString& table);
    // Rows inserted, updated or deleted by the last MExecute (-1 when it failed or the database
    // does not say).
    long RecordsAffected() const { return m_affected; }

    // Transaction control of the shared connection, whichever record component calls it.
    // Transactions do not nest: BeginTrans while one is open gives False and changes nothing;
    // CommitTrans or RollbackTrans with none open gives False and does nothing; a commit the
    // database refuses is rolled back and gives False.
    bool BeginTrans();
    bool CommitTrans();
    bool RollbackTrans();

    // The database's text for the last refused statement ("" after a success).
    QString LastError() const { return m_lastError; }
    // Whether the last refused query or statement met a lock another connection holds (it
    // waited out the busy timeout).
    bool LastLocked() const { return m_locked; }

    // Late-bound calls by name: "OpenResult" (sql[, n, n]) gives its success flag, "EOF",
    // "GData" (field), "MoveNext", "MoveFirst", "MoveLast", "RecordCount", "AbsolutePosition",
    // "MClose", "MExecute" (sql). An unknown name raises RuntimeError.
    QVariant CallByName(const QString& name, const QVariantList& args = {});

private:
    // Clears the last error before a call to the database; False (with its error text) when no
    // connection is bound, so the call does nothing.
    bool startCall();

    QPointer<DbConnection> m_connection;
    DbRows m_rows;
    long m_count = 0;
    long m_position = 0; // 0-based row index; == m_count when past the end
    bool m_open = false;
    QString m_lastError;
    bool m_locked = false;
    long m_affected = -1;
};
