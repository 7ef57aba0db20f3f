// The ratio and limit report of the benchmarks.
#include "bench/bench_report.h"

#include <cstdio>

namespace bench {

RatioReporter::RatioReporter(std::string measured, std::string baseline, double maxRatio)
    : m_measured(std::move(measured)), m_baseline(std::move(baseline)), m_maxRatio(maxRatio)
{
}

void RatioReporter::addLimit(std::string name, double maxMilliseconds)
{
    m_limits.push_back({std::move(name), maxMilliseconds});
}

void RatioReporter::setRatioTarget(std::string caseName, double maxRatio)
{
    m_ratioTargets[std::move(caseName)] = maxRatio;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    // The usual console table comes first; the times are only recorded here and printed by
    // Finalize().
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
        m_milliseconds[run.benchmark_name()] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    if (!m_measured.empty()) {
        const std::string measured = "/" + m_measured;
        const std::string baseline = "/" + m_baseline;
        std::printf("\n%-24s %12s %12s %8s %8s\n", "case", (m_measured + " ms").c_str(), (m_baseline + " ms").c_str(),
                    "ratio", "target");
        for (const auto& [name, time] : m_milliseconds) {
            // Pairing example: "100000/check/iterations:1/manual_time" has "/check" at its slash,
            // so base is "100000" and the twin looked up is "100000/raw/iterations:1/manual_time".
            // A name with no twin is skipped.
            const auto slash = name.find(measured);
            if (slash == std::string::npos)
                continue;
            const std::string base = name.substr(0, slash);
            const auto twin = m_milliseconds.find(base + baseline + name.substr(slash + measured.size()));
            if (twin == m_milliseconds.end())
                continue;
            const double ratio = time / twin->second;
            const auto own = m_ratioTargets.find(base);
            // A target set for the base name wins over the constructor's maxRatio.
            const double target = own == m_ratioTargets.end() ? m_maxRatio : own->second;
            // A target of 0 or less prints "-" and no ok/OVER verdict.
            if (target <= 0)
                std::printf("%-24s %12.1f %12.1f %8.2f %8s\n", base.c_str(), time, twin->second, ratio, "-");
            else
                std::printf("%-24s %12.1f %12.1f %8.2f %7s%.3g %s\n", base.c_str(), time, twin->second, ratio, "<= ",
                            target, ratio <= target ? "ok" : "OVER");
        }
    }
    if (!m_limits.empty())
        std::printf("\n%-28s %12s %12s\n", "case", "ms", "limit ms");
    for (const Limit& limit : m_limits) {
        // The run's name carries its settings after the case's ("/iterations:5/manual_time").
        for (const auto& [name, time] : m_milliseconds) {
            // Matches the limit's name exactly, or as a prefix followed by "/" (rfind at 0 is a
            // prefix test), so "1000000/check" matches its settings suffix but not
            // "1000000/checkX".
            if (name != limit.name && name.rfind(limit.name + "/", 0) != 0)
                continue;
            std::printf("%-28s %12.1f %9s%.0f %s\n", limit.name.c_str(), time, "< ", limit.maxMilliseconds,
                        time < limit.maxMilliseconds ? "ok" : "OVER");
        }
    }
}

// argc is passed by reference because Initialize removes the flags it recognises from the command
// line.
void runBenchmarks(int& argc, char** argv, RatioReporter& reporter)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

} // namespace bench
