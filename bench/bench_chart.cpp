// The chart window's grouping and label sort against a hash-map grouping of the same cell texts
// followed by std::sort of the labels with the same collation, in the same run: a source grid of
// 100,000 rows whose X column holds 2,000 distinct labels (half of them differing from another
// only by letter case or a trailing blank, so that they compare equal in the sort). The reporter
// prints the ratio (target at most 2).
//
// And the chart's page with many groups against the same with few, in the same run: drawing a
// page (the chart cleared, drawn as bars and set to 15 points a page, then painted) and one page
// step (page on, painted), with 33,000 and with 2,000 groups. The reporter prints each ratio on a
// line of its own (target at most 1.5 each).
#include "TimesReporter.h"
#include "components/controls/fpSpread.h"
#include "windows/FrmSSGraph.h"
#include "windows/SSGraphChart.h"
#include "windows/SSGraphGrouping.h"

#include <QApplication>
#include <QCollator>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long kRows = 100000;
constexpr int kLabels = 2000;

std::unique_ptr<fpSpread> g_grid;

QString labelOf(int i)
{
    const QString stem = QStringLiteral("품목-%1").arg(i / 2, 4, 10, QLatin1Char('0'));
    switch (i % 4) {
    case 0:
        return stem;
    case 1:
        return stem.toUpper() + QStringLiteral("A");
    case 2:
        return stem + QStringLiteral("a");
    default:
        return stem + QStringLiteral(" ");
    }
}

void makeGrid(int extraColumns)
{
    g_grid = std::make_unique<fpSpread>();
    g_grid->setMaxCols(2 + extraColumns);
    g_grid->setMaxRows(kRows);
    g_grid->SetText(1, 0, QStringLiteral("품목"));
    g_grid->SetText(2, 0, QStringLiteral("중량"));
    QRandomGenerator random(16);
    for (long r = 1; r <= kRows; ++r) {
        // Every label appears; the rest of the rows pick labels at random.
        const int label = r <= kLabels ? int(r - 1) : int(random.bounded(kLabels));
        g_grid->SetText(1, r, labelOf(label));
        g_grid->SetText(2, r, QString::number(random.bounded(100000)));
        for (int c = 0; c < extraColumns; ++c)
            g_grid->SetText(3 + c, r, QStringLiteral("비고 %1").arg(r % 97));
    }
}

void BM_HashMapAndStdSort(benchmark::State& state)
{
    makeGrid(int(state.range(0)));
    for (auto _ : state) {
        QHash<QString, double> sums;
        std::vector<QString> labels;
        for (long r = 1; r <= kRows; ++r) {
            const QString x = g_grid->GetText(1, r);
            QString y = g_grid->GetText(2, r);
            if (y.contains(u','))
                y.remove(u',');
            bool ok = false;
            const double v = y.toDouble(&ok);
            if (!ok)
                continue;
            auto it = sums.find(x);
            if (it == sums.end()) {
                sums.insert(x, v);
                labels.push_back(x);
            } else {
                *it += v;
            }
        }
        QCollator collator{QLocale()};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::sort(labels.begin(), labels.end(),
                  [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
        benchmark::DoNotOptimize(labels.data());
        if (labels.size() != std::size_t(kLabels))
            state.SkipWithError("wrong group count");
    }
}

void BM_ChartGroupingAndSort(benchmark::State& state)
{
    makeGrid(int(state.range(0)));
    for (auto _ : state) {
        SSGraphGroups groups;
        sbGraph_Group(*g_grid, 1, 2, groups);
        fnArray_Sort(groups.labels, groups.sums, false);
        benchmark::DoNotOptimize(groups.labels.data());
        if (groups.labels.size() != std::size_t(kLabels))
            state.SkipWithError("wrong group count");
    }
}

// Argument: columns beside X and Y, which the total-row test reads too.
BENCHMARK(BM_HashMapAndStdSort)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartGroupingAndSort)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

// A chart window filled with that many groups, one row each.
std::unique_ptr<FrmSSGraph> filledWindow(int groups)
{
    fpSpread grid;
    grid.setMaxCols(2);
    grid.setMaxRows(groups);
    grid.SetText(1, 0, QStringLiteral("품목"));
    grid.SetText(2, 0, QStringLiteral("중량"));
    QRandomGenerator random(20);
    for (int r = 1; r <= groups; ++r) {
        grid.SetText(1, r, QStringLiteral("품목-%1").arg(r, 5, 10, QLatin1Char('0')));
        grid.SetText(2, r, QString::number(int(random.bounded(100000)) - 20000));
    }
    auto window = std::make_unique<FrmSSGraph>();
    window->sbDisp_SS_Graph_Init(grid, 1, 2, QStringLiteral("벤치"), QString(), QString(), false);
    QCoreApplication::processEvents();
    return window;
}

// Lays the chart out and paints it as the screen would.
void paintChart(FrmSSGraph& window, QImage& image)
{
    QCoreApplication::processEvents();
    QPainter painter(&image);
    window.chtGraph()->render(&painter);
}

void BM_ChartPageDraw(benchmark::State& state)
{
    auto window = filledWindow(int(state.range(0)));
    QImage image(window->chtGraph()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window->sbGraph_Clear();
        window->sbGraph_Draw(FrmSSGraph::KindBar);
        int pageSize = 15;
        window->sbGraph_SetPageSize(pageSize);
        paintChart(*window, image);
    }
}

void BM_ChartPageStep(benchmark::State& state)
{
    auto window = filledWindow(int(state.range(0)));
    QImage image(window->chtGraph()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar& scroll = *window->sclScroll();
    for (auto _ : state) {
        if (scroll.value() >= scroll.maximum()) {
            state.PauseTiming();
            scroll.setValue(0);
            state.ResumeTiming();
        }
        window->sbScroll_Move(4);
        // A held button would repeat the step; here each step is one press.
        window->tmeScroll()->stop();
        paintChart(*window, image);
    }
}

BENCHMARK(BM_ChartPageDraw)->Arg(2000)->Arg(33000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartPageStep)->Arg(2000)->Arg(33000)->Unit(benchmark::kMillisecond);

// Prints the grouping's ratio to the library's way after the table.
class RatioReporter : public benchdata::TimesReporter
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        printRatio("chart grouping and sort / hash map and std::sort, 0 further columns",
                   "BM_ChartGroupingAndSort/0", "BM_HashMapAndStdSort/0", 2);
        if (real("BM_ChartGroupingAndSort/4") > 0 && real("BM_HashMapAndStdSort/4") > 0)
            std::printf("chart grouping and sort / hash map and std::sort, 4 further columns: %.2f\n",
                        real("BM_ChartGroupingAndSort/4") / real("BM_HashMapAndStdSort/4"));
        printRatio("chart page draw, 33,000 groups / 2,000 groups", "BM_ChartPageDraw/33000",
                   "BM_ChartPageDraw/2000", 1.5);
        printRatio("chart page step, 33,000 groups / 2,000 groups", "BM_ChartPageStep/33000",
                   "BM_ChartPageStep/2000", 1.5);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    g_grid.reset();
    return 0;
}
