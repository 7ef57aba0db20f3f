// The password window: either a new password typed twice (a user's or a database's), or
// the password of a protected database asked once. Its boxes start empty and nothing is
// ever filled into them by the program; a caller reads txtHaslo after Zapisz() is true.
#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zz {

class dlgBazaHaslo : public QDialog {
    Q_OBJECT
public:
    explicit dlgBazaHaslo(QWidget* parent = nullptr);
    ~dlgBazaHaslo() override;

    // True: new-password mode (caption "Wprowadź hasło bazy", OK captioned "Zapisz"); two
    // empty boxes are accepted and mean "no change" to the caller. False: ask mode (caption
    // "Podaj hasło", the first box shows the database's name, the second takes the
    // password, which may not be empty).
    void NoweHaslo(bool newPassword);
    // True when the user confirmed with OK.
    bool Zapisz() const { return m_zapisz; }

    // OK and Anuluj as the buttons do them.
    void okClick();
    void anulujClick();

    QLabel* labOpis;
    QLineEdit* txtOpis;
    QLabel* labHaslo;
    QLineEdit* txtHaslo;
    QPushButton* cmdOK;
    QPushButton* cmdAnuluj;

protected:
    // A new title widens the window so that the title bar shows it whole.
    void changeEvent(QEvent* event) override;

private:
    bool m_newPassword = true;
    bool m_zapisz = false;
};

} // namespace zz
