// The filter chooser dlgFiltrUstaw ("Wybierz filtr"): lists the saved filters of its target
// list window, applies the chosen one through the target's KarRefresh, and opens the filter
// editor for a new or a changed filter or deletes one. Shown modally by the filter command;
// it remembers nothing: the applied filter lives in the target window.
#pragma once
#include <QDialog>
#include <QPointer>

#include "app/cardtools/filter_build.h"

class QPushButton;

namespace zan {
class ZanList;
}

namespace zz {

class KarListContract;

class dlgFiltrUstaw : public QDialog {
    Q_OBJECT
public:
    // The load step: takes the target by filterTargetWindow (kept until the window goes) and
    // fills the list.
    explicit dlgFiltrUstaw(QWidget* owner = nullptr);

    // Reloads the list from the registry, selects the first filter and sets the buttons:
    // OK, Popraw and Usuń only with a filter listed.
    Q_INVOKABLE void RefreshFiltr();

    // Builds the selected filter (see filter_build.h). False, with `built` empty, for a
    // filter without conditions, a missing one or no target section; raises for a filter
    // that does not parse.
    bool UtworzFiltr(BuiltFilter& built) const;

    QWidget* target() const { return m_oknoKar; }

    zan::ZanList* lstFiltr = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdZastosuj = nullptr;
    QPushButton* cmdAnuluj = nullptr;
    QPushButton* cmdNowy = nullptr;
    QPushButton* cmdPopraw = nullptr;
    QPushButton* cmdUsun = nullptr;

private:
    KarListContract* contract() const;
    QString section() const;
    // Builds and applies the selected filter; true when the target took it.
    bool zastosuj();
    // Opens the filter editor ("Nowy" or "Popraw") and reloads the list after it.
    void edytuj(const QString& opcja);
    void usun();
    void select(const QString& name);

    QPointer<QWidget> m_oknoKar;
};

} // namespace zz
