// Reading a result through clsRecord on the ODBC back end against stepping the same query
// through the unixODBC C API directly in the same run (SQLFetch, SQLGetData into wide-character
// buffers): 100,000 rows of three text columns, every field read. The SQLite ODBC driver stands
// in for SQL Server, so both sides read the same file. The two sides' iterations are
// interleaved, so machine noise hits both; the counter "ratio" is the ratio of the medians
// (target at most 1.5).
#include "BenchData.h"
#include "components/db/DbConnection.h"
#include "components/db/clsRecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using benchdata::kRows;
const char* const kQuery = "select code, name, remark from bench";

QString g_path;

QString sqliteOdbcDriver()
{
    QFile ini(QStringLiteral("/etc/odbcinst.ini"));
    if (ini.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!ini.atEnd())
            if (QString::fromUtf8(ini.readLine()).trimmed() == QLatin1String("[SQLite3]"))
                return QStringLiteral("SQLite3");
    }
    return QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so");
}

QString connectionText()
{
    return QStringLiteral("DRIVER=") + sqliteOdbcDriver() + QStringLiteral(";Database=") + g_path;
}

// The raw side: its own environment and connection, the query stepped with the C API.
class RawOdbc
{
public:
    RawOdbc()
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_env);
        SQLSetEnvAttr(m_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, m_env, &m_dbc);
        const std::u16string text = connectionText().toStdU16String();
        std::vector<SQLWCHAR> in(text.begin(), text.end());
        in.push_back(0);
        SQLWCHAR out[1024];
        SQLSMALLINT outLength = 0;
        const SQLRETURN rc =
            SQLDriverConnectW(m_dbc, nullptr, in.data(), SQL_NTS, out, 1024, &outLength, SQL_DRIVER_NOPROMPT);
        m_ok = rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
    }
    ~RawOdbc()
    {
        if (m_ok)
            SQLDisconnect(m_dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, m_env);
    }
    bool ok() const { return m_ok; }

    // Rows read; every field's characters added to *chars.
    long read(long long* chars)
    {
        SQLHSTMT stmt = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &stmt);
        SQLExecDirectA(stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(kQuery)), SQL_NTS);
        SQLWCHAR buffer[1024];
        long rows = 0;
        while (SQLFetch(stmt) == SQL_SUCCESS) {
            for (SQLUSMALLINT f = 1; f <= 3; ++f) {
                SQLLEN indicator = 0;
                SQLGetData(stmt, f, SQL_C_WCHAR, buffer, sizeof buffer, &indicator);
                if (indicator > 0)
                    *chars += indicator / SQLLEN(sizeof(SQLWCHAR));
            }
            ++rows;
        }
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        return rows;
    }

private:
    SQLHENV m_env = SQL_NULL_HENV;
    SQLHDBC m_dbc = SQL_NULL_HDBC;
    bool m_ok = false;
};

// The program's side: the ODBC back end's connection and a record component on it, every field
// read with GData as the screens read them.
long readRecord(clsRecord& record, long long* chars)
{
    if (!record.OpenResult(QString::fromLatin1(kQuery), 1, 3))
        return -1;
    while (!record.Eof()) {
        for (int f = 0; f < 3; ++f)
            *chars += record.GData(f).size();
        record.MoveNext();
    }
    const long rows = record.RecordCount();
    record.MClose();
    return rows;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// One benchmark iteration runs both sides, in turns that change order each time; the time
// reported is the record component's, the raw side's is kept for the ratio.
void BM_OdbcRecordVsRaw(benchmark::State& state)
{
    RawOdbc raw;
    DbConnection connection;
    if (!raw.ok() || !connection.open(DbBackendKind::Odbc, connectionText())) {
        state.SkipWithError("cannot connect through the SQLite ODBC driver");
        return;
    }
    clsRecord record(&connection);
    std::vector<double> rawTimes;
    std::vector<double> recordTimes;
    bool recordFirst = false;
    for (auto _ : state) {
        long long rawChars = 0;
        long long recordChars = 0;
        double rawSeconds = 0;
        double recordSeconds = 0;
        auto timeRaw = [&] {
            const auto start = std::chrono::steady_clock::now();
            const long rows = raw.read(&rawChars);
            rawSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            return rows;
        };
        auto timeRecord = [&] {
            const auto start = std::chrono::steady_clock::now();
            const long rows = readRecord(record, &recordChars);
            recordSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            return rows;
        };
        long rawRows = 0;
        long recordRows = 0;
        if (recordFirst) {
            recordRows = timeRecord();
            rawRows = timeRaw();
        } else {
            rawRows = timeRaw();
            recordRows = timeRecord();
        }
        recordFirst = !recordFirst;
        if (rawRows != kRows || recordRows != kRows || rawChars != recordChars) {
            state.SkipWithError("the two sides read different results");
            break;
        }
        rawTimes.push_back(rawSeconds);
        recordTimes.push_back(recordSeconds);
        state.SetIterationTime(recordSeconds);
    }
    const double rawMedian = median(rawTimes);
    state.counters["raw_ms"] = rawMedian * 1000;
    state.counters["record_ms"] = median(recordTimes) * 1000;
    state.counters["ratio"] = rawMedian > 0 ? median(recordTimes) / rawMedian : 0;
}

BENCHMARK(BM_OdbcRecordVsRaw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_path = dir.filePath(QStringLiteral("bench.sqlite"));
    if (!dir.isValid() || !benchdata::makeDatabase(g_path)) {
        std::fprintf(stderr, "cannot make the benchmark database\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
