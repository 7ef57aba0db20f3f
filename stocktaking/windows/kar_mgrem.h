// The stocktaking sheet window karMGREM ("Arkusze spisowe"): the lines of one sheet of the
// current register, where sheets are filled in. The user chooses the sheet, adds products
// from the product picker, types the counted quantity, the price and the remarks straight
// into the list (each accepted edit saved at once with its value), deletes single lines and
// sums the list. On the opening-balance sheet "0" every edit and deletion keeps the line's
// stock lot in step. Everything but the declaration of the list and these commands is the
// card-file framework's.
#pragma once
#include "app/cardfile/kar_sum_card_file.h"
#include "platform/dao/recordset.h"
#include "platform/vb/variant.h"
#include "stocktaking/opening_balance.h"

class QLineEdit;
class QPushButton;

namespace zan {
class ZanCombo;
}

namespace zz {

// The columns saved filters of the sheet window may name (its section "Arkusze spisowe").
QList<KarField> sheetLineFilterFields();

class karMGREM : public KarSumCardFile {
    Q_OBJECT

public:
    // Made and loaded against the current database and register.
    explicit karMGREM(QWidget* parent = nullptr);

    // Columns of the list (the list query's column number is the index + 1).
    enum Column { ColPozycja = 0, ColIndpro = 1, ColNazwa = 4, ColIlosc = 5, ColJm = 6, ColCena = 7, ColWartosc = 8,
                  ColUwagi = 9 };

    // Adds a product: refused for a user who may only read and without a chosen sheet; on
    // sheet "0" without a date the date question comes first; otherwise the product picker
    // dajSWPRO opens with this window as its oknoParent.
    Q_INVOKABLE void cmdNowy_Click() override;
    // Deletes the current line after the opening-balance rule and the question; the line of
    // sheet "0" goes with its lot in one transaction.
    Q_INVOKABLE void cmdUsun_Click() override;
    // The product picker's callback: a new line of the chosen sheet with quantity, price
    // and value 0, made current in "Ilość".
    Q_INVOKABLE void WpiszSWPRO(const dao::Recordset& product);
    // Register broadcast: rights, sheet list and list of the new register.
    Q_INVOKABLE void RejestrChange();
    // Database broadcast: the opening sequence again.
    Q_INVOKABLE void BaseChange() override;
    // "...": the sheet wizard, modal; the shown sheet's date is read again afterwards.
    void cmdArkusz_Click();
    // "&Wczytaj": the sheet loading dialog dlgWczytajRem, modal, given the chosen sheet.
    void cmdWczytaj_Click();

    // The chosen sheet's number ("" when none).
    QString chosenSheet() const;
    // The shown sheet's date (Null when its header has none).
    vb::Variant sheetDate() const { return m_sheetDate; }
    // Where the current cell goes when it moves from column `from` to column `to`: it stays
    // on "Ilość", "Cena zakupu" or "Uwagi".
    static int editColumn(int from, int to);

    zan::ZanCombo* cmbArkusz = nullptr;
    QPushButton* cmdArkusz = nullptr;
    QLineEdit* txtSymbol = nullptr;
    QLineEdit* txtNazwa = nullptr;
    QLineEdit* txtNrkatal = nullptr;
    QLineEdit* txtUwagi = nullptr;

protected:
    void afterRefresh() override;
    bool listReadOnly() const override;
    // Closing unloads the product picker when it serves this window.
    void closeEvent(QCloseEvent* event) override;

private:
    // The sheet list of the current register (its query; filled by KarLoad or a refill).
    void setSheetQuery();
    // Rights on the buttons and the editable columns (locked too while no sheet is chosen).
    void applyRights();
    void readSheetDate();
    // The question before the opening balance gets lines while sheet "0" has no date; Yes
    // opens the sheet wizard on "Modyfikować parametry arkusza".
    void askOpeningParameters();
    // Shows the sheet wizard modally; `modify` selects its modify option first.
    void showWizard(bool modify);
    // The edit check (before the value is accepted) and the write (after).
    bool checkEdit(int row, int column, const QString& text);
    bool writeEdit(int row, int column, const QString& text);
    // The text a cell holds, for the number check ("" for Null).
    QString cellText(int row, int column) const;

    QPushButton* m_cmdWczytaj = nullptr;
    vb::Variant m_sheetDate = vb::Variant::null();
    // The edit the check accepted, for the write; `written` when the check already wrote
    // the line with its lot (sheet "0").
    stock::SheetLineEdit m_pending;
    bool m_written = false;
};

} // namespace zz
