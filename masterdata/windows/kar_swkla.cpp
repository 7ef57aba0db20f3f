/*
 * Sets up the card file of classification symbols: a kind list and two quick-search boxes, then
 * the base query, columns, filter and key fields, the quick pieces, the editor maker and the
 * delete question. Registration and the first load come last, once everything the list reads with
 * is set. A new record's editor gets the kind box through presetClassificationKind.
 */
#include "masterdata/windows/kar_swkla.h"

#include <QLineEdit>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/quick_search_box.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "masterdata/classification_record.h"
#include "masterdata/windows/classification_list_parts.h"
#include "masterdata/windows/contractor_list_parts.h"

namespace zz {

karSWKLA::karSWKLA(QWidget* parent)
    : KarCardFile(QStringLiteral("karSWKLA"), QStringLiteral("Symbole klasyfikacji statystycznych"),
                  QStringLiteral("Symbole klasyfikacji statystycznych"), parent)
{
    cmbGrupa = classificationKindBox(this, "cmbGrupa");
    txtSymbol = quickSearchBox(this, "txtSymbol", QStringLiteral("Symbol"));
    txtNazwa = quickSearchBox(this, "txtNazwa", QStringLiteral("Nazwa"));

    setBaseQuery(classificationSelect());
    setColumns(classificationCardFileCaptions());
    setFilterFields(classificationFilterFields());
    setKeyField(ClassificationKeyField);
    setResetOrder(QStringLiteral("3"));
    setCtrlEnterEdits(true);
    // Each quick piece pairs a box with the label it adds to the filter description and the column
    // it narrows.
    addQuickList(cmbGrupa, QStringLiteral("Klasyfikacja = "), QStringLiteral("swkla.indksp"));
    addQuickText(txtSymbol, QStringLiteral("Symbol = "), QStringLiteral("swkla.symksp"));
    addQuickText(txtNazwa, QStringLiteral("Nazwa = "), QStringLiteral("swkla.nazwa"));
    setEditor(ClassificationEditorName, makeClassificationEditor);
    // The question is built when a delete is asked, from columns 1 and 2 of the row current at
    // that moment.
    setDelete(QStringLiteral("swkla"), ClassificationKeyField, [this] {
        const int row = grid()->currentRow();
        return classificationDeleteQuestion(DataSource()->value(row, 1).toString(),
                                            DataSource()->value(row, 2).toString());
    });
    // KarLoad comes last, after the query, columns, filter fields and quick pieces have all been
    // set.
    registerWindow(this);
    KarLoad();
}

void karSWKLA::presetNewRecord(KarEditorWindow* editor)
{
    presetClassificationKind(editor, *cmbGrupa);
}

} // namespace zz
