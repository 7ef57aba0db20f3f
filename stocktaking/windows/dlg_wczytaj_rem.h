// The dialog "Wczytaj pozycje arkusza" that the sheet window opens for the sheet chosen in
// it: the user picks the source (the product dictionary or current stock, of this or another
// registered database), a product group, whether to write quantities and whether to delete
// the sheet's lines first; the load itself is stock::WczytajPozycjeRem.
#pragma once
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace zan {
class ZanCombo;
}

namespace stock {

class dlgWczytajRem : public QDialog {
    Q_OBJECT
    // The number of the sheet to fill, set by the opener before the dialog is shown.
    Q_PROPERTY(QString aktArkusz READ aktArkusz WRITE setAktArkusz)
public:
    // Builds the dialog: the group list filled from the current database, the source list
    // copied from the main window's database picker (without moving its selection) with the
    // current database chosen, the dictionary source chosen, and sheet "0" assumed.
    explicit dlgWczytajRem(QWidget* parent = nullptr);

    QString aktArkusz() const { return m_aktArkusz; }
    // Sets the sheet; an empty number becomes "0". On sheet "0" the per-delivery source and
    // its quantity box are disabled (the opening balance is loaded per product only); on any
    // other sheet they are enabled.
    void setAktArkusz(const QString& sheet);

    // "Wczytaj": loads with the choices made and closes after a completed load; after a
    // declined question, a refusal or an error the dialog stays open.
    void cmdWczytajClick();

    QLabel* labBaza;
    zan::ZanCombo* cmbzrodlo;
    QGroupBox* fraZrodlo;
    QRadioButton* rbIndeks;
    QRadioButton* rbMagazyn;
    QCheckBox* cbWpiszIlosc;
    QRadioButton* rbDostawy;
    QCheckBox* cbWpiszIlosc2;
    QGroupBox* fraFiltr;
    zan::ZanCombo* cmbGrupa;
    QCheckBox* cbUsun;
    QPushButton* cmdWczytaj;
    QPushButton* cmdZamknij;

private:
    void buildSourceFrame();
    void buildFilterFrame();
    void fillGroups();
    void fillSources();

    QString m_aktArkusz;
};

} // namespace stock
