// The catalogue's services as the print dialog reaches them. The catalogue links the engine,
// not the other way round: it installs these at start-up, and until it has the dialog lists
// nothing and opens no picker.
#pragma once
#include <functional>
#include <QString>
#include <QStringList>

class QWidget;

namespace report { class ReportDefinition; }

namespace zz {

class RapPrintState;

struct ReportCatalogueHooks {
    // RapGroupLoad: the rows, templates and side steps of the dialog's group MasSzab.
    std::function<void(RapPrintState&)> groupLoad;
    // WybierzParSlownik: opens the picker of a "CLICK" row (group, row caption) for `dialog`.
    std::function<void(const QString&, const QString&, QWidget*)> pickerOpen;

    // RapZrodloSQL: the record source (SQL text) of template `name` for the dialog; fills the
    // company header lines and sets the filter description as the template's family says.
    // An empty text: nothing to print for this template.
    std::function<QString(const RapPrintState& dialog, const QString& name, QStringList& headerLines,
                          QString& description)>
        recordSource;
    // ReportByName: the template's report definition (owned by the catalogue), or nullptr.
    std::function<report::ReportDefinition*(const QString&)> reportByName;
    // ReportUnload: gives a definition that reportByName made back to the catalogue.
    std::function<void(report::ReportDefinition*)> reportUnload;
    // RapUstawTeksty (dialog, report, template, option, repeat flag): the template's texts,
    // set after the style so that they win; sets the repeat flag when the same document must
    // be printed once more and clears it on the second pass.
    std::function<void(RapPrintState&, report::ReportDefinition&, const QString&, const QString&, bool&)> textsSet;
    // Why template `name` cannot run with the parameters the dialog holds, as the message to
    // show before anything is laid out; empty (or missing) when it can.
    std::function<QString(const QString& name)> runRefusal;
    // RapLiczbaDok (dialog, "drukuj" or "podglad"): the number of runs; missing: 1.
    std::function<int(RapPrintState&, const QString&)> printRunCount;
    // RapWybierzDok (dialog, run from 1): prepares the run and answers whether to print it;
    // missing: true.
    std::function<bool(RapPrintState&, int)> printRunSelect;
};

// Installs the hooks (empty hooks remove them).
void setReportCatalogueHooks(ReportCatalogueHooks hooks);
const ReportCatalogueHooks& reportCatalogueHooks();

} // namespace zz
