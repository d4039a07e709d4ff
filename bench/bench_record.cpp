// Reading a result through clsRecord against the SQLite C API doing the same reads in the same
// run: 100,000 rows of three text columns, every field read (GData on one side, column_text on
// the other). The reporter prints the ratio of the two; the target is at most 3. Before the runs
// it prints what a record component still holds after closing a usual (100,000 rows) and a much
// larger (1,000,000 rows) result: the large one's memory is given back.
#include "BenchData.h"
#include "TimesReporter.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <malloc.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using benchdata::kRows;
const char* const kQuery = "select code, name, remark from bench";

QString g_path; // the benchmark database, made once by main()

void BM_RawSqlite(benchmark::State& state)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(g_path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot open the database");
        return;
    }
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, kQuery, -1, &stmt, nullptr);
        long long bytes = 0;
        long rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int f = 0; f < 3; ++f) {
                const unsigned char* text = sqlite3_column_text(stmt, f);
                benchmark::DoNotOptimize(text);
                bytes += sqlite3_column_bytes(stmt, f);
            }
            ++rows;
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(bytes);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
    sqlite3_close(db);
}

void BM_ClsRecord(benchmark::State& state)
{
    clsSession session;
    session.SetConnInfo1(QStringLiteral("sqlite"));
    session.SetConnInfo2(g_path);
    if (!session.Connect()) {
        state.SkipWithError("cannot connect");
        return;
    }
    const QString sql = QString::fromLatin1(kQuery);
    clsRecord record;
    record.SetConnection(session.GetConnection());
    for (auto _ : state) {
        if (!record.OpenResult(sql, 1, 3)) {
            state.SkipWithError("query refused");
            break;
        }
        long long chars = 0;
        while (!record.Eof()) {
            for (int f = 0; f < 3; ++f)
                chars += record.GData(f).size();
            record.MoveNext();
        }
        benchmark::DoNotOptimize(chars);
        if (record.RecordCount() != kRows)
            state.SkipWithError("wrong row count");
        record.MClose();
    }
}

BENCHMARK(BM_RawSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClsRecord)->Unit(benchmark::kMillisecond);

// Prints the record component's ratio to the raw C API after the table.
class RatioReporter : public benchdata::TimesReporter
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        printRatio("clsRecord / raw SQLite C API", "BM_ClsRecord", "BM_RawSqlite", 3);
    }
};

// Memory the program holds from the allocator (its heap in use and its large mapped blocks).
double heldMiB()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The memory a record component keeps once its result is closed: a result of the usual size
// keeps its buffers for the next query, a much larger one gives them back.
void reportMemory(const QString& folder)
{
    for (const int rows : {kRows, 10 * kRows}) {
        const QString path = folder + QStringLiteral("/memory-%1.sqlite").arg(rows);
        if (!benchdata::makeDatabase(path, rows))
            return;
        clsSession session;
        session.SetConnInfo1(QStringLiteral("sqlite"));
        session.SetConnInfo2(path);
        if (!session.Connect())
            return;
        clsRecord record(session.GetConnection());
        const double before = heldMiB();
        if (!record.OpenResult(QString::fromLatin1(kQuery), 1, 3))
            return;
        const double open = heldMiB();
        record.MClose();
        const double closed = heldMiB();
        std::printf("%d rows: result open %.1f MiB, held after MClose %.1f MiB\n", rows, open - before,
                    closed - before);
    }
}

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
    reportMemory(dir.path());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
