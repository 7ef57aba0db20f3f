// The stock-card list karMGKAR: the current register's stock lots with their products, one
// row per lot or, with "&Grupuj", one row per product, narrowed by the quick filters and a
// saved filter, with the sum bar under it. It changes no data; "&Podgląd" opens the
// read-only stock-card view, which it reaches by its window name "dokMGKAR" only, and while
// that view is visible it follows the list's current row. The query is stock_card_list's.
#pragma once
#include <QPointer>

#include "app/cardfile/kar_sum_card_file.h"

class QCheckBox;
class QLineEdit;

namespace zan {
class ZanCombo;
}

namespace zz {

class karMGKAR : public KarSumCardFile {
    Q_OBJECT

public:
    // Made and loaded against the current database and register.
    explicit karMGKAR(QWidget* parent = nullptr);

    // Opens the stock-card view for the current row (also the grid's double click and
    // Ctrl+Enter): the view this list opened, else a loaded "dokMGKAR", else a new one; it
    // gets this list as KarParent, the Tag "Popraw" and the row's nine values, and is shown.
    // Nothing happens on an empty list or when no view can be loaded.
    Q_INVOKABLE void cmdPopraw_Click();
    // A register change: the new register's lots, the saved filter dropped; the view this
    // list opened is unloaded, since it shows a lot of the register left.
    Q_INVOKABLE void RejestrChange();
    // Rebinds to the new database as at loading, without the saved filter, and unloads the
    // view this list opened.
    Q_INVOKABLE void BaseChange() override;
    Q_INVOKABLE void GridRefresh() override;

    // The view this list opened and still holds (nullptr when none).
    QWidget* stockCardView() const { return m_view; }
    // Whether the list shows one row per product.
    bool grouped() const;

    void setActive(bool active) override;

    zan::ZanCombo* cmbGrupa = nullptr;
    QLineEdit* txtSymbol = nullptr;
    QLineEdit* txtNazwa = nullptr;
    QLineEdit* txtNrkatal = nullptr;
    zan::ZanCombo* cmbIndjed = nullptr;
    QLineEdit* txtUwagi = nullptr;
    QCheckBox* cbgrupuj = nullptr;

protected:
    void currentRowMoved() override;
    void gridDoubleClicked() override { cmdPopraw_Click(); }
    void closeEvent(QCloseEvent* event) override;

private:
    void buildQuickFilters();
    void buildButtons();
    // Gives the framework the select of the view "&Grupuj" asks for.
    void applyGrouping();
    // Loads as at opening; the preview stays available to every user, since it only shows.
    void load();
    // Copies the current row's nine values into the view, product number last; when only
    // the lot changed under the same product the view reads itself again.
    void pushRowToView();
    void unloadView();

    QPointer<QWidget> m_view;
};

} // namespace zz
