// The registry form of saved filters: listing, reading, writing whole and deleting, and the
// display texts of their operators and values.
#include "app/cardtools/saved_filter.h"

#include <algorithm>
#include <QHash>
#include <QVariant>

#include "app/shell/registry_routines.h"

namespace zz {

namespace {

// The value names under each condition key; reading and writing both use these same constants, so
// a name changed here changes the stored form.
const QString ValKolumna = QStringLiteral("Kolumna");
const QString ValPole = QStringLiteral("Pole");
const QString ValOperator = QStringLiteral("Operator porownania");
const QString ValOpis = QStringLiteral("Operator opisowy");
const QString ValWartosc = QStringLiteral("Wartosc");
const QString ValLogiczny = QStringLiteral("Operator logiczny");

// Because callers check filterNameAccepted before this, the name adds exactly one key level below
// the section.
QString filterKey(const QString& section, const QString& name)
{
    return filterSectionKey(section) + QLatin1Char('\\') + name;
}

// The subkey names of `path` (RegKeysEnum's spare last element dropped).
QStringList subkeysOf(const QString& path)
{
    QStringList names;
    // A failed enumeration gives an empty list, so a missing key looks the same as one with no
    // subkeys.
    if (!RegKeysEnum(path, names))
        return {};
    names.removeAll(QString());
    return names;
}

// Writes one value and tells whether it reads back as written.
bool saveChecked(const QString& path, const QString& name, const QString& text)
{
    // Reads the value back after writing; an invalid variant, meaning the value is missing, counts
    // as a failure just like a different text.
    RegSaveString(path, name, text);
    const QVariant back = RegValueRead(path, name);
    return back.isValid() && back.toString() == text;
}

} // namespace

QString filterSectionKey(const QString& section)
{
    return SuiteKey() + QStringLiteral("\\Filtry\\") + section;
}

QStringList savedFilterNames(const QString& section)
{
    // An empty section returns at once without touching the registry.
    if (section.isEmpty())
        return {};
    QStringList names = subkeysOf(filterSectionKey(section));
    // Stable, case-insensitive sort: names that differ only in case keep the order the enumeration
    // gave them.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

bool savedFilterExists(const QString& section, const QString& name)
{
    // The && short-circuits, so a refused name never reaches the registry lookup.
    return !section.isEmpty() && filterNameAccepted(name) && RegKeyExists(filterKey(section, name));
}

WarunkiFiltra readSavedFilter(const QString& section, const QString& name)
{
    WarunkiFiltra conditions;
    if (section.isEmpty() || !filterNameAccepted(name))
        return conditions;
    const QString key = filterKey(section, name);
    // Subkeys are sorted by their number, so "10" comes after "9"; a name that is not a number
    // parses as 0, and the stable sort keeps such names in enumeration order.
    QList<std::pair<long long, QString>> numbered;
    for (const QString& sub : subkeysOf(key))
        numbered.append({sub.toLongLong(), sub});
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, sub] : numbered) {
        const QString path = key + QLatin1Char('\\') + sub;
        WarunekFiltra w;
        // A missing value takes the empty default.
        w.Kolumna = RegReadString(path, ValKolumna, QString());
        w.OperatorPorownania = RegReadString(path, ValOperator, QString());
        // The display operator is read as stored, not derived again from the SQL operator.
        w.OperatorOpisowy = RegReadString(path, ValOpis, QString());
        w.Wartosc = RegReadString(path, ValWartosc, QString());
        w.Pole = RegReadString(path, ValPole, QString());
        w.OperatorLogiczny = RegReadString(path, ValLogiczny, QString());
        conditions.push_back(w);
    }
    return conditions;
}

bool writeSavedFilter(const QString& section, const QString& oldName, const QString& name,
                      const WarunkiFiltra& conditions)
{
    // Each refusal happens before any key is created.
    if (section.isEmpty() || !filterNameAccepted(name) || conditions.empty())
        return false;
    const QString key = filterKey(section, name);
    RegKeyCreate(key);
    // The key is created and then checked, so a failed creation stops the write before any value
    // is saved.
    bool written = RegKeyExists(key);
    QStringList kept;
    // Writes conditions into keys "1" to "n" and stops at the first value that does not read back;
    // kept holds every number reached, including the one that failed.
    for (std::size_t i = 0; written && i < conditions.size(); ++i) {
        const WarunekFiltra& w = conditions[i];
        const QString number = QString::number(i + 1);
        const QString path = key + QLatin1Char('\\') + number;
        kept << number;
        // The display operator is derived from OperatorPorownania; the condition's own
        // OperatorOpisowy field is not written.
        written = saveChecked(path, ValKolumna, w.Kolumna) && saveChecked(path, ValOperator, w.OperatorPorownania)
            && saveChecked(path, ValOpis, OperatorOpisowy(w.OperatorPorownania))
            && saveChecked(path, ValWartosc, w.Wartosc) && saveChecked(path, ValPole, w.Pole)
            && saveChecked(path, ValLogiczny, w.OperatorLogiczny);
    }
    // Returning here skips both the stale-key removal and the oldName deletion, so the filter
    // under oldName stays as it was.
    if (!written)
        return false;
    // Conditions of the filter this one replaces, numbered above the new count, go.
    for (const QString& sub : subkeysOf(key))
        if (!kept.contains(sub))
            written = RegKeyDeleteTree(key, sub) && written;
    // An oldName that differs only in case is the same key, so deleting it would remove the filter
    // just written.
    if (!oldName.isEmpty() && oldName.compare(name, Qt::CaseInsensitive) != 0)
        deleteSavedFilter(section, oldName);
    return written;
}

bool deleteSavedFilter(const QString& section, const QString& name)
{
    if (section.isEmpty() || !filterNameAccepted(name))
        return false;
    // True only when the delete reports success and the key is gone on a second look.
    return RegKeyDeleteTree(filterSectionKey(section), name) && !RegKeyExists(filterKey(section, name));
}

bool filterNameAccepted(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('\\')))
        return false;
    // Control characters are refused by category, which includes tab and newline; "/" passes.
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString OperatorOpisowy(const QString& sqlOperator)
{
    // Built once on first use; lookups compare the exact text, case included.
    static const QHash<QString, QString> texts{
        {QStringLiteral("Is Null"), QStringLiteral("pusta")},
        {QStringLiteral("Is Not Null"), QStringLiteral("niepusta")},
        {QStringLiteral("LIKE"), QStringLiteral("podobna do")},
        {QStringLiteral("NOT LIKE"), QStringLiteral("niepodobna do")},
        {QStringLiteral("> Date()"), QStringLiteral("> dzisiaj")},
        {QStringLiteral("= Date()"), QStringLiteral("= dzisiaj")},
        {QStringLiteral("< Date()"), QStringLiteral("< dzisiaj")},
    };
    // An operator not in the table is its own display text.
    return texts.value(sqlOperator, sqlOperator);
}

QString WartoscOpisowa(const QString& wartosc)
{
    if (wartosc == QLatin1String("True"))
        return QStringLiteral("Tak");
    if (wartosc == QLatin1String("False"))
        return QStringLiteral("Nie");
    QString text = wartosc;
    // Every ")" and "'" anywhere in the text is removed, not only the wrapper:
    // "DateValue('06.09.2000')" gives "06.09.2000".
    if (text.startsWith(QLatin1String("DateValue("))) {
        text.remove(QStringLiteral("DateValue("));
        text.remove(QLatin1Char(')'));
        text.remove(QLatin1Char('\''));
        return text;
    }
    // "'*abc*'" loses the character at index 1 to become "'abc*'", then the star at size - 2 = 4
    // goes to give "'abc'"; the size check leaves the two-character "*'" untouched.
    if (text.startsWith(QLatin1String("'*")))
        text.remove(1, 1);
    if (text.endsWith(QLatin1String("*'")) && text.size() >= 3)
        text.remove(text.size() - 2, 1);
    return text;
}

} // namespace zz
