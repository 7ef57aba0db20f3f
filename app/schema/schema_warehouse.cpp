// The tables of this program ("MG"): the warehouse registers, the warehouse documents with
// their lines, the stock lots and the stocktaking sheets. Their indexes follow the stock
// engine's hot paths: lots and lines of a product in a register by date, issue lines by the
// lot they consumed, documents of a register by accounting month, lines of a register by
// accounting month in the order of their key (so the line list of a month reads that month
// alone and needs no sort in its standard order), the emptied lots a document's removal
// sweeps away (an index of the lots at 0 alone, which no other statement takes); and the
// consistency test's groups of lines by lot, date, product and price, read from the index
// alone (with each line's direction and quantity for the turnover of a lot); the lots of a
// product in the order they are taken (date, then place, then the row id every index holds
// last); and the highest place of a lot (mgkar.Kolejnosc, and mgpoz.ZKolejnosc of the issue
// lines, which remember the places of lots used up), which a new lot follows.
#include "app/schema/schema_tables.h"

#include "app/schema/schema_fields.h"

namespace zz::schema {

std::vector<dao::TableDef> warehouseTables()
{
    std::vector<dao::TableDef> t;
    t.push_back(table("swrmg",
                      {autoNumber("Indrmg"), text("Nazwa", 20), text("Dokumenty"), text("Oznaczenie"),
                       text("Metoda"), yesNo("NumAuto"), yesNo("NumEdycja"), yesNo("NumMiesieczna"),
                       text("NumSzablon"), text("StartDok"), text("Wyrozniki")},
                      {primaryKey({"Indrmg"})}));
    t.push_back(table("mgdok",
                      {longCol("Indrmg"), text("Inddok", 2), text("Numer", 20), date("Data"),
                       longCol("Indkon"), text("Nazkon", 255), text("Adrkon", 255), integer("Rodzaj"),
                       text("Podstawa", 50), currency("WartNetto"), text("Uwagi", 255),
                       longCol("Indsdm"), byteCol("Miesiac"), integer("Rok"), text("Indoso", 2),
                       yesNo("Wskzam")},
                      {primaryKey({"Indrmg", "Inddok", "Numer"}), index("Data", {"Indrmg", "Data"}),
                       index("Okres", {"Rok", "Miesiac"}), index("Indsdm", {"Indsdm"})}));
    t.push_back(table("mgpoz",
                      {longCol("Indrmg"), text("Inddok", 2), text("Numer", 20), integer("Pozycja"),
                       integer("Rodzaj"), date("Data"), longCol("Indpro"), doubleCol("Ilosc"),
                       currency("Cenazak"), currency("WartNetto"), text("Indwks", 3),
                       text("Uwagi", 255), byteCol("Miesiac"), integer("Rok"), text("ZInddok", 2),
                       text("ZNumer", 20), longCol("ZPozycja"), date("ZData"), doubleCol("ZKolejnosc")},
                      {primaryKey({"Indrmg", "Inddok", "Numer", "Pozycja"}),
                       index("Partia", {"Indrmg", "ZInddok", "ZNumer", "ZPozycja"}),
                       index("Produkt", {"Indrmg", "Indpro", "Data"}),
                       index("Indpro", {"Indpro"}),
                       index("Grupa", {"Indrmg", "ZInddok", "ZNumer", "ZPozycja", "ZData", "Indpro", "Cenazak",
                                       "Rodzaj", "Ilosc"}),
                       index("Okres", {"Indrmg", "Rok", "Miesiac", "Inddok", "Numer", "Pozycja"}),
                       partialIndex("Kolejnosc", {"ZKolejnosc"}, "ZKolejnosc IS NOT NULL")}));
    t.push_back(table("mgkar",
                      {longCol("Indrmg"), text("Inddok", 2), text("Numer", 20), integer("Pozycja"),
                       date("Data"), longCol("Indpro"), doubleCol("Ilosc"), doubleCol("Iloscpocz"),
                       currency("Cenazak"), currency("WartNetto"), text("Uwagi", 255), doubleCol("Kolejnosc")},
                      {primaryKey({"Indrmg", "Inddok", "Numer", "Pozycja"}),
                       index("Produkt", {"Indrmg", "Indpro", "Data", "Kolejnosc"}),
                       index("Indpro", {"Indpro"}),
                       partialIndex("Pusta", {"Indrmg"}, "Ilosc = 0"),
                       index("Kolejnosc", {"Kolejnosc"})}));
    t.push_back(table("mgrea",
                      {longCol("Indrmg"), text("Inddok", 2), text("Numer", 20), text("Nazwa", 30),
                       date("Data"), date("Dataod"), date("Datado"), text("Sposob", 30),
                       text("Komisja0", 30), text("Komisja1", 30), text("Komisja2", 30),
                       text("Komisja3", 30), text("Uwagi", 255)},
                      {primaryKey({"Indrmg", "Numer"})}));
    t.push_back(table("mgrem",
                      {longCol("Indrmg"), text("Inddok", 2), text("Numer", 20), integer("Pozycja"),
                       date("Data"), longCol("Indpro"), text("Symbol", 24), text("Numkat", 30),
                       text("Nazwa", 254), text("Indjed", 10), doubleCol("Ilosc"),
                       currency("Cenazak"), currency("WartNetto"), text("Uwagi", 255)},
                      {primaryKey({"Indrmg", "Numer", "Pozycja"}),
                       index("Produkt", {"Indrmg", "Indpro"}), index("Indpro", {"Indpro"})}));
    return t;
}

std::vector<ColumnFill> warehouseColumnFills()
{
    // Before the places were kept, the lots of one date went by row id: that order becomes
    // their places, and each issue line takes the place of the lot it drew from while that
    // lot is still in stock (a lot used up earlier has no place left to remember).
    return {
        {QStringLiteral("mgkar"), QStringLiteral("Kolejnosc"), QStringLiteral("UPDATE mgkar SET Kolejnosc = rowid")},
        {QStringLiteral("mgpoz"), QStringLiteral("ZKolejnosc"),
         QStringLiteral("UPDATE mgpoz SET ZKolejnosc = (SELECT k.rowid FROM mgkar AS k WHERE k.Indrmg = mgpoz.Indrmg "
                        "AND k.Inddok = mgpoz.ZInddok AND k.Numer = mgpoz.ZNumer AND k.Pozycja = mgpoz.ZPozycja) "
                        "WHERE Rodzaj < 0")},
    };
}

std::vector<SchemaColumn> warehouseQuantityColumns()
{
    // The places of lots (Kolejnosc, ZKolejnosc) are Doubles too, but whole numbers, never
    // quantities.
    return {{QStringLiteral("mgpoz"), QStringLiteral("Ilosc")},
            {QStringLiteral("mgkar"), QStringLiteral("Ilosc")},
            {QStringLiteral("mgkar"), QStringLiteral("Iloscpocz")},
            {QStringLiteral("mgrem"), QStringLiteral("Ilosc")}};
}

} // namespace zz::schema
