#include "components/db/EditorHold.h"

#include "components/db/DbConnection.h"
#include "components/db/SqlServerHold.h"
#include "components/db/SqlText.h"
#include "components/db/SqliteHold.h"
#include "components/db/clsRecord.h"

namespace {

const QChar LF(u'\n');

} // namespace

EditorHold::EditorHold(DbConnection* connection, const QString& name) : m_connection(connection), m_name(name)
{
}

EditorHold::~EditorHold() = default;

DbConnection* EditorHold::connection() const
{
    return m_connection.data();
}

std::unique_ptr<EditorHold> EditorHold::create(DbConnection* connection, const QString& name)
{
    if (connection && connection->kind() == DbBackendKind::Odbc)
        return std::make_unique<SqlServerHold>(connection, name);
    return std::make_unique<SqliteHold>(connection, name);
}

QString EditorHold::fnSQL_HolderWrite(const QString& name, const QString& userId, const QString& workstation)
{
    return QStringLiteral("delete from tcfhold where hold_name = ") + fnSqlQuote(name) + LF +
           QStringLiteral("insert into tcfhold (hold_name, emp_code, work_station, hold_date) values (") +
           fnSqlQuote(name) + QStringLiteral(", ") + fnSqlQuote(userId) + QStringLiteral(", ") +
           fnSqlQuote(workstation) + QStringLiteral(", getdate())");
}

QString EditorHold::fnSQL_HolderRead(const QString& name)
{
    return QStringLiteral("select emp_code, work_station, hold_date from tcfhold where hold_name = ") +
           fnSqlQuote(name);
}

QString EditorHold::fnSQL_HolderClear(const QString& name, const QString& userId, const QString& workstation)
{
    return QStringLiteral("delete from tcfhold where hold_name = ") + fnSqlQuote(name) +
           QStringLiteral(" and emp_code = ") + fnSqlQuote(userId) + QStringLiteral(" and work_station = ") +
           fnSqlQuote(workstation);
}

EditorHold::Result EditorHold::Take(const QString& userId, const QString& workstation)
{
    m_error.clear();
    m_errorLocked = false;
    m_heldBy = Holder();
    if (m_held)
        return Result::Taken;
    QString error;
    switch (acquire(&error)) {
    case Lock::Failed:
        m_error = error;
        return Result::Failed;
    case Lock::Busy: {
        clsRecord record(connection());
        if (record.OpenResult(fnSQL_HolderRead(m_name)) && !record.Eof())
            m_heldBy = Holder{record.GData(0), record.GData(1), record.GData(2)};
        return Result::HeldElsewhere;
    }
    case Lock::Got:
        break;
    }
    m_held = true;
    m_userId = userId;
    m_workstation = workstation;
    // The row only informs: the hold stands without it (a database that lacks the table), and a
    // write that met a lock says so to the caller.
    clsRecord record(connection());
    if (!record.MExecute(fnSQL_HolderWrite(m_name, userId, workstation))) {
        m_error = record.LastError();
        m_errorLocked = record.LastLocked();
    }
    return Result::Taken;
}

void EditorHold::Release()
{
    if (!m_held)
        return;
    // The row goes before the lock, so that it is never the next holder's row that goes.
    clsRecord record(connection());
    record.MExecute(fnSQL_HolderClear(m_name, m_userId, m_workstation));
    release();
    m_held = false;
}
