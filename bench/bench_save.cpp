// The grid save driver over 10,000 marked rows of a two-column table in one transaction, against
// running the same 10,000 statement texts through the SQLite C API in one transaction. Each side
// has a database file of its own with the same table; every iteration starts from an empty table.
// The ratio of the two mean times is printed at the end.
#include "TimesReporter.h"
#include "components/controls/sSpread.h"
#include "components/db/TsqlAdapter.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/Globals.h"
#include "core/editing/FieldInfo.h"
#include "core/editing/SaveDrivers.h"
#include "core/editing/StatementBuilders.h"
#include "platform/ModalService.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr long kRows = 10000;

const char* const kCreate = "create table tbench (code varchar(10) collate nocase not null, "
                            "name varchar(50) collate nocase, ins_scode varchar(8), ins_date datetime, "
                            "up_scode varchar(8), up_date datetime, primary key (code))";

// Everything both sides share: the two database files, the program's connection and the grid.
struct SaveBench
{
    QTemporaryDir dir;
    sSpread grid;
    std::vector<SSFieldInfo> columns;
    std::unique_ptr<clsRecord> record;
    std::vector<QString> statements;        // the driver's statements as it sends them
    std::vector<std::string> rawStatements; // the same as SQLite runs them
    sqlite3* raw = nullptr;

    SaveBench()
    {
        gsUserID = QStringLiteral("BENCH");
        sbMsg_Load(QString());

        // The connection opens existing files only: both databases are made here first.
        const std::string programPath = dir.filePath(QStringLiteral("program.db")).toStdString();
        sqlite3* maker = nullptr;
        if (sqlite3_open(programPath.c_str(), &maker) != SQLITE_OK ||
            sqlite3_exec(maker, kCreate, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error("program database");
        sqlite3_close(maker);

        gclsSession = std::make_unique<clsSession>();
        gclsSession->SetConnInfo1(QStringLiteral("sqlite"));
        gclsSession->SetConnInfo2(QString::fromStdString(programPath));
        if (!gclsSession->Connect())
            throw std::runtime_error(gclsSession->LastError().toStdString());
        record = std::make_unique<clsRecord>(gclsSession->GetConnection());

        int index = 0;
        sbSSField_Add(columns, &grid, QStringLiteral("code"), QStringLiteral("Code"), QStringLiteral("C"),
                      QString(), 8, 10, 0, FLD_KEY, index, QString());
        sbSSField_Add(columns, &grid, QStringLiteral("name"), QStringLiteral("Name"), QStringLiteral("C"),
                      QString(), 20, 50, 0, 0, index, QString());
        grid.setMaxRows(kRows);
        for (long r = 1; r <= kRows; ++r) {
            grid.SetText(1, r, QString::number(100000 + r));
            grid.SetText(2, r, QStringLiteral("Tax office %1").arg(r));
            grid.SetText(0, r, QStringLiteral("I"));
        }

        // The very texts the driver sends, rewritten for SQLite once, outside the timing.
        for (long r = 1; r <= kRows; ++r) {
            statements.push_back(fnSQL_Insert(QStringLiteral("tbench"), columns, &grid, r));
            for (const QString& s : TsqlAdapter::adaptBatch(statements.back()))
                rawStatements.push_back(s.toStdString());
        }

        const std::string rawPath = dir.filePath(QStringLiteral("raw.db")).toStdString();
        if (sqlite3_open(rawPath.c_str(), &raw) != SQLITE_OK)
            throw std::runtime_error("raw database");
        rawExec(kCreate);
    }

    ~SaveBench()
    {
        sqlite3_close(raw);
        record.reset();
        gclsSession.reset();
    }

    void rawExec(const char* sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(raw, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string text = error ? error : "sqlite3_exec";
            sqlite3_free(error);
            throw std::runtime_error(text);
        }
    }
};

SaveBench* g_bench = nullptr;

void BM_fnDataSS_Save(benchmark::State& state)
{
    SaveBench& b = *g_bench;
    platform::ScriptedResponder responder; // answers the save question with OK
    for (auto _ : state) {
        const bool committed = fnSave_InTrans(*b.record, [&] {
            return fnDataSS_Save(QStringLiteral("tbench"), b.columns, &b.grid, *b.record, 1, 0);
        });
        state.PauseTiming();
        if (!committed)
            state.SkipWithError("the save failed");
        b.record->MExecute(QStringLiteral("delete from tbench"));
        responder.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// For the reading of the ratio: the record component alone running the driver's texts, so the
// driver's own share (row checks, marks, statement building) shows apart from the database path.
void BM_MExecuteOnly(benchmark::State& state)
{
    SaveBench& b = *g_bench;
    for (auto _ : state) {
        b.record->BeginTrans();
        for (const QString& sql : b.statements)
            b.record->MExecute(sql);
        b.record->CommitTrans();
        state.PauseTiming();
        b.record->MExecute(QStringLiteral("delete from tbench"));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_SqliteExec(benchmark::State& state)
{
    SaveBench& b = *g_bench;
    for (auto _ : state) {
        b.rawExec("begin");
        for (const std::string& sql : b.rawStatements)
            b.rawExec(sql.c_str());
        b.rawExec("commit");
        state.PauseTiming();
        b.rawExec("delete from tbench");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_fnDataSS_Save)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MExecuteOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SqliteExec)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Prints the save driver's ratio to sqlite3_exec in real and CPU time: the commit's wait for the
// disk varies a lot between runs; the CPU ratio shows the work alone.
class RatioReporter : public benchdata::TimesReporter
{
public:
    void printRatio() const
    {
        print("real time", [this](const char* name) { return real(name); });
        print("CPU time", [this](const char* name) { return cpu(name); });
    }

private:
    template <typename Time> static void print(const char* what, Time time)
    {
        const double program = time("BM_fnDataSS_Save");
        const double record = time("BM_MExecuteOnly");
        const double rawSide = time("BM_SqliteExec");
        if (program <= 0 || rawSide <= 0)
            return;
        std::printf("fnDataSS_Save / sqlite3_exec over %ld rows, %s: %.2f (target at most 1.5)\n", kRows,
                    what, program / rawSide);
        if (record > 0)
            std::printf(
                "  of which clsRecord::MExecute / sqlite3_exec: %.2f, fnDataSS_Save / MExecute: %.2f\n",
                record / rawSide, program / record);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SaveBench bench;
    g_bench = &bench;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    g_bench = nullptr;
    benchmark::Shutdown();
    return 0;
}
