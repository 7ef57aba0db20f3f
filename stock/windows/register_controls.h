// The lists the register parameters window and the register wizard fill alike: the kinds a
// register may use, the numbering parts and the valuation method.
#pragma once
#include <QString>

#include "stock/template_parts.h"

namespace zan {
class ZanCombo;
class ZanListCheck;
} // namespace zan

namespace stock {

// The ten kinds in the register windows' order, valued by the code, captioned NazwaDokumentu.
void wypelnijListeDokumentow(zan::ZanListCheck& list);
// The part-1 picker: the one entry "Numer", selected.
void wypelnijSkladnikNumer(zan::ZanCombo& picker);
// A date-part picker: "(brak)" (empty value), "Miesiąc", "Rok [2]", "Rok [4]"; `preset` chosen.
void wypelnijSkladnikDaty(zan::ZanCombo& picker, const QString& preset);
// The valuation methods from their literal list.
void wypelnijMetody(zan::ZanCombo& picker);

// The picker's value as text ("" for Null).
QString wartoscTekst(const zan::ZanCombo& picker);
// The parts the pickers and the text box hold.
SzablonCzesci czesciSzablonu(const zan::ZanCombo& s1, const zan::ZanCombo& s2, const zan::ZanCombo& s3,
                             const QString& text);

} // namespace stock
