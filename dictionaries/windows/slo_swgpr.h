// The product groups window sloSWGPR ("Grupy produktów"): the dictionary template with a
// kind list and a default-marker list (this program's markers), and two flags that this
// program shows but never changes. UstawMagazyn limits it to the groups of goods, as every
// way of opening it does.
#pragma once
#include "dictionaries/windows/dictionary_window.h"

namespace zan { class ZanCombo; }

namespace zz {

class sloSWGPR : public DictionaryWindow {
    Q_OBJECT
public:
    // Builds and loads the window: every group listed, both kinds offered.
    explicit sloSWGPR(QWidget* parent = nullptr);

    zan::ZanCombo* cmbRodzaj = nullptr;
    zan::ZanCombo* cmbIndwks = nullptr;

    // True once UstawMagazyn has limited the window to goods.
    bool goodsOnly() const { return m_goodsOnly; }

public Q_SLOTS:
    // Limits the window to the groups of kind "Towary" for the rest of its life: unsaved
    // changes are dropped without a question, the kind list offers "Towary" alone, the list
    // shows only those groups, the flags are locked, and the selected group is read. On a
    // window already limited it changes nothing, so that unsaved input stays; the caller
    // brings the window forward.
    void UstawMagazyn();
    // After a switch to another database: the template's reload, with the marker list read
    // from the new database and the limit to goods kept.
    void BaseChange() override;

protected:
    void showMode() override;

private:
    void bindMarkers();

    bool m_goodsOnly = false;
};

} // namespace zz
