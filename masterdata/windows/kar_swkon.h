// The contractor card file karSWKON: the list of contractors with their group, narrowed by
// the group box and the quick-search boxes and by a saved filter, sorted by header clicks;
// new and changed contractors go through the shared editor dokSWKON. Everything but the
// declaration of this list is the card-file framework's.
#pragma once
#include "app/cardfile/card_file_window.h"

class QLineEdit;

namespace zan {
class ZanCombo;
}

namespace zz {

class karSWKON : public KarCardFile {
    Q_OBJECT

public:
    // Made and loaded against the current database.
    explicit karSWKON(QWidget* parent = nullptr);

    zan::ZanCombo* cmbGrupa = nullptr;
    QLineEdit* txtSymbol = nullptr;
    QLineEdit* txtNazwa = nullptr;
    QLineEdit* txtMiejscowosc = nullptr;
    QLineEdit* txtUlica = nullptr;

protected:
    void presetNewRecord(KarEditorWindow* editor) override;
};

} // namespace zz
