// The register wizard "Daroduv magazynów": creates a warehouse register page by page, sends
// the user to the parameters window of an existing one, or deletes a register with
// everything in it. Modal, a fresh instance each time.
#pragma once
#include <QDialog>
#include <QMap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
namespace zan {
class ZanCombo;
class ZanList;
class ZanListCheck;
} // namespace zan

namespace stock {

class kreRejmg : public QDialog {
    Q_OBJECT
public:
    explicit kreRejmg(QWidget* parent = nullptr);

    // The page shown: "Start", "Nowy", "Dokumenty", "NumCiaglosc", "NumSklad", "VAT",
    // "Sprawdz", "Modyfikuj", "Usun", "SprawdzUsun" or "Koniec".
    QString Strona() const { return m_page; }
    // "Dalej >" (also "Utwórz" and "Usuń"): checks the page being left, then goes on.
    void cmdDalejClick();
    // "< &Wstecz": back one page.
    void cmdWsteczClick();
    // After "Dalej >" on "Modyfikuj": the register whose parameters window the opener shows
    // next, modal (the wizard has closed); 0 otherwise.
    qint32 rejestrDoModyfikacji() const { return m_modify; }
    // The id of the register created; 0 when none.
    qint32 utworzonyRejestr() const { return m_created; }

    QLabel* labTytul;
    QRadioButton* opNowy;
    QRadioButton* opModyfikuj;
    QRadioButton* opUsun;
    QLineEdit* txtNazwa;
    zan::ZanList* lstRejestry;
    zan::ZanListCheck* lstDokumenty;
    QRadioButton* obNumMiesieczna;
    QRadioButton* obNumRoczna;
    QCheckBox* cbNumAuto;
    QCheckBox* cbNumEdycja;
    zan::ZanCombo* cmbNumS1;
    zan::ZanCombo* cmbNumS2;
    zan::ZanCombo* cmbNumS3;
    QLineEdit* txtNumPo;
    QLabel* labPrzykNum;
    zan::ZanCombo* cmbMetoda;
    QPlainTextEdit* txtParam;
    zan::ZanCombo* cmbRejestrMod;
    zan::ZanCombo* cmbRejestrUsun;
    QPlainTextEdit* txtKoniec;
    QPushButton* cmdWstecz;
    QPushButton* cmdDalej;
    QPushButton* cmdAnuluj;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool checkLeaving();
    void showPage(const QString& page, const QString& title = QString());
    void refreshExample();
    void writeSummary();
    void create();
    void remove();

    QStackedWidget* m_pages;
    QMap<QString, QWidget*> m_panels;
    QString m_page;
    long m_deleteCount = 0;
    qint32 m_modify = 0;
    qint32 m_created = 0;
};

} // namespace stock
