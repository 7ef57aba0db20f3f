// One report run: the chosen template's record source opened, its report definition made and
// given the data, the style and then the template's texts applied, and the report previewed,
// printed or exported. The print dialog is the run's host; the run reaches the catalogue only
// through the catalogue hooks and the style through the style step.
#pragma once
#include <QString>

#include "reports/engine/rap_print_state.h"

namespace report { class ReportDefinition; }

namespace zz {

// What a run reads and sets of the print dialog besides the catalogue's view of it.
class ReportRunHost : public RapPrintState {
public:
    // The progress bar (0 ... 100).
    virtual void setProgress(int value) = 0;
    // The number of copies in the copies box.
    virtual int copiesBoxValue() const = 0;
    // The designer name and the index (from 0) of the template list's current entry.
    virtual QString currentTemplate() const = 0;
    virtual int currentTemplateIndex() const = 0;
    // Shows `report` in the preview window, modal; returns when the window has closed.
    virtual void showPreview(report::ReportDefinition& report) = 0;
    // The report definition of the last run (objReport), kept until the next run.
    virtual report::ReportDefinition*& lastReport() = 0;
};

// The three messages of a run that cannot go on.
inline const QString NoQueryMessage = QStringLiteral("Nieokreślona komenda SQL raportu dla szablonu: ");
inline const QString NoDataMessage = QStringLiteral("Brak danych  - nie można utworzyć raportu.");
inline const QString NoDataTitle = QStringLiteral("Błąd tworzenia raportu");
inline const QString NoDefinitionMessage =
    QStringLiteral("Szablon raportu nie został załadowany. Operacja wydruku zostanie przerwana.");

// RepPrint: runs template `szablon` as `opcja` says: "Podglad" (preview), "Drukuj" (print
// `liczba_kopii` copies, 0 or less: the copies box; pages od_strony..do_strony, od_strony 0 or
// less: all pages) or "Export" (the export option record into a file); any other option makes
// the report and does nothing with it. The text step may set `powtorz` to ask for another
// pass. The previous run's definition is unloaded only once this run has found data. True
// when the run reached its end; false after one of the three messages (no query, no rows, no
// definition) or after an error, reported as ErrorShow("RepPrint:" + opcja), which also
// unloads the definition. The recordset is closed before the run returns.
bool RepPrint(ReportRunHost& host, const QString& opcja, const QString& szablon, bool& powtorz, bool bezlogo = false,
              int liczba_kopii = 0, bool sortuj = false, int od_strony = 0, int do_strony = 0);

// Gives the host's last definition back to the catalogue and clears it.
void unloadLastReport(ReportRunHost& host);

} // namespace zz
