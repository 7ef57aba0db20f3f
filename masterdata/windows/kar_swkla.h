// The classification-symbol card file karSWKLA ("Symbole klasyfikacji statystycznych"): the
// symbols narrowed by kind, symbol and name and by a saved filter, sorted by header clicks;
// new and changed symbols go through the shared editor dokSWKLA. Everything but the
// declaration of this list is the card-file framework's.
#pragma once
#include "app/cardfile/card_file_window.h"

class QLineEdit;

namespace zan {
class ZanCombo;
}

namespace zz {

class karSWKLA : public KarCardFile {
    Q_OBJECT

public:
    // Made and loaded against the current database.
    explicit karSWKLA(QWidget* parent = nullptr);

    zan::ZanCombo* cmbGrupa = nullptr;
    QLineEdit* txtSymbol = nullptr;
    QLineEdit* txtNazwa = nullptr;

protected:
    void presetNewRecord(KarEditorWindow* editor) override;
};

} // namespace zz
