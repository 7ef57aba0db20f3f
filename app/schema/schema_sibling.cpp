// The tables of the suite's sales programs ("FA", "SP") and order program ("ZM") that this
// program reads to copy their documents. Only the columns it reads are defined; the sibling
// programs own the rest of their structure.
#include "app/schema/schema_tables.h"

#include "app/schema/schema_fields.h"

namespace zz::schema {

// Both "FA" and "SP" draw on these tables, and schemaTables adds them once when both are named.
// Text columns given no width are 255 wide, the width text() uses when none is given.
std::vector<dao::TableDef> salesTables()
{
    std::vector<dao::TableDef> t;
    // Indrsp leads the keys of fadok and fapoz, so a document number need only be unique within
    // its kind from swrsp.
    t.push_back(table("swrsp", {longCol("Indrsp"), text("Nazwa"), text("PodstawaVAT"), text("SposobVAT")},
                      {primaryKey({"Indrsp"})}));
    t.push_back(table("fadok",
                      {longCol("Indrsp"), text("Inddok"), text("Numer"), date("Datawyst"),
                       longCol("Indkon"), doubleCol("WartNetto"), doubleCol("WartBrutto"),
                       doubleCol("Zaplacono"), text("Terplat"), longCol("Terdni"), longCol("Indfpl"),
                       text("Podstawa"), text("Wydane"), longCol("Miesiac"), longCol("Rok")},
                      {primaryKey({"Indrsp", "Numer"})}));
    // Wskkor is a Yes/No that starts as No and sits in the key, so one document may hold the same
    // Pozycja twice, once with Wskkor No and once with Yes.
    t.push_back(table("fapoz",
                      {longCol("Indrsp"), text("Numer"), longCol("Pozycja"), yesNo("Wskkor"),
                       longCol("Indpro"), text("Symbol"), text("Nazwa"), text("Indjed"), text("Indvat"),
                       text("Indksp"), text("Symksp"), doubleCol("Ilosc"), doubleCol("Cenanet"),
                       doubleCol("WartNetto"), doubleCol("Cenabr"), doubleCol("WartBrutto"),
                       doubleCol("WartVAT"), doubleCol("cenawal")},
                      {primaryKey({"Indrsp", "Numer", "Pozycja", "Wskkor"})}));
    return t;
}

// The "ZM" tables, read by this program only in the columns defined here.
std::vector<dao::TableDef> orderTables()
{
    std::vector<dao::TableDef> t;
    t.push_back(table("swrzm", {longCol("Indrzm"), text("Nazwa"), text("PodstawaVAT"), text("Rodzaj")},
                      {primaryKey({"Indrzm"})}));
    t.push_back(table("swspd", {longCol("Indspd"), text("Nazwa")}, {primaryKey({"Indspd"})}));
    t.push_back(table("swstz", {longCol("Indstz"), text("Nazwa"), text("Rodzaj")},
                      {primaryKey({"Indstz"})}));
    // Orders are keyed by their kind from swrzm and their number, the way fadok keys by Indrsp.
    t.push_back(table("zmdok",
                      {longCol("Indrzm"), text("Inddok"), text("Numer"), text("Rodzaj"),
                       date("Datawyst"), longCol("Indrsp"), text("numrsp"), text("Dotyczy"),
                       longCol("Indkon"), text("Nazkon"), text("Adrkon"), doubleCol("Wartosc"),
                       date("Terdost"), longCol("Indspd"), longCol("Indstz"), text("Uwagi"),
                       longCol("Miesiac"), longCol("Rok"), text("Indoso", 2), yesNo("Wskzam")},
                      {primaryKey({"Indrzm", "Numer"})}));
    // Unlike fapoz, these lines carry no Wskkor, so Pozycja alone tells the lines of one order
    // apart.
    t.push_back(table("zmpoz",
                      {longCol("Indrzm"), text("Numer"), longCol("Pozycja"), longCol("Indpro"),
                       text("Symbol"), text("Numkat"), text("Nazwa"), text("Indjed"),
                       doubleCol("Ilosc"), doubleCol("Cena"), doubleCol("Wartosc"), text("Uwagi")},
                      {primaryKey({"Indrzm", "Numer", "Pozycja"})}));
    return t;
}

} // namespace zz::schema
