// The report style of a database: one record per database kept in dbpar under the "Rap..."
// keys, read before the first report of the run and by the style window, stored by the
// style window. The program keeps one shared record for the whole process.
#pragma once
#include <cstdint>
#include <QString>
#include <QStringList>

namespace zz {

// The colour value that means "keep the colour the report was designed with".
inline constexpr std::int32_t RapKeepColour = 1;
// The system colour of window frames, stored by the style window for its default entry.
inline constexpr std::int32_t RapWindowFrameColour = -2147483642;

struct RapStyl {
    QString Standard;              // "0" own style; anything else the standard style
    std::int16_t RamStyl = 0;      // header frame line style
    std::int16_t RamGrub = 0;      // header frame thickness (twips)
    std::int32_t RamKolLini = 0;   // header frame line colour
    std::int32_t RamKolTla = 0;    // header frame fill colour
    std::int16_t RamCien = 0;      // header frame shadow
    QString LogoMiejsce;           // "Lewy", "Prawy" or "" (no logo)
    std::int16_t LogoRamka = 0;    // frame around the logo
    std::int16_t LogoCien = 0;     // logo shadow
    std::int32_t LogoKolRamki = 0; // logo frame colour
    std::int16_t LinieStyl = 0;    // style of the other lines, boxes and borders
    std::int32_t LinieKolor = 0;   // colour of those
    QString EleNaglowek, EleIdentRap, EleTytulRap, ElePodtytul, EleFiltrRap, EleNagKolum, ElePoleText,
        ElePoleNume, ElePoleData, ElePoleSuma, ElePoleUwag, ElePoleOpis, ElePoleInne; // packed font settings
};

// The process-wide style record (Standard "" until it is first read).
RapStyl& rapStyl();

// The 25 dbpar keys in their reading order.
const QStringList& rapStyleKeys();

// The text field of RapStyl stored under dbpar key `key` (compared exactly), e.g.
// &RapStyl::ElePoleNume for "RapElePoleNume"; nullptr when the key names no text field.
QString RapStyl::*rapStyleTextField(const QString& key);

// Fills `styl` from dbpar of the current database key by key; a missing key is stored with
// its default. A key that cannot be read or converted leaves its field as it was.
void RapStyleRead(RapStyl& styl);

// Stores RapStandard; only when Standard is 0 the other 24 keys too (the standard style keeps
// the last own style stored). Failing keys are reported by BaseParSave and skipped.
void RapStyleSave(const RapStyl& styl);

} // namespace zz
