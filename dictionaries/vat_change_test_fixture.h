// Products for the VAT-rate change: codes "23", "8" and "zw", two product groups, and five
// products with prices and stamps, so that a test sees which rows changed and that nothing
// but the code did. Included by the *_test.cpp files only.
#pragma once
#include <QStringList>

#include "dictionaries/dictionary_test_fixture.h"
#include "platform/dao/recordset.h"

namespace zz::testing {

class VatChangeTest : public DictionaryTest {
protected:
    void SetUp() override
    {
        DictionaryTest::SetUp();
        exec(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary handlowe', 'Towary')"));
        exec(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Materiały', 'Towary')"));
        exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')"));
        for (const char* code : {"23", "8", "zw"})
            exec(QStringLiteral("INSERT INTO swvat (Indvat, Nazwa) VALUES (?, ?)"),
                 {QString::fromLatin1(code), QString::fromLatin1(code)});
        // name, group, code
        const std::tuple<const char*, int, const char*> products[] = {
            {"Śruba", 1, "23"}, {"Gwóźdź", 2, "23"}, {"Nakrętka", 1, "8"}, {"Podkładka", 2, "8"}, {"Książka", 1, "zw"}};
        for (const auto& [name, group, code] : products)
            exec(QStringLiteral("INSERT INTO swpro (Nazwa, Indgpr, Indjed, Indvat, Cenanet, Cenabr, Cenazak, Indoso, "
                                "Datazap) VALUES (?, ?, 'szt', ?, 10, 12.3, 7, 'XY', #2024-05-06 10:11:12#)"),
                 {QString::fromUtf8(name), group, QString::fromLatin1(code)});
    }
    // Each product as "name=code", in key order.
    static QStringList codes()
    {
        dao::Recordset rs = db().OpenRecordset(QStringLiteral("SELECT Nazwa, Indvat FROM swpro ORDER BY Indpro"),
                                               dao::RecordsetType::Snapshot);
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext())
            out << rs[0].Value().toString() + QLatin1Char('=') + rs[1].Value().toString();
        return out;
    }
    // What must never change: every product's prices and stamps.
    static QString untouched()
    {
        return value(QStringLiteral("SELECT Count(*) & '|' & Sum(Cenanet) & '|' & Sum(Cenabr) & '|' & Sum(Cenazak) "
                                    "& '|' & Min(Indoso) & Max(Indoso) & '|' & Min(Datazap) & Max(Datazap) FROM swpro"))
            .toString();
    }
};

} // namespace zz::testing
