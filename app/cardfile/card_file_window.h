// A card file: a list shown as a child of the main window. On top of the common list body it
// describes its filter for the reports (FiltrOpis), shows its filter state in the status bar
// after each reload, and switches the main window's card-file commands on while it is active.
#pragma once
#include "app/cardfile/kar_list_window.h"

namespace zz {

class KarCardFile : public KarListWindow, public KarCardFileContract {
    Q_OBJECT

public:
    KarCardFile(const QString& name, const QString& caption, const QString& regSection, QWidget* parent = nullptr);

    QString FiltrOpis() const override { return QuickDescription() + FilterDescription(); }

    // Activation and deactivation as the main window's MDI area reports them.
    virtual void setActive(bool active);

protected:
    bool isPicker() const override { return false; }
    void afterRefresh() override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Whether this card file has a sum bar (MenuKarEnable then gets its state).
    virtual bool hasSumBar() const { return false; }

private:
    void watchFrame();
    bool m_frameWatched = false;
};

} // namespace zz
