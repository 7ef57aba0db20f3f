// The login password window "Podaj hasło": shows the chosen user, takes his password and
// lets him change it. A user who has no password yet sets one here before his login
// completes. The window keeps only the stored verifier, never a password.
#pragma once
#include <optional>
#include <QDialog>

#include "app/login/login_users.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dao { class Database; }

namespace zz {

class dlgUserHaslo : public QDialog {
    Q_OBJECT
public:
    explicit dlgUserHaslo(QWidget* parent = nullptr);
    ~dlgUserHaslo() override;

    // The database whose users log in (not owned; must outlive the window).
    void BazaHasla(dao::Database* db) { m_db = db; }
    // Puts `code` into txtIndoso, which reads the user (Odczyt).
    void setIndoso(const QString& code);
    // "Ok" after a successful login, "Anuluj" after cancelling, "Zmien" after a password
    // change was started; empty before.
    QString Tag() const { return m_tag; }

    // Stores `password` as the new password of user `code` (Null for an empty one); true
    // when stored. Errors are reported as "<caption>:ZapiszHaslo".
    bool ZapiszHaslo(const QString& code, const QString& password);

    // The buttons' actions.
    void okClick();
    void anulujClick();
    void zmienClick();

    QLabel* labIndoso;
    QLineEdit* txtIndoso;
    QLineEdit* txtNazwisko;
    QLabel* labHaslo;
    QLineEdit* txtHaslo;
    // Shown while the chosen account has no password yet: it must set one to log in.
    QLabel* labBrakHasla;
    QPushButton* cmdZmien;
    QPushButton* cmdOK;
    QPushButton* cmdAnuluj;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Odczyt();
    // Asks for a new password in dlgBazaHaslo and stores it; true when a non-empty one was
    // stored. Two empty boxes change nothing.
    bool askNewPassword();
    void refuse(const QString& message, const QString& title);
    QString label(const char* procedure) const;

    dao::Database* m_db = nullptr;
    std::optional<LoginUser> m_user;
    QString m_tag;
};

} // namespace zz
