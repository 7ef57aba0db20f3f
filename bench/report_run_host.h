// The print dialog of a report run without its window, for the benchmarks that time a report
// to its first page shown, the catalogue with a card file's record source standing in, and
// the resident memory of the process: what a run or an export holds at its peak.
#pragma once
#include <QElapsedTimer>
#include <QString>
#include <functional>

#include "reports/engine/rep_print.h"

namespace bench {

// Its group, no caller's parameters, the one template named, and a preview that shows the
// first page and notes when it was shown.
class ReportRunHost : public zz::ReportRunHost {
public:
    QString group;
    QString name;
    QElapsedTimer clock;
    double shownAfter = 0; // seconds from `clock`'s start to the first page shown
    int pages = 0;

    QString MasSzab() const override { return group; }
    vb::Variant ParRap(int n) const override;
    QString caption() const override { return QStringLiteral("Raport"); }
    void RapSzablonAdd(const QString&, const QString&, const QString&) override {}
    void RapParShow() override {}
    void setProgress(int) override {}
    int copiesBoxValue() const override { return 1; }
    QString currentTemplate() const override { return name; }
    int currentTemplateIndex() const override { return 0; }
    void showPreview(report::ReportDefinition& report) override;
    report::ReportDefinition*& lastReport() override { return m_last; }

private:
    zz::ReportParameters m_parameters = zz::noReportParameters();
    report::ReportDefinition* m_last = nullptr;
};

// Installs the program's report catalogue with the record source of `templateName` given by
// `recordSource` (no card-file window is open to give it).
void installCatalogue(const QString& templateName, std::function<QString()> recordSource);

// A run of `name` in group `group` as `option` ("Podglad", "Export"), the clock started at
// its start; false when the run did not reach its end.
bool runReport(ReportRunHost& host, const QString& group, const QString& name, const QString& option);

// The resident memory of the process now (VmRSS) and at its peak since the last reset
// (VmHWM), in bytes.
double residentBytes();
double peakResidentBytes();
// Starts the peak anew from the memory resident now.
void resetPeakResident();
// The peak of the whole run, the peaks before every reset included.
double runPeakResidentBytes();

} // namespace bench
