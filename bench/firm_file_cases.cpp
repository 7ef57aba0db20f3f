// The file cases of the firm's benchmark, run last with the program's connection closed as
// the maintenance commands need it: the backup copy into the backup folder and the compaction,
// each through the program's routine with its question answered Yes, beside the backup API
// copy alone and VACUUM INTO.
#include <QDir>
#include <QFile>

#include "app/maintenance/base_defrag.h"
#include "app/maintenance/base_to_archiw.h"
#include "bench/bench_database.h"
#include "bench/bench_report.h"
#include "bench/firm_session.h"

namespace bench::firm {

namespace {

QString scratchCopy()
{
    const QString path = bench::folder().filePath(QStringLiteral("kopia-surowa.mdb"));
    QFile::remove(path);
    return path;
}

// Runs `routine` on the closed file: the program's connection is closed before and opened
// again after.
template <class Routine>
void onClosedFile(benchmark::State& state, Routine routine)
{
    closeProgramConnection();
    for (auto _ : state) {
        {
            IterationTimer timer(state);
            routine(workingPath(), QString(), true);
        }
        // The forced run asks first and reports its success.
        if (boxesShown() < 1 || !noErrors())
            state.SkipWithError("the routine did not finish");
    }
    reopenProgramConnection();
}

} // namespace

void Backup(benchmark::State& state)
{
    onClosedFile(state, zz::BaseToArchiw);
}

void BackupRaw(benchmark::State& state)
{
    for (auto _ : state) {
        const QString path = scratchCopy();
        IterationTimer timer(state);
        sqlite3* target = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", raw(), "main");
        const bool done = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        sqlite3_backup_finish(backup);
        sqlite3_close(target);
        if (!done)
            state.SkipWithError("the backup API did not copy");
    }
}

void Compaction(benchmark::State& state)
{
    onClosedFile(state, zz::BaseDefrag);
}

void CompactionRaw(benchmark::State& state)
{
    for (auto _ : state) {
        const QString path = scratchCopy();
        IterationTimer timer(state);
        RawStatement vacuum(raw(), "VACUUM INTO ?");
        vacuum.bind({vb::Variant(path)}).stepAll();
    }
}

} // namespace bench::firm
