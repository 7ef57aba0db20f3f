// The product picker dajSWPRO ("Wpisz produkt"): the goods, active or not, from which another
// window (a document line, a stocktaking sheet, the print dialog) takes one through its
// WpiszSWPRO. Its group box offers every group; it adds and changes products through the
// shared editor dokSWPRO, a new product starting active.
#pragma once
#include "app/cardfile/kar_picker_window.h"

class QLineEdit;

namespace zan {
class ZanCombo;
}

namespace zz {

class dajSWPRO : public KarPickerWindow {
    Q_OBJECT

public:
    // Made without a parent and loaded against the current database.
    explicit dajSWPRO(QWidget* parent = nullptr);

    zan::ZanCombo* cmbGrupa = nullptr;
    QLineEdit* txtSymbol = nullptr;
    QLineEdit* txtNazwa = nullptr;
    QLineEdit* txtNrkatal = nullptr;

protected:
    // A new product starts active, the box marked unchanged.
    void presetNewRecord(KarEditorWindow* editor) override;
};

} // namespace zz
