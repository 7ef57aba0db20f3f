// Test fixture of the register and month suites: a fresh database made by the creator opened
// as the program's current database, an administrator logged in, the accounting periods
// January to April 2025, and "today" fixed on 15 March 2025.
#pragma once
#include <QDate>
#include <gtest/gtest.h>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/database_test_support.h"
#include "stock/working_context.h"
#include "platform/dao/recordset.h"
#include "stock/register_clock.h"
#include "stock/register_create.h"

namespace stock::testing {

class RegisterTest : public zz::testing::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openDatabase();
        ASSERT_TRUE(zz::BaseConnected());
        zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, zz::RightsEdit);
        setRegisterToday(vb::Date::fromQDate(QDate(2025, 3, 15)));
        for (int month = 1; month <= 4; ++month)
            db().Execute(QStringLiteral("INSERT INTO dboko (Miesiac, Rok, Nazwa) VALUES (?, 2025, ?)"),
                         dao::dbFailOnError, {month, QStringLiteral("Okres %1").arg(month)});
    }
    void TearDown() override
    {
        zz::resetWorkingContext();
        DatabaseTest::TearDown();
        setRegisterToday(std::nullopt);
    }

    static dao::Database& db() { return zz::BaseDb(); }
    static dao::Workspace& ws() { return zz::BaseWs(); }

    static RejestrMg rejestr(const QString& name)
    {
        RejestrMg r;
        r.nazwa = name;
        r.Dokumenty = QStringLiteral("PZ;WZ;MR;");
        r.Metoda = MetodaWyceny::FIFO;
        r.NumSzablon = QStringLiteral("Numer/Miesiąc/Rok[2]");
        return r;
    }

    // A new register through the wizard's routine.
    long create(const QString& name)
    {
        long id = 0;
        EXPECT_TRUE(UtworzMgRejestr(ws(), db(), rejestr(name), id));
        return id;
    }

    // Document `number` of kind PZ in register `id`, dated on `date`, with one line and its lot.
    void document(long id, const QString& number, QDate date, bool closed = false)
    {
        const vb::Date d = vb::Date::fromQDate(date);
        db().Execute(QStringLiteral("INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Miesiac, Rok, Wskzam) "
                                    "VALUES (?, 'PZ', ?, ?, ?, ?, ?)"),
                     dao::dbFailOnError, {qint32(id), number, d, date.month(), date.year(), closed});
        db().Execute(QStringLiteral("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Ilosc) "
                                    "VALUES (?, 'PZ', ?, 1, 1, ?, 5)"),
                     dao::dbFailOnError, {qint32(id), number, d});
        db().Execute(QStringLiteral("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Ilosc, Iloscpocz) "
                                    "VALUES (?, 'PZ', ?, 1, ?, 5, 5)"),
                     dao::dbFailOnError, {qint32(id), number, d});
    }

    long count(const QString& sql, const dao::Parameters& parameters = {})
    {
        dao::Recordset rs = db().OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, parameters);
        const long n = rs.Fields(0).Value().toLong();
        rs.Close();
        return n;
    }
};

} // namespace stock::testing
