// The permission editor at a large company's scale: 5,000 users and 500 programs, on databases of
// 50,000 and 500,000 permission rows.
//
// Clicks: the page-1 program click (the user list with its NOT IN over tcfpms1, and the grid of
// the program's users) and the page-0 user click (the program list without the user's programs,
// and the grid of the user's programs). The clicked users (the first team's) hold every program
// and every user holds the clicked programs, while the other users share the rest of the rows; so
// both databases show the same on the screen per click and only the look-ups' cost of the table
// size differs: with indexes the larger must cost at most twice the smaller.
//
// Opening (the editor's load, which rebuilds the working copy) and 확인 (publish): at 500,000 rows
// at most 1.5 times the same on tables that keep only their primary keys (the cost of the row
// copies themselves), and at most 11 times their cost at 50,000 rows (linear).
//
// Publish on the primary-key-only tables through the editor's record component against the same
// batch through the SQLite C API in one transaction: at most 1.3 times.
//
// The hold of the working copy: opening the editor (its loading, with the rebuild of 200,000
// working-copy rows) and pressing a flag button on a user's 500 granted programs, each with the
// editor's own hold against the same editor with a hold that takes nothing, at most 1.2 times.
#include "TimesReporter.h"
#include "components/controls/btnButton.h"
#include "components/controls/fpSpread.h"
#include "components/db/EditorHold.h"
#include "components/db/TsqlAdapter.h"
#include "components/db/clsSession.h"
#include "core/Globals.h"
#include "platform/ModalService.h"
#include "screens/security/FCFI0302.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kUsers = 5000;
constexpr int kPrograms = 500;
constexpr int kTeams = 250;
constexpr int kSmall = 50000;
constexpr int kLarge = 500000;
constexpr int kHoldRows = 200000; // the database the hold is measured on

void exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "sqlite3_exec";
        sqlite3_free(error);
        throw std::runtime_error(text);
    }
}

std::string code(const char* prefix, int n)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s%04d", prefix, n);
    return buffer;
}

// How many programs (0 .. n - 1) user u holds in a database of rows permission rows.
int heldBy(int u, int rows)
{
    if (u % kTeams == 0)
        return kPrograms;
    // The first team's users hold every program; the rest share what remains.
    const int firstTeam = kUsers / kTeams;
    const int others = kUsers - firstTeam;
    const int remaining = rows - firstTeam * kPrograms;
    const int index = u - u / kTeams - 1; // position among the other users
    return remaining / others + (index < remaining % others ? 1 : 0);
}

// The statements that made the indexes of a table (its keys' own indexes aside).
std::vector<std::string> indexesOf(sqlite3* db, const char* table)
{
    std::vector<std::string> made;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(
        db, "select sql from sqlite_master where type = 'index' and sql is not null and tbl_name = ?", -1,
        &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        made.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return made;
}

void dropIndexes(sqlite3* db, const char* table)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(
        db, "select name from sqlite_master where type = 'index' and sql is not null and tbl_name = ?", -1,
        &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
    std::vector<std::string> names;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    for (const std::string& name : names)
        exec(db, "drop index " + name);
}

// The schema of the program (its permission tables with only their primary keys when pkOnly),
// the users in kTeams teams, the programs in one category and the permission rows of heldBy, in
// tcfpms and tcfpms1.
void makeDatabase(const std::string& path, int rows, bool pkOnly)
{
    QFile schema(QStringLiteral(BASEDATA_DB_DIR "/schema.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("schema.sql");
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("open");
    exec(db, schema.readAll().toStdString());
    // The indexes are made once the rows are in, which costs making the database far less.
    std::vector<std::string> indexes;
    for (const char* table : {"tcfpms", "tcfpms1"}) {
        for (const std::string& sql : indexesOf(db, table))
            indexes.push_back(sql);
        dropIndexes(db, table);
    }
    exec(db, "begin");
    exec(db, "insert into tcfupmu (upmugu_code, upmu_name) values ('90', 'all')");
    for (int t = 0; t < kTeams; ++t)
        exec(db, "insert into thu02 values ('" + std::to_string(1000 + t) + "', 'team')");
    for (int u = 0; u < kUsers; ++u)
        exec(db, "insert into tcfuser (emp_code, emp_kname, team_code, use_ox) values ('" + code("U", u) +
                     "', 'user', '" + std::to_string(1000 + u % kTeams) + "', '0')");
    for (int p = 0; p < kPrograms; ++p)
        exec(db, "insert into tcfprg (prg_gubun, prg_code, Prg_name) values ('90', '" + code("P", p) +
                     "', 'program')");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "insert into tcfpms values (?, ?, '1', '1', '1', '1')", -1, &insert, nullptr);
    for (int u = 0; u < kUsers; ++u) {
        for (int p = 0; p < heldBy(u, rows); ++p) {
            const std::string user = code("U", u);
            const std::string program = code("P", p);
            sqlite3_bind_text(insert, 1, user.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, program.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    exec(db, "insert into tcfpms1 select * from tcfpms");
    if (!pkOnly) {
        for (const std::string& sql : indexes)
            exec(db, sql);
    }
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "select count(*) from tcfpms1", -1, &count, nullptr);
    const int made = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    if (made != rows)
        throw std::runtime_error("permission rows: " + std::to_string(made));
    exec(db, "commit");
    exec(db, "analyze");
    sqlite3_close(db);
}

// One database with the program connected to it and an editor loaded on it.
struct Company
{
    std::string path;
    std::unique_ptr<FCFI0302> editor;

    void connect()
    {
        gclsSession = std::make_unique<clsSession>();
        gclsSession->SetConnInfo1(QStringLiteral("sqlite"));
        gclsSession->SetConnInfo2(QString::fromStdString(path));
        if (!gclsSession->Connect())
            throw std::runtime_error(gclsSession->LastError().toStdString());
        editor = std::make_unique<FCFI0302>();
    }
    void disconnect()
    {
        editor.reset();
        gclsSession.reset();
    }

    // Opens the session only, for a benchmark that makes the editor itself.
    void connectSession()
    {
        connect();
        editor.reset();
    }
};

QTemporaryDir* g_dir = nullptr;
std::map<std::pair<int, bool>, Company> g_companies; // by permission rows and pkOnly

Company& company(int rows, bool pkOnly = false)
{
    Company& c = g_companies[{rows, pkOnly}];
    if (c.path.empty()) {
        c.path =
            g_dir->filePath(QStringLiteral("company%1%2.db").arg(rows).arg(QLatin1String(pkOnly ? "pk" : "")))
                .toStdString();
        makeDatabase(c.path, rows, pkOnly);
    }
    return c;
}

// Page 1: the program list of the category, clicked on its first and second program in turn.
void BM_ProgramClick(benchmark::State& state)
{
    Company& c = company(int(state.range(0)));
    c.connect();
    FCFI0302& e = *c.editor;
    e.lstdept(1)->addItem(QStringLiteral("1000 team"));
    e.lstdept(1)->setCurrentRow(0);
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        e.lstpgm(1)->setCurrentRow(row);
    }
    if (e.lstpgm(1)->count() != kPrograms)
        state.SkipWithError("the program list is not filled");
    c.disconnect();
}

// Page 0: the users of a team, clicked on in turn.
void BM_UserClick(benchmark::State& state)
{
    Company& c = company(int(state.range(0)));
    c.connect();
    FCFI0302& e = *c.editor;
    e.lstdept(0)->addItem(QStringLiteral("1000 team"));
    e.lstdept(0)->setCurrentRow(0);
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        e.lstempno(0)->setCurrentRow(row);
    }
    if (e.lstempno(0)->count() != kUsers / kTeams)
        state.SkipWithError("the user list is not filled");
    c.disconnect();
}

// The editor's opening: its load rebuilds the working copy from tcfpms. Closing is not timed.
void BM_Open(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Company& c = company(rows, state.range(1) != 0);
    c.connectSession();
    platform::ScriptedResponder responder;
    for (auto _ : state) {
        c.editor = std::make_unique<FCFI0302>();
        state.PauseTiming();
        c.editor.reset();
        state.ResumeTiming();
    }
    if (!responder.boxes().empty())
        state.SkipWithError("the opening failed");
    c.disconnect();
    state.SetItemsProcessed(state.iterations() * rows);
}

// 확인 on the whole working copy.
void BM_Publish(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Company& c = company(rows, state.range(1) != 0);
    c.connect();
    platform::ScriptedResponder responder;
    for (auto _ : state)
        c.editor->cmdEnter()->click();
    if (!responder.boxes().empty())
        state.SkipWithError("the publish failed");
    c.disconnect();
    state.SetItemsProcessed(state.iterations() * rows);
}

// The publish batch through the C API on the primary-key-only tables.
void BM_PublishSqlite(benchmark::State& state)
{
    Company& c = company(kLarge, true);
    std::vector<std::string> statements;
    for (const QString& s : TsqlAdapter::adaptBatch(FCFI0302::fnSQL_Publish()))
        statements.push_back(s.toStdString());
    sqlite3* db = nullptr;
    sqlite3_open(c.path.c_str(), &db);
    for (auto _ : state) {
        exec(db, "begin");
        for (const std::string& s : statements)
            exec(db, s);
        exec(db, "commit");
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kLarge);
}

// A hold that takes nothing: the editor's work without a hold. Bound to no connection, it writes
// no holder row either (the write fails at once, and a holder row only informs).
class NoHold final : public EditorHold
{
public:
    NoHold() : EditorHold(nullptr, QStringLiteral("FCFI0302")) {}
    ~NoHold() override { Release(); }

protected:
    Lock acquire(QString*) override { return Lock::Got; }
    void release() override {}
};

std::unique_ptr<FCFI0302> openEditor(bool hold)
{
    return hold ? std::make_unique<FCFI0302>() : std::make_unique<FCFI0302>(std::make_unique<NoHold>());
}

// Opening (and closing) the editor on 200,000 permission rows.
void openEditorBench(benchmark::State& state, bool hold)
{
    Company& c = company(kHoldRows);
    c.connectSession();
    platform::ScriptedResponder responder;
    // One opening first, untimed: the first run after the database was made also pays for
    // writing the made database out.
    openEditor(hold);
    for (auto _ : state) {
        auto editor = openEditor(hold);
        if (!editor->HoldsWorkingCopy())
            state.SkipWithError("the editor does not hold the working copy");
    }
    if (!responder.boxes().empty())
        state.SkipWithError("the editor showed a box");
    c.disconnect();
}

// 입 력 on every program of a user of the first team (all 500), on 200,000 permission rows.
void flagPressBench(benchmark::State& state, bool hold)
{
    Company& c = company(kHoldRows);
    c.connectSession();
    c.editor = openEditor(hold);
    FCFI0302& e = *c.editor;
    platform::ScriptedResponder responder;
    if (!e.HoldsWorkingCopy())
        state.SkipWithError("the editor does not hold the working copy");
    e.lstdept(0)->addItem(QStringLiteral("1000 team"));
    e.lstdept(0)->setCurrentRow(0);
    fpSpread* grid = e.SS(0);
    for (long r = 1; r <= grid->MaxRows(); ++r) {
        grid->setRow(r);
        grid->setSelModeSelected(true);
    }
    // Two presses first, untimed, for the same reason as for the opening.
    e.cmd_FIUV(0)->click();
    e.cmd_FIUV(0)->click();
    for (auto _ : state)
        e.cmd_FIUV(0)->click();
    if (grid->MaxRows() != kPrograms || !responder.boxes().empty())
        state.SkipWithError("the press did not run on the user's programs");
    c.disconnect();
}

void BM_OpenEditorHold(benchmark::State& state)
{
    openEditorBench(state, true);
}
void BM_OpenEditorNoHold(benchmark::State& state)
{
    openEditorBench(state, false);
}
void BM_FlagPressHold(benchmark::State& state)
{
    flagPressBench(state, true);
}
void BM_FlagPressNoHold(benchmark::State& state)
{
    flagPressBench(state, false);
}

// The openings and publishes take a second or more each at 500,000 rows.
constexpr double kLongTime = 2.0;

BENCHMARK(BM_ProgramClick)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserClick)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
// {rows, primary keys only}
BENCHMARK(BM_Open)
    ->Args({kSmall, 0})
    ->Args({kLarge, 0})
    ->Args({kLarge, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kLongTime);
BENCHMARK(BM_Publish)
    ->Args({kSmall, 0})
    ->Args({kLarge, 0})
    ->Args({kLarge, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kLongTime);
BENCHMARK(BM_PublishSqlite)->Unit(benchmark::kMillisecond)->MinTime(kLongTime);
// Repeated, so that the medians are compared on a busy machine.
BENCHMARK(BM_OpenEditorHold)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(5);
BENCHMARK(BM_OpenEditorNoHold)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(5);
BENCHMARK(BM_FlagPressHold)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5);
BENCHMARK(BM_FlagPressNoHold)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5);

// Prints the ratios the editor is held to.
class RatioReporter : public benchdata::TimesReporter
{
public:
    // The suffix of the names of the benchmarks that run for at least kLongTime seconds.
    const std::string kLong = "/min_time:2.000";

    void printRatios() const
    {
        printRatio("page-1 program click, 500,000 / 50,000 rows", "BM_ProgramClick/500000",
                   "BM_ProgramClick/50000", 2.0);
        printRatio("page-0 user click, 500,000 / 50,000 rows", "BM_UserClick/500000", "BM_UserClick/50000",
                   2.0);
        printRatio("opening at 500,000 rows, editor's tables / primary keys only", "BM_Open/500000/0" + kLong,
                   "BM_Open/500000/1" + kLong, 1.5);
        printRatio("opening, 500,000 / 50,000 rows", "BM_Open/500000/0" + kLong, "BM_Open/50000/0" + kLong,
                   11.0);
        printRatio("publish at 500,000 rows, editor's tables / primary keys only",
                   "BM_Publish/500000/0" + kLong, "BM_Publish/500000/1" + kLong, 1.5);
        printRatio("publish, 500,000 / 50,000 rows", "BM_Publish/500000/0" + kLong,
                   "BM_Publish/50000/0" + kLong, 11.0);
        printRatio("publish of 500,000 rows on primary keys only, editor / sqlite3_exec",
                   "BM_Publish/500000/1" + kLong, "BM_PublishSqlite" + kLong, 1.3);
        printRatio("opening the editor on 200,000 rows, with the hold / without", "BM_OpenEditorHold",
                   "BM_OpenEditorNoHold", 1.2);
        printRatio("flag button on 200,000 rows, with the hold / without", "BM_FlagPressHold",
                   "BM_FlagPressNoHold", 1.2);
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
    sbMsg_Load(QString());
    gsUserID = QStringLiteral("ADMIN");
    QTemporaryDir dir;
    g_dir = &dir;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    g_companies.clear();
    g_dir = nullptr;
    benchmark::Shutdown();
    return 0;
}
