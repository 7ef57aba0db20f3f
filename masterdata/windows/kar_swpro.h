// The product card file karSWPRO: the goods with their group, narrowed by the group box
// (goods groups only), the quick-search boxes and a saved filter, sorted by header clicks;
// new and changed products go through the shared editor dokSWPRO. Everything but the
// declaration of this list is the card-file framework's.
#pragma once
#include "app/cardfile/card_file_window.h"

class QLineEdit;

namespace zan {
class ZanCombo;
}

namespace zz {

class karSWPRO : public KarCardFile {
    Q_OBJECT

public:
    // Made and loaded against the current database.
    explicit karSWPRO(QWidget* parent = nullptr);

    zan::ZanCombo* cmbGrupa = nullptr;
    QLineEdit* txtSymbol = nullptr;
    QLineEdit* txtNazwa = nullptr;
    QLineEdit* txtNrkatal = nullptr;

protected:
    void presetNewRecord(KarEditorWindow* editor) override;
};

} // namespace zz
