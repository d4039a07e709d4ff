#include "components/db/clsRecord.h"

#include "components/db/DbConnection.h"
#include "platform/RuntimeError.h"

namespace {

QString notBoundText()
{
    return QStringLiteral("레코드가 데이터베이스 연결에 묶여 있지 않습니다.");
}

// What a closed result may keep for the next one: a screen's usual result (up to some ten
// thousand rows, about a megabyte) stays well below it.
constexpr qsizetype kKeptBufferBytes = qsizetype(16) << 20;

} // namespace

clsRecord::clsRecord() = default;

clsRecord::clsRecord(DbConnection* connection) : m_connection(connection) {}

clsRecord::~clsRecord() = default;

void clsRecord::SetConnection(DbConnection* connection)
{
    // Rows read through the old connection must not pass for a result of the new one.
    MClose();
    m_connection = connection;
}

DbConnection* clsRecord::Connection() const
{
    return m_connection.data();
}

bool clsRecord::startCall()
{
    m_lastError.clear();
    m_locked = false;
    if (m_connection)
        return true;
    m_lastError = notBoundText();
    return false;
}

bool clsRecord::OpenResult(const QString& sql, int cursorType, int lockType)
{
    // Every result is static and read whole, whatever the caller asks for.
    Q_UNUSED(cursorType);
    Q_UNUSED(lockType);
    MClose();
    if (!startCall())
        return false;
    if (!m_connection->query(sql, &m_rows, &m_lastError)) {
        m_locked = m_connection->lastFailureLocked();
        m_rows.clear();
        return false;
    }
    m_count = static_cast<long>(m_rows.rowCount());
    m_position = 0;
    m_open = true;
    return true;
}

bool clsRecord::Eof() const
{
    return !m_open || m_position >= m_count;
}

long clsRecord::RecordCount() const
{
    return m_open ? m_count : 0;
}

int clsRecord::FieldCount() const
{
    return m_open ? m_rows.columns : 0;
}

QString clsRecord::GData(int field) const
{
    // The field check matters because the values lie in one flat run: with 3 columns, field 3
    // would read the first value of the next row.
    if (!m_open || m_position >= m_count || field < 0 || field >= m_rows.columns)
        return QString(QLatin1String(""));
    // Row 2 of a 3-column result, field 1, is value 2 * 3 + 1 = 7. The cast comes before the
    // product, so it is not computed in a narrower long.
    return m_rows.value(static_cast<qsizetype>(m_position) * m_rows.columns + field);
}

bool clsRecord::MoveNext()
{
    if (!m_open || m_position >= m_count)
        return false;
    ++m_position;
    // Stepping off the last row gives false but still moves: with 3 rows the position goes from 2
    // to 3, and Eof turns true.
    return m_position < m_count;
}

bool clsRecord::MoveFirst()
{
    if (!m_open)
        return false;
    m_position = 0;
    return m_count > 0;
}

bool clsRecord::MoveLast()
{
    if (!m_open)
        return false;
    // In an empty result, position 0 equals the count, so Eof stays true.
    m_position = m_count > 0 ? m_count - 1 : 0;
    return m_count > 0;
}

long clsRecord::AbsolutePosition() const
{
    return m_open && m_position < m_count ? m_position + 1 : 0;
}

void clsRecord::MClose()
{
    // A result of the usual size keeps its buffers for the next query; the memory of a much
    // larger one is given back, not held for the life of the screen.
    if (m_rows.capacityBytes() > kKeptBufferBytes)
        m_rows.release();
    else
        m_rows.clear();
    m_count = 0;
    m_position = 0;
    m_open = false;
}

bool clsRecord::MExecute(const QString& sql)
{
    return MExecuteRefill(sql, QString());
}

bool clsRecord::MExecuteRefill(const QString& sql, const QString& table)
{
    m_affected = -1;
    if (!startCall())
        return false;
    qint64 changed = -1;
    const bool ran = m_connection->executeRefill(sql, table, &m_lastError, &changed);
    m_locked = !ran && m_connection->lastFailureLocked();
    m_affected = ran ? static_cast<long>(changed) : -1;
    return ran;
}

bool clsRecord::BeginTrans()
{
    if (!startCall())
        return false;
    return m_connection->beginTrans(&m_lastError);
}

bool clsRecord::CommitTrans()
{
    if (!startCall())
        return false;
    return m_connection->commitTrans(&m_lastError);
}

bool clsRecord::RollbackTrans()
{
    // This clears the error text too, so read LastError() of a failed statement before rolling
    // back.
    if (!startCall())
        return false;
    return m_connection->rollbackTrans(&m_lastError);
}

QVariant clsRecord::CallByName(const QString& name, const QVariantList& args)
{
    auto is = [&name](const char* member) {
        return name.compare(QLatin1String(member), Qt::CaseInsensitive) == 0;
    };
    // Returns a reference into args, which outlives the call; a missing argument raises error 449.
    auto argument = [&](qsizetype i) -> const QVariant& {
        if (i >= args.size())
            throw RuntimeError(QStringLiteral("Argument not optional: %1").arg(name), 449);
        return args.at(i);
    };
    if (is("OpenResult")) {
        const QString sql = argument(0).toString();
        return OpenResult(sql, args.size() > 1 ? args.at(1).toInt() : 1,
                          args.size() > 2 ? args.at(2).toInt() : 3);
    }
    if (is("EOF"))
        return Eof();
    if (is("GData"))
        return GData(argument(0).toInt());
    if (is("MoveNext"))
        return MoveNext();
    if (is("MoveFirst"))
        return MoveFirst();
    if (is("MoveLast"))
        return MoveLast();
    // The width of long differs between platforms; qlonglong gives the variant one fixed type.
    if (is("RecordCount"))
        return QVariant::fromValue(static_cast<qlonglong>(RecordCount()));
    if (is("AbsolutePosition"))
        return QVariant::fromValue(static_cast<qlonglong>(AbsolutePosition()));
    if (is("MClose")) {
        MClose();
        return QVariant();
    }
    if (is("MExecute"))
        return MExecute(argument(0).toString());
    // Members without a branch above, such as BeginTrans or FieldCount, also end here when called
    // by name.
    throw RuntimeError(QStringLiteral("Object doesn't support this property or method: %1").arg(name), 438);
}
