// The style window's logic without the window: the element list against the names a report
// styles, an element's setting read and packed, the standard style and the colours stored.
#include <gtest/gtest.h>

#include "reports/engine/rap_style_edit.h"
#include "reports/engine/report_style.h"

namespace zz::testing {
namespace {

// Walks the element table in list order and checks each key and caption, that every element has a
// setting member, and that rapElement returns the same entry by key. It then checks that
// rapElementSetting, given an object name a report uses, reads that element's member. Each pass
// writes "1,1,1,7" into only that element's member of a fresh RapStyl, so the object name must
// resolve to exactly that member.
TEST(RapStyleEdit, ElementsInListOrderSelectTheSettingAReportApplies)
{
    // Key, caption, and an object name that a report styles with that key's setting.
    const struct {
        const char* key;
        const char16_t* caption;
        const char* object;
    } rows[] = {
        {"RapEleNaglowek", u"Nagłówek raportu", "nagRap1"},  {"RapEleIdentRap", u"Identyfikator raportu", "rapIdent"},
        {"RapEleTytulRap", u"Tytuł raportu", "tytRaport"},   {"RapElePodtytul", u"Podtytuł raportu", "ptyRaport"},
        {"RapEleFiltrRap", u"Filtr - warunek", "rapFiltr"},  {"RapEleNagKolum", u"Nagłowki kolumn", "kolNazwa"},
        {"RapElePoleText", u"Pola tekstowe tabeli", "txtA"}, {"RapElePoleNume", u"Pola liczbowe tabeli", "numA"},
        {"RapElePoleData", u"Pola daty tabeli", "datA"},     {"RapElePoleSuma", u"Pola sum", "sumA"},
        {"RapElePoleUwag", u"Pola uwag", "uwaA"},            {"RapElePoleOpis", u"Opisy pól", "opiA"},
        {"RapElePoleInne", u"Pola, teksty inne", "rapPakiet"},
    };
    const std::vector<RapElement>& elements = rapElements();
    // An assertion, not an expectation, so the indexed loop below never reads past the 13 rows
    // when the list length differs.
    ASSERT_EQ(elements.size(), std::size(rows));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const RapElement& e = elements[i];
        EXPECT_EQ(e.key, QString::fromLatin1(rows[i].key));
        EXPECT_EQ(e.caption, QString::fromUtf16(rows[i].caption));
        ASSERT_NE(e.setting, nullptr) << rows[i].key;
        // Compared by address: the lookup must hand back the entry inside rapElements(), not an
        // equal copy.
        EXPECT_EQ(rapElement(e.key), &e);
        RapStyl styl;
        // e.setting is a pointer to a QString member of RapStyl; .* writes through it on this
        // local style.
        styl.*(e.setting) = QStringLiteral("1,1,1,7");
        EXPECT_EQ(rapElementSetting(styl, QString::fromLatin1(rows[i].object)), QStringLiteral("1,1,1,7")) << rows[i].key;
    }
    // The lookup is exact and case sensitive. Style keys that are not elements, the lower-case
    // form of a real key and the empty key all give nullptr.
    for (const char* other : {"RapStandard", "RapLogoMiejsce", "RapRamStyl", "rapelenaglowek", ""})
        EXPECT_EQ(rapElement(QString::fromLatin1(other)), nullptr) << other;
}

// Reads setting texts with RozbierzCzcionke and packs the result back with packFont. The packed
// text always has four comma fields, so malformed input comes back normalised. In "0.6,abc,2,12x",
// 0.6 reads as bold, "abc" and 2 read as not set, and "12x" gives colour 12. A lone "1" with no
// commas becomes the colour, and an over-large colour falls back to 1.
TEST(RapStyleEdit, ElementSettingsReadAsReportsReadThemAndPackBack)
{
    const struct {
        const char* setting;
        bool bold, italic, underline;
        std::int32_t colour;
        const char* packed; // what the window writes back for what it shows
    } cases[] = {
        {"", false, false, false, 0, "0,0,0,0"},
        {"1,0,1,255", true, false, true, 255, "1,0,1,255"},
        {"0,0,0,1", false, false, false, 1, "0,0,0,1"},
        {"0,1,0,-2147483642", false, true, false, RapWindowFrameColour, "0,1,0,-2147483642"},
        {"0.6,abc,2,12x", true, false, false, 12, "1,0,0,12"},
        {"1", false, false, false, 1, "0,0,0,1"},                  // no commas: as a report reads it
        {"1,1,1,99999999999", true, true, true, 1, "1,1,1,1"},      // a colour out of range keeps the design
    };
    for (const auto& c : cases) {
        // Each case checks the four read fields and then the round trip through packFont.
        const PackedFont f = RozbierzCzcionke(QString::fromLatin1(c.setting));
        EXPECT_EQ(f.bold, c.bold) << c.setting;
        EXPECT_EQ(f.italic, c.italic) << c.setting;
        EXPECT_EQ(f.underline, c.underline) << c.setting;
        EXPECT_EQ(f.colour, c.colour) << c.setting;
        EXPECT_EQ(packFont(f), QString::fromLatin1(c.packed)) << c.setting;
    }
}

// Sets every field of the style to a non-standard value first, so each expectation proves that
// rapStandardStyle wrote the field and did not just leave a default. For example, RamKolTla 1
// becomes 16777215 and LinieStyl 0 becomes 1.
TEST(RapStyleEdit, StandardStyleValues)
{
    RapStyl s;
    s.Standard = QStringLiteral("0");
    s.RamStyl = 4;
    s.RamGrub = 70;
    s.RamCien = 1;
    s.RamKolLini = 255;
    s.RamKolTla = 1;
    s.LogoMiejsce = QStringLiteral("Prawy");
    s.LogoRamka = 1;
    s.LogoKolRamki = 9;
    s.LogoCien = 1;
    s.LinieStyl = 0;
    s.LinieKolor = 5;
    // Every element setting starts as "1,1,1,1", so a reset to "0,0,0,0" or "1,0,0,0" is visible.
    for (const RapElement& e : rapElements())
        s.*(e.setting) = QStringLiteral("1,1,1,1");
    rapStandardStyle(s);
    EXPECT_EQ(s.Standard, QStringLiteral("1"));
    EXPECT_EQ(s.RamStyl, 1);
    EXPECT_EQ(s.RamGrub, 0);
    EXPECT_EQ(s.RamCien, 0);
    EXPECT_EQ(s.RamKolLini, 0);
    EXPECT_EQ(s.RamKolTla, 16777215);
    EXPECT_EQ(s.LogoMiejsce, QStringLiteral("Lewy"));
    EXPECT_EQ(s.LogoRamka, 0);
    EXPECT_EQ(s.LogoKolRamki, 0);
    EXPECT_EQ(s.LogoCien, 0);
    EXPECT_EQ(s.LinieStyl, 1);
    EXPECT_EQ(s.LinieKolor, 0);
    // Only these three elements come back bold ("1,0,0,0"). Every other element is cleared to
    // "0,0,0,0".
    const QStringList bold = {QStringLiteral("RapEleIdentRap"), QStringLiteral("RapEleTytulRap"),
                              QStringLiteral("RapEleNagKolum")};
    for (const RapElement& e : rapElements())
        EXPECT_EQ(s.*(e.setting), bold.contains(e.key) ? QStringLiteral("1,0,0,0") : QStringLiteral("0,0,0,0")) << e.key.toStdString();
}

// rapStoredColour turns a picker's unsigned choice into the signed value stored. Chosen 1 depends
// on the use: Line gives RapWindowFrameColour and ElementText gives RapKeepColour. Other values
// pass through, and those at or above 0x80000000 are read as signed 32-bit. For example,
// 0x80000006 is 2147483654, stored as 2147483654 - 4294967296 = -2147483642.
TEST(RapStyleEdit, ColourStoredForAColourControl)
{
    const struct {
        std::uint32_t chosen;
        RapColourUse use;
        std::int32_t stored;
    } cases[] = {
        {1, RapColourUse::Line, RapWindowFrameColour}, // the default entry of a line or fill colour
        {1, RapColourUse::ElementText, RapKeepColour},  // an element's text keeps the designed colour
        {0, RapColourUse::Line, 0},
        {0, RapColourUse::ElementText, 0},
        {255, RapColourUse::ElementText, 255},
        {16777215, RapColourUse::Line, 16777215},
        {0x80000006u, RapColourUse::Line, -2147483642},
        {0x80000008u, RapColourUse::ElementText, -2147483640},
    };
    // The use is cast to int only so the failure message can print it.
    for (const auto& c : cases)
        EXPECT_EQ(rapStoredColour(c.chosen, c.use), c.stored) << c.chosen << " " << int(c.use);
}

} // namespace
} // namespace zz::testing
