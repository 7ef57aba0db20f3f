// The window "Styl raportów": edits the report style of the current database in the
// process-wide style record, with a sample page that draws each choice, and stores the
// record on OK. Cancelling puts the record back as the window read it, so that later
// reports of the run never print with a style nobody stored.
#pragma once
#include <QDialog>

#include "reports/engine/rap_styl.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace zan {
class ZanColor;
class ZanCombo;
class ZanList;
} // namespace zan

namespace zz {

class RapSamplePage;

class rapParStyl : public QDialog {
    Q_OBJECT

public:
    // Loads the window: the lists filled, the sample logo from the company's logo, the
    // shared record read from the current database, and then either "Standard" ticked with
    // the controls at their first values or the stored own style shown. Restores the normal
    // cursor the opener switched to the wait cursor.
    explicit rapParStyl(QWidget* parent = nullptr);

    // Sets Standard "0" and shows `styl` in every control and on the sample page, showing
    // each element kind in turn and leaving "Nagłówek raportu" selected. Runs no change
    // handling: the record is not written and "Standard" keeps its state.
    void PokazStyl(const RapStyl& styl);
    // Puts the standard style into the shared record and shows it as PokazStyl does.
    void UstawStylStandard();
    // Places the sample logo and company labels for the chosen logo place and stores the
    // place into the shared record.
    void UstawMiejsceLogo();
    // Shows the packed setting of element `key` in the three emphasis buttons, the text
    // colour and the sample text box (without storing anything).
    void PokazElement(const QString& key);
    // Packs the emphasis buttons and text colour into element `key` of the shared record and
    // restyles its sample labels; clears "Standard" (only that for a key outside the list).
    void ZapiszElement(const QString& key);
    // Gives `label` the emphasis and text colour of the sample text box.
    void KopiujCzcionke(QLabel* label);

    // Closes without storing and puts the shared record back as the window read it.
    void reject() override;

    QTabWidget* tabPar = nullptr;
    QGroupBox* fraObramow = nullptr;
    zan::ZanCombo* cmbObraStylLini = nullptr;
    zan::ZanColor* colObraKolLini = nullptr;
    zan::ZanCombo* cmbObraBrubLini = nullptr;
    zan::ZanColor* colObraKolTla = nullptr;
    QCheckBox* cbObraCien = nullptr;
    QGroupBox* fraLogo = nullptr;
    zan::ZanCombo* cmbLogoMiejsce = nullptr;
    QCheckBox* cbLogoRamka = nullptr;
    QCheckBox* cbLogoCien = nullptr;
    zan::ZanColor* colLogoKolRamki = nullptr;
    zan::ZanList* listElementy = nullptr;
    QGroupBox* fraWlas = nullptr;
    QLineEdit* txtWlasWidok = nullptr;
    QToolButton* cbWlasBold = nullptr;
    QToolButton* cbWlasItalic = nullptr;
    QToolButton* cbWlasUnder = nullptr;
    zan::ZanColor* colWlasKolor = nullptr;
    QGroupBox* fraLinieRap = nullptr;
    zan::ZanCombo* cmbLinieStyl = nullptr;
    zan::ZanColor* colLinie = nullptr;
    QCheckBox* cbStandard = nullptr;
    QPushButton* cmdZapisz = nullptr;
    QPushButton* cmdAnuluj = nullptr;
    QPushButton* cmdPodglad = nullptr;
    RapSamplePage* picStrona = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    QWidget* buildHeaderTab();
    QWidget* buildElementsTab();
    QWidget* buildButtons();
    void connectControls();
    void fillLists();
    // The first values of the lists and colours.
    void showFirstValues();
    void fixSize();

    // The user changed a style control: store its value, redraw, clear "Standard".
    void styleControlChanged(QWidget* control);
    // Shows `styl` in the controls of the header tab and of the report lines.
    void showControls(const RapStyl& styl);
    // Shows every element kind in turn (their sample labels follow), then the report header.
    void showElements();
    // The sample text box from the emphasis buttons and the text colour.
    void showSampleText();
    // Draws the frame, the logo and the report lines of the sample page from the controls.
    void drawSample();
    // "Standard" pressed, before it toggles: the stored own style or the standard style.
    void standardPressed();
    // "Podgląd >>" / "<< Podgląd".
    void togglePreview();
    QString selectedElement() const;

    RapStyl m_asRead;     // the shared record as the window read it, put back on cancel
    bool m_showing = false; // the window is setting its controls itself
};

} // namespace zz
