// Filling the maker's grid from an open clsRecord result (100,000 rows of three text columns)
// against the least work that keeps the same texts: every GData value copied into flat text
// buffers, in the same run. The grid side is what a grid screen's query does: the grid's own
// sbDataSSFill2, then sbSSRowHeadClear and the locking of the key column (sbSSCellLock). Two
// pairs: a query again on a filled grid against a copy into reused buffers, and the first fill of
// a new grid against a first copy into new buffers. The two sides' iterations are interleaved so
// that machine noise hits both; the counter "ratio" is the ratio of their medians (target at
// most 2 for both). Before the runs the resident memory the grid adds per 100,000 rows is
// printed.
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

#include <algorithm>
#include <chrono>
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

// The least work that keeps the texts: every GData value appended to one flat text, with the
// end of each value. `fresh` = new buffers (a first copy), else buffers reused from the last
// copy (their room kept).
struct FlatCopy
{
    QString text;
    std::vector<qsizetype> ends;

    long copy(clsRecord& record)
    {
        text.resize(0); // keeps the room
        ends.clear();
        record.MoveFirst();
        while (!record.Eof()) {
            for (int f = 0; f < 3; ++f) {
                text += record.GData(f);
                ends.push_back(text.size());
            }
            record.MoveNext();
        }
        return long(ends.size() / 3);
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

template <typename Work> double secondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the grid side and the baseline side in every iteration, in turns that change order, so
// machine noise hits both; reports the grid's time and the ratio of the two sides' medians. Each
// side times its own work and gives the seconds (negative when it read the wrong rows).
template <typename GridSide, typename BaseSide>
void runPair(benchmark::State& state, GridSide&& gridSide, BaseSide&& baseSide)
{
    std::vector<double> gridTimes;
    std::vector<double> baseTimes;
    bool gridFirst = true;
    for (auto _ : state) {
        double gridSeconds = 0;
        double baseSeconds = 0;
        if (gridFirst) {
            gridSeconds = gridSide();
            baseSeconds = baseSide();
        } else {
            baseSeconds = baseSide();
            gridSeconds = gridSide();
        }
        gridFirst = !gridFirst;
        if (gridSeconds < 0 || baseSeconds < 0) {
            state.SkipWithError("wrong row count");
            break;
        }
        gridTimes.push_back(gridSeconds);
        baseTimes.push_back(baseSeconds);
        state.SetIterationTime(gridSeconds);
    }
    const double base = median(baseTimes);
    state.counters["grid_ms"] = median(gridTimes) * 1000;
    state.counters["base_ms"] = base * 1000;
    state.counters["ratio"] = base > 0 ? median(gridTimes) / base : 0;
}

// A query again on a grid that is already filled, against a copy into the reused flat buffers.
void BM_RefillVsReusedBuffers(benchmark::State& state)
{
    std::unique_ptr<sSpread> grid(makeGrid());
    clsRecord& record = g_source->record;
    fillGrid(*grid, record);
    FlatCopy buffers;
    buffers.copy(record);
    runPair(
        state,
        [&] {
            const double seconds = secondsOf([&] { fillGrid(*grid, record); });
            return grid->MaxRows() == kRows ? seconds : -1;
        },
        [&] {
            long rows = 0;
            const double seconds = secondsOf([&] { rows = buffers.copy(record); });
            return rows == kRows ? seconds : -1;
        });
}

// The first fill of a new grid against the first copy into new buffers; the last ones are
// destroyed outside the timed part.
void BM_FirstFillVsFreshBuffers(benchmark::State& state)
{
    clsRecord& record = g_source->record;
    std::unique_ptr<sSpread> grid;
    std::unique_ptr<FlatCopy> buffers;
    runPair(
        state,
        [&] {
            grid.reset();
            const double seconds = secondsOf([&] {
                grid.reset(makeGrid());
                fillGrid(*grid, record);
            });
            return grid->MaxRows() == kRows ? seconds : -1;
        },
        [&] {
            buffers.reset();
            long rows = 0;
            const double seconds = secondsOf([&] {
                buffers = std::make_unique<FlatCopy>();
                rows = buffers->copy(record);
            });
            return rows == kRows ? seconds : -1;
        });
}

BENCHMARK(BM_RefillVsReusedBuffers)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FirstFillVsFreshBuffers)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
