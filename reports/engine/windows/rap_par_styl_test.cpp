// The report style window offscreen on a database made by the creator: the first opening,
// "Standard" cleared and ticked again, what each control stores, the colour defaults, the
// sample page, the preview switch, cancelling, and opening the window by its name.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/database/database_parameters.h"
#include "app/database/database_test_support.h"
#include "reports/engine/company_logo_test_support.h"
#include "app/shell/window_factory.h"
#include "controls/zan_color.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "platform/dao/recordset.h"
#include "platform/ui/twips.h"
#include "reports/engine/rap_styl.h"
#include "reports/engine/windows/rap_par_styl.h"
#include "reports/engine/windows/rap_sample_page.h"
#include "reports/engine/windows/rap_sample_shape.h"
#include "reports/engine/windows/report_settings_windows.h"

namespace zz::testing {
namespace {

// Each test gets its own database and private registry, and TearDown hands back the shared style
// record and the window makers as they were, so one test's style or registrations never reach the
// next.
class RapParStylTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        usePrivateRegistry();
        openDatabase();
    }
    void TearDown() override
    {
        // The style record is process-wide, so without this reset the style a test leaves in it
        // would be what the next test's window reads before touching the database.
        rapStyl() = RapStyl();
        // Undoes the registration made by OpensByItsName, so later tests start with no window
        // makers.
        resetWindowMakers();
        DatabaseTest::TearDown();
    }

    // The stored value of a style key; "<none>" when the database lacks it.
    static QString stored(const QString& key)
    {
        // Reads one dbpar row by its Indpar key through a snapshot, with the key bound as a
        // parameter.
        dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT Wartosc FROM dbpar WHERE Indpar = ?"),
                                                   dao::RecordsetType::Snapshot, 0, {key});
        return rs.Eof() ? QStringLiteral("<none>") : rs.Fields(0).Value().toString();
    }
    static QString stored(const char* key) { return stored(QString::fromLatin1(key)); }
    // Counts how many of rapStyleKeys have a row. The first test expects 0 before the window opens
    // and 25 after, so opening adds every missing key.
    static int keysStored()
    {
        int count = 0;
        for (const QString& key : rapStyleKeys())
            count += stored(key) == QLatin1String("<none>") ? 0 : 1;
        return count;
    }
    // An own style stored in the database, then the standard style chosen over it.
    static void storeOwnStyleUnderStandard()
    {
        // Starts from the stored record so the keys not set below keep their stored values. With
        // these values, RamGrub 40 shows as "2 pkt", RamStyl 3 as "Przerywana", LinieStyl 4 as
        // "Punktowa", and "1,1,1,255" is bold, italic, underline and colour 255, which draws as
        // QColor(255, 0, 0).
        RapStyl own;
        RapStyleRead(own);
        own.Standard = QStringLiteral("0");
        own.RamStyl = 3;
        own.RamGrub = 40;
        own.RamKolLini = 255;
        own.LogoMiejsce = QStringLiteral("Prawy");
        own.LinieStyl = 4;
        own.EleNaglowek = QStringLiteral("1,1,1,255");
        own.ElePoleUwag = QString();
        RapStyleSave(own);
        // Runs after RapStyleSave and overwrites the "0" it stored, so the database holds an own
        // style while the standard one is chosen.
        BaseParSave(BaseDb(), QStringLiteral("RapStandard"), QStringLiteral("1"));
    }
    // Pressing by mouse and by Space must both go through the pressed handling that picks the
    // style before the box toggles.
    static void pressStandardWithMouse(rapParStyl& w) { QTest::mouseClick(w.cbStandard, Qt::LeftButton); }
    static void pressStandardWithSpace(rapParStyl& w) { QTest::keyClick(w.cbStandard, Qt::Key_Space); }
    // Sample controls are found by object name on the sample page.
    static QLabel* label(rapParStyl& w, const char* name) { return w.picStrona->findChild<QLabel*>(QString::fromLatin1(name)); }
    static RapSampleShape* shape(rapParStyl& w, const char* name)
    {
        return w.picStrona->findChild<RapSampleShape*>(QString::fromLatin1(name));
    }
};

// Also checks the 13 element kinds in the list and that the sample page stays hidden until the
// preview is switched on.
TEST_F(RapParStylTest, FirstOpeningTicksStandardAddsTheKeysAndOkStoresOnlyStandard)
{
    ASSERT_EQ(keysStored(), 0);
    rapParStyl w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Styl raportów"));
    EXPECT_EQ(w.tabPar->tabText(0), QStringLiteral("&Nagłówek"));
    EXPECT_EQ(w.tabPar->tabText(1), QStringLiteral("&Elementy"));
    EXPECT_EQ(keysStored(), 25);
    EXPECT_TRUE(w.cbStandard->isChecked());
    EXPECT_EQ(w.cmbObraStylLini->Text(), QStringLiteral("(brak)"));
    EXPECT_EQ(w.cmbObraBrubLini->Text(), QStringLiteral("Włos"));
    EXPECT_EQ(w.cmbLinieStyl->Text(), QStringLiteral("Ciągła"));
    EXPECT_EQ(w.cmbLogoMiejsce->Text(), QStringLiteral("W lewym rogu"));
    // 16777215 is white (all three colour bytes 255) and 0 is black.
    EXPECT_EQ(w.colObraKolTla->Value(), 16777215u);
    EXPECT_EQ(w.colObraKolLini->Value(), 0u);
    EXPECT_EQ(w.listElementy->Value().toString(), QStringLiteral("RapEleNaglowek"));
    EXPECT_EQ(w.txtWlasWidok->text(), QStringLiteral("Nagłówek raportu"));
    EXPECT_EQ(w.listElementy->ListCount(), 13);
    EXPECT_TRUE(w.picStrona->isHidden());

    // What the record holds besides Standard is not stored under the standard style.
    rapStyl().RamGrub = 70;
    w.cmdZapisz->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.cmdZapisz->isEnabled());
    EXPECT_EQ(stored("RapStandard"), QStringLiteral("1"));
    // The key was added as "0" on opening, and OK under the standard style leaves it there even
    // though the record held 70.
    EXPECT_EQ(stored("RapRamGrub"), QStringLiteral("0"));
}

TEST_F(RapParStylTest, StandardClearedShowsTheStoredOwnStyleAndTickedShowsTheStandardOne)
{
    storeOwnStyleUnderStandard();
    {
        rapParStyl w;
        ASSERT_TRUE(w.cbStandard->isChecked());
        EXPECT_EQ(w.cmbObraBrubLini->Text(), QStringLiteral("Włos"));
        // Clearing reads the stored style again, not what the record holds now.
        rapStyl().RamGrub = 10;
        pressStandardWithMouse(w);
        EXPECT_FALSE(w.cbStandard->isChecked());
        EXPECT_EQ(rapStyl().Standard, QStringLiteral("0"));
        EXPECT_EQ(rapStyl().RamGrub, 40);
        EXPECT_EQ(w.cmbObraStylLini->Text(), QStringLiteral("Przerywana"));
        EXPECT_EQ(w.cmbObraBrubLini->Text(), QStringLiteral("2 pkt"));
        EXPECT_EQ(w.colObraKolLini->Value(), 255u);
        EXPECT_EQ(w.cmbLogoMiejsce->Text(), QStringLiteral("W prawym rogu"));
        EXPECT_EQ(w.cmbLinieStyl->Text(), QStringLiteral("Punktowa"));
        EXPECT_EQ(w.listElementy->Value().toString(), QStringLiteral("RapEleNaglowek"));
        EXPECT_TRUE(w.cbWlasBold->isChecked());
        EXPECT_TRUE(w.cbWlasItalic->isChecked());
        EXPECT_TRUE(w.cbWlasUnder->isChecked());
        EXPECT_EQ(w.colWlasKolor->Value(), 255u);
        EXPECT_TRUE(label(w, "labFirmaAdres")->font().bold());
        // Colour 255 lands in the red channel, so the packed colour keeps red in its lowest byte.
        EXPECT_EQ(label(w, "labFirmaAdres")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(shape(w, "shObra")->borderStyle(), 3);
        EXPECT_EQ(shape(w, "liniaTab2")->borderStyle(), 4);

        // An element whose setting is empty shows everything clear and colour 0.
        w.listElementy->setValue(vb::Variant(QStringLiteral("RapElePoleUwag")));
        EXPECT_FALSE(w.cbWlasBold->isChecked());
        EXPECT_FALSE(w.cbWlasItalic->isChecked());
        EXPECT_FALSE(w.cbWlasUnder->isChecked());
        EXPECT_EQ(w.colWlasKolor->Value(), 0u);
        EXPECT_EQ(w.txtWlasWidok->text(), QStringLiteral("Pola uwag"));
        EXPECT_TRUE(rapStyl().ElePoleUwag.isEmpty());

        // Ticking again shows the standard style and puts it into the record.
        pressStandardWithSpace(w);
        EXPECT_TRUE(w.cbStandard->isChecked());
        EXPECT_EQ(rapStyl().Standard, QStringLiteral("1"));
        EXPECT_EQ(rapStyl().RamGrub, 0);
        EXPECT_EQ(rapStyl().EleIdentRap, QStringLiteral("1,0,0,0"));
        EXPECT_EQ(rapStyl().ElePoleUwag, QStringLiteral("0,0,0,0"));
        EXPECT_EQ(w.cmbObraStylLini->Text(), QStringLiteral("Ciągła"));
        EXPECT_EQ(w.cmbObraBrubLini->Text(), QStringLiteral("Włos"));
        EXPECT_EQ(w.colObraKolTla->Value(), 16777215u);
        EXPECT_EQ(w.cmbLogoMiejsce->Text(), QStringLiteral("W lewym rogu"));
        EXPECT_EQ(w.cmbLinieStyl->Text(), QStringLiteral("Ciągła"));
        EXPECT_FALSE(w.cbWlasBold->isChecked());
        EXPECT_TRUE(label(w, "labIdent")->font().bold());
        EXPECT_FALSE(label(w, "labFirmaAdres")->font().bold());
        w.cmdZapisz->click();
    }
    // Under the standard style OK writes only RapStandard, so the own style stays beneath it:
    // RapRamGrub keeps 40 and RapEleIdentRap stays empty.
    EXPECT_EQ(stored("RapStandard"), QStringLiteral("1"));
    EXPECT_EQ(stored("RapRamGrub"), QStringLiteral("40"));
    EXPECT_EQ(stored("RapEleIdentRap"), QString());

    // A new window ticks Standard again, and clearing it brings the own style back from the
    // database.
    rapParStyl again;
    EXPECT_TRUE(again.cbStandard->isChecked());
    pressStandardWithMouse(again);
    EXPECT_EQ(again.cmbObraBrubLini->Text(), QStringLiteral("2 pkt"));
    EXPECT_EQ(again.cmbLogoMiejsce->Text(), QStringLiteral("W prawym rogu"));
}

TEST_F(RapParStylTest, StoresWhatItShowsWithTheColourDefaults)
{
    rapParStyl w;
    pressStandardWithMouse(w);
    ASSERT_FALSE(w.cbStandard->isChecked());

    // Each change of a style control writes the record and clears "Standard".
    const auto changed = [&](const std::function<void()>& change) {
        w.cbStandard->setChecked(true);
        change();
        EXPECT_FALSE(w.cbStandard->isChecked());
    };
    changed([&] { w.cmbObraStylLini->setValue(vb::Variant(std::int16_t(3))); });
    // RamGrub 40 is later drawn as a frame border 4 wide on shObra.
    changed([&] { w.cmbObraBrubLini->setValue(vb::Variant(std::int16_t(40))); });
    changed([&] { w.cbObraCien->click(); });
    changed([&] { w.cmbLogoMiejsce->setValue(vb::Variant(QStringLiteral("Prawy"))); });
    changed([&] { w.cbLogoRamka->click(); });
    changed([&] { w.cbLogoCien->click(); });
    changed([&] { w.cmbLinieStyl->setValue(vb::Variant(std::int16_t(4))); });
    // The default entry of every line colour stores the window-frame colour.
    for (zan::ZanColor* colour : {w.colObraKolLini, w.colObraKolTla, w.colLogoKolRamki, w.colLinie})
        changed([&] { colour->setValue(1); });
    // The element is chosen first so the following emphasis and colour changes go into
    // RapElePoleNume, which the three labLiczba sample labels follow.
    w.listElementy->setValue(vb::Variant(QStringLiteral("RapElePoleNume")));
    changed([&] { w.cbWlasBold->click(); });
    changed([&] { w.cbWlasUnder->click(); });
    changed([&] { w.colWlasKolor->setValue(255); });
    // The default entry of a text colour packs 1 (the designed colour).
    w.listElementy->setValue(vb::Variant(QStringLiteral("RapEleTytulRap")));
    changed([&] { w.cbWlasItalic->click(); });
    changed([&] { w.colWlasKolor->setValue(1); });

    EXPECT_EQ(shape(w, "shObra")->borderStyle(), 3);
    EXPECT_EQ(shape(w, "shObra")->borderWidth(), 4);
    EXPECT_EQ(shape(w, "shObra")->borderColour(), QColor(Qt::black));
    EXPECT_FALSE(shape(w, "shObraCien")->isHidden());
    EXPECT_EQ(shape(w, "shLogoBorder")->borderStyle(), 1);
    EXPECT_FALSE(shape(w, "shLogoCien")->isHidden());
    EXPECT_EQ(shape(w, "shSuma")->borderStyle(), 4);
    for (const char* name : {"labLiczba1", "labLiczba2", "labLiczba3"}) {
        EXPECT_TRUE(label(w, name)->font().bold()) << name;
        EXPECT_TRUE(label(w, name)->font().underline()) << name;
        EXPECT_EQ(label(w, name)->palette().color(QPalette::WindowText), QColor(255, 0, 0)) << name;
    }
    EXPECT_TRUE(label(w, "labTytul")->font().italic());
    EXPECT_FALSE(label(w, "labTytul1")->font().italic());
    EXPECT_FALSE(label(w, "labText1")->font().bold());

    // Everything shown is stored. Elements the test never touched (RapEleNaglowek, RapElePoleUwag)
    // are stored empty.
    w.cmdZapisz->click();
    const struct {
        const char* key;
        const char* value;
    } rows[] = {
        {"RapStandard", "0"},     {"RapRamStyl", "3"},    {"RapRamGrub", "40"},
        {"RapRamCien", "1"},      {"RapRamKolLini", "-2147483642"}, {"RapRamKolTla", "-2147483642"},
        {"RapLogoMiejsce", "Prawy"}, {"RapLogoRamka", "1"}, {"RapLogoCien", "1"},
        {"RapLogoKolRamki", "-2147483642"}, {"RapLinieStyl", "4"}, {"RapLinieKolor", "-2147483642"},
        {"RapElePoleNume", "1,0,1,255"}, {"RapEleTytulRap", "0,1,0,1"},
        {"RapEleNaglowek", ""},   {"RapElePoleUwag", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(stored(r.key), QString::fromUtf8(r.value)) << r.key;
}

TEST_F(RapParStylTest, SamplePageLogoPlacesAndPreviewSwitch)
{
    // Gives the company a logo, so picLogo gets a pixmap on opening.
    storeCompanyLogo();
    rapParStyl w;
    EXPECT_FALSE(w.picStrona->picLogo->pixmap().isNull());
    // The window is 6100 twips wide without the sample page and 8900 twips with it.
    EXPECT_EQ(w.width(), ui::twipsToPixelsX(6100));
    EXPECT_EQ(w.cmdPodglad->text(), QStringLiteral("Podgląd >>"));
    w.cmdPodglad->click();
    EXPECT_FALSE(w.picStrona->isHidden());
    EXPECT_EQ(w.width(), ui::twipsToPixelsX(8900));
    EXPECT_EQ(w.cmdPodglad->text(), QStringLiteral("<< Podgląd"));

    const struct {
        const char* place;
        bool logo;
        int logoLeft, frameLeft, labelsLeft;
    } cases[] = {
        {"", false, 0, 0, 150},
        {"Prawy", true, 1500, 1470, 150},
        {"Lewy", true, 150, 120, 1020},
    };
    // The shadow is ticked beforehand, so whether shLogoCien shows depends only on the logo place.
    w.cbLogoCien->click();
    for (const auto& c : cases) {
        w.cmbLogoMiejsce->setValue(vb::Variant(QString::fromLatin1(c.place)));
        EXPECT_EQ(rapStyl().LogoMiejsce, QString::fromLatin1(c.place));
        EXPECT_EQ(!w.picStrona->picLogo->isHidden(), c.logo) << c.place;
        EXPECT_EQ(!shape(w, "shLogoBorder")->isHidden(), c.logo) << c.place;
        EXPECT_EQ(!shape(w, "shLogoCien")->isHidden(), c.logo) << c.place;
        if (c.logo) {
            EXPECT_EQ(w.picStrona->picLogo->x(), ui::twipsToPixelsX(c.logoLeft)) << c.place;
            EXPECT_EQ(shape(w, "shLogoCien")->x(), ui::twipsToPixelsX(c.logoLeft)) << c.place;
            EXPECT_EQ(shape(w, "shLogoBorder")->x(), ui::twipsToPixelsX(c.frameLeft)) << c.place;
        }
        for (const char* name : {"labFirmaNazwa", "labFirmaAdres", "labFirmaTelefon"})
            EXPECT_EQ(label(w, name)->x(), ui::twipsToPixelsX(c.labelsLeft)) << c.place << name;
    }

    // A second click hides the page and restores both the width and the button text.
    w.cmdPodglad->click();
    EXPECT_TRUE(w.picStrona->isHidden());
    EXPECT_EQ(w.width(), ui::twipsToPixelsX(6100));
    EXPECT_EQ(w.cmdPodglad->text(), QStringLiteral("Podgląd >>"));
}

TEST_F(RapParStylTest, CancelPutsTheRecordBackAsRead)
{
    storeOwnStyleUnderStandard();
    // RapStandard "0" is stored so the window opens on the own style, whose RamGrub is 40.
    BaseParSave(BaseDb(), QStringLiteral("RapStandard"), QStringLiteral("0"));
    const std::function<void(rapParStyl&)> cancels[] = {
        [](rapParStyl& w) { w.cmdAnuluj->click(); },
        [](rapParStyl& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](rapParStyl& w) { w.close(); },
    };
    for (const auto& cancel : cancels) {
        // Each round clears the record first, so what is checked after cancelling comes from what
        // that window read.
        rapStyl() = RapStyl();
        rapParStyl w;
        // The window is shown so that isVisible after cancelling says something.
        w.show();
        w.cmbObraBrubLini->setValue(vb::Variant(std::int16_t(70)));
        w.listElementy->setValue(vb::Variant(QStringLiteral("RapElePoleSuma")));
        w.cbWlasBold->click();
        // After RamGrub 70, bold on ElePoleSuma and the standard style, the record differs from
        // the read copy in every checked field, so cancelling has to restore all of them.
        pressStandardWithMouse(w); // standard style into the record
        ASSERT_EQ(rapStyl().Standard, QStringLiteral("1"));
        cancel(w);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_EQ(rapStyl().Standard, QStringLiteral("0"));
        EXPECT_EQ(rapStyl().RamGrub, 40);
        EXPECT_EQ(rapStyl().ElePoleSuma, QString());
        EXPECT_EQ(rapStyl().ElePoleUwag, QString());
        EXPECT_EQ(rapStyl().EleNaglowek, QStringLiteral("1,1,1,255"));
        // Nothing reaches the database on cancel either.
        EXPECT_EQ(stored("RapRamGrub"), QStringLiteral("40"));
        EXPECT_EQ(stored("RapStandard"), QStringLiteral("0"));
    }
}

TEST_F(RapParStylTest, OpensByItsName)
{
    // Registers the report-settings windows so loadWindow can make this one from its name; the
    // window's object name is that same name.
    registerReportSettingsWindows();
    QWidget* window = loadWindow(QStringLiteral("rapParStyl"));
    ASSERT_NE(window, nullptr);
    EXPECT_NE(qobject_cast<rapParStyl*>(window), nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("rapParStyl"));
}

} // namespace
} // namespace zz::testing
