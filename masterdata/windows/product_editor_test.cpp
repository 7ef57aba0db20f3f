// The product editor: a stored product shown with its stored gross price and saved back
// unchanged, the working net price committed before a save, the dictionary checks, a group
// of another kind kept, the picture path kept or stored, and the classification pick.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/shell/program_settings.h"
#include "app/shell/window_factory.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "controls/zan_number.h"
#include "masterdata/contractor_test_fixture.h"
#include "masterdata/windows/dok_swpro.h"
#include "platform/ui/prompt_constants.h"
#include "platform/vb/vb_error.h"
#include "testing/scripted_prompts.h"

namespace zz::testing {
namespace {

// Fixture over the contractor database: it adds a goods group and a services group, a unit, two
// VAT rates and one discount group, and points the documents folder at a temporary directory that
// TearDown clears again.
class ProductEditorTest : public ContractorTest {
protected:
    void SetUp() override
    {
        ContractorTest::SetUp();
        // The trailing comments give the group keys the tests rely on: 1 for the goods group, 2
        // for the services group.
        BaseDb().Execute(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Artykuły', 'Towary')"));  // 1
        BaseDb().Execute(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Transport', 'Usługi')")); // 2
        BaseDb().Execute(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 23)"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('8', '8%', 8)"));
        // Discount group 1; every product made by addProduct belongs to it.
        BaseDb().Execute(QStringLiteral("INSERT INTO swgrb (Indgrb, Nazwa, rabat1, rabat2, rabat3) "
                                        "VALUES (1, 'Hurt', 10, 20, 5)"));
        // Picture paths beginning with "<Dokumenty>" refer to this folder, as the copy test's
        // expected path and copied file show.
        settings().FolderDokumenty = docs.path();
    }
    void TearDown() override
    {
        // Cleared so the temporary path, which goes away with the fixture, does not reach a later
        // test.
        settings().FolderDokumenty.clear();
        ContractorTest::TearDown();
    }
    // Stores product P1 in `group` with purchase 50, net 100, gross 130, net prices 1 and 2 of 90
    // and 75 and Cenanet3 left Null, then returns its key as the highest Indpro.
    qint32 addProduct(int group, const QString& rysunek = QString())
    {
        BaseDb().Execute(QStringLiteral("INSERT INTO swpro (Symbol, Aktywny, Indgpr, Nazwa, Indjed, Indvat, Indgrb, "
                                        "Cenazak, Cenanet, Cenabr, Cenanet1, Cenanet2, Rysunek) "
                                        "VALUES ('P1', 1, ?, 'Produkt', 'szt', '23', 1, 50, 100, 130, 90, 75, ?)"),
                         dao::dbFailOnError, {vb::Variant(std::int32_t(group)), vb::Variant(rysunek)});
        return scalar(QStringLiteral("SELECT max(Indpro) FROM swpro")).toLong();
    }
    // The tag "Popraw" selects editing a stored row and the key names that row; both are set
    // before the window is shown.
    dokSWPRO* open(qint32 key)
    {
        auto* e = new dokSWPRO;
        e->setTag(QStringLiteral("Popraw"));
        e->setKeyText(QString::number(key));
        e->show();
        return e;
    }
    // Selecting all first makes the keystrokes replace the whole text, and sending real keystrokes
    // runs the box's own typing path, so the dependent prices are recalculated as they would be
    // for a user.
    static void typeInto(zan::ZanNumber* box, const QString& text)
    {
        box->textBox()->setFocus();
        box->textBox()->selectAll();
        QTest::keyClicks(box->textBox(), text);
    }

    // The documents folder for the picture tests; it is removed together with the fixture.
    QTemporaryDir docs;
    // Answers the editor's message boxes with the replies each test queues through expectMessage.
    ScriptedPrompts prompts;
};

TEST_F(ProductEditorTest, StoredGrossPriceShownAndSavedBackUnchanged)
{
    const qint32 key = addProduct(1);
    dokSWPRO* e = open(key);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Dane produktu: P1"));
    // The gross price is shown as stored, not recomputed from net 100 and 23% VAT, which would
    // give 123.
    EXPECT_EQ(e->priceBox(PriceBox::Cenabr)->Value().toDouble(), 130.0);
    // Upust2 is the discount of Cenanet2 from Cenanet: 75 against 100 gives 25.
    EXPECT_EQ(e->priceBox(PriceBox::Upust2)->Value().toDouble(), 25.0);
    EXPECT_TRUE(e->priceBox(PriceBox::Upust3)->Value().isNull()); // an empty price is no discount
    // The purchase price with 23% VAT: 50 × 1.23 = 61.5.
    EXPECT_EQ(e->priceBox(PriceBox::CenazakbrMG)->Value().toDouble(), 61.5);
    // A changed Numkat shows the row really is written, while the untouched prices come back
    // exactly as stored.
    e->txtNumkat->setText(QStringLiteral("K-1"));
    ASSERT_TRUE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cenabr FROM swpro")).toDouble(), 130.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cenanet FROM swpro")).toDouble(), 100.0);
    // The empty Upust3 writes no Cenanet3 back; it stays Null.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Cenanet3 FROM swpro")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Numkat FROM swpro")).toString(), QStringLiteral("K-1"));
    discardWindow(e);
}

TEST_F(ProductEditorTest, MarkupTypedAndSavedKeepsTheNewNetPriceAndTheGrossFollows)
{
    const qint32 key = addProduct(1);
    dokSWPRO* e = open(key);
    // The markup boxes are typed on the second tab.
    e->tabSWKON->setCurrentIndex(1);
    // A 50% markup on purchase price 50 gives a sale net of 50 × 1.5 = 75.
    typeInto(e->priceBox(PriceBox::Narzut), QStringLiteral("50"));
    EXPECT_EQ(e->priceBox(PriceBox::Cenasp)->Value().toDouble(), 75.0);
    // The save hides the editor, and the net price it keeps is the one worked out from the typed
    // markup, not the stored 100.
    e->cmdZapisz_Click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cenanet FROM swpro")).toDouble(), 75.0);
    // The gross follows the new net: 75 × 1.23 = 92.25.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cenabr FROM swpro")).toDouble(), 92.25);
    discardWindow(e);
}

// A step of showing a record that fails is reported and leaves the price boxes listening: a
// new product typed in afterwards reaches the price calculator.
TEST_F(ProductEditorTest, AFailedShowLeavesThePriceBoxesListening)
{
    const qint32 key = addProduct(1);
    // Shown before it has a tag or key, so the record is loaded while the window is already
    // showing.
    auto* e = new dokSWPRO;
    e->show();
    bool failed = false;
    // The unit box's Click fires while the record is shown; std::exchange makes the handler throw
    // on its first call only, so every later load goes through.
    QObject::connect(e->cmbJedn, &zan::ZanListBase::Click, e, [&failed] {
        if (!std::exchange(failed, true))
            throw vb::runtimeError(5); // the unit of measure cannot be shown
    });
    e->setTag(QStringLiteral("Popraw"));
    e->setKeyText(QString::number(key));
    // The failure is reported once, labelled with the window and the loading step.
    EXPECT_EQ(reportedLabels().join(u',').toStdString(), "Produkt:KarOdczyt");

    // The same window whose load failed is switched to a new, empty product.
    e->setTag(QStringLiteral("Nowy"));
    e->setKeyText(QString());
    e->tabSWKON->setCurrentIndex(1);
    typeInto(e->priceBox(PriceBox::Cenazak), QStringLiteral("50"));
    typeInto(e->priceBox(PriceBox::Narzut), QStringLiteral("50"));
    // Purchase 50 with a 50% markup gives 75, which shows the price boxes still react after the
    // failed load.
    EXPECT_EQ(e->priceBox(PriceBox::Cenasp)->Value().toDouble(), 75.0);
    discardWindow(e);
}

// A new product with a purchase price and no sale price yet has no markup to show; the
// markups appear with the prices they belong to.
TEST_F(ProductEditorTest, ANewProductShowsNoMarkupUntilItHasASalePrice)
{
    auto* e = new dokSWPRO;
    e->setTag(QStringLiteral("Nowy"));
    e->show();
    const PriceBox markups[] = {PriceBox::Narzut, PriceBox::Narzut1, PriceBox::Narzut2, PriceBox::Narzut3};
    // Typing 40 into CenazakMG fills Cenazak with the same 40.
    typeInto(e->priceBox(PriceBox::CenazakMG), QStringLiteral("40"));
    EXPECT_EQ(e->priceBox(PriceBox::Cenazak)->Value().toDouble(), 40.0);
    // With no sale price there is nothing to work a markup from, so each of the four boxes is
    // empty in both its text and its value.
    for (PriceBox m : markups) {
        EXPECT_TRUE(e->priceBox(m)->Text().isEmpty()) << int(m) << " " << e->priceBox(m)->Text().toStdString();
        EXPECT_TRUE(e->priceBox(m)->Value().isNull()) << int(m);
    }
    e->tabSWKON->setCurrentIndex(1);
    // A sale net of 50 on purchase 40 is 50 / 40 − 1 = 25% in each of the four markups.
    typeInto(e->priceBox(PriceBox::Cenasp), QStringLiteral("50"));
    for (PriceBox m : markups)
        EXPECT_EQ(e->priceBox(m)->Value().toDouble(), 25.0) << int(m);
    discardWindow(e);
}

TEST_F(ProductEditorTest, OnlyTheFirstMissingDictionaryIsAskedAndNothingIsStored)
{
    // With no groups and no units, both dictionaries the save needs are empty.
    BaseDb().Execute(QStringLiteral("DELETE FROM swgpr"));
    BaseDb().Execute(QStringLiteral("DELETE FROM swjed"));
    auto* e = new dokSWPRO;
    e->setTag(QStringLiteral("Nowy"));
    e->show();
    // Answering No to the group question ends the save at once, so the unit question is not asked
    // on this attempt.
    prompts.expectMessage(QStringLiteral("Brak danych w polu Grupa produktów. Dane te pochodzą ze słownika. "
                                         "Chcesz teraz edytować słownik?"),
                          ui::vbNo, ui::vbYesNo + ui::vbQuestion);
    EXPECT_FALSE(e->KarZapisz(e->Tag()));
    BaseDb().Execute(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Artykuły', 'Towary')"));
    // Refresh reloads the list so the group just inserted can be taken.
    e->cmbGrupa->Refresh();
    prompts.expectMessage(QStringLiteral("Brak danych w polu Jednostka miary. Dane te pochodzą ze słownika. "
                                         "Chcesz teraz edytować słownik?"),
                          ui::vbNo);
    // The second attempt stops at the unit question, and neither attempt has stored a row.
    EXPECT_FALSE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM swpro")).toLong(), 0);
    BaseDb().Execute(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')"));
    e->cmbJedn->Refresh();
    // With both dictionaries filled, the save stores a product whose net price stays Null, since
    // none was typed, and whose VAT rate is '23'.
    ASSERT_TRUE(e->KarZapisz(e->Tag()));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Cenanet FROM swpro")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Indvat FROM swpro")).toString(), QStringLiteral("23"));
    discardWindow(e);
}

TEST_F(ProductEditorTest, GroupOfAnotherKindIsKeptUnlessTheUserPicksOne)
{
    // The product sits in group 2, the services group.
    const qint32 key = addProduct(2);
    dokSWPRO* e = open(key);
    // Saved without touching the group box, the row keeps group 2.
    ASSERT_TRUE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Indgpr FROM swpro")).toLong(), 2);
    // Only an explicit pick in the group box replaces the stored group.
    e->cmbGrupa->setValue(vb::Variant(std::int32_t(1)));
    ASSERT_TRUE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Indgpr FROM swpro")).toLong(), 1);
    discardWindow(e);
}

TEST_F(ProductEditorTest, PictureThatCannotBeShownKeepsItsPath)
{
    // A path in the documents folder that names no existing file.
    const QString missing = QStringLiteral("<Dokumenty>\\brak.jpg");
    const qint32 key = addProduct(1, missing);
    // Opening the editor reports the unreadable picture with this text and an OK button.
    prompts.expectMessage(QStringLiteral("Błąd wczytywania pliku grafiki. Sprawdź czy plik: ") + missing
                              + QStringLiteral(" istnieje oraz czy masz wymagane uprawnienia dostępu."),
                          ui::vbOK, ui::vbInformation);
    dokSWPRO* e = open(key);
    EXPECT_FALSE(e->pictureShown());
    // The save writes the path back as it was, rather than emptying it because the picture could
    // not be shown.
    ASSERT_TRUE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Rysunek FROM swpro")).toString(), missing);
    discardWindow(e);
}

TEST_F(ProductEditorTest, PictureFromAnotherFolderStoredByFullPathOrCopiedAfterAsking)
{
    // A folder outside the documents folder, holding a small real PNG.
    QTemporaryDir elsewhere;
    const QString source = elsewhere.filePath(QStringLiteral("logo.png"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(source));
    const QString copyQuestion = QStringLiteral("Załączony plik nie znajduje się we wspólnym folderze dokumentów "
                                                "programu. Chcesz przekopiować plik do wspólnego folderu i ustawić "
                                                "ścieżkę na przekopiowany plik?");
    const qint32 key = addProduct(1);
    dokSWPRO* e = open(key);

    // Declining the copy keeps the file's full path, and the picture is still shown.
    prompts.expectMessage(copyQuestion, ui::vbNo);
    e->attachPicture(source);
    EXPECT_EQ(e->picturePath(), source);
    EXPECT_TRUE(e->pictureShown());

    // Agreeing copies the file into the documents folder and stores it as the "<Dokumenty>" prefix
    // plus the file name.
    prompts.expectMessage(copyQuestion, ui::vbYes);
    e->attachPicture(source);
    EXPECT_EQ(e->picturePath(), QStringLiteral("<Dokumenty>\\logo.png"));
    EXPECT_TRUE(QFile::exists(docs.filePath(QStringLiteral("logo.png"))));

    // A file of the same name in the documents folder is replaced only when the user agrees.
    prompts.expectMessage(copyQuestion, ui::vbYes);
    prompts.expectMessage(QStringLiteral("Plik logo.png istnieje już we wspólnym folderze dokumentów. Zastąpić go?"),
                          ui::vbNo);
    // The picture is removed first, so when the replacement is refused the attach leaves no path
    // at all, which the save then stores as empty text.
    e->cmdLogoUsun_Click();
    e->attachPicture(source);
    EXPECT_EQ(e->picturePath(), QString());
    ASSERT_TRUE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Rysunek FROM swpro")).toString(), QString());
    discardWindow(e);
}

TEST_F(ProductEditorTest, InsertInTheFourListsOpensTheirDictionariesAndNotInTheDiscountGroup)
{
    QMap<QString, int> opened;
    // Each dictionary window is made by a maker that counts its openings and closes the widget
    // once the event loop next runs.
    for (const QString& name : {QStringLiteral("sloSWGPR"), QStringLiteral("sloSWJED"), QStringLiteral("sloSWVAT"),
                                QStringLiteral("sloSWKSP"), QStringLiteral("sloSWGRB")}) {
        registerWindowMaker(name, [name, &opened] {
            auto* w = new QWidget;
            w->setObjectName(name);
            ++opened[name];
            QTimer::singleShot(0, w, &QWidget::close);
            return w;
        });
    }
    dokSWPRO* e = open(addProduct(1));
    // Insert is pressed in the group, unit, VAT, classification and discount-group lists in turn.
    for (zan::ZanCombo* box : {e->cmbGrupa, e->cmbJedn, e->cmbStawka, e->cmbKlasyf, e->cmbIndgrb})
        QTest::keyClick(box->comboBox(), Qt::Key_Insert);
    EXPECT_EQ(opened.value(QStringLiteral("sloSWGPR")), 1);
    EXPECT_EQ(opened.value(QStringLiteral("sloSWJED")), 1);
    EXPECT_EQ(opened.value(QStringLiteral("sloSWVAT")), 1);
    EXPECT_EQ(opened.value(QStringLiteral("sloSWKSP")), 1);
    EXPECT_EQ(opened.value(QStringLiteral("sloSWGRB")), 0) << "the discount group has no Insert";
    delete e;
}

TEST_F(ProductEditorTest, ClassificationPickTakesTheKindAndTheWholeSymbol)
{
    // A classification kind with one entry whose 24-character symbol shows that the symbol is
    // stored whole.
    BaseDb().Execute(QStringLiteral("INSERT INTO swksp (Indksp, Nazwa) VALUES ('PKWiU', 'PKWiU')"));
    BaseDb().Execute(QStringLiteral("INSERT INTO swkla (Indksp, Symksp, Nazwa) "
                                    "VALUES ('PKWiU', '123456789012345678901234', 'Długi')"));
    const qint32 key = addProduct(1);
    dokSWPRO* e = open(key);
    // Refresh lets the kind list hold the kind just inserted.
    e->cmbKlasyf->Refresh();
    // A snapshot on the only swkla row is handed to WpiszSWKLA as the pick.
    dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT * FROM swkla"), dao::RecordsetType::Snapshot);
    e->WpiszSWKLA(rs);
    rs.Close();
    // The pick sets the kind list to the row's Indksp.
    EXPECT_EQ(e->cmbKlasyf->Value().toString(), QStringLiteral("PKWiU"));
    ASSERT_TRUE(e->KarZapisz(e->Tag()));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Symksp FROM swpro")).toString(),
              QStringLiteral("123456789012345678901234"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Indksp FROM swpro")).toString(), QStringLiteral("PKWiU"));
    discardWindow(e);
}

// Every column of product `key` but the save's stamp (Indoso, Datazap), each with its
// Null kept apart from the empty text, as one readable text.
std::string storedProduct(qint32 key)
{
    // Reads the one product row by its key.
    dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT * FROM swpro WHERE Indpro = ?"),
                                               dao::RecordsetType::Snapshot, 0, {vb::Variant(key)});
    QStringList row;
    for (int i = 0; i < rs.FieldsCount(); ++i) {
        const QString name = rs.Fields(i).Name();
        // The two stamp columns change with each save, so leaving them out lets an unchanged save
        // compare equal; names compare without regard to case.
        if (name.compare(QLatin1String("Indoso"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("Datazap"), Qt::CaseInsensitive) == 0)
            continue;
        const vb::Variant v = rs.Fields(i).Value();
        // Null prints as "<Null>", so it differs from an empty text, which prints nothing after
        // the '='.
        row << name + QLatin1Char('=') + (v.isNull() ? QStringLiteral("<Null>") : v.toString());
    }
    rs.Close();
    return row.join(QStringLiteral("; ")).toStdString();
}

// A product without a classification kind or a discount group is stored without them: the
// lists offer "(brak)", so a product opened and saved unchanged keeps every column, and a
// new product keeps both Null until they are chosen.
TEST_F(ProductEditorTest, KindAndDiscountGroupStayAsStoredOrNullUntilChosen)
{
    // Two kinds and a second discount group, so each fixture row can name one or leave it Null.
    BaseDb().Execute(QStringLiteral("INSERT INTO swksp (Indksp, Nazwa) VALUES ('PKWiU', 'PKWiU')"));
    BaseDb().Execute(QStringLiteral("INSERT INTO swksp (Indksp, Nazwa) VALUES ('SWW', 'SWW')"));
    BaseDb().Execute(QStringLiteral("INSERT INTO swgrb (Indgrb, Nazwa, rabat1, rabat2, rabat3) "
                                    "VALUES (2, 'Detal', 5, 0, 0)"));
    // Five products, each a different mix of Null or set kind, symbol and discount group, with
    // their net prices.
    const struct {
        const char* symbol;
        vb::Variant indksp, symksp, indgrb, cenanet, cenanet1;
    } fixture[] = {
        {"BEZ", vb::Variant::null(), vb::Variant::null(), vb::Variant::null(), 10.5, vb::Variant::null()},
        {"RODZAJ", QStringLiteral("SWW"), QStringLiteral("12.34"), vb::Variant::null(), 20.0, vb::Variant::null()},
        {"GRUPA", vb::Variant::null(), vb::Variant::null(), std::int32_t(2), 100.0, 95.0},
        {"OBA", QStringLiteral("PKWiU"), QStringLiteral("01.11"), std::int32_t(1), 100.0, 90.0},
        // A discount group no longer in the list (the table is written by another program).
        {"STARA", vb::Variant::null(), vb::Variant::null(), std::int32_t(7), 40.0, 38.0},
    };
    QList<qint32> keys;
    for (const auto& p : fixture) {
        // The gross is net × 1.08 to match VAT rate '8'; for example 10.5 gives 11.34.
        BaseDb().Execute(QStringLiteral("INSERT INTO swpro (Symbol, Aktywny, Indgpr, Nazwa, Indjed, Indvat, Indksp, "
                                        "Symksp, Indgrb, Cenazak, Cenanet, Cenabr, Cenanet1, Rysunek) "
                                        "VALUES (?, 1, 1, 'Produkt', 'szt', '8', ?, ?, ?, 8.25, ?, ?, ?, '')"),
                         dao::dbFailOnError,
                         {vb::Variant(QString::fromLatin1(p.symbol)), p.indksp, p.symksp, p.indgrb, p.cenanet,
                          vb::Variant(p.cenanet.toDouble() * 1.08), p.cenanet1});
        keys << scalar(QStringLiteral("SELECT max(Indpro) FROM swpro")).toLong();
    }
    // The classification picker becomes a plain widget that stays loaded, so its start property
    // can be read after it opens.
    registerWindowMaker(QStringLiteral("dajSWKLA"), [] {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("dajSWKLA"));
        return w;
    });

    // One editor serves every product, as it does in the program.
    auto* e = new dokSWPRO;
    e->setTag(QStringLiteral("Popraw"));
    for (const qint32 key : keys) {
        // Taken from the database before the editor loads the row, so any change the save makes
        // shows in the final comparison.
        const std::string before = storedProduct(key);
        e->setKeyText(QString::number(key));
        e->show();
        // For a row stored without a kind, the list is Null and shows "(brak)", and the picker
        // opened from the symbol must start with no kind.
        if (before.find("Indksp=<Null>") != std::string::npos) {
            EXPECT_TRUE(e->cmbKlasyf->Value().isNull()) << key;
            EXPECT_EQ(e->cmbKlasyf->Text().toStdString(), "(brak)");
            e->txtSymksp_Click();
            QWidget* picker = findLoadedWindow(QStringLiteral("dajSWKLA"));
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->property("StartIndksp").toString().toStdString(), "")
                << "the picker starts without a kind nobody chose";
            discardWindow(picker);
        }
        if (before.find("Indgrb=<Null>") != std::string::npos) {
            EXPECT_EQ(e->cmbIndgrb->Text().toStdString(), "(brak)") << key;
        }
        e->cmdZapisz_Click();
        EXPECT_FALSE(e->isVisible()) << key;
        // Saving unchanged keeps every column, including discount group 7, which the list does not
        // offer.
        EXPECT_EQ(storedProduct(key), before) << key;
    }
    discardWindow(e);

    // A new product: both Null until the user chooses them.
    e = new dokSWPRO;
    e->setTag(QStringLiteral("Nowy"));
    e->show();
    e->txtSymbol->setText(QStringLiteral("NOWY"));
    e->cmdZapisz_Click();
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Indksp FROM swpro WHERE Symbol = 'NOWY'")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Indgrb FROM swpro WHERE Symbol = 'NOWY'")).isNull());
    // The same window, hidden by the save, is reused for a second new product.
    e->setTag(QStringLiteral("Nowy"));
    e->show();
    e->txtSymbol->setText(QStringLiteral("NOWY2"));
    // Only the kind is chosen, so the discount group stays Null.
    e->cmbKlasyf->setValue(vb::Variant(QStringLiteral("SWW")));
    e->cmdZapisz_Click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Indksp FROM swpro WHERE Symbol = 'NOWY2'")).toString(),
              QStringLiteral("SWW"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Indgrb FROM swpro WHERE Symbol = 'NOWY2'")).isNull());
    discardWindow(e);
    // None of the loads or saves above reported a failure.
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(QLatin1Char(' ')).toStdString();
}

} // namespace
} // namespace zz::testing
