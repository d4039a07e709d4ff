// SqlServerHold: the hold on SQL Server, across workstations. Its lock is an application lock
// owned by the session of the program's one connection (sp_getapplock with @LockOwner =
// 'Session'): the server ends it when the connection ends, however it ends.
#pragma once

#include "components/db/EditorHold.h"

class SqlServerHold final : public EditorHold
{
public:
    SqlServerHold(DbConnection* connection, const QString& name);
    ~SqlServerHold() override;

    // Asks for the lock without waiting; gives the procedure's result (0 or 1 granted, -1 taken
    // elsewhere, lower an error).
    static QString fnSQL_GetLock(const QString& name);
    static QString fnSQL_ReleaseLock(const QString& name);

protected:
    Lock acquire(QString* error) override;
    void release() override;
};
