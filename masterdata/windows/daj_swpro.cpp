/*
 * Builds the product picker: a group combo box with its own swgpr query and three quick-search
 * boxes over the product select, with conditions for symbol, name and catalogue number, then the
 * group. The shared product editor is used for new and changed products, and "&Nowy" and "&Popraw"
 * are placed before "&Wpisz". The constructor registers the window and loads it. presetNewRecord
 * hands a new product the chosen group and, in a dokSWPRO, a checked active box.
 */
#include "masterdata/windows/daj_swpro.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/cardfile/quick_search_box.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "masterdata/product_list.h"
#include "masterdata/windows/contractor_list_parts.h"
#include "masterdata/windows/dok_swpro.h"
#include "masterdata/windows/product_list_parts.h"

namespace zz {

dajSWPRO::dajSWPRO(QWidget* parent)
    : KarPickerWindow(QStringLiteral("dajSWPRO"), QStringLiteral("Wpisz produkt"), ProductSection,
                      QStringLiteral("SWPRO"), QStringLiteral("swpro"), ProductKeyField, parent)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    cmbGrupa = productGroupBox(this, QStringLiteral("SELECT indgpr, nazwa FROM swgpr ORDER BY nazwa"));
    txtSymbol = quickSearchBox(this, "txtSymbol", QStringLiteral("Symbol"));
    txtNazwa = quickSearchBox(this, "txtNazwa", QStringLiteral("Nazwa produktu"));
    txtNrkatal = quickSearchBox(this, "txtNrkatal", QStringLiteral("Nr katalogowy"));

    setBaseQuery(productPickerSelect());
    QStringList formats(productPickerCaptions().size());
    // Column 1 is shown as Yes/No; the other columns keep empty formats.
    formats[1] = QStringLiteral("Yes/No");
    setColumns(productPickerCaptions(), formats);
    setFilterFields(productFilterFields());
    setKeyField(ProductKeyField);
    // The reset sorts by the first column, descending.
    setResetOrder(QStringLiteral("1 DESC"));
    setPickErrorsIgnored(true);
    // The group's condition comes last in the picker.
    addQuickText(txtSymbol, QStringLiteral("Symbol = "), QStringLiteral("swpro.symbol"));
    addQuickText(txtNazwa, QStringLiteral("Nazwa = "), QStringLiteral("swpro.nazwa"));
    addQuickText(txtNrkatal, QStringLiteral("Nr katalogowy = "), QStringLiteral("swpro.numkat"));
    addQuickList(cmbGrupa, QStringLiteral("Grupa = "), QStringLiteral("swpro.indgpr"));
    setEditor(ProductEditorName, makeProductEditor);

    // "&Nowy" and "&Popraw" stand between "Wybierz" and "&Wpisz".
    addButton(QStringLiteral("cmdNowy"), QStringLiteral("&Nowy"), [this] { cmdNowy_Click(); });
    addButton(QStringLiteral("cmdPopraw"), QStringLiteral("&Popraw"), [this] { cmdPopraw_Click(); });
    // The same insertion at Wpisz's index yields Nowy, Popraw, Wpisz. A layout other than
    // QBoxLayout leaves the buttons where they were.
    if (auto* row = qobject_cast<QBoxLayout*>(button(QStringLiteral("cmdWpisz"))->parentWidget()->layout())) {
        const int at = row->indexOf(button(QStringLiteral("cmdWpisz")));
        row->insertWidget(at, button(QStringLiteral("cmdPopraw")));
        row->insertWidget(at, button(QStringLiteral("cmdNowy")));
    }
    registerWindow(this);
    KarLoad();
}

void dajSWPRO::presetNewRecord(KarEditorWindow* editor)
{
    presetProductGroup(editor, *cmbGrupa);
    if (auto* product = qobject_cast<dokSWPRO*>(editor)) {
        // The box is checked first and "DataChanged" is set to false after it, so the property
        // reads false even though setChecked just ran. Editors of other types get only the group.
        product->cbAktywny->setChecked(true);
        product->cbAktywny->setProperty("DataChanged", false);
    }
}

} // namespace zz
