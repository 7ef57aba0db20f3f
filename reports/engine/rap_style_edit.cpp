/*
 * Lists the thirteen font element kinds of the report style, each tied by its dbpar key to a text
 * field of RapStyl through rapStyleTextField, and finds them by key. rapStandardStyle writes fixed
 * standard values into a style record, giving three elements a bold packed font and the rest a
 * plain one. RozbierzCzcionke turns a setting it cannot read into a default PackedFont, and
 * rapStoredColour maps a colour control's choice to the number that is stored.
 */
#include "reports/engine/rap_style_edit.h"

namespace zz {

const std::vector<RapElement>& rapElements()
{
    static const std::vector<RapElement> elements = [] {
        const struct {
            const char* key;
            const char16_t* caption;
        } rows[] = {
            {"RapEleNaglowek", u"Nagłówek raportu"},     {"RapEleIdentRap", u"Identyfikator raportu"},
            {"RapEleTytulRap", u"Tytuł raportu"},        {"RapElePodtytul", u"Podtytuł raportu"},
            {"RapEleFiltrRap", u"Filtr - warunek"},      {"RapEleNagKolum", u"Nagłowki kolumn"},
            {"RapElePoleText", u"Pola tekstowe tabeli"}, {"RapElePoleNume", u"Pola liczbowe tabeli"},
            {"RapElePoleData", u"Pola daty tabeli"},     {"RapElePoleSuma", u"Pola sum"},
            {"RapElePoleUwag", u"Pola uwag"},            {"RapElePoleOpis", u"Opisy pól"},
            {"RapElePoleInne", u"Pola, teksty inne"},
        };
        std::vector<RapElement> list;
        for (const auto& r : rows) {
            const QString key = QString::fromLatin1(r.key);
            // The key must match the rap_styl key table exactly, because rapStyleTextField
            // compares it character for character.
            list.push_back({key, QString::fromUtf16(r.caption), rapStyleTextField(key)});
        }
        return list;
    }();
    return elements;
}

const RapElement* rapElement(const QString& key)
{
    for (const RapElement& e : rapElements())
        if (e.key == key)
            return &e;
    return nullptr;
}

PackedFont RozbierzCzcionke(const QString& setting)
{
    // A setting that parsePackedFont cannot read gives a default-constructed PackedFont.
    return parsePackedFont(setting).value_or(PackedFont{});
}

void rapStandardStyle(RapStyl& styl)
{
    styl.Standard = QStringLiteral("1");
    styl.RamStyl = 1;
    styl.RamGrub = 0;
    styl.RamCien = 0;
    styl.RamKolLini = 0;
    styl.RamKolTla = 16777215;
    styl.LogoMiejsce = QStringLiteral("Lewy");
    styl.LogoRamka = 0;
    styl.LogoKolRamki = 0;
    styl.LogoCien = 0;
    styl.LinieStyl = 1;
    styl.LinieKolor = 0;
    const QString plain = packFont({});
    const QString bold = packFont({.bold = true});
    for (const RapElement& e : rapElements()) {
        const bool emphasised = e.key == QLatin1String("RapEleIdentRap") || e.key == QLatin1String("RapEleTytulRap") ||
                                e.key == QLatin1String("RapEleNagKolum");
        // Writes through the member pointer, so each element's field gets the bold or the plain
        // packed text.
        styl.*(e.setting) = emphasised ? bold : plain;
    }
}

std::int32_t rapStoredColour(std::uint32_t chosen, RapColourUse use)
{
    // Only the default entry (1) of a line colour is swapped. Other choices keep their bits:
    // 16777215 stays 16777215, and values above the int32 maximum wrap to negative.
    if (chosen == std::uint32_t(RapKeepColour) && use == RapColourUse::Line)
        return RapWindowFrameColour;
    return static_cast<std::int32_t>(chosen);
}

} // namespace zz
