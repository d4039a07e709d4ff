// The console reporter the benchmarks share: it prints the usual table and keeps each benchmark's
// real and CPU time, so that a benchmark can print the ratio of the program's way to the raw
// library's at the end. With repetitions the median counts, else the one run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace benchdata {

class TimesReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single =
                run.run_type == Run::RT_Iteration && run.iterations > 0 && !m_median.count(name);
            if (!median && !single)
                continue;
            if (median)
                m_median.insert(name);
            for (const std::string& key : {name, run.run_name.function_name}) {
                m_real[key] = run.GetAdjustedRealTime();
                m_cpu[key] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of a benchmark by its full name ("BM_X/4") or its function's ("BM_X"); 0 when it
    // did not run.
    double real(const std::string& name) const { return timeOf(m_real, name); }
    double cpu(const std::string& name) const { return timeOf(m_cpu, name); }

    // Prints "what: a/b (target at most t)" from the real times, when both ran.
    void printRatio(const char* what, const std::string& a, const std::string& b, double target) const
    {
        if (real(a) > 0 && real(b) > 0)
            std::printf("%s: %.2f (target at most %g)\n", what, real(a) / real(b), target);
    }

private:
    static double timeOf(const std::map<std::string, double>& times, const std::string& name)
    {
        const auto it = times.find(name);
        return it == times.end() ? 0 : it->second;
    }

    std::map<std::string, double> m_real;
    std::map<std::string, double> m_cpu;
    std::set<std::string> m_median;
};

} // namespace benchdata
