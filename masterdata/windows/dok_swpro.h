// The product editor dokSWPRO: the one window that creates and changes a product, with the
// price calculator on the page " &Kalkulacja ceny". The card file and the picker share it;
// after a save it asks the list that opened it last to show the saved row. The record and the
// calculator live in masterdata/; this window shows them and forwards its boxes' events.
#pragma once
#include <array>

#include "app/cardfile/kar_editor_window.h"
#include "masterdata/product_price_calculator.h"
#include "platform/dao/recordset.h"
#include "platform/vb/variant.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zan {
class ZanClick;
class ZanCombo;
class ZanNumber;
}

namespace zz {

struct ProductRecord;

class dokSWPRO : public KarEditorWindow {
    Q_OBJECT

public:
    explicit dokSWPRO(QWidget* parent = nullptr);

    // A new product that is not being started from one on screen: "Nowy produkt", every
    // field and price empty, the first page, active. A new product asked for while the editor
    // is shown keeps the fields on screen as its start, ticked active again.
    Q_INVOKABLE void KarOdczyt(const QString& opcja) override;

    // "Zapisz": saves with the Tag; hides (key "0") after a successful save.
    void cmdZapisz_Click();
    // The classification picker's pick: the kind and the symbol of the chosen row, taken
    // whole. Errors are passed over.
    Q_INVOKABLE void WpiszSWKLA(const dao::Recordset& rst);
    // Opens the classification picker for the chosen kind, owned by the editor.
    void txtSymksp_Click();

    // The picture: "&Wczytaj..." with a chosen file (the dialog's answer), "&Usuń", and the
    // picture path as it will be stored.
    void attachPicture(const QString& chosenPath);
    void cmdLogoUsun_Click();
    QString picturePath() const;
    bool pictureShown() const;

    void focusFirstField() override;
    // The price calculator behind the price boxes.
    ProductPriceCalculator& calculator() { return m_calc; }

    // The controls, by their window names, for the lists and the tests.
    QTabWidget* tabSWKON = nullptr;
    QLineEdit* txtIndpro = nullptr;
    QLineEdit* txtSymbol = nullptr;
    zan::ZanCombo* cmbGrupa = nullptr;
    QPlainTextEdit* txtNazwa = nullptr;
    zan::ZanCombo* cmbJedn = nullptr;
    zan::ZanCombo* cmbStawka = nullptr;
    QLineEdit* txtNumkat = nullptr;
    zan::ZanCombo* cmbKlasyf = nullptr;
    zan::ZanClick* txtSymksp = nullptr;
    zan::ZanCombo* cmbIndgrb = nullptr;
    QLabel* picRysunek = nullptr;
    QPushButton* cmdPodglad = nullptr;
    QPushButton* cmdRysunek = nullptr;
    QPushButton* cmdLogoUsun = nullptr;
    QPlainTextEdit* txtUwagi = nullptr;
    QCheckBox* cbAktywny = nullptr;
    QPushButton* cmdZapisz = nullptr;
    QPushButton* cmdAnuluj = nullptr;
    // The price boxes, by the calculator's names.
    zan::ZanNumber* priceBox(PriceBox box) const { return m_boxes[static_cast<int>(box)]; }

protected:
    void loadRecord(qint32 key) override;
    void emptyRecord() override;
    void clearRecord() override;
    bool checkRecord(const QString& mode) override;
    bool writeRecord(const QString& mode, qint32& key) override;
    QString recordCaption() const override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildNamePage();
    QWidget* buildPricePage();
    QWidget* buildPicturePage();
    void buildButtons();
    void connectControls();
    void connectPriceBoxes();
    void loadEditor();
    void showRecord(const ProductRecord& r);
    // The record's fields and lists, written while the editor's own writes are marked.
    void showListedFields(const ProductRecord& r);
    ProductRecord gatheredRecord() const;
    void showPrices();
    void showPicture(const QString& path);
    void clearPicture();
    void openPicture();

    ProductPriceCalculator m_calc;
    std::array<zan::ZanNumber*, PriceBoxCount> m_boxes{};
    // While set, box and list events come from the editor's own writes and are not forwarded.
    bool m_syncing = false;
    // The box the user is typing into: the calculator's echo is not written back into it.
    int m_entering = -1;
    // A stored group that is not in the list of goods groups: kept until the user picks one.
    vb::Variant m_storedGroup;
    // A stored discount group that swgrb no longer lists: kept likewise.
    vb::Variant m_storedDiscountGroup;
};

} // namespace zz
