// The catalogue's services as the print dialog reaches them. The catalogue links the engine,
// not the other way round: it installs these at start-up, and until it has the dialog lists
// nothing and opens no picker.
#pragma once
#include <functional>
#include <QString>
#include <QStringList>

class QWidget;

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
};

// Installs the hooks (empty hooks remove them).
void setReportCatalogueHooks(ReportCatalogueHooks hooks);
const ReportCatalogueHooks& reportCatalogueHooks();

} // namespace zz
