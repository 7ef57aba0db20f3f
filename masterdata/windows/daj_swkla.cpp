/*
 * Builds the classification-symbol picker: a kind combo box and two quick-search boxes over the
 * swkla query, with conditions added for symbol, then name, then kind. The shared classification
 * editor is used for new and changed records, deletion is offered through the context menu, and
 * two buttons are placed before "&Wpisz". The constructor registers the window and loads it, so
 * the list is filled when it returns. setStartIndksp then picks the kind and reloads without the
 * saved filter.
 */
#include "masterdata/windows/daj_swkla.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/quick_search_box.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "masterdata/classification_record.h"
#include "masterdata/windows/classification_list_parts.h"
#include "masterdata/windows/contractor_list_parts.h"

namespace zz {

dajSWKLA::dajSWKLA(QWidget* parent)
    : KarPickerWindow(QStringLiteral("dajSWKLA"), QStringLiteral("Wpisz symbol klasyfikacji"),
                      QStringLiteral("Symbole Klasyfikacji"), QStringLiteral("SWKLA"), QStringLiteral("swkla"),
                      QStringLiteral("Lp"), parent)
{
    // A top-level window with a title, system menu, minimize and close buttons, and no maximize
    // button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    cmbIndksp = classificationKindBox(this, "cmbIndksp");
    txtSymksp = quickSearchBox(this, "txtSymksp", QStringLiteral("Symbol"));
    txtNazwa = quickSearchBox(this, "txtNazwa", QStringLiteral("Nazwa sekcji, grupy, kategorii"));

    setBaseQuery(classificationSelect());
    setColumns(classificationPickerCaptions());
    setFilterFields(classificationFilterFields());
    setKeyField(ClassificationKeyField);
    // The reset sorts by the third column, descending.
    setResetOrder(QStringLiteral("3 DESC"));
    setPickErrorsIgnored(true);
    // The kind's condition comes last in the picker.
    addQuickText(txtSymksp, QStringLiteral("Symbol = "), QStringLiteral("swkla.symksp"));
    addQuickText(txtNazwa, QStringLiteral("Nazwa = "), QStringLiteral("swkla.nazwa"));
    addQuickList(cmbIndksp, QStringLiteral("Klasyfikacja = "), QStringLiteral("swkla.indksp"));
    setEditor(ClassificationEditorName, makeClassificationEditor);
    // Unlike the other pickers this one deletes, through its context menu only, and takes the
    // card files' grid font.
    setContextKind(QStringLiteral("dajusun"));
    setKartotekaFont(true);
    setDelete(
        QStringLiteral("swkla"), ClassificationKeyField,
        [this] {
            // The question names the current row's columns 2 and 3, read when the delete runs, not
            // when the lambda is set up.
            const int row = grid()->currentRow();
            return classificationPickerDeleteQuestion(DataSource()->value(row, 2).toString(),
                                                      DataSource()->value(row, 3).toString());
        },
        true);

    // "&Nowy" and "&Popraw" stand between "Wybierz" and "&Wpisz".
    addButton(QStringLiteral("cmdNowy"), QStringLiteral("&Nowy"), [this] { cmdNowy_Click(); });
    addButton(QStringLiteral("cmdPopraw"), QStringLiteral("&Popraw"), [this] { cmdPopraw_Click(); });
    // If the row layout is not a QBoxLayout, the buttons stay where addButton put them. Inserting
    // "&Popraw" at the "&Wpisz" position and then "&Nowy" at the same position gives the order
    // Nowy, Popraw, Wpisz.
    if (auto* row = qobject_cast<QBoxLayout*>(button(QStringLiteral("cmdWpisz"))->parentWidget()->layout())) {
        const int at = row->indexOf(button(QStringLiteral("cmdWpisz")));
        row->insertWidget(at, button(QStringLiteral("cmdPopraw")));
        row->insertWidget(at, button(QStringLiteral("cmdNowy")));
    }
    registerWindow(this);
    KarLoad();
}

void dajSWKLA::setStartIndksp(const QString& kind)
{
    m_startIndksp = kind;
    // Blocking clicks keeps setValue from starting its own reload, so KarRefresh(false) runs
    // exactly once. An empty kind becomes null, meaning every kind.
    cmbIndksp->setBlockClick(true);
    cmbIndksp->setValue(kind.isEmpty() ? vb::Variant::null() : vb::Variant(kind));
    cmbIndksp->setBlockClick(false);
    KarRefresh(false);
}

void dajSWKLA::presetNewRecord(KarEditorWindow* editor)
{
    // A new symbol takes the kind chosen in the picker's box.
    presetClassificationKind(editor, *cmbIndksp);
}

} // namespace zz
