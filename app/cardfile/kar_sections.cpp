/*
 * Maps a window's name to the registry section that holds its saved filters, using a fixed table
 * built on the first call. A name missing from the table gives an empty string.
 */
#include "app/cardfile/kar_sections.h"

#include <QHash>

namespace zz {

QString regSectionOf(const QString& windowName)
{
    // A static local, so it is built once and shared by every later call. Each "daj" picker names
    // its list's section, except for dajSWKLA, whose section text differs from karSWKLA's.
    static const QHash<QString, QString> sections{
        {QStringLiteral("karSWKON"), QStringLiteral("Kontrahenci")},
        {QStringLiteral("dajSWKON"), QStringLiteral("Kontrahenci")},
        {QStringLiteral("karSWPRO"), QStringLiteral("Produkty")},
        {QStringLiteral("dajSWPRO"), QStringLiteral("Produkty")},
        {QStringLiteral("karSWKLA"), QStringLiteral("Symbole klasyfikacji statystycznych")},
        {QStringLiteral("dajSWKLA"), QStringLiteral("Symbole Klasyfikacji")},
        {QStringLiteral("karMGDOK"), QStringLiteral("Dokumenty magazynowe")},
        {QStringLiteral("karMGPOZ"), QStringLiteral("Pozycje dokumentów magazynowych")},
        {QStringLiteral("karMGKAR"), QStringLiteral("Kartoteka magazynowa")},
        {QStringLiteral("dajMGKAR"), QStringLiteral("Kartoteka magazynowa")},
        {QStringLiteral("karMGREM"), QStringLiteral("Arkusze spisowe")},
        {QStringLiteral("dajFADOK"), QStringLiteral("Dokumenty sprzedaży")},
        {QStringLiteral("dajZMDOK"), QStringLiteral("Dokumenty")},
    };
    // QHash::value gives an empty QString for a name it does not hold.
    return sections.value(windowName);
}

} // namespace zz
