// The report style as the report run applies it: the style record is read from the database
// before the first report of the program run, and every report is restyled after it has its
// data and before its texts are set. Until the style routines are part of the program the
// steps are empty; tests install their own.
#pragma once
#include <functional>
#include <QString>
#include <QStringList>

namespace report { class ReportDefinition; }

namespace zz {

// What RepSetStyle is given besides the report: the company header lines, the filter
// description, the template's description and paper code, its identifier, and whether the
// report is made without the company logo.
struct ReportStyleInput {
    QStringList headerLines;
    QString filterText;
    QString description;
    QString paper;
    QString identifier;
    bool withoutLogo = false;
};

struct ReportStyleStep {
    // RapStyleRead when the style record is not loaded yet; nothing when it is.
    std::function<void()> readWhenEmpty;
    // RepSetStyle: restyles the report; reports its own failures and returns.
    std::function<void(report::ReportDefinition&, const ReportStyleInput&)> apply;
};

// Installs the steps (empty steps remove them).
void setReportStyleStep(ReportStyleStep step);
const ReportStyleStep& reportStyleStep();

} // namespace zz
