// The chart window's grouping and label sort against a hash-map grouping of the same cell texts
// followed by std::sort of the labels with the same collation, in the same run: a source grid of
// 100,000 rows whose X column holds 2,000 distinct labels (half of them differing from another
// only by letter case or a trailing blank, so that they compare equal in the sort). The reporter
// prints the ratio (target at most 2).
#include "TimesReporter.h"
#include "components/controls/fpSpread.h"
#include "windows/SSGraphGrouping.h"

#include <QApplication>
#include <QCollator>
#include <QHash>
#include <QRandomGenerator>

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
