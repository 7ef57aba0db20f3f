// The consistency test's engine without its window: the count that sizes the progress bar,
// the state the steps share (progress counter, finding number, the sinks), the step
// contract, and the two runs — the check run and the repair run — calling their steps in
// their fixed order. The steps are slots, so the runs are tested with fake steps and the
// lot and line steps plug in when they are written.
#pragma once
#include <functional>
#include <QString>

#include "platform/dao/database.h"
#include "platform/dao/workspace.h"
#include "stocktaking/consistency_findings.h"

namespace stock {

// The walks of the three tests end once the finding number has reached this.
inline constexpr long LimitBledow = 200;

// What the steps of one run share.
struct ConsistencyContext {
    dao::Workspace ws;       // for the repairs' own transactions
    dao::Database db;        // the current database
    qint32 registerId = 0;   // RejestrId
    ConsistencyFindings& findings;
    ConsistencyProgress& progress;
    bool zmienRem = false;   // the box allowing changes to the opening balance (repairs only)
    long Licznik = 0;        // the progress counter
    long NumerBledu = 1;     // the number of the next finding

    // One walked record: Licznik + 1, the bar's maximum raised to it when below, the bar's
    // value set to it.
    void advance();
    // True once the walks of the tests must stop (NumerBledu at LimitBledow).
    bool limitReached() const { return NumerBledu >= LimitBledow; }
    // Writes one row of the current finding with "L.p." = NumerBledu (the caller adds 1 to
    // NumerBledu after the finding's last row). `ilosc` is a quantity at its three places
    // (Quantity::toDouble), or a value in the recomputations' turnover rows.
    void DodajWiersz(qint32 indpro, const QString& nazwa, const QString& kartoteka, double ilosc, vb::Currency cena,
                     const QString& jm, const QString& zrodlo);
};

// The steps a run calls. An empty slot is skipped. A step traps and reports its own errors;
// what escapes a step anyway is reported by the run through ErrorShow with the step's name
// and the run goes on with the next step.
struct ConsistencySteps {
    using Step = std::function<void(ConsistencyContext&)>;
    using Test = std::function<void(ConsistencyContext&, const QString& tryb)>;
    Step aktualMGREM, aktualDokRoz, wpiszCenyZakupu, przeliczDokumenty, bilansWartosci;
    Test wykonajMGREM, wykonajMGKAR, wykonajMGPOZ;

    // The program's steps: the recomputations and the opening-balance, lot and line tests.
    static ConsistencySteps standard();
};

// The records the three tests walk in register `registerId`: the opening-balance sheet lines,
// the lots and the groups of document lines by lot, product and price. `p` receives the
// receipt lines, `q` the receipt lines, the document headers, twice the opening-balance lines
// and the lots. A failure is reported through ErrorShow as "ObliczLiczRek" and answers -1.
long ObliczLiczRek(dao::Database& db, qint32 registerId, long& p, long& q);

// How a run ended, for the window to size itself and enable "Napraw".
enum class RunOutcome {
    Failed,     // the count failed (already reported); nothing was written
    Refused,    // the user may not change the register; told so, nothing was written
    NothingToCheck, // nothing to walk (or no register): the grid says so, nothing was written
    NoFindings, // the run listed nothing
    Findings,   // the run listed findings (the grid holds them)
};

// The check run ("Sprawdź"): the recomputations, then the opening-balance, lot and line tests.
// The findings go to ctx.findings, emptied first (also when there is nothing to walk); the label ends with "Liczba błędów: " and the
// number of findings listed, or empty with the grid noting that nothing was found.
RunOutcome WykonajTest(ConsistencyContext& ctx, const ConsistencySteps& steps);

// The repair run ("Napraw"): the opening-balance, line and lot repairs, the purchase prices and
// document values, then the grid emptied and the tests in the order opening-balance, lot, line.
// The label ends with "Liczba błędów: " and the re-test's data rows divided by 3. The caller
// refreshes an open stock-card window whatever the outcome.
RunOutcome Napraw(ConsistencyContext& ctx, const ConsistencySteps& steps);

} // namespace stock
