// The contractor picker dajSWKON ("Wpisz kontrahenta"): the active contractors, from which
// another window (a warehouse document, the print dialog) takes one through its WpiszSWKON.
// It keeps its filters, order and place while hidden, remembers its width at once on
// request, and adds and changes contractors through the shared editor dokSWKON.
#pragma once
#include "app/cardfile/kar_picker_window.h"

class QLineEdit;

namespace zan {
class ZanCombo;
}

namespace zz {

// The registry value, in the program key, holding the picker's width in twips ("0": none).
inline const QString PickerWidthValue = QStringLiteral("Wpisz kontrahenta width");

class dajSWKON : public KarPickerWindow {
    Q_OBJECT

public:
    // Made without a parent and loaded against the current database.
    explicit dajSWKON(QWidget* parent = nullptr);

    // "1" also writes the picker's width at once; "0" also forgets it, so that the next
    // opening computes it again.
    Q_INVOKABLE void KarSaveParam(const QString& opcja) override;

    zan::ZanCombo* cmbGrupa = nullptr;
    QLineEdit* txtSymbol = nullptr;
    QLineEdit* txtNazwa = nullptr;
    QLineEdit* txtMiejscowosc = nullptr;
    QLineEdit* txtUlica = nullptr;

protected:
    // The remembered width when it is a whole number of twips that fits on the screen; else
    // the framework's width.
    int pickerWidth(const QRect& main) const override;
    void presetNewRecord(KarEditorWindow* editor) override;
};

} // namespace zz
