// The consistency test's check run on the firm's main register, as "Sprawdź" runs it, beside
// the raw reading of the same register's rows. The register was found consistent when the
// file was cached: the run must list nothing and report no error.
#include "app/database/base_connection.h"
#include "bench/bench_report.h"
#include "bench/consistency_floor.h"
#include "bench/firm_database.h"
#include "bench/firm_session.h"
#include "stocktaking/consistency_run.h"

namespace bench::firm {

void Check(benchmark::State& state)
{
    for (auto _ : state) {
        stock::ConsistencyFindings findings;
        stock::ConsistencyProgress progress;
        stock::ConsistencyContext ctx{zz::BaseWs(), zz::BaseDb(), MainRegister, findings, progress};
        stock::RunOutcome outcome = stock::RunOutcome::Failed;
        {
            IterationTimer timer(state);
            outcome = stock::WykonajTest(ctx, stock::ConsistencySteps::standard());
        }
        if (outcome != stock::RunOutcome::NoFindings || boxesShown() != 0 || !noErrors())
            state.SkipWithError("the check run found something in a consistent register");
    }
}

void CheckRaw(benchmark::State& state)
{
    for (auto _ : state) {
        IterationTimer timer(state);
        benchmark::DoNotOptimize(readConsistencyFloor(raw(), MainRegister));
    }
}

} // namespace bench::firm
