// The one report of every benchmark here: Google Benchmark's usual table, then each ratio of
// the program's layer to the raw library doing the same work in the same run, and each case
// that has a time limit of its own, against its target. One run helper and one manual
// iteration timer go with it, so that no benchmark repeats them.
#pragma once
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Pairs each case "<case>/<measured>" with its twin "<case>/<baseline>" and prints the
    // ratio measured/baseline beside `maxRatio`. An empty `measured` pairs nothing.
    RatioReporter(std::string measured, std::string baseline, double maxRatio);

    // Prints case `name` (its mean time per iteration, whatever settings its run's name
    // carries after it) against `maxMilliseconds`.
    void addLimit(std::string name, double maxMilliseconds);
    // The pair `caseName` gets a target of its own in place of `maxRatio`; 0 prints its ratio
    // without a target (its target is a limit).
    void setRatioTarget(std::string caseName, double maxRatio);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Limit {
        std::string name;
        double maxMilliseconds;
    };
    std::string m_measured;
    std::string m_baseline;
    double m_maxRatio;
    std::vector<Limit> m_limits;
    std::map<std::string, double> m_ratioTargets; // by case name
    std::map<std::string, double> m_milliseconds; // by case name
};

// Initialises Google Benchmark from the command line, runs the selected benchmarks into
// `reporter` and shuts it down.
void runBenchmarks(int& argc, char** argv, RatioReporter& reporter);

// Seconds that `work` takes, by the wall clock.
template <class Work>
double secondsOf(Work&& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

// Times one iteration of a benchmark registered with UseManualTime(): the wall-clock time
// from construction to destruction becomes the iteration's time.
class IterationTimer {
public:
    explicit IterationTimer(benchmark::State& state) : m_state(state) { m_timer.start(); }
    ~IterationTimer() { m_state.SetIterationTime(double(m_timer.nsecsElapsed()) / 1e9); }
    IterationTimer(const IterationTimer&) = delete;
    IterationTimer& operator=(const IterationTimer&) = delete;

private:
    benchmark::State& m_state;
    QElapsedTimer m_timer;
};

} // namespace bench
