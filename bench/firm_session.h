// The run of the firm's benchmark: a working copy of the firm's database, opened as the
// program opens it (the current database, an administrator logged in, the main register and
// June 2025 as the working context, the report catalogue installed, the file in the list of
// databases with working and backup folders of its own), the boxes the program shows answered
// as a user who goes ahead would answer them, and a raw connection to the same file for the
// floors. The cases of the benchmark are declared here and registered in their order by the
// main file.
#pragma once
#include <QString>
#include <benchmark/benchmark.h>
#include <functional>
#include <initializer_list>
#include <sqlite3.h>

#include "platform/vb/variant.h"

namespace bench::firm {

// The month the lists and reports of the benchmark look at.
inline constexpr int Month = 6;
inline constexpr int Year = 2025;

// Opens the session on a fresh copy of the cached database.
void openSession();
// Closes the program's connection (for the maintenance cases) and opens it again.
void closeProgramConnection();
void reopenProgramConnection();
// The working copy.
QString workingPath();
// A raw connection to the working copy (opened once, with the program's functions).
sqlite3* raw();
// True when no error was reported since the last call; prints what was.
bool noErrors();
// The message boxes shown since the last call (each answered Yes or OK).
int boxesShown();

// One raw statement with its values bound in order; stepAll steps every row and reads every
// column, answering the rows.
class RawStatement {
public:
    RawStatement(sqlite3* db, const QByteArray& sql);
    ~RawStatement();
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;
    RawStatement& bind(std::initializer_list<vb::Variant> values);
    long stepAll();
    // Steps to the first row: false when there is none.
    bool first();
    std::int64_t integer(int column) const;
    double real(int column) const;
    QByteArray text(int column) const;
    sqlite3_stmt* handle() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};
// Runs `sql`; failure stops the run (a floor that does not run is no floor).
void rawExec(const char* sql);

// The cases, in the order they run.
void ProductSave(benchmark::State& state);
void ProductSaveRaw(benchmark::State& state);
void ProductDelete(benchmark::State& state);
void ProductDeleteRaw(benchmark::State& state);
void ContractorSave(benchmark::State& state);
void ContractorSaveRaw(benchmark::State& state);
void ProductPicker(benchmark::State& state);
void ProductPickerRaw(benchmark::State& state);
void ContractorPicker(benchmark::State& state);
void ContractorPickerRaw(benchmark::State& state);
void Correction(benchmark::State& state, int lines);
void CorrectionRaw(benchmark::State& state, int lines);
void DocumentDelete(benchmark::State& state);
void DocumentDeleteRaw(benchmark::State& state);
void LinesOfMonth(benchmark::State& state);
void LinesOfMonthRaw(benchmark::State& state);
void StockOnDate(benchmark::State& state);
void StockOnDateRaw(benchmark::State& state);
void Turnover(benchmark::State& state);
void TurnoverRaw(benchmark::State& state);
void Check(benchmark::State& state);
void CheckRaw(benchmark::State& state);
void XlsExport(benchmark::State& state);
void XlsExportRaw(benchmark::State& state);
void Backup(benchmark::State& state);
void BackupRaw(benchmark::State& state);
void Compaction(benchmark::State& state);
void CompactionRaw(benchmark::State& state);

// The peak resident memory of the export, in MB, once it ran.
double exportPeakMegabytes();

} // namespace bench::firm
