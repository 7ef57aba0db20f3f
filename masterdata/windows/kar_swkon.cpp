/*
 * Sets up the contractor card file: a group box and four quick-search boxes, the base query with
 * its columns and formats, the filter and key fields, the quick pieces in the order their labels
 * join the filter description, the editor maker and the delete question. The window is registered
 * and loaded only after all of these are set. A new contractor's editor gets the group box through
 * presetContractorGroup.
 */
#include "masterdata/windows/kar_swkon.h"

#include <QLineEdit>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/quick_search_box.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "masterdata/contractor_list.h"
#include "masterdata/windows/contractor_list_parts.h"

namespace zz {

karSWKON::karSWKON(QWidget* parent)
    : KarCardFile(QStringLiteral("karSWKON"), QStringLiteral("Kontrahenci"), ContractorSection, parent)
{
    cmbGrupa = contractorGroupBox(this);
    txtSymbol = quickSearchBox(this, "txtSymbol", QStringLiteral("Symbol"));
    txtNazwa = quickSearchBox(this, "txtNazwa", QStringLiteral("Nazwa, nip"));
    txtMiejscowosc = quickSearchBox(this, "txtMiejscowosc", QStringLiteral("Miejscowość"));
    txtUlica = quickSearchBox(this, "txtUlica", QStringLiteral("Ulica"));

    setBaseQuery(contractorCardFileSelect());
    // One empty format per caption, so the two lists line up; only column 1 gets "Yes/No", and
    // every other column keeps the default.
    QStringList formats(contractorCardFileCaptions().size());
    formats[1] = QStringLiteral("Yes/No");
    setColumns(contractorCardFileCaptions(), formats);
    setFilterFields(contractorFilterFields());
    setKeyField(ContractorKeyField);
    // A reset puts the list back in descending order of column 1.
    setResetOrder(QStringLiteral("1 DESC"));
    // Quick pieces in this order make FiltrOpis: the group first.
    addQuickList(cmbGrupa, QStringLiteral("Grupa = "), QStringLiteral("swkon.indgko"));
    addQuickText(txtSymbol, QStringLiteral("Symbol = "), QStringLiteral("swkon.symbol"));
    addQuickText(txtNazwa, QStringLiteral("Nazwa, nip"), contractorNameColumn);
    addQuickText(txtMiejscowosc, QStringLiteral("Miejscowość = "), QStringLiteral("swkon.Miejscowosc"));
    addQuickText(txtUlica, QStringLiteral("Ulica = "), QStringLiteral("swkon.Ulica"));
    setEditor(ContractorEditorName, makeContractorEditor);
    // The question takes column 6 of the row current when the delete is asked.
    setDelete(QStringLiteral("swkon"), QStringLiteral("indkon"), [this] {
        return contractorDeleteQuestion(DataSource()->value(grid()->currentRow(), 6).toString());
    });
    // Registered and loaded only after every setting above is in place.
    registerWindow(this);
    KarLoad();
}

void karSWKON::presetNewRecord(KarEditorWindow* editor)
{
    presetContractorGroup(editor, *cmbGrupa);
}

} // namespace zz
