// The card-file print table and the report menu's table, and the calls into the print
// dialog they make.
#include "program/print_commands.h"

#include <QWidget>

#include "app/cardfile/kar_contract.h"
#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "stock/working_context.h"

namespace zz {

namespace {

// The current row of the card file's list, or -1 with no list or no current row.
int currentRow(const QWidget* cardFile, KarGrid*& grid)
{
    // The dynamic_cast yields null for a widget that does not implement KarListContract. The grid
    // out-parameter is assigned on every path, so it is null whenever the result is -1 because of
    // a missing list.
    const auto* list = dynamic_cast<const KarListContract*>(cardFile);
    grid = list ? list->grid() : nullptr;
    return grid ? grid->currentRow() : -1;
}

// The current row's field `field` (or, with an empty name, its first field); Missing when
// there is no such row or field.
vb::Variant rowValue(const QWidget* cardFile, const QString& field)
{
    // A row of 0 or more implies a non-null grid, so the check below only has to guard the data
    // source.
    KarGrid* grid = nullptr;
    const int row = currentRow(cardFile, grid);
    if (row < 0 || !grid->dataSource())
        return vb::Variant::missing();
    // An empty field name selects column 0. An unknown name is expected to give a negative index,
    // which the next check turns into Missing.
    const int column = field.isEmpty() ? 0 : grid->dataSource()->fieldIndex(field);
    if (column < 0)
        return vb::Variant::missing();
    return grid->dataSource()->value(row, column);
}

// The field as text; Null (a document without a footer) and Missing go to the print dialog
// as they are, since neither has a text.
vb::Variant rowText(const QWidget* cardFile, const QString& field)
{
    const vb::Variant value = rowValue(cardFile, field);
    // Any other value is converted with toString(), so a numeric key reaches the print dialog as
    // text; for example 42 becomes "42".
    return value.isMissing() || value.isNull() ? value : vb::Variant(value.toString());
}

// The register of the current row (its Indrmg), so that the document printed is the one
// under the cursor; the current register when the list has no row.
vb::Variant rowRegister(const QWidget* cardFile)
{
    // Falls back to RejestrId() when Indrmg is Missing, Null or not numeric. For example, a row
    // with Indrmg 7 yields qint32 7, and an empty list yields the current register.
    const vb::Variant reg = rowValue(cardFile, QStringLiteral("Indrmg"));
    return vb::Variant(qint32(reg.isNumeric() ? reg.toLong() : RejestrId()));
}

// Finds a descendant by object name. It prefers a "Text" property and falls back to "currentText".
// When neither property exists, the result is an empty string rather than Missing; Missing is
// returned only when no such child exists.
vb::Variant pickerText(const QWidget* window, const char* picker)
{
    const QObject* combo = window->findChild<QObject*>(QString::fromLatin1(picker));
    if (!combo)
        return vb::Variant::missing();
    const QVariant text = combo->property("Text");
    return vb::Variant(text.isValid() ? text.toString() : combo->property("currentText").toString());
}

} // namespace

// The window title alone selects the report, so changing a card file's caption silently disables
// its printing. An unknown title or a null widget gives nullopt, and parameters that are not set
// keep whatever default PrintRequest gives them.
std::optional<PrintRequest> cardFilePrintRequest(const QWidget* cardFile)
{
    if (!cardFile)
        return std::nullopt;
    const QString caption = cardFile->windowTitle();
    PrintRequest r;
    // Customers and products each pass only the current row's first field, as text, in parameter
    // 0.
    if (caption == QLatin1String("Kontrahenci")) {
        r = {QStringLiteral("WIKON"), QStringLiteral("SWKON"), QStringLiteral("Wydruk - Kontrahenci")};
        r.parameters[0] = rowText(cardFile, QString());
    } else if (caption == QLatin1String("Produkty")) {
        r = {QStringLiteral("WIPRO"), QStringLiteral("SWPRO"), QStringLiteral("Wydruk - Produkty")};
        r.parameters[0] = rowText(cardFile, QString());
    } else if (caption == QLatin1String("Kartoteka magazynowa")) {
        // Here and for the sheets, the positions and the classification symbols, the first string
        // is empty, so no document group reaches ReportPrint.
        r = {QString(), QStringLiteral("MGKAR"), QStringLiteral("Wydruk - Kartoteka magazynowa")};
    } else if (caption == QLatin1String("Arkusze spisowe")) {
        r = {QString(), QStringLiteral("MGASP"), QStringLiteral("Wydruk - Arkusz spisowy")};
        r.parameters[0] = pickerText(cardFile, "cmbArkusz");
    } else if (caption == QLatin1String("Dokumenty magazynowe")) {
        r = {QStringLiteral("DOKMG"), QStringLiteral("MGDOK"),
             QStringLiteral("Wydruk - Kartoteka dokumentów magazynowych")};
        r.parameters[0] = rowRegister(cardFile);
        r.parameters[1] = rowText(cardFile, QStringLiteral("Inddok"));
        r.parameters[2] = rowText(cardFile, QStringLiteral("Numer"));
        r.parameters[3] = rowText(cardFile, QStringLiteral("Indsdm"));
        r.parameters[4] = rowValue(cardFile, QStringLiteral("WartNetto"));
    } else if (caption == QStringLiteral("Pozycje dokumentów magazynowych")) {
        r = {QString(), QStringLiteral("MGPOZ"), QStringLiteral("Drukuj - ") + caption};
    } else if (caption == QLatin1String("Symbole klasyfikacji statystycznych")) {
        r = {QString(), QStringLiteral("SWKLA"), QStringLiteral("Drukuj - ") + caption};
    } else {
        return std::nullopt;
    }
    return r;
}

// Returns without any message when no report printer is available or the window has no print
// mapping. The final false is passed to ReportPrint unchanged.
void printCardFile(QWidget* owner, const QWidget* cardFile)
{
    ReportPrinter* printer = reportPrinter();
    const std::optional<PrintRequest> request = cardFilePrintRequest(cardFile);
    if (!printer || !request)
        return;
    printer->ReportPrint(owner, request->documentGroup, request->reportGroup, request->caption, request->parameters,
                         false);
}

// Thirteen rows, one for each named item of "mnuRaport" in menuItemDefs. Each row gives the report
// group and dialog caption for that menu command.
const std::vector<ReportCommand>& reportCommands()
{
    static const std::vector<ReportCommand> commands = {
        {QStringLiteral("mnuRapStanDzien"), QStringLiteral("MGSTA"), QStringLiteral("Raport - Stan magazynu w dniu")},
        {QStringLiteral("mnuRapRoznice"), QStringLiteral("MGRIN"), QStringLiteral("Raport - Różnice inwentaryzacyjne")},
        {QStringLiteral("mnuRapSprzPro"), QStringLiteral("MGPRO"),
         QStringLiteral("Raport - Obroty wg towarów - analitycznie")},
        {QStringLiteral("mnuRapObrSyn"), QStringLiteral("MGOBS"),
         QStringLiteral("Raport - Obroty wg towarów - syntetycznie")},
        {QStringLiteral("mnuRapSprzDok"), QStringLiteral("RPDOK"), QStringLiteral("Raport - Obroty wg dokumentów")},
        {QStringLiteral("mnuRapSprzKon"), QStringLiteral("MGKON"), QStringLiteral("Raport - Obroty wg kontrahentów")},
        {QStringLiteral("mnuRapSumKon"), QStringLiteral("GRKON"), QStringLiteral("Raport - Zakupy wg kontrahentów")},
        {QStringLiteral("mnuRapSumPro"), QStringLiteral("GRPRO"), QStringLiteral("Raport - Zakupy wg produktów")},
        {QStringLiteral("mnuRapMM"), QStringLiteral("MGMGM"), QStringLiteral("Raport - Operacje międzymagazynowe")},
        {QStringLiteral("mnuRapNotaWew"), QStringLiteral("MGNOW"), QStringLiteral("Raport - Nota wewnętrzna")},
        {QStringLiteral("mnuRapObrDzialy"), QStringLiteral("MGDZI"), QStringLiteral("Raport - Obroty wewnętrzne")},
        {QStringLiteral("mnuRapNota"), QStringLiteral("MGNOT"), QStringLiteral("Raport - Nota księgowa")},
        {QStringLiteral("mnuRapSprzNar"), QStringLiteral("MGNAR"), QStringLiteral("Raport - Obroty miesięcznie")},
    };
    return commands;
}

// Scans the table and stops at the first row whose command matches. An unknown command, or no
// printer, does nothing. Reports pass no document group and noReportParameters(), unlike card-file
// printing.
void printReport(QWidget* owner, const QString& command)
{
    ReportPrinter* printer = reportPrinter();
    if (!printer)
        return;
    for (const ReportCommand& c : reportCommands())
        if (c.command == command) {
            printer->ReportPrint(owner, QString(), c.reportGroup, c.caption, noReportParameters(), false);
            return;
        }
}

} // namespace zz
