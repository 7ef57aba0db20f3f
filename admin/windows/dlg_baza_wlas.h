// dlgBazaWlas, "Właściwości": the current database's name, place, size and program
// structures; its password and read-only mode; the schedule of its compaction and backup
// copies; and rename, compaction and copy at once.
#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zan { class ZanClick; }

namespace zz {

class dlgBazaWlas : public QDialog {
    Q_OBJECT
public:
    // Loads the window for the database the main window's picker has selected.
    explicit dlgBazaWlas(QWidget* parent = nullptr);

    // Fills the size boxes: the file's size and the free space of its own drive, in MB.
    void OdczytRozmiar();
    // Lists the program structures of dbprg.
    void OdczytProgramy();
    // Shows whether the database has a password.
    void UstawOpisHasla();
    // Reads the maintenance values into the tabs.
    void OdczytUstawien();
    // Writes the maintenance values (and the replica values off) and refreshes the main
    // window's replica commands.
    void ZapiszUstawienia();
    // Applies the read-only box; false keeps the window open.
    bool ZmienTrybDostepu();
    // The password command: a new password, or the removal of the one the database has.
    void HasloZmiana();
    // The commands: OK, rename, compaction, copy, and the backup folder's browse button.
    void cmbOkClick();
    void cmdZmienNazweClick();
    void cmbDefragClick();
    void cmdKopiujClick();
    void browseKopiaFolder();

    QTabWidget* tabBazaWlas;
    QLineEdit* txtNazwaBazy;
    QPushButton* cmdZmienNazwe;
    QListWidget* lstProgramy;
    QLineEdit* txtRozBazy;
    QLineEdit* txtRozWolne;
    QLineEdit* txtSciezkaBazy;
    QLabel* labHasloBrak;
    QLabel* labHasloJest;
    QPushButton* cmdHaslo;
    QCheckBox* cbTylkoOdczyt;
    QLabel* Label3;
    QLabel* Label4;
    QCheckBox* cbKopia;
    QLineEdit* txtKopiadni;
    QCheckBox* cbKopiaPot;
    zan::ZanClick* txtKopiaFolder;
    QCheckBox* cbKopiadzien;
    QLineEdit* txtKopiaData;
    QPushButton* cmdKopiuj;
    QCheckBox* cbDefrag;
    QLineEdit* txtDefragDni;
    QCheckBox* cbDejragPot;
    QLineEdit* txtDefragData;
    QPushButton* cmbDefrag;
    QPushButton* cmbOk;
    QPushButton* cbAnuluj;

private:
    QWidget* buildGeneral();
    QWidget* buildSecurity();
    QWidget* buildCopy();
    QWidget* buildDefrag();
    QString path() const;
    QString scheduleKey() const;

    bool m_zaladowano = false;
    bool m_tylkoOdczyt = false;
};

} // namespace zz
