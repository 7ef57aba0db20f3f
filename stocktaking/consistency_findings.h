// What the consistency test hands to its window: the findings grid's rows as the steps write
// them (the window only shows them) and the progress bar with the label of the running step.
// The steps and the runs see the window only through these two sinks, so they run and are
// tested without it.
#pragma once
#include <QString>
#include <vector>

#include "platform/vb/currency.h"

namespace stock {

// The quantity that leaves the "Ilość" cell blank.
inline constexpr double BrakIlosci = -999.0;

// One row of the findings grid, one member per column.
struct ConsistencyRow {
    QString lp;        // "L.p.": the finding's number; empty on the blank first row
    qint32 indpro = 0; // "Indpro" (hidden)
    QString nazwa;     // "Nazwa towaru"
    QString kartoteka; // "Kartoteka"
    double ilosc = BrakIlosci; // "Ilość": a quantity at its three places (Quantity::toDouble); BrakIlosci: blank
    vb::Currency cena; // "Cena netto"
    QString jm;        // "J.m."
    QString zrodlo;    // "Źródło przychodu": the lot concerned, also the key of a listed lot
};

// The findings grid's data rows. A grid without rows stands for the header with one blank row.
class ConsistencyFindings {
public:
    // DodajWiersz: the first data row while its "L.p." is empty, else a new row at the end.
    void DodajWiersz(const ConsistencyRow& row);
    // FlexClear: back to the one blank row.
    void clear() { m_rows.clear(); }
    // Writes "Nie znaleziono nieprawidłowości" into the first data row's "Nazwa towaru".
    void markNothingFound();

    const std::vector<ConsistencyRow>& rows() const { return m_rows; }
    // The data rows written by findings (the blank or noted first row does not count).
    int rowCount() const;
    // True when a row carries `source` in "Źródło przychodu" (exact comparison).
    bool hasSource(const QString& source) const;
    // The number of different "L.p." numbers listed: every finding once, whatever its rows.
    int findingCount() const;

private:
    std::vector<ConsistencyRow> m_rows;
};

// The progress bar (minimum 0) and the action label. The window overrides the hooks to show
// them and let pending window events run after a label text; the base keeps the values.
class ConsistencyProgress {
public:
    virtual ~ConsistencyProgress() = default;
    virtual void setMaximum(long maximum) { m_maximum = maximum; }
    virtual void setValue(long value) { m_value = value; }
    // The label of what the run is doing now; `letEventsRun` false where the run sets a text
    // without a pass of window events.
    virtual void setAction(const QString& text, bool letEventsRun = true)
    {
        (void)letEventsRun;
        m_action = text;
    }
    long maximum() const { return m_maximum; }
    long value() const { return m_value; }
    const QString& action() const { return m_action; }

private:
    long m_maximum = 0;
    long m_value = 0;
    QString m_action;
};

} // namespace stock
