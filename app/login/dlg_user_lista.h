// The login list "Logowanie do bazy": the users who may log in to a database; the chosen
// one gives his password in dlgUserHaslo.
#pragma once
#include <QDialog>

class QListWidget;
class QPushButton;

namespace dao { class Database; }

namespace zz {

class dlgUserLista : public QDialog {
    Q_OBJECT
public:
    explicit dlgUserLista(QWidget* parent = nullptr);

    // The database whose users are listed (not owned; must outlive the window). Sets the
    // caption to "Logowanie do: " and the file's name without its extension.
    void BazaListy(dao::Database* db);
    // The user to select when the window opens; after OK, the user who logged in.
    QString Indoso() const { return m_indoso; }
    void setIndoso(const QString& code) { m_indoso = code; }
    // "Ok" after a successful login, "Anuluj" after cancelling (also by the close box).
    QString Tag() const { return m_tag; }

    // Fills lstUzyt from the database and selects Indoso's row (the first row when he is not
    // listed). Runs whenever the window becomes active.
    void fill();
    // OK and Anuluj as the buttons do them; a double click on a row is OK.
    void okClick();
    void anulujClick();

    QListWidget* lstUzyt;
    QPushButton* cmdOK;
    QPushButton* cmdAnuluj;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    dao::Database* m_db = nullptr;
    QString m_indoso;
    QString m_tag;
};

} // namespace zz
