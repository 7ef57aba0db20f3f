// The product editor: its pages, the price boxes forwarded to the price calculator, the save
// with its dictionary checks, the classification symbol and the picture.
#include "masterdata/windows/editor_keys.h"
#include "masterdata/windows/dok_swpro.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/dao_row_source.h"
#include "app/database/dictionary_routines.h"
#include "app/database/form_data.h"
#include "app/database/record_values.h"
#include "app/database/user_rights.h"
#include "app/shell/error_show.h"
#include "app/shell/program_settings.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "controls/key_codes.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "controls/zan_number.h"
#include "masterdata/discount_group_rates.h"
#include "masterdata/document_path.h"
#include "masterdata/product_record.h"
#include "masterdata/windows/editor_parts.h"
#include "platform/dao/recordset.h"
#include "platform/ui/named_widget.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

namespace {

// The caption handed to the base window. NewProductCaption replaces it while a new product is
// shown, and ProductCaptionPrefix followed by the symbol is used for a product that was read
// (loadRecord) and by recordCaption.
const QString ProductCaption = QStringLiteral("Produkt");
const QString NewProductCaption = QStringLiteral("Nowy produkt");
const QString ProductCaptionPrefix = QStringLiteral("Dane produktu: ");
// Only groups of the kind 'Towary' are listed, ordered by name. A product stored with a group of
// another kind therefore finds no entry in cmbGrupa, which is what m_storedGroup in
// showListedFields covers.
const QString GoodsGroups = QStringLiteral("SELECT Indgpr, Nazwa FROM swgpr WHERE rodzaj = 'Towary' ORDER BY Nazwa ");
// The tab of the picture, hidden where pictures are switched off.
constexpr int PictureTab = 2;

using ui::named;

// A list of keys that may be left out: its first entry "(brak)" stands for Null, so a
// record without the key is shown and stored without it.
void allowNoChoice(zan::ZanCombo* list)
{
    list->setCanBeNull(true);
    list->setNullString(QStringLiteral("(brak)"));
}

// A stored key that `list` could not select (it is not among the list's entries), kept so
// that saving the record unchanged does not replace it; Empty when the list shows it.
vb::Variant keyNotListed(const zan::ZanCombo* list, const vb::Variant& stored)
{
    // An Empty or Null stored key needs no keeping. Otherwise the two are compared as text, so a
    // numeric key and its text form match. Example: stored 7 and the list shows 7 gives Empty;
    // stored 7 and the list shows another key or nothing gives 7.
    if (!hasText(stored))
        return vb::Variant();
    const vb::Variant shown = list->Value();
    return hasText(shown) && shown.toString() == stored.toString() ? vb::Variant() : stored;
}

vb::Variant textKeyOrNull(const QString& key)
{
    // An empty text key goes to the list as Null, the value that allowNoChoice lets a list take
    // for no choice.
    return key.isEmpty() ? vb::Variant::null() : vb::Variant(key);
}

PriceValue boxValue(const zan::ZanNumber* box)
{
    // An empty box is no value (nullopt) for the calculator, not zero; any other content is read
    // as a double.
    const vb::Variant v = box->Value();
    if (!hasText(v))
        return std::nullopt;
    return v.toDouble();
}

vb::Variant boxVariant(PriceValue v)
{
    // The reverse of boxValue: no value becomes Null, which is how the box is emptied.
    return v ? vb::Variant(*v) : vb::Variant::null();
}

// The Qt key the calculator knows for a key code the number box reports: the digits of the
// main keyboard are the same codes, the numeric keypad's digits (96..105) are marked as such.
int qtKeyOf(qint16 code, bool& keypad)
{
    // Example: code 99 gives keypad true and Qt::Key_0 + 3, that is Key_3. Code 51 gives keypad
    // false and returns 51, which Qt also uses for Key_3. Any other code, letters included, is
    // passed on unchanged.
    keypad = code >= 96 && code <= 105;
    switch (code) {
    case 8:
        return Qt::Key_Backspace;
    case 46:
        return Qt::Key_Delete;
    case 45:
        return Qt::Key_Insert;
    default:
        return keypad ? Qt::Key_0 + (code - 96) : code;
    }
}

} // namespace

// The calculator gets a reader of discount group rates. With no database connection it leaves the
// array as the calculator handed it in.
dokSWPRO::dokSWPRO(QWidget* parent)
    : KarEditorWindow(QStringLiteral("dokSWPRO"), ProductCaption, parent),
      m_calc([](qint32 group, std::array<double, 3>& rates) {
          if (BaseConnected())
              readDiscountGroupRates(BaseDb(), group, rates);
      })
{
    // A fixed-size dialog-style window with a title bar and a close box only.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    tabSWKON = named(new QTabWidget(this), "tabSWKON");
    tabSWKON->addTab(buildNamePage(), QStringLiteral("&Nazwa"));
    tabSWKON->addTab(buildPricePage(), QStringLiteral(" &Kalkulacja ceny"));
    tabSWKON->addTab(buildPicturePage(), QStringLiteral("&Rysunek"));
    txtUwagi = named(new QPlainTextEdit(this), "txtUwagi");
    tabSWKON->addTab(txtUwagi, QStringLiteral("N&otatki"));
    // The vertical layout must exist before buildButtons, which appends its row to layout()
    // through a cast to QVBoxLayout.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabSWKON);
    buildButtons();
    connectControls();
    connectPriceBoxes();
    watchDataChanges(this);
    // Runs last because it disables and hides controls made by the page builders and fills the
    // lists that those builders created.
    loadEditor();
}

QWidget* dokSWPRO::buildNamePage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    txtIndpro = ui::namedLineEdit(page, "txtIndpro");
    txtSymbol = ui::namedLineEdit(page, "txtSymbol", 24);
    cmbGrupa = dictionaryCombo(page, "cmbGrupa", GoodsGroups, QStringLiteral("SWGPR"));
    txtNazwa = named(new QPlainTextEdit(page), "txtNazwa");
    txtNazwa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmbJedn = dictionaryCombo(page, "cmbJedn", QStringLiteral("SELECT indjed, indjed FROM swjed ORDER BY indjed"),
                              QStringLiteral("SWJED"));
    // The VAT rates are listed from the highest value down.
    cmbStawka = dictionaryCombo(page, "cmbStawka",
                                QStringLiteral("SELECT indvat, indvat FROM swvat ORDER BY wartosc DESC"),
                                QStringLiteral("SWVAT"));
    txtNumkat = ui::namedLineEdit(page, "txtNumkat", 20);
    cmbKlasyf = dictionaryCombo(page, "cmbKlasyf", QStringLiteral("SELECT indksp, indksp FROM swksp ORDER BY indksp"),
                                QStringLiteral("SWKSP"));
    // Only the classification and the discount group (buildPricePage) accept "(brak)". The group,
    // unit and VAT lists are left without that entry.
    allowNoChoice(cmbKlasyf);
    txtSymksp = named(new zan::ZanClick(page), "txtSymksp");
    // Clicking the box's button opens the classification picker (txtSymksp_Click).
    txtSymksp->setToolButText(QStringLiteral("Wprowdź ze słownika..."));
    // As wide as the classification symbol it is picked from.
    txtSymksp->setMaxLength(24);
    // The four first-page boxes are stored under their PriceBox index before they get names.
    // priceBox reads them back from m_boxes, which is why the names are set afterwards.
    for (PriceBox b : {PriceBox::CenazakMG, PriceBox::CenazakbrMG, PriceBox::Cenaspnet, PriceBox::Cenabr}) {
        auto* box = new zan::ZanNumber(page);
        m_boxes[static_cast<int>(b)] = box;
    }
    priceBox(PriceBox::CenazakMG)->setObjectName(QStringLiteral("txtCenazakMG"));
    // Only the two net purchase price boxes, this one and txtCenazak, get a length limit of 20.
    priceBox(PriceBox::CenazakMG)->setMaxLength(20);
    priceBox(PriceBox::CenazakbrMG)->setObjectName(QStringLiteral("txtCenazakbrMG"));
    priceBox(PriceBox::Cenaspnet)->setObjectName(QStringLiteral("txtCenaspnet"));
    priceBox(PriceBox::Cenabr)->setObjectName(QStringLiteral("txtCenabr"));
    left->addRow(QStringLiteral("Numer"), txtIndpro);
    left->addRow(QStringLiteral("&Symbol"), txtSymbol);
    left->addRow(QStringLiteral("Grupa produktów"), cmbGrupa);
    left->addRow(QStringLiteral("Nazwa"), txtNazwa);
    left->addRow(QStringLiteral("Jedn. miary"), cmbJedn);
    right->addRow(QStringLiteral("Cena zakupu netto"), priceBox(PriceBox::CenazakMG));
    // The unlabelled rows hold the sale price pair, which loadEditor hides.
    right->addRow(QString(), priceBox(PriceBox::Cenaspnet));
    right->addRow(QStringLiteral("Stawka VAT"), cmbStawka);
    right->addRow(QStringLiteral("Cena zakupu brutto"), priceBox(PriceBox::CenazakbrMG));
    right->addRow(QString(), priceBox(PriceBox::Cenabr));
    right->addRow(QStringLiteral("Nr katalogowy"), txtNumkat);
    right->addRow(QStringLiteral("Klasyfikacja"), cmbKlasyf);
    right->addRow(QStringLiteral("Symbol klasyfikacji"), txtSymksp);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    return page;
}

QWidget* dokSWPRO::buildPricePage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    // Creates a named number box and registers it under its PriceBox index, so connectPriceBoxes
    // finds it in m_boxes.
    const auto number = [&](PriceBox b, const char* name) {
        auto* box = named(new zan::ZanNumber(page), name);
        m_boxes[static_cast<int>(b)] = box;
        return box;
    };
    // Each logical row takes two grid rows, with the label above its box. Example: row 2 puts the
    // label in grid row 4 and the box in row 5.
    const auto labelled = [&](const QString& caption, QWidget* w, int row, int column) {
        // The label leads to its box, so that its Alt key reaches it (and the "&" is not shown).
        auto* label = new QLabel(caption, page);
        label->setBuddy(w);
        grid->addWidget(label, row * 2, column);
        grid->addWidget(w, row * 2 + 1, column);
    };
    auto* cenazak = number(PriceBox::Cenazak, "txtCenazak");
    cenazak->setMaxLength(20);
    labelled(QStringLiteral("&Cena zakupu netto"), cenazak, 0, 0);
    labelled(QStringLiteral("Cena sprzedaży netto"), number(PriceBox::Cenasp, "txtCenasp"), 0, 1);
    labelled(QStringLiteral("Narzut [%]"), number(PriceBox::Narzut, "txtNarzut"), 0, 2);
    cmbIndgrb = dictionaryCombo(page, "cmbIndgrb", QStringLiteral("SELECT indgrb, nazwa FROM swgrb ORDER BY nazwa"),
                                QStringLiteral("SWGRB"));
    // The group may be left out. A stored group that is missing from swgrb is kept through
    // m_storedDiscountGroup.
    allowNoChoice(cmbIndgrb);
    labelled(QStringLiteral("Grupa rabatowa"), cmbIndgrb, 1, 0);
    // The three arrays run in parallel: index k describes tier k+1 in every one of them.
    const std::array<PriceBox, 3> discounts{PriceBox::Upust1, PriceBox::Upust2, PriceBox::Upust3};
    const std::array<PriceBox, 3> prices{PriceBox::Cenasp1, PriceBox::Cenasp2, PriceBox::Cenasp3};
    const std::array<PriceBox, 3> markups{PriceBox::Narzut1, PriceBox::Narzut2, PriceBox::Narzut3};
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::number(k + 1);
        // The name is built at run time, so it is set after the box is created with an empty name.
        auto* u = number(discounts[k], "");
        u->setObjectName(QStringLiteral("txtUpust") + n);
        auto* p = number(prices[k], "");
        p->setObjectName(QStringLiteral("txtCenasp") + n);
        auto* m = number(markups[k], "");
        m->setObjectName(QStringLiteral("txtNarzut") + n);
        // The tiers take logical rows 2 to 4, below the discount group on row 1, with one column
        // each for discount, price and markup.
        labelled(QStringLiteral("Rabat %1 [%]").arg(n), u, k + 2, 0);
        labelled(QStringLiteral("Cena sprzed. Rabat %1").arg(n), p, k + 2, 1);
        labelled(QStringLiteral("Narzut %1 [%]").arg(n), m, k + 2, 2);
    }
    return page;
}

QWidget* dokSWPRO::buildPicturePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    // The label's tooltip also holds the stored picture path (picturePath), and scaling stretches
    // the picture to the label's size.
    picRysunek = named(new QLabel(page), "picRysunek");
    picRysunek->setScaledContents(true);
    picRysunek->setFrameShape(QFrame::Box);
    picRysunek->setMinimumSize(160, 120);
    auto* buttons = new QVBoxLayout;
    // The preview button has no text, only a tooltip. It is enabled only while a picture is shown
    // (showPicture).
    cmdPodglad = named(new QPushButton(page), "cmdPodglad");
    cmdPodglad->setToolTip(QStringLiteral("Podgląd..."));
    cmdRysunek = named(new QPushButton(QStringLiteral("&Wczytaj..."), page), "cmdRysunek");
    cmdLogoUsun = named(new QPushButton(QStringLiteral("&Usuń"), page), "cmdLogoUsun");
    for (QPushButton* b : {cmdPodglad, cmdRysunek, cmdLogoUsun})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addWidget(picRysunek, 1);
    layout->addLayout(buttons);
    return page;
}

// The check box sits on the left and the two buttons on the right, in a row under the tabs.
void dokSWPRO::buildButtons()
{
    auto* row = new QHBoxLayout;
    cbAktywny = named(new QCheckBox(QStringLiteral("&Aktywny"), this), "cbAktywny");
    cmdZapisz = named(new QPushButton(QStringLiteral("&Zapisz"), this), "cmdZapisz");
    cmdAnuluj = named(new QPushButton(QStringLiteral("Anuluj"), this), "cmdAnuluj");
    row->addWidget(cbAktywny);
    row->addStretch();
    row->addWidget(cmdZapisz);
    row->addWidget(cmdAnuluj);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void dokSWPRO::connectControls()
{
    connect(cmdZapisz, &QPushButton::clicked, this, &dokSWPRO::cmdZapisz_Click);
    connect(cmdAnuluj, &QPushButton::clicked, this, &dokSWPRO::cmdAnuluj_Click);
    connect(cmdLogoUsun, &QPushButton::clicked, this, &dokSWPRO::cmdLogoUsun_Click);
    connect(cmdPodglad, &QPushButton::clicked, this, &dokSWPRO::openPicture);
    // The dialog starts in the shared documents folder. A cancelled dialog returns nothing, and
    // the product stays unchanged.
    connect(cmdRysunek, &QPushButton::clicked, this, [this] {
        ui::FileDialogRequest request;
        request.title = QStringLiteral("Wskaż plik rysunku");
        request.initialFolder = settings().FolderDokumenty;
        request.filter = QStringLiteral("Pliki grafiki (*.bmp;*.ico;*.wmf;*.jpg;*.gif)|*.bmp;*.ico;*.wmf;*.jpg;*.gif|"
                                        "Wszystkie pliki (*.*)|*.*");
        request.fileMustExist = true;
        if (std::optional<QString> chosen = ui::ShowOpen(request))
            attachPicture(*chosen);
    });
    connect(txtSymksp, &zan::ZanClick::Click, this, &dokSWPRO::txtSymksp_Click);
    // Insert in one of the lists opens the dictionary window named for it. Other keys pass
    // through, and the key code is left as it came.
    const auto dictionaryKey = [this](zan::ZanCombo* combo, const QString& dictionary) {
        connect(combo, &zan::ZanListBase::KeyDown, this, [this, dictionary](qint16& keyCode, qint16&) {
            if (keyCode == zan::vbKeyInsert)
                SlownikShow(dictionary, this, QString());
        });
    };
    dictionaryKey(cmbGrupa, QStringLiteral("sloSWGPR"));
    dictionaryKey(cmbJedn, QStringLiteral("sloSWJED"));
    dictionaryKey(cmbStawka, QStringLiteral("sloSWVAT"));
    dictionaryKey(cmbKlasyf, QStringLiteral("sloSWKSP"));
    // A group the user picks replaces a stored group that is not among the goods groups.
    connect(cmbGrupa, &zan::ZanListBase::Click, this, [this] {
        // Clicks raised while showListedFields sets the list are not the user's choices and keep
        // the stored group.
        if (!m_syncing)
            m_storedGroup = vb::Variant();
    });

    installEditorKeys(this, cmdZapisz, [this] { cmdZapisz_Click(); }, [this] { cmdAnuluj_Click(); });
    // The key box shows in "Numer".
    if (auto* key = findChild<QLineEdit*>(QStringLiteral("txtKey")))
        connect(key, &QLineEdit::textChanged, txtIndpro, &QLineEdit::setText);
}

void dokSWPRO::connectPriceBoxes()
{
    // Values flow both ways. A box's Change enters its value with m_entering set to that box. The
    // calculator reports every changed box back through this observer, which writes it under
    // m_syncing so that the write raises no new entry. The box being typed in is skipped, so its
    // text and cursor stay as the user left them. Example: typing in txtNarzut reports txtCenasp,
    // which is written, while Narzut's own report is ignored.
    m_calc.setObserver([this](PriceBox b, PriceValue v) {
        const int i = static_cast<int>(b);
        if (i == m_entering)
            return;
        const QScopedValueRollback syncing(m_syncing, true);
        m_boxes[i]->setValue(boxVariant(v));
    });
    for (int i = 0; i < PriceBoxCount; ++i) {
        zan::ZanNumber* box = m_boxes[i];
        const auto b = static_cast<PriceBox>(i);
        connect(box, &zan::ZanNumber::Change, this, [this, box, b, i] {
            if (m_syncing)
                return;
            // The rollback restores the previous index once enter returns, so calculator reports
            // that come from other sources update every box again.
            const QScopedValueRollback entering(m_entering, i);
            m_calc.enter(b, boxValue(box));
        });
        // Key releases go to the calculator as Qt keys (see qtKeyOf), with the keypad digits
        // marked.
        connect(box, &zan::ZanNumber::KeyUp, this, [this, b](qint16& code, qint16&) {
            bool keypad = false;
            const int key = qtKeyOf(code, keypad);
            m_calc.keyUp(b, key, keypad);
        });
    }
    // Only the sale price's inner text box is watched, so that eventFilter can tell the calculator
    // when it loses focus.
    priceBox(PriceBox::Cenasp)->textBox()->installEventFilter(this);
    connect(cmbStawka, &zan::ZanListBase::Click, this, [this] {
        if (!m_syncing)
            m_calc.chooseVatRate(hasText(cmbStawka->Value()) ? cmbStawka->Value().toString() : QString());
    });
    connect(cmbIndgrb, &zan::ZanListBase::Click, this, [this] {
        if (m_syncing)
            return;
        // A discount group the user picks replaces a kept unlisted group, as with cmbGrupa.
        // "(brak)" reaches the calculator as no group.
        m_storedDiscountGroup = vb::Variant();
        const vb::Variant v = cmbIndgrb->Value();
        m_calc.chooseGroup(hasText(v) ? std::optional<qint32>(v.toLong()) : std::nullopt);
    });
}

void dokSWPRO::loadEditor()
{
    // A user who may only read sees the product but has no Zapisz.
    cmdZapisz->setEnabled(!RightsReadOnly());
    ControlEnable(txtIndpro, false);
    // The first page shows the purchase price pair; the sale price pair stays hidden.
    ControlEnable(priceBox(PriceBox::CenazakbrMG), false);
    priceBox(PriceBox::Cenaspnet)->hide();
    priceBox(PriceBox::Cenabr)->hide();
    // The discount group and the nine tier boxes are disabled here.
    cmbIndgrb->setEnabled(false);
    for (PriceBox b : {PriceBox::Upust1, PriceBox::Upust2, PriceBox::Upust3, PriceBox::Cenasp1, PriceBox::Cenasp2,
                       PriceBox::Cenasp3, PriceBox::Narzut1, PriceBox::Narzut2, PriceBox::Narzut3})
        priceBox(b)->setEnabled(false);
    // The picture tab is hidden here; the constant's comment covers when.
    tabSWKON->setTabVisible(PictureTab, false);
    if (BaseConnected()) {
        for (zan::ZanCombo* list : {cmbGrupa, cmbJedn, cmbStawka, cmbKlasyf, cmbIndgrb}) {
            // Each list is filled on its own. One that throws is left as it is, and the rest are
            // still filled.
            try {
                list->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
                list->Refresh();
            } catch (...) {
            }
        }
    }
    // The key starts at "0", the value cmdZapisz_Click also leaves after hiding the window.
    setKeyText(QStringLiteral("0"));
}

void dokSWPRO::KarOdczyt(const QString& opcja)
{
    // A correction, or any option while the window is hidden, goes through the base's full read.
    // Only a new product asked for while one is on screen takes the short path below.
    if (opcja == TagPopraw || !isVisible()) {
        KarEditorWindow::KarOdczyt(opcja);
        return;
    }
    // A new product started from the one on screen keeps its fields.
    try {
        setWindowTitle(NewProductCaption);
        tabSWKON->setCurrentIndex(0);
        cbAktywny->setChecked(true);
        // Marked unchanged, so the fields, prices and kept keys of the product before it count as
        // the start of the new one.
        FormDataChangedSet(this, false);
    } catch (...) {
        ErrorShow(windowTitle() + QStringLiteral(":KarOdczyt"));
    }
}

void dokSWPRO::emptyRecord()
{
    // Numer shows the current key. The kept keys are dropped, so the lists' own values are what a
    // new product saves.
    txtIndpro->setText(keyText());
    m_storedGroup = vb::Variant();
    m_storedDiscountGroup = vb::Variant();
    m_calc.clear();
    // The boxes are refreshed from the cleared calculator, under m_syncing, so that clearing them
    // does not feed values back.
    showPrices();
    clearPicture();
}

void dokSWPRO::clearRecord()
{
    setWindowTitle(NewProductCaption);
    tabSWKON->setCurrentIndex(0);
    cbAktywny->setChecked(true);
}

void dokSWPRO::loadRecord(qint32 key)
{
    // A key with no product leaves the window as it was, caption included.
    const std::optional<ProductRecord> r = readProduct(BaseDb(), key);
    if (!r)
        return;
    setWindowTitle(ProductCaptionPrefix + r->symbol);
    showRecord(*r);
}

void dokSWPRO::showRecord(const ProductRecord& r)
{
    // The lists are set first under their own m_syncing. The prices are loaded and shown
    // afterwards, so the boxes show the calculator's values.
    showListedFields(r);
    m_calc.load(r.prices);
    showPrices();
    txtUwagi->setPlainText(r.uwagi);
    showPicture(r.rysunek);
}

void dokSWPRO::showListedFields(const ProductRecord& r)
{
    // The lists' own events are not the user's choices. The mark comes off on every way out,
    // a failed step included, or the price boxes would not be heard from then on.
    const QScopedValueRollback syncing(m_syncing, true);
    txtSymbol->setText(r.symbol);
    cbAktywny->setChecked(r.aktywny);
    cmbGrupa->setValue(r.indgpr);
    // A group of another kind than goods is not in the list: it is kept, not replaced by the
    // list's first entry.
    m_storedGroup = keyNotListed(cmbGrupa, r.indgpr);
    // The unit and VAT keys are text, so they are passed to the lists as text.
    cmbJedn->setValue(vb::Variant(r.indjed));
    cmbStawka->setValue(vb::Variant(r.prices.indvat));
    cmbKlasyf->setValue(textKeyOrNull(r.indksp));
    // An absent discount group becomes Null, the no-choice value allowNoChoice gives this list.
    const vb::Variant discountGroup = r.prices.indgrb ? vb::Variant(*r.prices.indgrb) : vb::Variant::null();
    cmbIndgrb->setValue(discountGroup);
    // A discount group whose row is gone from swgrb is kept likewise.
    m_storedDiscountGroup = keyNotListed(cmbIndgrb, discountGroup);
    txtSymksp->setText(r.symksp);
    txtNazwa->setPlainText(r.nazwa);
    txtNumkat->setText(r.numkat);
}

void dokSWPRO::showPrices()
{
    // Every box is written from the calculator under m_syncing, so none of these writes reaches
    // the calculator as a typed value.
    const QScopedValueRollback syncing(m_syncing, true);
    for (int i = 0; i < PriceBoxCount; ++i)
        m_boxes[i]->setValue(boxVariant(m_calc.value(static_cast<PriceBox>(i))));
}

ProductRecord dokSWPRO::gatheredRecord() const
{
    ProductRecord r;
    r.symbol = txtSymbol->text();
    r.aktywny = cbAktywny->isChecked();
    // A kept key wins over the list. Example: a product stored with group 12 of a kind other than
    // goods saves 12 again, unless the user clicked the list (see connectControls).
    r.indgpr = hasText(m_storedGroup) ? m_storedGroup : cmbGrupa->Value();
    // An empty list value becomes empty text, or nullopt for the discount group.
    r.indjed = hasText(cmbJedn->Value()) ? cmbJedn->Value().toString() : QString();
    r.indksp = hasText(cmbKlasyf->Value()) ? cmbKlasyf->Value().toString() : QString();
    r.symksp = txtSymksp->Text();
    r.nazwa = txtNazwa->toPlainText();
    r.numkat = txtNumkat->text();
    // The prices come from the calculator. The VAT rate and discount group are then overwritten
    // from the lists, so the lists decide these two.
    r.prices = m_calc.stored();
    r.prices.indvat = hasText(cmbStawka->Value()) ? cmbStawka->Value().toString() : QString();
    const vb::Variant group = hasText(m_storedDiscountGroup) ? m_storedDiscountGroup : cmbIndgrb->Value();
    r.prices.indgrb = hasText(group) ? std::optional<qint32>(group.toLong()) : std::nullopt;
    r.uwagi = txtUwagi->toPlainText();
    // The path comes from the tooltip, so a path whose picture could not be shown is still saved.
    r.rysunek = picturePath();
    return r;
}

QString dokSWPRO::recordCaption() const
{
    return ProductCaptionPrefix + txtSymbol->text();
}

bool dokSWPRO::checkRecord(const QString&)
{
    // Every save, also the one Anuluj offers, stores the working net price committed.
    m_calc.commitBeforeSave();
    showPrices();
    if (std::optional<ProductDictionaryCheck> check = productDictionaryCheck(gatheredRecord())) {
        // A failed dictionary check always stops the save. Yes only opens the dictionary that the
        // check names, so the user can add the missing entry.
        if (ui::MsgBox(check->question, ui::vbYesNo + ui::vbQuestion) == ui::vbYes)
            SlownikShow(check->slownik, this, QString());
        return false;
    }
    return true;
}

bool dokSWPRO::writeRecord(const QString& mode, qint32& key)
{
    const ui::WaitCursor busy;
    // A returned text is a refusal: it is handed to refuseSave and the save fails. The key is
    // passed by reference for writeProduct, and TagNowy asks for a new product.
    if (std::optional<QString> refusal = writeProduct(BaseDb(), gatheredRecord(), mode == TagNowy, key, UserId())) {
        refuseSave(*refusal);
        return false;
    }
    return true;
}

void dokSWPRO::cmdZapisz_Click()
{
    // A failed or refused save keeps the product on screen with the user's typing.
    if (!KarZapisz(Tag()))
        return;
    hide();
    setKeyText(QStringLiteral("0"));
}

// Takes the row chosen in the classification picker and copies its class and symbol. A field that
// cannot be read ends the copy without a message.
void dokSWPRO::WpiszSWKLA(const dao::Recordset& rst)
{
    try {
        cmbKlasyf->setValue(vb::Variant(RstToText(rst.Fields(QStringLiteral("Indksp"))).toString()));
        txtSymksp->setText(RstToText(rst.Fields(QStringLiteral("Symksp"))).toString());
    } catch (...) {
    }
}

void dokSWPRO::txtSymksp_Click()
{
    const ui::WaitCursor busy;
    // A picker that cannot be loaded leaves the product unchanged.
    QWidget* picker = loadWindow(QStringLiteral("dajSWKLA"));
    if (!picker)
        return;
    // The picker starts at the current classification, or at empty text when there is none.
    picker->setProperty("StartIndksp", hasText(cmbKlasyf->Value()) ? cmbKlasyf->Value().toString() : QString());
    // Only a picker that implements KarPickerContract is told which editor opened it. The picker
    // is then owned by this window and brought to the front.
    if (auto* contract = dynamic_cast<KarPickerContract*>(picker))
        contract->setOknoParent(this);
    setWindowOwner(picker, this);
    showInFront(picker);
}

QString dokSWPRO::picturePath() const
{
    // The tooltip is the only store of the path: showPicture sets it and clearPicture empties it.
    // Empty text means no picture.
    return picRysunek->toolTip();
}

bool dokSWPRO::pictureShown() const
{
    // True only after showPicture could decode the file.
    return !picRysunek->pixmap().isNull();
}

void dokSWPRO::clearPicture()
{
    picRysunek->clear();
    picRysunek->setToolTip(QString());
    cmdPodglad->setEnabled(false);
}

void dokSWPRO::showPicture(const QString& path)
{
    const ui::WaitCursor busy;
    // Each call starts from an empty picture with Podgląd disabled. An empty path ends there, with
    // no picture.
    picRysunek->clear();
    picRysunek->setToolTip(path);
    cmdPodglad->setEnabled(false);
    if (path.isEmpty())
        return;
    // The stored path may be relative to the documents folder, so it is resolved to a file before
    // reading.
    const QString file = resolveDocumentPath(path);
    QImageReader reader(file);
    const QImage image = reader.canRead() ? reader.read() : QImage();
    if (image.isNull()) {
        // The path stays: a picture that cannot be shown now (a folder not reachable) is not
        // dropped from the product by the next save.
        ui::MsgBox(QStringLiteral("Błąd wczytywania pliku grafiki. Sprawdź czy plik: ") + path
                       + QStringLiteral(" istnieje oraz czy masz wymagane uprawnienia dostępu."),
                   ui::vbInformation);
        return;
    }
    picRysunek->setPixmap(QPixmap::fromImage(image));
    cmdPodglad->setEnabled(true);
}

void dokSWPRO::attachPicture(const QString& chosenPath)
{
    // With no documents folder, the chosen full path is stored as it is. A file already in the
    // folder, checked by comparing its directory with the folder, is stored by its name within the
    // folder. For any other file the user is asked whether to copy it into the folder.
    const QString folder = settings().FolderDokumenty;
    const QFileInfo chosen(chosenPath);
    QString path = chosenPath;
    if (!folder.isEmpty()) {
        const QString fileName = chosen.fileName();
        if (QFileInfo(chosen.absolutePath()) == QFileInfo(folder)) {
            path = documentsFolderPath(fileName);
        } else if (ui::MsgBox(QStringLiteral("Załączony plik nie znajduje się we wspólnym folderze dokumentów "
                                             "programu. Chcesz przekopiować plik do wspólnego folderu i ustawić "
                                             "ścieżkę na przekopiowany plik?"),
                              ui::vbYesNo + ui::vbQuestion)
                   == ui::vbYes) {
            const QString target = QDir(folder).filePath(fileName);
            const QFileInfo existing(target);
            if (existing.exists() || existing.isSymLink()) {
                // An existing file is replaced only after a Yes to this question, which defaults
                // to No. No returns and leaves the product unchanged.
                if (ui::MsgBox(QStringLiteral("Plik ") + fileName
                                   + QStringLiteral(" istnieje już we wspólnym folderze dokumentów. Zastąpić go?"),
                               ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2)
                    != ui::vbYes)
                    return;
            }
            // The copy is made beside the target and renamed over it, so a link standing in
            // the target's place is replaced, never followed.
            QString error;
            {
                const ui::WaitCursor busy;
                // Any old part file is removed first, because QFile::copy does not overwrite an
                // existing file. The target is removed before the rename for the same reason.
                const QString part = target + QStringLiteral(".part");
                QFile::remove(part);
                QFile source(chosen.absoluteFilePath());
                if (!source.copy(part)) {
                    error = source.errorString();
                } else {
                    QFile::remove(target);
                    if (!QFile::rename(part, target)) {
                        error = QStringLiteral("Nie można zapisać pliku ") + target;
                        // The partial copy is removed, and the error is reported below.
                        QFile::remove(part);
                    }
                }
            }
            if (!error.isEmpty()) {
                // The error text goes to the message box as its own argument, after the heading.
                ui::MsgBox(QStringLiteral("Błąd kopiowania pliku: "), ui::vbExclamation, error);
                return;
            }
            // A successful copy is stored by its name within the documents folder.
            path = documentsFolderPath(fileName);
        }
        // Answered No: the chosen file's full path is stored, as without a documents folder.
    }
    // The product is marked changed even when the picture cannot be shown, because its path has
    // changed.
    showPicture(path);
    FormDataChangedSet(this, true);
}

void dokSWPRO::cmdLogoUsun_Click()
{
    // The path is emptied too, so the next save stores the product without a picture.
    clearPicture();
    FormDataChangedSet(this, true);
}

void dokSWPRO::openPicture()
{
    const QString path = picturePath();
    if (path.isEmpty())
        return;
    const QString file = resolveDocumentPath(path);
    // Only a file that reads as an image is opened, with the system's default program for it.
    if (!QImageReader(file).canRead())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void dokSWPRO::focusFirstField()
{
    tabSWKON->setCurrentIndex(0);
    // The first page is shown, so the focus can land on the symbol box.
    txtSymbol->setFocus();
}

void dokSWPRO::closeEvent(QCloseEvent* event)
{
    // The close box drops unsaved edits without a question and unloads the editor.
    event->accept();
    discardWindow(this);
}

bool dokSWPRO::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the sale price box is reported to the calculator. The event then always goes on to
    // the base filter, so nothing is swallowed here.
    if (watched == priceBox(PriceBox::Cenasp)->textBox() && event->type() == QEvent::FocusOut)
        m_calc.lostFocus(PriceBox::Cenasp);
    return KarEditorWindow::eventFilter(watched, event);
}

} // namespace zz
