// The wizard "Daroduv zmiany stawek podatku VAT": four pages (what to do, which product group,
// the old and the new code, a summary to check) and a final page. Dalej on the summary runs
// the change (zz::ZmienStawkeVAT); a failed change stays on the summary, so the next Dalej
// tries again. Modal, a fresh instance each time.
#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
namespace zan {
class ZanCombo;
}

namespace zz {

class kreVAT : public QDialog {
    Q_OBJECT
public:
    // Shows "Start" and fills the three lists from the current database.
    explicit kreVAT(QWidget* parent = nullptr);

    // The page in view: "Start", "Grupa", "Stawka" or "Sprawdz" (it stays "Sprawdz" on the
    // final page).
    QString Plansza() const { return m_plansza; }
    // True once the final page is in view.
    bool naKoncu() const;

    // "Dalej >": forward one page; on "Sprawdz" runs the change.
    void cmdDalejClick();
    // "< &Wstecz": back one page.
    void cmdWsteczClick();
    // Fills the summary from the current choices.
    void PokazParametry();
    // Carries out the change with the current choices; true on success.
    bool ZmienStawkeVAT();

    QLabel* imgRysunek;
    QLabel* labTytul;
    QWidget* pboxStart;
    QWidget* pboxGrupa;
    QWidget* pboxStawka;
    QWidget* pboxSprawdz;
    QWidget* pboxKoniec;
    QRadioButton* opStawka;
    zan::ZanCombo* cmbGrupa;
    zan::ZanCombo* cmbindvat;
    zan::ZanCombo* cmbindvat2;
    QPlainTextEdit* txtParam;
    QPlainTextEdit* txtKoniec;
    QPushButton* cmdWstecz;
    QPushButton* cmdDalej;
    QPushButton* cmdAnuluj;

private:
    QWidget* buildStart();
    QWidget* buildGrupa();
    QWidget* buildStawka();
    QWidget* buildSprawdz();
    QWidget* buildKoniec();
    void showPage(const QString& plansza, QWidget* page);
    void fillLists();

    QStackedWidget* m_pages;
    QString m_plansza;
};

} // namespace zz
