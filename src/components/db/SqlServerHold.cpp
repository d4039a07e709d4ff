#include "components/db/SqlServerHold.h"

#include "components/db/SqlText.h"
#include "components/db/clsRecord.h"

namespace {

const QChar LF(u'\n');

} // namespace

SqlServerHold::SqlServerHold(DbConnection* connection, const QString& name) : EditorHold(connection, name) {}

SqlServerHold::~SqlServerHold()
{
    Release();
}

QString SqlServerHold::fnSQL_GetLock(const QString& name)
{
    return QStringLiteral("SET NOCOUNT ON") + LF + QStringLiteral("declare @result int") + LF +
           QStringLiteral("exec @result = sp_getapplock @Resource = ") + fnSqlQuote(name) +
           QStringLiteral(", @LockMode = 'Exclusive', @LockOwner = 'Session', @LockTimeout = 0") + LF +
           QStringLiteral("select @result");
}

QString SqlServerHold::fnSQL_ReleaseLock(const QString& name)
{
    return QStringLiteral("SET NOCOUNT ON") + LF + QStringLiteral("exec sp_releaseapplock @Resource = ") +
           fnSqlQuote(name) + QStringLiteral(", @LockOwner = 'Session'");
}

EditorHold::Lock SqlServerHold::acquire(QString* error)
{
    clsRecord record(connection());
    if (!record.OpenResult(fnSQL_GetLock(Name())) || record.Eof()) {
        *error = record.LastError().isEmpty() ? QStringLiteral("sp_getapplock") : record.LastError();
        return Lock::Failed;
    }
    bool isNumber = false;
    const int result = record.GData(0).toInt(&isNumber);
    if (isNumber && result >= 0)
        return Lock::Got;
    if (isNumber && result == -1)
        return Lock::Busy;
    *error = QStringLiteral("sp_getapplock: %1").arg(record.GData(0));
    return Lock::Failed;
}

void SqlServerHold::release()
{
    clsRecord record(connection());
    record.MExecute(fnSQL_ReleaseLock(Name()));
}
