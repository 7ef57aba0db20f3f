// The window "Marginesy": the margins with which reports are printed, per printer and
// template width, either the report definitions' own ("Standard") or a top, bottom and left
// margin in millimetres, stored in the registry on OK. A small picture shows the printer's
// page, its unprintable edges and the report area the margins leave.
#pragma once
#include <optional>

#include <QDialog>
#include <QRect>

#include "reports/engine/margins_page.h"

class QCheckBox;
class QComboBox;
class QPushButton;
namespace zan {
class ZanCombo;
class ZanUpDown;
} // namespace zan

namespace zz {

class MarginsPicture;

class rapParMargin : public QDialog {
    Q_OBJECT

public:
    // Loads the window: the width list on "A4", the installed printers with a page size, the
    // application printer chosen (its stored margins shown); without a printer the margin
    // fields are off. OK starts disabled.
    explicit rapParMargin(QWidget* parent = nullptr);

    // Draws the chosen printer's page for the chosen width and puts the margins stored for
    // the two into the fields, without clearing "Standard" or enabling OK. Nothing without a
    // chosen printer; an error is reported through ErrorShow with an empty label.
    void PokazMarginesy();
    // Puts 15 mm into the top, bottom and left fields.
    void UstawStandardMarginesy();

    QComboBox* cmbPrinter = nullptr;
    zan::ZanCombo* cmbSzerSzab = nullptr;
    zan::ZanUpDown* upGorny = nullptr;
    zan::ZanUpDown* upDolny = nullptr;
    zan::ZanUpDown* upLewy = nullptr;
    zan::ZanUpDown* upPrawy = nullptr;
    QCheckBox* cbStandard = nullptr;
    MarginsPicture* picPapier = nullptr;
    QWidget* shCien = nullptr;
    QPushButton* cmdZapisz = nullptr;
    QPushButton* cmdAnuluj = nullptr;

    // The paper frame: the place and size of picPapier as designed, in twips within its
    // holder.
    static QRect paperFrame();

private:
    QWidget* buildPaper();
    QLayout* buildMargins();
    zan::ZanUpDown* marginBox(const char* name);
    void connectControls();
    void fillLists();

    // The chosen printer's device name; empty when none is chosen.
    QString chosenPrinter() const;
    QString chosenWidth() const;
    void setFieldsEnabled(bool on);
    // The report area and the right margin for the margins in the fields.
    void showReportArea();
    void setMargins(int top, int bottom, int left);
    void cmbPrinter_Click();
    void marginEdited();
    void cbStandard_Click();
    void cmdZapisz_Click();

    std::optional<MarginsPage> m_page;
    bool m_windowSets = false; // the window, not the user, is filling the fields
};

} // namespace zz
