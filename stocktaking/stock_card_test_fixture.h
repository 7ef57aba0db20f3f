// Test fixture of the stock-card list: a database made by the creator and opened as the
// current one, an administrator logged in, two registers (1 "Magazyn główny", 2 "Magazyn
// 2"), two goods groups, units "szt" and "kg", three goods and their lots, and the working
// context on register 1. The lots of register 1:
//   product 1 "Śruba M8": PZ 1/1 (1 of 1 at 10) and PZ 2/1 (99 of 100 at 20)
//   product 2 "Gwóźdź":   PZ 1/2 and PZ 3/1, each 1 at 0.004, value 0.004
//   product 3 "Klej 'Super'" (group 2, kg): PZ 3/2 (5 of 5 at 2)
// and register 2 holds one lot of product 1 (PZ 1/1, 7 at 3).
#pragma once
#include <QStringList>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/database_test_support.h"
#include "app/shell/registry_routines.h"
#include "controls/zan_combo.h"
#include "platform/dao/recordset.h"
#include "stock/register_record.h"
#include "stock/working_context.h"

namespace stock::testing {

inline constexpr int Main = 1;
inline constexpr int Second = 2;

class StockCardTest : public zz::testing::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openDatabase();
        ASSERT_TRUE(zz::BaseConnected());
        zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, zz::RightsEdit);
        for (const char* name : {"Magazyn główny", "Magazyn 2"})
            exec(QStringLiteral("INSERT INTO swrmg (Nazwa, Dokumenty, Metoda, NumAuto, NumEdycja, NumMiesieczna, "
                                "NumSzablon) VALUES (?, 'PZ;WZ;RW;', 'FIFO', True, False, False, 'Numer/Rok[4]')"),
                 {QString::fromUtf8(name)});
        exec(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary handlowe', 'Towary')"));
        exec(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Materiały', 'Towary')"));
        exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')"));
        exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('kg', 'kilogram')"));
        exec(QStringLiteral("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)"));
        exec(QStringLiteral("INSERT INTO swpro (Nazwa, Symbol, Numkat, Indgpr, Indjed, Indvat) VALUES "
                            "('Śruba M8', 'S8', 'K-100', 1, 'szt', '23')"));
        exec(QStringLiteral("INSERT INTO swpro (Nazwa, Symbol, Numkat, Indgpr, Indjed, Indvat) VALUES "
                            "('Gwóźdź', 'G1', 'K-200', 1, 'szt', '23')"));
        exec(QStringLiteral("INSERT INTO swpro (Nazwa, Symbol, Numkat, Indgpr, Indjed, Indvat) VALUES "
                            "('Klej ''Super''', 'k1', 'X-300', 2, 'kg', '23')"));
        lot(Main, "PZ", "1", 1, 1, 1, 1, 10, 10);
        lot(Main, "PZ", "2", 1, 1, 99, 100, 20, 1980);
        lot(Main, "PZ", "1", 2, 2, 1, 1, 0.004, 0.004);
        lot(Main, "PZ", "3", 1, 2, 1, 1, 0.004, 0.004);
        lot(Main, "PZ", "3", 2, 3, 5, 5, 2, 10);
        lot(Second, "PZ", "1", 1, 1, 7, 7, 3, 21);
        useRegister(Main);
    }
    void TearDown() override
    {
        zz::setContextPickers(nullptr, nullptr);
        zz::resetWorkingContext();
        DatabaseTest::TearDown();
    }

    void useRegister(int id)
    {
        registers.setSQL(stock::RejestryListaSql);
        zz::setContextPickers(&registers, nullptr);
        zz::RegParProgSave(QStringLiteral("Rejestr"), QString::number(id));
        zz::UstawKontekstBazy();
        ASSERT_EQ(zz::RejestrId(), id);
    }

    static void lot(int reg, const char* kind, const char* number, int position, int product, double quantity,
                    double received, double price, double value)
    {
        exec(QStringLiteral("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, "
                            "Cenazak, WartNetto, Uwagi) VALUES (?, ?, ?, ?, #2025-03-0%1#, ?, ?, ?, ?, ?, 'dostawa')")
                 .arg(position),
             {reg, QString::fromLatin1(kind), QString::fromLatin1(number), position, product, quantity, received,
              price, value});
    }

    static dao::Database& db() { return zz::BaseDb(); }
    static void exec(const QString& sql, const dao::Parameters& p = {}) { db().Execute(sql, dao::dbFailOnError, p); }
    // Each row of `sql`: the columns `columns` as text joined by "|" (Null as "-").
    static QStringList rows(const QString& sql, const QList<int>& columns)
    {
        QStringList out;
        dao::Recordset rs = db().OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int c : columns) {
                const vb::Variant v = rs.Fields(c).Value();
                cells << (v.isNull() ? QStringLiteral("-") : v.toString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        rs.Close();
        return out;
    }

    zan::ZanCombo registers;
};

} // namespace stock::testing
