// dlgBazaRejestr, "Podręczna lista baz": the user's registered databases. Ticks, additions
// and removals go into the registry at once; the schedule of the entry shown is saved when
// another entry is selected and by OK. The running program's own list is not changed.
#pragma once
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zan {
class ZanClick;
class ZanListCheck;
} // namespace zan

namespace zz {

class dlgBazaRejestr : public QDialog {
    Q_OBJECT
public:
    explicit dlgBazaRejestr(QWidget* parent = nullptr);

    // Fills the list, one item per entry (text: its key, value: its file); the last active
    // entry becomes current.
    void OdczytListyBaz();
    // Shows the values of the current entry and remembers its key.
    void OdczytUstawien();
    // Saves the values shown into the entry they were read from.
    void ZapiszUstawienia();
    // Lists the program structures of the file at `path`.
    void OdczytProgramyBazy(const QString& path);
    // Lets the user choose a database file and tests it; its path, or empty.
    QString WskazBaze();
    // The commands and the list's events.
    void cmdDodajClick();
    void cmdUsunClick();
    void cmdZapiszClick();
    void itemClicked();
    void itemChecked(int item);

    // The key of the entry whose values the tabs show; empty when none.
    QString shownKey() const { return m_shownKey; }

    zan::ZanListCheck* lbBazy;
    QListWidget* lstProgramy;
    QTabWidget* tabWlas;
    QLabel* labNieAktywna;
    QLineEdit* txtFolderBazy;
    QCheckBox* cbDefrag;
    QLineEdit* txtDefragDni;
    QCheckBox* cbDejragPot;
    QLineEdit* txtDefragData;
    QCheckBox* cbKopia;
    QLineEdit* txtKopiadni;
    QCheckBox* cbKopiaPot;
    QLineEdit* txtKopiaData;
    zan::ZanClick* txtKopiaFolder;
    QPushButton* cmdDodaj;
    QPushButton* cmdUsun;
    QPushButton* cmdZapisz;
    QPushButton* cmdZamknij;

private:
    QWidget* buildGeneral();
    QString currentKey() const;
    void reload();

    QStringList m_keys;   // the entry's key of each item
    QString m_shownKey;
};

} // namespace zz
