// Filling the maker's grid from an open clsRecord result against copying the same result's GData
// values into a plain vector in the same run: 100,000 rows of three text columns. The grid side
// is what a grid screen's query does: the grid's own sbDataSSFill2, then sbSSRowHeadClear and
// the locking of the key column (sbSSCellLock), with the grid shown and its events processed.
// The reporter prints the ratio (target at most 2) and the resident memory the grid adds per
// 100,000 rows.
#include "BenchData.h"
#include "components/controls/SpreadModel.h"
#include "components/controls/sSpread.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/editing/GridHelpers.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using benchdata::kRows;
const char* const kQuery = "select code, name, remark from bench order by code";

QString g_path;

// One session and one open result for the whole run; each iteration reads it from its first row.
struct Source
{
    clsSession session;
    clsRecord record;
    bool ok = false;

    Source()
    {
        session.SetConnInfo1(QStringLiteral("sqlite"));
        session.SetConnInfo2(g_path);
        if (!session.Connect())
            return;
        record.SetConnection(session.GetConnection());
        ok = record.OpenResult(QString::fromLatin1(kQuery), 1, 3) && record.RecordCount() == kRows;
    }
};

Source* g_source = nullptr;

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void fillGrid(sSpread& grid, clsRecord& record)
{
    record.MoveFirst();
    grid.sbDataSSFill2(record);
    sbSSRowHeadClear(&grid);
    sbSSCellLock(&grid, 1);
}

sSpread* makeGrid()
{
    auto* grid = new sSpread;
    grid->setMaxCols(3);
    grid->resize(1000, 600);
    return grid;
}

void BM_CopyToQStringVector(benchmark::State& state)
{
    clsRecord& record = g_source->record;
    for (auto _ : state) {
        std::vector<QString> values;
        values.reserve(std::size_t(kRows) * 3);
        record.MoveFirst();
        while (!record.Eof()) {
            for (int f = 0; f < 3; ++f)
                values.push_back(record.GData(f));
            record.MoveNext();
        }
        benchmark::DoNotOptimize(values.data());
        if (values.size() != std::size_t(kRows) * 3)
            state.SkipWithError("wrong row count");
    }
}

void BM_CopyToStdStringVector(benchmark::State& state)
{
    clsRecord& record = g_source->record;
    for (auto _ : state) {
        std::vector<std::string> values;
        values.reserve(std::size_t(kRows) * 3);
        record.MoveFirst();
        while (!record.Eof()) {
            for (int f = 0; f < 3; ++f)
                values.push_back(record.GData(f).toStdString());
            record.MoveNext();
        }
        benchmark::DoNotOptimize(values.data());
        if (values.size() != std::size_t(kRows) * 3)
            state.SkipWithError("wrong row count");
    }
}

void BM_GridFill(benchmark::State& state)
{
    std::unique_ptr<sSpread> grid(makeGrid());
    clsRecord& record = g_source->record;
    for (auto _ : state) {
        fillGrid(*grid, record);
        if (grid->MaxRows() != kRows)
            state.SkipWithError("wrong row count");
    }
}

// The same with the grid on screen: the view's layout and the paint of the rows in sight, a
// cost that does not grow with the rows.
void BM_GridFillShown(benchmark::State& state)
{
    std::unique_ptr<sSpread> grid(makeGrid());
    grid->show();
    QApplication::processEvents();
    clsRecord& record = g_source->record;
    for (auto _ : state) {
        fillGrid(*grid, record);
        QApplication::processEvents();
        if (grid->MaxRows() != kRows)
            state.SkipWithError("wrong row count");
    }
}

BENCHMARK(BM_CopyToQStringVector)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyToStdStringVector)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridFillShown)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // One time per benchmark: the median when repetitions run, else the single run.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_times[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && !m_times.count(name))
                m_times[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double grid = m_times.count("BM_GridFill") ? m_times["BM_GridFill"] : 0;
        const double qs = m_times.count("BM_CopyToQStringVector") ? m_times["BM_CopyToQStringVector"] : 0;
        const double ss = m_times.count("BM_CopyToStdStringVector") ? m_times["BM_CopyToStdStringVector"] : 0;
        if (grid > 0 && qs > 0)
            std::printf("grid fill / copy into std::vector<QString>: %.2f (target at most 2)\n", grid / qs);
        if (grid > 0 && ss > 0)
            std::printf("grid fill / copy into std::vector<std::string>: %.2f\n", grid / ss);
        const double shown = m_times.count("BM_GridFillShown") ? m_times["BM_GridFillShown"] : 0;
        if (shown > 0 && qs > 0)
            std::printf("grid fill on screen / copy into std::vector<QString>: %.2f\n", shown / qs);
    }

private:
    std::map<std::string, double> m_times;
};

// Resident memory: what the grid adds while it shares the texts with the open result, and what a
// filled grid holds by itself once the result is closed.
void reportMemory()
{
    malloc_trim(0);
    const long base = residentKb();
    long shared = 0;
    long own = 0;
    {
        auto source = std::make_unique<Source>();
        if (!source->ok)
            return;
        malloc_trim(0);
        const long withResult = residentKb();
        std::unique_ptr<sSpread> grid(makeGrid());
        fillGrid(*grid, source->record);
        malloc_trim(0);
        shared = residentKb() - withResult;
        source->record.MClose();
        source.reset();
        malloc_trim(0);
        own = residentKb() - base;
    }
    std::printf("cell size %zu bytes; resident memory per 100,000 rows: grid over an open result %ld KiB, "
                "filled grid alone (result closed) %ld KiB\n",
                sizeof(SpreadCell), shared * 100000 / kRows, own * 100000 / kRows);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_path = dir.filePath(QStringLiteral("bench.sqlite"));
    if (!dir.isValid() || !benchdata::makeDatabase(g_path)) {
        std::fprintf(stderr, "cannot make the benchmark database\n");
        return 1;
    }
    reportMemory();
    Source source;
    if (!source.ok) {
        std::fprintf(stderr, "cannot open the benchmark result\n");
        return 1;
    }
    g_source = &source;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
