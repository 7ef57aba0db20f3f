// The tables that every database of the suite holds, whatever programs use it: the
// database-wide tables (db...), the dictionaries, the master data, and the suite's
// dictionaries that this program only reads (swgrb, swusk), which it reads unconditionally.
#include "app/schema/schema_tables.h"

#include "app/schema/schema_fields.h"

namespace zz::schema {

namespace {

std::vector<dao::TableDef> databaseWide()
{
    std::vector<dao::TableDef> t;
    t.push_back(table("dbprg",
                      {text("Indprg"), text("Nazwa"), longCol("VerMajor"), longCol("VerMinor")},
                      {primaryKey({"Indprg"})}));
    // Haslo holds whatever the login stores for a password; 255 characters take an
    // Argon2id string (at most 127) as well as the short cipher text.
    t.push_back(table("dboso",
                      {text("Indoso", 2), text("Imie", 30), text("Nazwisko", 20), text("Telefon", 50),
                       text("Email", 50), longCol("Indkom"), yesNo("Aktywny"), yesNo("Admin"),
                       text("Haslo", 255)},
                      {primaryKey({"Indoso"}), index("Indkom", {"Indkom"})}));
    t.push_back(table("dbupr", {text("Indoso", 2), text("Indprg"), text("Poziom")},
                      {primaryKey({"Indoso", "Indprg"})}));
    t.push_back(table("dbpar", {text("Indpar", 50), text("Wartosc", 255)}, {primaryKey({"Indpar"})}));
    // The company row is read and written as "the first row"; Indfir only gives the row a
    // key of its own, nothing reads it.
    t.push_back(table("dbfir",
                      {autoNumber("Indfir"), yesNo("OsobaFizyczna"), text("Nazwa", 255),
                       text("Skrot", 60), text("NIP", 13), text("NIPU", 13), text("Regon", 20),
                       text("PESEL", 11), date("Dataur"), text("DokRodzaj"), text("DokNumer", 20),
                       text("Kraj", 20), text("Wojewodztwo", 40), text("Powiat", 40),
                       text("Gmina", 40), text("Ulica", 40), text("Nrdomu", 10),
                       text("Nrlokalu", 10), text("Kod", 10), text("Miejscowosc", 40),
                       text("Poczta", 40), longCol("Indusk"), text("Telefon", 150),
                       text("Faks", 50), text("Www", 255), text("Email", 255),
                       text("Naglowek1", 255), text("Naglowek2", 255), text("Naglowek3", 255),
                       longBinary("Logo")},
                      {primaryKey({"Indfir"})}));
    t.push_back(table("dboko", {byteCol("Miesiac"), integer("Rok"), text("Nazwa", 20)},
                      {primaryKey({"Miesiac", "Rok"})}));
    return t;
}

std::vector<dao::TableDef> dictionaries()
{
    std::vector<dao::TableDef> t;
    t.push_back(table("swjed", {text("Indjed", 10), text("Nazwa", 30)}, {primaryKey({"Indjed"})}));
    t.push_back(table("swvat",
                      {text("Indvat", 5), text("Nazwa", 30), doubleCol("Wartosc"), yesNo("Wymksp")},
                      {primaryKey({"Indvat"})}));
    t.push_back(table("swksp", {text("Indksp", 10), text("Nazwa", 50)}, {primaryKey({"Indksp"})}));
    t.push_back(table("swdni", {longCol("Inddni"), text("Nazwa", 30)}, {primaryKey({"Inddni"})}));
    t.push_back(table("swwks", {text("Indprg"), text("Indwks", 3), text("Nazwa", 30)},
                      {primaryKey({"Indprg", "Indwks"})}));
    t.push_back(table("swgko", {autoNumber("Indgko"), text("Nazwa", 20)}, {primaryKey({"Indgko"})}));
    t.push_back(table("swgpr",
                      {autoNumber("Indgpr"), text("Nazwa", 30), text("Rodzaj", 6), text("Indwks", 3),
                       yesNo("EdycjaNazwy"), yesNo("EdycjaJm")},
                      {primaryKey({"Indgpr"})}));
    t.push_back(table("swrch",
                      {autoNumber("Indrch"), text("Nazwa", 30), text("Bank", 50), text("Rachunek", 50),
                       text("RachLk"), text("RachBank")},
                      {primaryKey({"Indrch"})}));
    t.push_back(table("swkom", {autoNumber("Indkom"), text("Nazwa", 20), text("Email", 255)},
                      {primaryKey({"Indkom"})}));
    t.push_back(table("swsdm", {autoNumber("Indsdm"), text("Nazwa", 30), memo("Tresc")},
                      {primaryKey({"Indsdm"})}));
    t.push_back(table("swfpl",
                      {autoNumber("Indfpl"), text("Nazwa", 30), yesNo("AutoRozlicz"), yesNo("BezTerminu")},
                      {primaryKey({"Indfpl"})}));
    // Read, never written, by this program; every database has them.
    t.push_back(table("swgrb",
                      {longCol("Indgrb"), text("Nazwa"), doubleCol("rabat1"), doubleCol("rabat2"),
                       doubleCol("rabat3")},
                      {primaryKey({"Indgrb"})}));
    t.push_back(table("swusk", {longCol("Indusk"), text("Nazwa")}, {primaryKey({"Indusk"})}));
    return t;
}

std::vector<dao::TableDef> masterData()
{
    std::vector<dao::TableDef> t;
    // The editor saves no contractor without a group; the import asks for one too.
    // The card file and the picker list contractors and products by name: the name index
    // gives a list its first page and a row its neighbours in that order, either way, without
    // sorting the table (equal names stand by their key, the row id the index holds after
    // the name).
    t.push_back(table("swkon",
                      {autoNumber("Indkon"), text("Symbol", 20), yesNo("Aktywny"),
                       required(longCol("Indgko")), text("Nazwa", 255), text("Skrot", 60),
                       text("SymIde", 5), text("NumIde", 20), text("Kod", 10),
                       text("Miejscowosc", 40), text("Ulica", 40), text("Nrdomu", 15),
                       text("Telefon", 150), text("Faks", 50), text("Www", 255),
                       text("Email", 255), text("Bank", 60), text("RachLk", 2),
                       text("RachBank", 8), text("Rachunek", 60), longCol("Indfpl"),
                       longCol("TerDni"), text("TerPlat"), longCol("Poziom"), text("NumZew", 20),
                       text("Uwagi", 255), text("Indoso", 2), date("Datazap")},
                      {primaryKey({"Indkon"}), index("Indgko", {"Indgko"}),
                       index("Indfpl", {"Indfpl"}), index("Nazwa", {"Nazwa"})}));
    // A person belongs to a contractor: without one it would be listed nowhere.
    t.push_back(table("swpko",
                      {autoNumber("Indpko"), required(longCol("Indkon")), text("Imie", 20),
                       text("Nazwisko", 30), text("Stanowisko", 50), text("Telefon", 50),
                       text("Email", 50), text("Indoso", 2), date("Datazap")},
                      {primaryKey({"Indpko"}), index("Indkon", {"Indkon"})}));
    // Group, unit and VAT rate are required by the product editor and by the import.
    // Symksp is as wide as the classification dictionary's symbol, from which it is picked.
    t.push_back(table("swpro",
                      {autoNumber("Indpro"), text("Symbol", 24), yesNo("Aktywny"),
                       required(longCol("Indgpr")), text("Nazwa", 255), text("Numkat", 30),
                       required(text("Indjed", 10)), required(text("Indvat", 5)),
                       text("Indksp", 10), text("Symksp", 24), longCol("Indgrb"),
                       currency("Cenazak"), currency("Cenanet"), currency("Cenabr"),
                       currency("Cenanet1"), currency("Cenanet2"), currency("Cenanet3"),
                       text("Uwagi", 255), text("Rysunek", 255), text("Indoso", 2), date("Datazap")},
                      {primaryKey({"Indpro"}), index("Indgpr", {"Indgpr"}),
                       index("Indjed", {"Indjed"}), index("Indvat", {"Indvat"}),
                       index("Indksp", {"Indksp"}), index("Nazwa", {"Nazwa"})}));
    // The classification editor takes symbols of up to 24 characters.
    t.push_back(table("swkla",
                      {autoNumber("Lp"), text("Indksp", 10), text("Symksp", 24), text("Nazwa", 255),
                       text("Uwagi", 255), text("Indoso", 2), date("Datazap")},
                      {primaryKey({"Lp"}), index("Symbol", {"Indksp", "Symksp"})}));
    return t;
}

} // namespace

std::vector<dao::TableDef> commonTables()
{
    std::vector<dao::TableDef> all = databaseWide();
    for (auto* part : {dictionaries, masterData})
        for (auto& t : part())
            all.push_back(std::move(t));
    return all;
}

} // namespace zz::schema
