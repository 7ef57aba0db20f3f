// The stock-lot picker dajMGKAR ("Wpisz z kartoteki magazynowej"): the stock lots of goods in
// the current register, one per lot or grouped per product, from which the line editor of an
// issue takes its product and, from the flat list, the lot to issue from (WpiszMGKAR).
#pragma once
#include <QList>

#include "app/cardfile/kar_condition.h"
#include "app/cardfile/kar_picker_window.h"

class QCheckBox;
class QLineEdit;

namespace zan {
class ZanCombo;
}

namespace zz {

class dajMGKAR : public KarPickerWindow {
    Q_OBJECT

public:
    // Made without a parent and loaded against the current database and register.
    explicit dajMGKAR(QWidget* parent = nullptr);

    // The columns the saved filters of the stock-card section may name.
    static QList<KarField> filterFields();

    zan::ZanCombo* cmbGrupa = nullptr;
    QLineEdit* txtSymbol = nullptr;
    QLineEdit* txtNazwa = nullptr;
    QLineEdit* txtNrkatal = nullptr;
    QCheckBox* cbgrupuj = nullptr;

protected:
    // The chosen lot (flat) or the product's lots (grouped), read again within the current
    // register, handed to WpiszMGKAR with the row's document kind ("" when grouped).
    bool wpiszWybrany(const vb::Variant& key) override;
    // Alt+Right to the grid, Alt+Left to the group list, then the picker's keys.
    bool handleKey(QKeyEvent* event) override;

private:
    // The query of the view the box Grupuj chooses.
    void applyView();
};

} // namespace zz
