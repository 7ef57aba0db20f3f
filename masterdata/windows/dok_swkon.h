// The contractor editor dokSWKON: the one window that creates and changes a contractor, with
// its contact persons on the page "Kontakt". The card file and the picker share it; after a
// save it asks the list that opened it last to show the saved row. The record, its rules and
// the persons' reads and writes live in masterdata/; this window gathers and shows them.
#pragma once
#include "app/cardfile/kar_editor_window.h"
#include "platform/vb/variant.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zan {
class ZanClick;
class ZanCombo;
class ZanList;
}

namespace zz {

struct ContractorRecord;

class dokSWKON : public KarEditorWindow {
    Q_OBJECT

public:
    explicit dokSWKON(QWidget* parent = nullptr);

    // A new contractor that is not being started from one on screen: "Nowy kontrahent",
    // the first page, "Bazowy", active, "[data]". A new contractor asked for while the
    // editor is shown keeps the fields on screen as its start, without the persons of the
    // contractor before it.
    Q_INVOKABLE void KarOdczyt(const QString& opcja) override;

    // "Zapisz": saves with the Tag; then hides (key "0") unless this save added or changed a
    // contact person or a person's save failed, in which case the saved contractor stays on
    // screen. A failed save changes nothing.
    void cmdZapisz_Click();

    // The list's group for a new contractor: taken when it holds a group and no name has
    // been typed.
    void presetGroup(const vb::Variant& group);
    void focusFirstField() override;

    // Contact persons. "Nowy" stores the person being added first; a person is never
    // written while the contractor has no key (the user is told and the frame keeps him).
    void cmdPNowy_Click();
    // Deletes the selected person at once (a new entry is only dropped); nothing for a
    // user who may only read.
    void cmdPUsun_Click();
    // Saves the person in the frame; true when there was nothing to save or it was saved,
    // false when it was refused or failed (the user was told, the frame keeps the typing).
    bool ZapiszPrzed();

    // The controls, by their window names, for the lists and the tests.
    QTabWidget* tabs = nullptr;
    QLineEdit* txtIndkon = nullptr;
    QLineEdit* txtSymbol = nullptr;
    zan::ZanCombo* cmbGrupa = nullptr;
    QPlainTextEdit* txtNazwa = nullptr;
    QLineEdit* txtSkrot = nullptr;
    zan::ZanCombo* cmbSymIde = nullptr;
    QLineEdit* txtNumIde = nullptr;
    QLineEdit* txtKod = nullptr;
    QLineEdit* txtMiejscowosc = nullptr;
    QLineEdit* txtUlica = nullptr;
    QLineEdit* txtNrdomu = nullptr;
    QLineEdit* txtTelefon = nullptr;
    QLineEdit* txtFaks = nullptr;
    zan::ZanClick* txtWww = nullptr;
    zan::ZanClick* txtEmail = nullptr;
    zan::ZanList* lstSWPKO = nullptr;
    QPushButton* cmdPNowy = nullptr;
    QPushButton* cmdPUsun = nullptr;
    QGroupBox* fraPrzed = nullptr;
    QLineEdit* txtPImie = nullptr;
    QLineEdit* txtPNazwisko = nullptr;
    QLineEdit* txtPStanowisko = nullptr;
    QLineEdit* txtPTelefon = nullptr;
    zan::ZanClick* txtPEmail = nullptr;
    QLineEdit* txtBank = nullptr;
    QLineEdit* txtRachLk = nullptr;
    QLineEdit* txtRachBank = nullptr;
    QLineEdit* txtRachunek = nullptr;
    zan::ZanCombo* cmbForma = nullptr;
    QComboBox* cmbTerDni = nullptr;
    QComboBox* cmbTerPlat = nullptr;
    zan::ZanCombo* cmbPoziom = nullptr;
    QLineEdit* txtNumZew = nullptr;
    QPlainTextEdit* txtUwagi = nullptr;
    QCheckBox* cbAktywny = nullptr;
    QPushButton* cmdZapisz = nullptr;
    QPushButton* cmdAnuluj = nullptr; // with Esc: cmdAnuluj_Click (choosing a person is no change)

    // Whether a successful Zapisz hides the editor (cleared by a person added or changed).
    bool closesAfterSave() const { return m_closeAfterSave; }
    // Whether the person frame holds a new entry ("Nowy wpis").
    bool personIsNew() const { return m_personNew; }

protected:
    void loadRecord(qint32 key) override;
    void emptyRecord() override;
    void clearRecord() override;
    bool checkRecord(const QString& mode) override;
    bool writeRecord(const QString& mode, qint32& key) override;
    void afterCommit(const QString& mode, qint32 key) override;
    QString recordCaption() const override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildNamePage();
    QWidget* buildContactPage();
    QWidget* buildBankPage();
    QWidget* buildNotesPage();
    void buildButtons();
    void connectControls();
    void loadEditor();
    void showRecord(const ContractorRecord& r);
    ContractorRecord gatheredRecord() const;
    void newRecordDefaults();
    void emptyPersons();
    void showSelectedPerson();
    void setPersonFieldsEnabled(bool enabled);
    bool personFieldsChanged() const;
    void refreshPersonList();
    void openWebPage();
    void refillTerDni();

    bool m_closeAfterSave = true;
    bool m_personNew = false;
};

} // namespace zz
