/*
 * Sets up the product card file: a group box filled from ProductGoodsGroupsSql and three
 * quick-search boxes, the base query with its columns and formats, the filter and key fields, the
 * quick pieces, the editor maker and the delete question. The window is registered and loaded only
 * after all of these are set. A new product's editor gets the group box through
 * presetProductGroup.
 */
#include "masterdata/windows/kar_swpro.h"

#include <QLineEdit>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/quick_search_box.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "masterdata/product_list.h"
#include "masterdata/windows/contractor_list_parts.h"
#include "masterdata/windows/product_list_parts.h"

namespace zz {

karSWPRO::karSWPRO(QWidget* parent)
    : KarCardFile(QStringLiteral("karSWPRO"), QStringLiteral("Produkty"), ProductSection, parent)
{
    // This box is filled by ProductGoodsGroupsSql, so only the groups that query returns can
    // narrow the list.
    cmbGrupa = productGroupBox(this, ProductGoodsGroupsSql);
    txtSymbol = quickSearchBox(this, "txtSymbol", QStringLiteral("Symbol"));
    txtNazwa = quickSearchBox(this, "txtNazwa", QStringLiteral("Nazwa"));
    txtNrkatal = quickSearchBox(this, "txtNrkatal", QStringLiteral("Nr katalogowy"));

    setBaseQuery(productCardFileSelect());
    // One empty format per caption; only column 1 is shown as "Yes/No".
    QStringList formats(productCardFileCaptions().size());
    formats[1] = QStringLiteral("Yes/No");
    setColumns(productCardFileCaptions(), formats);
    setFilterFields(productFilterFields());
    setKeyField(ProductKeyField);
    setResetOrder(QStringLiteral("1 DESC"));
    setCtrlEnterEdits(true);
    addQuickList(cmbGrupa, QStringLiteral("Grupa = "), QStringLiteral("swpro.indgpr"));
    addQuickText(txtSymbol, QStringLiteral("Symbol = "), QStringLiteral("swpro.symbol"));
    addQuickText(txtNazwa, QStringLiteral("Nazwa = "), QStringLiteral("swpro.nazwa"));
    addQuickText(txtNrkatal, QStringLiteral("Nr katalogowy = "), QStringLiteral("swpro.numkat"));
    setEditor(ProductEditorName, makeProductEditor);
    // The question takes column 6 of the row current when the delete is asked.
    setDelete(QStringLiteral("swpro"), ProductKeyField, [this] {
        return productDeleteQuestion(DataSource()->value(grid()->currentRow(), 6).toString());
    });
    // Registered and loaded last, once the list's query, columns, filter fields and quick pieces
    // are set.
    registerWindow(this);
    KarLoad();
}

void karSWPRO::presetNewRecord(KarEditorWindow* editor)
{
    presetProductGroup(editor, *cmbGrupa);
}

} // namespace zz
