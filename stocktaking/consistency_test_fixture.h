// A small register for the consistency test's tests: a database opened as the current one, a
// user who may edit, two products, two registers, and helpers that write sheet lines, lots,
// document headers and lines with plain statements and read single values back.
#pragma once
#include <QString>

#include "app/database/current_user.h"
#include "app/database/database_test_support.h"
#include "platform/dao/recordset.h"
#include "platform/vb/dates.h"
#include "platform/vb/functions.h"
#include "stocktaking/consistency_run.h"

namespace stock::testing {

// The fixture starts every test from the same small register, so checks that count rows or read
// single figures can rely on exactly these rows being present and nothing else.
class ConsistencyTest : public zz::testing::DatabaseTest {
protected:
    // Order matters: the database is opened and a current user with edit rights is set before db
    // takes the base database. The two products then point at group 1, unit 'szt' and rate '23',
    // which are written just above. The two registers let a test put rows in register 2 through
    // each helper's `reg` argument.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openDatabase();
        zz::setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, zz::RightsEdit);
        db = zz::BaseDb();
        db.Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary handlowe', 'Towary')");
        db.Execute("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
        db.Execute("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)");
        db.Execute("INSERT INTO swpro (Nazwa, Indgpr, Indjed, Indvat) VALUES ('Śruba', 1, 'szt', '23')");
        db.Execute("INSERT INTO swpro (Nazwa, Indgpr, Indjed, Indvat) VALUES ('Gwóźdź', 1, 'szt', '23')");
        db.Execute("INSERT INTO swrmg (Nazwa, Metoda) VALUES ('Główny', 'FIFO')");
        db.Execute("INSERT INTO swrmg (Nazwa, Metoda) VALUES ('Drugi', 'FIFO')");
    }
    // db is reset to an empty dao::Database before the base TearDown runs, so the fixture holds no
    // handle of its own while the base class tears down.
    void TearDown() override
    {
        db = dao::Database();
        DatabaseTest::TearDown();
    }

    // An opening-balance sheet line (sheet "0", kind "BO").
    void sheetLine(int position, int product, double quantity, double price, int reg = 1)
    {
        // Every line gets the name 'Śruba' and unit 'szt' whatever `product` is, and a fixed date
        // earlier than the document helpers' date. WartNetto is computed as a double, for example
        // 3 at 2.5 gives 7.5.
        db.Execute("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Nazwa, Indjed, Ilosc, Cenazak, "
                   "WartNetto, Uwagi) VALUES (?, 'BO', '0', ?, #2024-01-01#, ?, 'Śruba', 'szt', ?, ?, ?, 'bilans')",
                   dao::dbFailOnError, {reg, position, product, quantity, price, quantity * price});
    }
    // `quantity` is what the lot still holds and `received` is what it took in. The value follows
    // the held quantity: 4 left of 10 received at 2 is stored as 8.
    void lot(const char* kind, const char* number, int position, int product, double quantity, double received,
             double price, int reg = 1)
    {
        // `kind` and `number` are read as Latin-1, so they should stay plain ASCII.
        db.Execute("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, Cenazak, "
                   "WartNetto) VALUES (?, ?, ?, ?, #2024-01-01#, ?, ?, ?, ?, ?)",
                   dao::dbFailOnError,
                   {reg, QString::fromLatin1(kind), QString::fromLatin1(number), position, product, quantity,
                    received, price, quantity * price});
    }
    // `direction` goes into Rodzaj unchanged. The header carries a fixed date later than the sheet
    // lines and lots.
    void header(const char* kind, const char* number, int direction, double value, int reg = 1)
    {
        db.Execute("INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Rodzaj, WartNetto) VALUES (?, ?, ?, #2024-02-01#, "
                   "?, ?)",
                   dao::dbFailOnError, {reg, QString::fromLatin1(kind), QString::fromLatin1(number), direction, value});
    }
    // A document line; `source` names the lot as kind/number/position.
    void docLine(const char* kind, const char* number, int position, int direction, int product, double quantity,
                 double price, const char* zKind, const char* zNumber, int zPosition, const char* zDate = "2024-02-01",
                 int reg = 1)
    {
        // A null `zDate` pointer stores Null in ZDate. Any other text goes through vb::CDate, so
        // it must be a date that CDate reads.
        db.Execute("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, Cenazak, WartNetto, "
                   "ZInddok, ZNumer, ZPozycja, ZData) VALUES (?, ?, ?, ?, ?, #2024-02-01#, ?, ?, ?, ?, ?, ?, ?, ?)",
                   dao::dbFailOnError,
                   {reg, QString::fromLatin1(kind), QString::fromLatin1(number), position, direction, product, quantity,
                    price, quantity * price, QString::fromLatin1(zKind), QString::fromLatin1(zNumber), zPosition,
                    zDate ? vb::Variant(vb::CDate(QString::fromLatin1(zDate))) : vb::Variant::null()});
    }
    // Counts every row written or deleted from now on in the four tables.
    void countWrites()
    {
        // This creates table zapisy and twelve triggers, one for each table and event, named like
        // licz_mgpoz_UPDATE. Because the table is created outright, call it at most once per test.
        db.Execute("CREATE TABLE zapisy (n INTEGER)");
        for (const char* table : {"mgpoz", "mgkar", "mgrem", "mgdok"})
            for (const char* event : {"UPDATE", "DELETE", "INSERT"})
                db.Execute(QStringLiteral("CREATE TRIGGER licz_%1_%2 AFTER %2 ON %1 BEGIN INSERT INTO zapisy VALUES (1); END")
                               .arg(QLatin1String(table), QLatin1String(event)));
    }
    // writes() is meaningful only after countWrites(). Each counted row adds one row to zapisy,
    // and the Count is read back through number().
    long writes() { return long(number("SELECT Count(*) FROM zapisy")); }
    // The first column of the first row of `sql` (Null as Null).
    vb::Variant value(const QString& sql, const dao::Parameters& parameters = {})
    {
        // The query is read-only, and only the first field of the first row is taken. An empty
        // result gives Null instead of failing.
        dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
        const vb::Variant v = rs.Eof() ? vb::Variant::null() : rs.Fields(0).Value();
        rs.Close();
        return v;
    }
    double number(const QString& sql, const dao::Parameters& parameters = {})
    {
        // number() turns a Null into 0, so an empty result and a zero result read the same.
        return vb::Nz(value(sql, parameters), 0).toDouble();
    }

    // The context shares the fixture's findings and progress by reference. A test can therefore
    // run a step and then inspect both. The register defaults to 1.
    ConsistencyContext context(int reg = 1) { return ConsistencyContext{zz::BaseWs(), db, reg, findings, progress}; }

    dao::Database db;
    ConsistencyFindings findings;
    ConsistencyProgress progress;
};

} // namespace stock::testing
