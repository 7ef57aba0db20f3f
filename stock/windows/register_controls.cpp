// Filling the register windows' lists.
#include "stock/windows/register_controls.h"

#include "platform/vb/functions.h"
#include "stock/document_kinds.h"
#include "controls/zan_combo.h"
#include "controls/zan_list_check.h"
#include "stock/register_record.h"

namespace stock {

void wypelnijListeDokumentow(zan::ZanListCheck& list)
{
    // Clear first, so a refill replaces the entries rather than appending to them.
    list.Clear();
    // Each entry takes the kind code as its value and NazwaDokumentu's text as its caption, in the
    // order rejestrKolejnoscDokumentow returns.
    for (const QString& code : rejestrKolejnoscDokumentow())
        list.AddEntry(code, zz::NazwaDokumentu(code));
}

void wypelnijSkladnikNumer(zan::ZanCombo& picker)
{
    picker.Clear();
    picker.AddEntry(QStringLiteral("Numer"), QStringLiteral("Numer"));
    picker.setValue(QStringLiteral("Numer"));
}

void wypelnijSkladnikDaty(zan::ZanCombo& picker, const QString& preset)
{
    picker.Clear();
    // The empty value is the "(brak)" choice, so wartoscTekst returns "" for a part that is not
    // used.
    picker.AddEntry(QString(), QStringLiteral("(brak)"));
    picker.AddEntry(QStringLiteral("/Miesiąc"), QStringLiteral("Miesiąc"));
    picker.AddEntry(QStringLiteral("/Rok[2]"), QStringLiteral("Rok [2]"));
    picker.AddEntry(QStringLiteral("/Rok[4]"), QStringLiteral("Rok [4]"));
    picker.setValue(preset);
}

void wypelnijMetody(zan::ZanCombo& picker)
{
    picker.setSQL(MetodaListaSql);
    picker.Refresh();
}

QString wartoscTekst(const zan::ZanCombo& picker)
{
    // Nz turns a Null value (nothing selected) into an empty value, so the result is "" rather
    // than a failure.
    return vb::Nz(picker.Value()).toString();
}

SzablonCzesci czesciSzablonu(const zan::ZanCombo& s1, const zan::ZanCombo& s2, const zan::ZanCombo& s3,
                             const QString& text)
{
    // The parts keep picker order s1, s2, s3, with the free text last.
    return {wartoscTekst(s1), wartoscTekst(s2), wartoscTekst(s3), text};
}

} // namespace stock
