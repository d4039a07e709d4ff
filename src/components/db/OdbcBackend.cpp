#include "components/db/OdbcBackend.h"

#include "components/db/DbConnection.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringList>
#include <QVariant>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <iterator>
#include <vector>

QString OdbcBackend::driverName() const
{
    return QStringLiteral("QODBC");
}

bool OdbcBackend::configure(QSqlDatabase& db, const QString& target, QString* error)
{
    if (target.isEmpty()) {
        *error = QStringLiteral("연결 문자열이 비어 있습니다.");
        return false;
    }
    db.setDatabaseName(target);
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(sqlserver::kLoginTimeoutSeconds));
    return true;
}

bool OdbcBackend::afterOpen(QSqlDatabase&, QString*)
{
    return true;
}

namespace {

// The connection's own ODBC handle (QODBC's HDBC). Results are read through the ODBC C API on
// it: going through QSqlQuery costs a variant and several text copies per value, several times
// the work of reading the rows themselves.
SQLHDBC handleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "SQLHANDLE") != 0 && qstrcmp(handle.typeName(), "void*") != 0))
        return nullptr;
    return *static_cast<const SQLHDBC*>(handle.constData());
}

bool succeeded(SQLRETURN rc)
{
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

// The diagnostic records of a handle: "[state] text", one per record.
QString diagnostics(SQLSMALLINT type, SQLHANDLE handle)
{
    QStringList records;
    for (SQLSMALLINT i = 1; i <= 16; ++i) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR text[1024] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN rc =
            SQLGetDiagRecW(type, handle, i, state, &native, text, SQLSMALLINT(std::size(text)), &length);
        if (!succeeded(rc))
            break;
        const auto* chars = reinterpret_cast<const char16_t*>(text);
        const qsizetype shown = std::min<qsizetype>(length, qsizetype(std::size(text)) - 1);
        records << QStringLiteral("[%1] %2").arg(
            QString::fromUtf16(reinterpret_cast<const char16_t*>(state), 5),
            QString::fromUtf16(chars, shown));
    }
    return records.isEmpty() ? QStringLiteral("ODBC 드라이버가 문장을 거부했습니다.") : records.join(u' ');
}

// A statement handle freed on every way out.
class Statement
{
public:
    explicit Statement(SQLHDBC dbc)
    {
        if (!succeeded(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &m_stmt)))
            m_stmt = SQL_NULL_HSTMT;
    }
    ~Statement()
    {
        if (m_stmt != SQL_NULL_HSTMT) {
            SQLFreeStmt(m_stmt, SQL_CLOSE);
            SQLFreeHandle(SQL_HANDLE_STMT, m_stmt);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    SQLHSTMT get() const { return m_stmt; }

private:
    SQLHSTMT m_stmt = SQL_NULL_HSTMT;
};

// Reads the rows of the current result into `rows`, every field as wide text in column order
// (what SQLGetData requires); a value longer than the buffer is read in pieces.
bool readRows(SQLHSTMT stmt, int columns, DbRows* rows, QString* error)
{
    std::vector<SQLWCHAR> buffer(1024);
    QString longValue;
    for (;;) {
        SQLRETURN rc = SQLFetch(stmt);
        if (rc == SQL_NO_DATA)
            return true;
        if (!succeeded(rc)) {
            *error = diagnostics(SQL_HANDLE_STMT, stmt);
            return false;
        }
        for (int f = 1; f <= columns; ++f) {
            SQLLEN indicator = 0;
            const SQLLEN bytes = SQLLEN(buffer.size() * sizeof(SQLWCHAR));
            rc = SQLGetData(stmt, SQLUSMALLINT(f), SQL_C_WCHAR, buffer.data(), bytes, &indicator);
            if (!succeeded(rc) && rc != SQL_NO_DATA) {
                *error = diagnostics(SQL_HANDLE_STMT, stmt);
                return false;
            }
            if (indicator == SQL_NULL_DATA) {
                rows->appendNull();
                continue;
            }
            const auto* chars = reinterpret_cast<const char16_t*>(buffer.data());
            const qsizetype capacity = qsizetype(buffer.size()) - 1; // room left for the terminator
            const bool whole = rc == SQL_SUCCESS || (indicator != SQL_NO_TOTAL &&
                                                     indicator <= SQLLEN(capacity * sizeof(SQLWCHAR)));
            if (whole) {
                rows->appendUtf16(QStringView(chars, qsizetype(indicator / SQLLEN(sizeof(SQLWCHAR)))));
                continue;
            }
            // Truncated: the buffer is full, the rest comes from the next calls.
            longValue = QString::fromUtf16(chars, capacity);
            for (;;) {
                rc = SQLGetData(stmt, SQLUSMALLINT(f), SQL_C_WCHAR, buffer.data(), bytes, &indicator);
                if (rc == SQL_NO_DATA)
                    break;
                if (!succeeded(rc)) {
                    *error = diagnostics(SQL_HANDLE_STMT, stmt);
                    return false;
                }
                const qsizetype got =
                    rc == SQL_SUCCESS && indicator != SQL_NO_TOTAL
                        ? std::min<qsizetype>(qsizetype(indicator / SQLLEN(sizeof(SQLWCHAR))), capacity)
                        : capacity;
                longValue += QStringView(chars, got);
                if (rc == SQL_SUCCESS)
                    break;
            }
            rows->appendUtf16(longValue);
        }
    }
}

} // namespace

bool OdbcBackend::run(QSqlDatabase& db, const QString& batch, DbRows* rows, QString* error, qint64* changed)
{
    const bool ran = runBatch(db, batch, rows, error, changed);
    // A statement that waited for a lock until the timeout: the query timeout (HYT00) or SQL
    // Server's lock time-out (error 1222).
    m_locked = !ran && (error->contains(QLatin1String("[HYT00]")) ||
                        error->contains(QLatin1String("Lock request time out period exceeded")));
    return ran;
}

bool OdbcBackend::runBatch(QSqlDatabase& db, const QString& batch, DbRows* rows, QString* error,
                           qint64* changed)
{
    if (changed)
        *changed = 0;
    const SQLHDBC dbc = handleOf(db);
    if (!dbc) {
        *error = DbConnection::NotConnectedText();
        return false;
    }
    Statement stmt(dbc);
    if (stmt.get() == SQL_NULL_HSTMT) {
        *error = diagnostics(SQL_HANDLE_DBC, dbc);
        return false;
    }
    // FreeTDS allows one busy statement per connection: the results are read forward only and
    // every one of them is consumed before the statement is freed.
    SQLSetStmtAttr(stmt.get(), SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_FORWARD_ONLY),
                   0);
    SQLRETURN rc =
        SQLExecDirectW(stmt.get(), reinterpret_cast<SQLWCHAR*>(const_cast<QChar*>(batch.constData())),
                       SQLINTEGER(batch.size()));
    bool haveRows = false;
    bool countKnown = false;
    if (!succeeded(rc) && rc != SQL_NO_DATA) {
        *error = diagnostics(SQL_HANDLE_STMT, stmt.get());
        return false;
    }
    if (rc == SQL_NO_DATA) {
        // A searched update or delete that found no row. When it opens a batch, the batch's
        // later statements still have their results, and their errors, to be read.
        countKnown = true;
        rc = SQLMoreResults(stmt.get());
    }
    while (succeeded(rc)) {
        SQLSMALLINT columns = 0;
        if (!succeeded(SQLNumResultCols(stmt.get(), &columns))) {
            *error = diagnostics(SQL_HANDLE_STMT, stmt.get());
            return false;
        }
        if (columns > 0) {
            if (rows && !haveRows) {
                rows->columns = columns;
                if (!readRows(stmt.get(), columns, rows, error))
                    return false;
                haveRows = true;
            } else {
                while (succeeded(rc = SQLFetch(stmt.get()))) {
                }
                if (rc != SQL_NO_DATA) {
                    *error = diagnostics(SQL_HANDLE_STMT, stmt.get());
                    return false;
                }
            }
        } else {
            // SQLRowCount of this result: -1 for statements that change no rows by nature.
            SQLLEN count = -1;
            if (succeeded(SQLRowCount(stmt.get(), &count)) && count >= 0) {
                if (changed)
                    *changed += count;
                countKnown = true;
            }
        }
        rc = SQLMoreResults(stmt.get());
    }
    // The failure of a later statement of the batch shows here.
    if (rc != SQL_NO_DATA) {
        *error = diagnostics(SQL_HANDLE_STMT, stmt.get());
        return false;
    }
    if (rows && !haveRows) {
        *error = QStringLiteral("조회 결과를 돌려주는 문장이 아닙니다.");
        return false;
    }
    if (changed && !countKnown)
        *changed = -1;
    return true;
}

namespace sqlserver {

QString odbcValue(const QString& value)
{
    const bool plain = !value.contains(u';') && !value.contains(u'{') && !value.contains(u'}') &&
                       !value.contains(u'=') && value == value.trimmed();
    if (plain)
        return value;
    QString braced = value;
    braced.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return u'{' + braced + u'}';
}

QString freeTdsDriver()
{
    QStringList files;
    const QString sysIni = qEnvironmentVariable("ODBCSYSINI");
    if (!sysIni.isEmpty())
        files << sysIni + QStringLiteral("/odbcinst.ini");
    files << QStringLiteral("/etc/odbcinst.ini");
    return freeTdsDriver(files);
}

QString freeTdsDriver(const QStringList& odbcinstFiles)
{
    for (const QString& name : odbcinstFiles) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine()).trimmed();
            if (line.compare(QLatin1String("[FreeTDS]"), Qt::CaseInsensitive) == 0)
                return QStringLiteral("FreeTDS");
        }
    }
    return QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so");
}

QString connectionString(const QString& server, const QString& database, const QString& login,
                         const QString& password, const QString& driver, QString* error)
{
    const QString field = server.trimmed();
    if (field.isEmpty()) {
        *error = QStringLiteral("SQL Server 서버가 지정되지 않았습니다.");
        return QString();
    }
    QString host = field;
    QString port = QStringLiteral("1433");
    const qsizetype comma = field.indexOf(u',');
    if (comma >= 0) {
        host = field.left(comma).trimmed();
        port = field.mid(comma + 1).trimmed();
        bool isNumber = false;
        const int number = port.toInt(&isNumber);
        if (!isNumber || number < 1 || number > 65535 || host.isEmpty()) {
            *error = QStringLiteral("SQL Server 서버 주소가 올바르지 않습니다: %1").arg(field);
            return QString();
        }
        port = QString::number(number);
    } else if (field.contains(u'\\')) {
        port.clear(); // the instance's port is asked of the server's browser
    }

    QString text =
        QStringLiteral("DRIVER=") + odbcValue(driver) + QStringLiteral(";SERVER=") + odbcValue(host);
    if (!port.isEmpty())
        text += QStringLiteral(";PORT=") + port;
    text += QStringLiteral(";DATABASE=") + odbcValue(database) + QStringLiteral(";UID=") + odbcValue(login) +
            QStringLiteral(";PWD=") + odbcValue(password) +
            QStringLiteral(";TDS_Version=auto;ClientCharset=UTF-8");
    // The login carries the password: a server that declines encryption is not given it in
    // clear, the login fails instead.
    text += QStringLiteral(";Encryption=require");
    return text;
}

} // namespace sqlserver
