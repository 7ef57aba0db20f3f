// Reading and storing the report style record in dbpar.
#include "reports/engine/rap_styl.h"

#include <cmath>
#include <limits>
#include <variant>
#include <vector>

#include "app/database/base_connection.h"
#include "app/database/database_parameters.h"
#include "platform/ui/wait_cursor.h"
#include "platform/vb/numbers.h"

namespace zz {

namespace {

using Field = std::variant<QString RapStyl::*, std::int16_t RapStyl::*, std::int32_t RapStyl::*>;

// Pairs a dbpar key and its default text with a member pointer; the variant alternative decides
// how the stored text is converted.
struct KeyField {
    const char* key;
    const char* defaultValue;
    Field field;
};

// RapStandard must stay first, because RapStyleSave stores element 0 on its own and its loop
// starts at 1. This order is also the order of rapStyleKeys.
const std::vector<KeyField>& keyFields()
{
    static const std::vector<KeyField> fields = {
        {"RapStandard", "1", &RapStyl::Standard},
        {"RapRamStyl", "1", &RapStyl::RamStyl},
        {"RapRamGrub", "0", &RapStyl::RamGrub},
        {"RapRamCien", "0", &RapStyl::RamCien},
        {"RapRamKolLini", "0", &RapStyl::RamKolLini},
        {"RapRamKolTla", "16777215", &RapStyl::RamKolTla},
        {"RapLogoMiejsce", "Lewy", &RapStyl::LogoMiejsce},
        {"RapLogoRamka", "0", &RapStyl::LogoRamka},
        {"RapLogoKolRamki", "0", &RapStyl::LogoKolRamki},
        {"RapLogoCien", "0", &RapStyl::LogoCien},
        {"RapLinieStyl", "1", &RapStyl::LinieStyl},
        {"RapLinieKolor", "0", &RapStyl::LinieKolor},
        {"RapEleNaglowek", "", &RapStyl::EleNaglowek},
        {"RapEleIdentRap", "", &RapStyl::EleIdentRap},
        {"RapEleTytulRap", "", &RapStyl::EleTytulRap},
        {"RapElePodtytul", "", &RapStyl::ElePodtytul},
        {"RapEleFiltrRap", "", &RapStyl::EleFiltrRap},
        {"RapEleNagKolum", "", &RapStyl::EleNagKolum},
        {"RapElePoleText", "", &RapStyl::ElePoleText},
        {"RapElePoleNume", "", &RapStyl::ElePoleNume},
        {"RapElePoleData", "", &RapStyl::ElePoleData},
        {"RapElePoleSuma", "", &RapStyl::ElePoleSuma},
        {"RapElePoleUwag", "", &RapStyl::ElePoleUwag},
        {"RapElePoleOpis", "", &RapStyl::ElePoleOpis},
        {"RapElePoleInne", "", &RapStyl::ElePoleInne},
    };
    return fields;
}

// A stored number as an integer of type T, rounded as the conversion functions round;
// nothing when the text is no number or out of range.
template <typename T>
bool toInteger(const QString& text, T& out)
{
    // nearbyint uses the current rounding mode, by default nearest with ties to even, so 2.5 gives
    // 2. A value outside T, such as 40000 for int16, is refused, and out keeps its old value.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    const double rounded = std::nearbyint(value);
    if (rounded < double(std::numeric_limits<T>::min()) || rounded > double(std::numeric_limits<T>::max()))
        return false;
    out = static_cast<T>(rounded);
    return true;
}

} // namespace

RapStyl& rapStyl()
{
    static RapStyl styl;
    return styl;
}

const QStringList& rapStyleKeys()
{
    // Built once from keyFields, so the list always follows the reading order.
    static const QStringList keys = [] {
        QStringList list;
        for (const KeyField& f : keyFields())
            list << QString::fromLatin1(f.key);
        return list;
    }();
    return keys;
}

// A key of an integer field returns nullptr even though it matches, because only the QString
// alternative is taken.
QString RapStyl::*rapStyleTextField(const QString& key)
{
    for (const KeyField& f : keyFields())
        if (key == QLatin1String(f.key))
            if (auto text = std::get_if<QString RapStyl::*>(&f.field))
                return *text;
    return nullptr;
}

void RapStyleRead(RapStyl& styl)
{
    for (const KeyField& f : keyFields()) {
        try {
            // The default text goes along with the key, so a key with no stored value still yields
            // a text to convert.
            const QString value = BaseParRead(BaseDb(), QString::fromLatin1(f.key), QString::fromLatin1(f.defaultValue));
            if (auto text = std::get_if<QString RapStyl::*>(&f.field)) {
                styl.*(*text) = value;
            } else if (auto small = std::get_if<std::int16_t RapStyl::*>(&f.field)) {
                // The result of the conversion is ignored, so a text that is no number leaves the
                // field as it was.
                toInteger(value, styl.*(*small));
            } else if (auto wide = std::get_if<std::int32_t RapStyl::*>(&f.field)) {
                toInteger(value, styl.*(*wide));
            }
        } catch (...) {
            // A key that cannot be read leaves its field; the next key is read.
        }
    }
}

void RapStyleSave(const RapStyl& styl)
{
    // The busy cursor lasts for the whole save and goes away when busy leaves scope.
    ui::WaitCursor busy;
    const std::vector<KeyField>& fields = keyFields();
    // RapStandard is always stored, even when it is the only key stored.
    BaseParSave(BaseDb(), QString::fromLatin1(fields.front().key), styl.Standard);
    // vb::Val reads the text as a number, and anything nonzero, such as "1", means the standard
    // style; the own-style keys then keep their last stored values.
    if (vb::Val(styl.Standard) != 0)
        return;
    // Starts at 1 to skip RapStandard, stored above; integer fields are written as decimal text.
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const KeyField& f = fields[i];
        QString value;
        if (auto text = std::get_if<QString RapStyl::*>(&f.field))
            value = styl.*(*text);
        else if (auto small = std::get_if<std::int16_t RapStyl::*>(&f.field))
            value = QString::number(styl.*(*small));
        else if (auto wide = std::get_if<std::int32_t RapStyl::*>(&f.field))
            value = QString::number(styl.*(*wide));
        BaseParSave(BaseDb(), QString::fromLatin1(f.key), value);
    }
}

} // namespace zz
