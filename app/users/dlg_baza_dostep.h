// The register-access window "Dostęp użytkownika do rejestrów": for one user, register by
// register, view only, edit, hidden, or as his rights level says. Opened by the users
// window for the program user chosen there; only an administrator may open it or save.
#pragma once
#include <vector>
#include <QDialog>

#include "app/users/register_access_rows.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zan { class ZanParam; }

namespace zz {

class dlgBazaDostep : public QDialog {
    Q_OBJECT
public:
    explicit dlgBazaDostep(QWidget* parent = nullptr);

    // Fills the window for user `user` of program `program` ("MG"): the name from
    // `caption` (the users window's list text: code, "(A)" for an administrator, a tab,
    // the name) and one sheet row per warehouse register. Reading creates the user's two
    // keys empty when missing.
    void Odczyt(const QString& program, const QString& user, const QString& caption);
    // Adds the registers of `table` to the sheet under the kind caption `caption`.
    void DodajRejestry(const QString& caption, const QString& table, const QString& keyColumn);
    // Stores the sheet's choices: both keys of every table shown. True when stored.
    bool ZapiszDostep();

    // The user the window was filled for.
    QString user() const { return m_user; }
    // The sheet's register rows with their values as they stand.
    std::vector<AccessRow> sheetRows() const;

    // Refused (nothing shown) unless the current user is an administrator.
    int exec() override;

    // OK saves and closes (stays open when saving failed); Anuluj closes.
    void cmbOkClick();
    void cbAnulujClick();

    QLabel* labUser;
    QLineEdit* txtUser;
    zan::ZanParam* parDostep;
    QPushButton* cmbOk;
    QPushButton* cbAnuluj;

private:
    QString m_user;
};

// The name part of a users-window list text: what follows its first tab.
QString userNameFromListText(const QString& caption);

} // namespace zz
