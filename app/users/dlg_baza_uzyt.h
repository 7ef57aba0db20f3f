// The users window "Użytkownicy": the users of the database (dboso) on the first tab, and
// on the second which of them work in this program, with which rights level, own-documents
// flag and register access. Only an administrator may open it or change anything in it.
// The routines it calls do the work; the window gathers input and shows the outcome.
#pragma once
#include <QDialog>

#include "app/users/users_table.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zan {
class ZanCombo;
class ZanList;
} // namespace zan

namespace zz {

class dlgBazaUzyt : public QDialog {
    Q_OBJECT
public:
    explicit dlgBazaUzyt(QWidget* parent = nullptr);

    // Refused (nothing shown) unless the current user is an administrator.
    int exec() override;

    // Fills every list from BaseDb and shows the selected users (run when the window is
    // made).
    void UstawListy();
    // Shows the user selected in lstUzytBazy; no pending changes afterwards.
    void OdczytUzytBazy();
    // Starts a new user (saving pending changes first).
    void nowyClick();
    // Saves the user in the fields; true when saved.
    bool DodajUzytBazy();
    // Deletes the selected user, or drops the new one being entered.
    void UsunUzytBazy();
    // Sets the selected user's password in dlgBazaHaslo; two empty boxes change nothing.
    void hasloClick();
    // Makes the user selected in lstUzytBazy2 a program user ("->").
    void WpiszUzytProg();
    // Takes the program user selected in lstUzytProg out of the program ("<-").
    void UsunUzytProg();
    // Shows the level and the own-documents flag of the selected program user.
    void OdczytUpraw();
    // A level chosen in cmbUpraw: applies it to the own-documents box and stores it.
    void uprawClick();
    // The own-documents box clicked: stores the flag at once.
    void wlasneClick();
    // Opens dlgBazaDostep for the selected program user.
    void dostepClick();

    // True while a new user is being entered.
    bool editingNew() const;
    // True while the fields hold unsaved changes ("&Zapisz" enabled).
    bool pendingChanges() const;

    QTabWidget* tabUzyt;
    zan::ZanList* lstUzytBazy;
    QTabWidget* tabWlas;
    QLineEdit* txtIndoso;
    QCheckBox* cbAktywny;
    QLineEdit* txtImie;
    QLineEdit* txtNazwisko;
    QLabel* labIndkom;
    zan::ZanCombo* cmbIndkom;
    QCheckBox* cbAdmin;
    QPushButton* cmdHaslo;
    QLineEdit* txtTelefon;
    QLineEdit* txtEmail;
    QPushButton* cmdNowy;
    QPushButton* cmdUsun;
    QPushButton* cmdZapisz;
    zan::ZanList* lstUzytBazy2;
    QPushButton* cmdDodajProg;
    QPushButton* cmdUsunProg;
    zan::ZanList* lstUzytProg;
    zan::ZanCombo* cmbUpraw;
    QCheckBox* cbWlasne;
    QPushButton* cmdDostep;
    QPushButton* cmdOK;

public Q_SLOTS:
    // Closing (OK, Esc or the close box): asks whether to save pending changes.
    void reject() override;

private:
    QString label(const char* operation) const;
    void setPending();
    DatabaseUser fieldsUser() const;
    void refillList(zan::ZanList* list);
    void refillProgramUsers(const QString& select = QString());
    QString selectedCode(const zan::ZanList* list) const;
    void UstawWlasne(const QString& level);
    void ZapiszUpraw(const QString& level);
    bool closeAllowed();

    bool m_filling = false; // the window fills its lists itself
    bool m_showing = false; // the fields are being filled from the database
    bool m_hasDepartment = true;
};

} // namespace zz
