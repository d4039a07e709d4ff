// TransactionGuard: begins a transaction on the shared connection through a record component
// and rolls it back when the guard goes out of scope without Commit(), so a run-time error
// thrown between the two never leaves the connection inside a half-done transaction (the next
// BeginTrans would then be refused and the next commit would take the half-done work with it).
#pragma once

#include "components/db/clsRecord.h"

class TransactionGuard
{
public:
    explicit TransactionGuard(clsRecord& record) : m_record(record), m_begun(record.BeginTrans()) {}
    ~TransactionGuard()
    {
        if (m_begun)
            m_record.RollbackTrans();
    }
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    // Whether BeginTrans succeeded.
    bool Begun() const { return m_begun; }
    // Commits; False when nothing was begun or the database refused the commit (which then
    // rolled it back).
    bool Commit()
    {
        if (!m_begun)
            return false;
        m_begun = false;
        return m_record.CommitTrans();
    }
    // Rolls back now rather than at the end of the scope.
    bool Rollback()
    {
        if (!m_begun)
            return false;
        m_begun = false;
        return m_record.RollbackTrans();
    }

private:
    clsRecord& m_record;
    bool m_begun;
};
