// The register parameters window "Parametry rejestru magazynowego": the kinds a register
// uses, its valuation method, its numbering and the kind a new document starts with, and the
// database-wide automatic MP document. Modeless from the main window's command, modal from
// the register wizard; the register and database change broadcasts reach it by name.
#pragma once
#include <QDialog>

#include "stock/register_save.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace zan {
class ZanCombo;
class ZanListBase;
class ZanListCheck;
} // namespace zan

namespace stock {

// Clears `list` and adds, for each of the ten kinds in their fixed order (PZ, WZ, RW, ZW,
// PW, MP, MR, PL, P+, P-) that occurs in `kinds`, an entry valued by the code and captioned
// NazwaDokumentu(code); selects the first entry; ticks the entries named in `checked`.
void DokumentyListyRejestru(const QString& kinds, zan::ZanListCheck& list, const QString& checked);

class dlgParRejMg : public QDialog {
    Q_OBJECT
    Q_PROPERTY(qint32 NumRejestr READ NumRejestr WRITE setNumRejestr)
public:
    explicit dlgParRejMg(QWidget* parent = nullptr);

    // The register shown; set by the opener before RejestrChange.
    qint32 NumRejestr() const { return m_numRejestr; }
    void setNumRejestr(qint32 id) { m_numRejestr = id; }

    // The buttons: OK saves and closes when the save was done; Zastosuj saves and disables
    // itself when it was done; Anuluj closes without saving.
    void cmdZapiszClick();
    void cmdZastosujClick();
    // The save itself; true when the register row was stored.
    bool Zapisz();

public Q_SLOTS:
    // The current register's name, then the parameters of register NumRejestr reloaded.
    void RejestrChange();
    // The lists filled again for the new database, then RejestrChange.
    void BaseChange();

public:
    QLineEdit* txtNazdzial;
    QTabWidget* tabRej;
    zan::ZanListCheck* lstDok;
    zan::ZanCombo* cmbMetoda;
    QCheckBox* cbAutoMP;
    QGroupBox* fraCiaglosc;
    QRadioButton* obNumRoczna;
    QRadioButton* obNumMiesieczna;
    QGroupBox* fraPostac;
    zan::ZanCombo* cmbNumS1;
    zan::ZanCombo* cmbNumS2;
    zan::ZanCombo* cmbNumS3;
    QLineEdit* txtNumPo;
    QCheckBox* cbNumAuto;
    QCheckBox* cbNumEdycja;
    zan::ZanCombo* cmbinddok;
    zan::ZanListCheck* lstWyrdok;
    QPushButton* cmdZapisz;
    QPushButton* cmdZastosuj;
    QPushButton* cmdZamknij;

private:
    void load();
    void reload();
    void kindsClicked();
    void changed();
    QString templateToStore() const;

    qint32 m_numRejestr = 0;
    QString m_storedTemplate;   // the template as read, kept while the numbering is disabled
    bool m_numberingOpen = true;
    bool m_loading = false;
};

} // namespace stock
