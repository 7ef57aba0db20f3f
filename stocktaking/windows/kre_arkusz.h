// The sheet wizard kreArkusz ("Daroduv arkuszy spisowych"): creates a count sheet of the
// current register, changes a sheet's header (the opening balance's date moving its lots and
// the issues drawn on them) or deletes a count sheet with its lines, page by page. The
// headers are read, proposed, saved and deleted by stocktaking/sheet_headers; this window
// only gathers the fields and walks the pages. Modal, a fresh instance each time.
#pragma once
#include <QDialog>
#include <QMap>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
namespace zan {
class ZanCombo;
class ZanDate;
class ZanList;
} // namespace zan

namespace stock {
struct SheetHeader;
}

namespace zz {

class kreArkusz : public QDialog {
    Q_OBJECT
public:
    // Gives a register without any sheet its opening-balance sheet and fills the lists.
    explicit kreArkusz(QWidget* parent = nullptr);

    // Shown only when a register is current (SprawdzRejestrIstnieje); Rejected otherwise.
    int exec() override;

    // The page shown: "Start", "Arkusz", "Nazwa", "Sposob", "Komisja", "Uwagi", "Sprawdz",
    // or "Koniec" for the end page.
    QString Strona() const { return m_page; }
    // "Dalej >" (also captioned "Utwórz", "Zapisz", "Usuń"): checks the page being left,
    // then goes on; from the check page it saves or deletes.
    void cmdDalejClick();
    // "< &Wstecz": back one page, the fields as they are.
    void cmdWsteczClick();

    QLabel* labTytul;
    QRadioButton* opNowy;
    QRadioButton* opZapisz;
    QRadioButton* opUsun;
    QLabel* labZapisz;
    zan::ZanCombo* cmbArkusz;
    QLabel* labNazwa;
    QLineEdit* txtNumer;
    QLineEdit* txtNazwa;
    zan::ZanList* lstArkusze;
    QLineEdit* txtSposob;
    zan::ZanDate* txtData;
    zan::ZanDate* txtDataod;
    zan::ZanDate* txtDatado;
    QLineEdit* txtKomisja0;
    QLineEdit* txtKomisja1;
    QLineEdit* txtKomisja2;
    QLineEdit* txtKomisja3;
    QPlainTextEdit* txtUwagi;
    QPlainTextEdit* txtParam;
    QPlainTextEdit* txtKoniec;
    QPushButton* cmdWstecz;
    QPushButton* cmdDalej;
    QPushButton* cmdAnuluj;

private:
    QWidget* addPage(const QString& page);
    void buildPages();
    void showPage(const QString& page, const QString& title);
    // The check of the page being left; false keeps the page with the focus on the field.
    bool checkLeaving();
    // Reads sheet `numer` into the fields, or the new-sheet defaults when there is none.
    void OdczytArkusza(const QString& numer);
    stock::SheetHeader fields();
    QString chosenSheet() const;
    // The sheet window's sheet list refilled; after a new sheet that sheet chosen there.
    void OdswiezKarMGREM(const QString& numer);
    void showEnd(const QString& text);

    QStackedWidget* m_pages;
    QMap<QString, QWidget*> m_panels;
    QString m_page;
};

} // namespace zz
