// The window "Parametry" of the export dialog: the page range, the separators and format
// flags, the Excel layout and the HTML paging, on tabs of which only those of the chosen
// format are shown. OK hides it with its values kept (the export then takes them); Anuluj,
// Esc and the close box unload it, so that the defaults apply again.
#pragma once
#include <QDialog>

#include "reports/engine/export_options_fill.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace zan {
class ZanNumber;
class ZanUpDown;
} // namespace zan

namespace zz {

class rapExppar : public QDialog {
    Q_OBJECT

public:
    // Tabs, in this order.
    enum Tab { tabStrony = 0, tabFormat = 1, tabExcel = 2, tabHtml = 3 };

    explicit rapExppar(QWidget* parent = nullptr);

    // Shows the tabs of format `par_index` and selects the first of them; an unknown code
    // leaves the tabs as they are.
    void UstawOkno(int par_index);
    // The values of the controls.
    ExportParameters parameters() const;
    // Anuluj, Esc and the close box: hidden and unloaded. Rejected() is raised first, so
    // that the export dialog lets go of the window at once.
    void reject() override;

    QTabWidget* tabParam = nullptr;
    QRadioButton* obWszystkie = nullptr;
    QRadioButton* obZakres = nullptr;
    zan::ZanUpDown* txtOdStrony = nullptr;
    zan::ZanUpDown* txtDostrony = nullptr;
    QLineEdit* txtSeparator = nullptr;
    QLineEdit* txtDelimiter = nullptr;
    QCheckBox* cbFormatLiczbe = nullptr;
    QCheckBox* cbFormatDate = nullptr;
    QCheckBox* cbNaglowki = nullptr;
    QCheckBox* cbFunkcje = nullptr;
    QRadioButton* obSzerRaport = nullptr;
    QRadioButton* obSzerStala = nullptr;
    zan::ZanNumber* txtSzerKolumn = nullptr;
    QRadioButton* obWierszRaport = nullptr;
    QRadioButton* obWierszTabular = nullptr;
    QCheckBox* cbHLMLStrony = nullptr;
    QCheckBox* cbHTMLNawigator = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnuluj = nullptr;

private:
    QWidget* buildPages();
    QWidget* buildFormat();
    QWidget* buildExcel();
    QWidget* buildHtml();
};

} // namespace zz
