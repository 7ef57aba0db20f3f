// dlgBazaFirma, "Dane firmy": the company's own record (dbfir), its report header lines,
// its logo and the envelope's postage mark, edited in five tabs and saved whole.
#pragma once
#include <QDialog>
#include <QHash>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zan {
class ZanCombo;
class ZanDate;
} // namespace zan

namespace zz {

class dlgBazaFirma : public QDialog {
    Q_OBJECT
public:
    // Loads the window: rights, the two lists, the record, "SYGOPLATY" and the logo.
    explicit dlgBazaFirma(QWidget* parent = nullptr);

    // Reads the first dbfir row into the controls and shows the stored logo.
    void OdczytFirmy();
    // Reads "SYGOPLATY" into txtSygnatura (a missing key is added empty).
    void OdczytPar();
    // Writes the row, "SYGOPLATY" and, when the logo was chosen or removed in this opening,
    // the logo. Refused for a user who may only read. True on success.
    bool Zapisz();
    // Lets the user pick a picture file; a file that loads is shown and kept for saving, one
    // that does not is reported and leaves the logo as it was.
    void WczytajLogo();
    // Stores the chosen logo's bytes, or clears the logo after "&Usuń". Refused for a user
    // who may only read.
    void ZapiszLogo();
    // Adapts the name caption, the address tab and the person fields to the option chosen.
    void UstawOsobaFirma();
    // "&Usuń": empties the picture and marks the logo for removal.
    void cmdLogoUsunClick();

    // The logo change of this opening: a file path, "Usuniety", or empty.
    QString logoState() const { return m_logoState; }

    QTabWidget* tabDane;
    QRadioButton* obOsoba;
    QRadioButton* obFirma;
    QHash<QString, QLineEdit*> textBoxes; // column -> box, every text column but Nazwa
    QPlainTextEdit* txtNazwa;
    QLabel* labNazwa;
    zan::ZanDate* txtDataur;
    zan::ZanCombo* cmbDokRodzaj;
    zan::ZanCombo* cmbIndusk;
    QPlainTextEdit* txtSygnatura;
    QLabel* picLogo;
    QPushButton* cmdLogo;
    QPushButton* cmdLogoUsun;
    QPushButton* cmdZapisz;
    QPushButton* cmdZamknij;
    QPushButton* cmdZastosuj;

private:
    QWidget* buildIdentification();
    QWidget* buildAddress();
    QWidget* buildContact();
    QWidget* buildHeader();
    QWidget* buildOther();
    QLineEdit* textBox(const QString& column, int width);
    void changed();
    void showLogo(const QString& path);

    QString m_logoState;
    QString m_shownLogo; // the file the picture was loaded from
    bool m_readOnly = false;
};

} // namespace zz
