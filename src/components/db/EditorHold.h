// EditorHold: the hold one editor takes so that no second editor, on this workstation or any
// other, works on what it works on (the permission editor's working copy tcfpms1 is one table for
// all). The hold is a lock of the database back end that ends with the connection or process of
// its holder, so a killed or crashed editor never leaves a hold that someone has to clear:
//   SQLite      an exclusive transaction on a lock file beside the database file
//               (<database file>-<name>.hold), released by the operating system with the process;
//   SQL Server  an application lock owned by the session (sp_getapplock), released by the server
//               with the connection.
// Beside the lock, the holder writes who holds it and since when into the row of tcfhold named
// after the hold. The row only informs the others (a row left by a dead holder blocks nobody:
// the next holder writes its own).
#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class DbConnection;

class EditorHold
{
public:
    enum class Result
    {
        Taken,         // this object holds it now
        HeldElsewhere, // another connection holds it; Holder() says who
        Failed         // the lock could not be asked for; Error() says why
    };

    // Who holds the hold, as its row says ("" when the row is missing).
    struct Holder
    {
        QString userId;
        QString workstation;
        QString since;
    };

    virtual ~EditorHold();
    EditorHold(const EditorHold&) = delete;
    EditorHold& operator=(const EditorHold&) = delete;

    // The hold of the given name on the connection's database, for its back end.
    static std::unique_ptr<EditorHold> create(DbConnection* connection, const QString& name);

    // Takes the hold for the user at the workstation and writes the holder row. Taken again by
    // its holder, it stays taken.
    Result Take(const QString& userId, const QString& workstation);
    // Ends the hold (and removes the holder row) when this object holds it. Each back end's
    // destructor ends it too.
    void Release();
    bool IsHeld() const { return m_held; }

    // The holder row as last read by a Take that found the hold taken elsewhere.
    Holder HeldBy() const { return m_heldBy; }
    // Why the last Take failed, or why its holder row could not be written ("" when it could).
    QString Error() const { return m_error; }
    // Whether that failure met a lock of the database held by another connection.
    bool ErrorLocked() const { return m_errorLocked; }

    QString Name() const { return m_name; }

    // The holder row's statements.
    static QString fnSQL_HolderWrite(const QString& name, const QString& userId, const QString& workstation);
    static QString fnSQL_HolderRead(const QString& name);
    static QString fnSQL_HolderClear(const QString& name, const QString& userId, const QString& workstation);

protected:
    EditorHold(DbConnection* connection, const QString& name);

    enum class Lock
    {
        Got,
        Busy,
        Failed
    };
    // Asks for the back end's lock without waiting; *error says why on Failed.
    virtual Lock acquire(QString* error) = 0;
    virtual void release() = 0;

    DbConnection* connection() const;

private:
    QPointer<DbConnection> m_connection;
    QString m_name;
    QString m_userId;
    QString m_workstation;
    Holder m_heldBy;
    QString m_error;
    bool m_errorLocked = false;
    bool m_held = false;
};
