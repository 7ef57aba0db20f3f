// Test fixture of the contractor suites: a database made by the creator, connected as the
// program's current database, with the user "AD" who may change data, two contractor
// groups and a payment form. Included by the *_test.cpp files only.
#pragma once
#include <QApplication>
#include <gtest/gtest.h>

#include "app/cardfile/kar_contract.h"
#include "app/database/database_test_support.h"
#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/shell/error_show.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "creator/testdb/test_database.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace zz::testing {

class ContractorTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        qRegisterMetaType<dao::Recordset>();
        ASSERT_TRUE(BaseConnect(makeTestDatabase(), QString(), false, false));
        setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), true, QStringLiteral("E+W"));
        if (withGroups) {
            BaseDb().Execute(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES ('Odbiorcy')"));   // 1
            BaseDb().Execute(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES ('Dostawcy')"));   // 2
        }
        BaseDb().Execute(QStringLiteral("INSERT INTO swfpl (Nazwa) VALUES ('Przelew')"));
    }
    void TearDown() override
    {
        for (QWidget* w : loadedWindows())
            discardWindow(w);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetWindowMakers();
        DatabaseTest::TearDown();
    }

    // Adds a contractor directly; returns its key.
    qint32 addContractor(const QString& symbol, const QString& nazwa, int group = 1, bool active = true,
                         const QString& numIde = QString())
    {
        BaseDb().Execute(QStringLiteral("INSERT INTO swkon (Symbol, Nazwa, Indgko, Aktywny, NumIde, TerPlat) "
                                        "VALUES (?, ?, ?, ?, ?, '[data]')"),
                         dao::dbFailOnError,
                         {vb::Variant(symbol), vb::Variant(nazwa), vb::Variant(std::int32_t(group)), vb::Variant(active),
                          numIde.isEmpty() ? vb::Variant::null() : vb::Variant(numIde)});
        return scalar(QStringLiteral("SELECT max(Indkon) FROM swkon")).toLong();
    }
    // What a product needs: the goods group "Artykuły" (1), the unit "szt" and the VAT rate
    // "23".
    static void addProductDictionaries()
    {
        BaseDb().Execute(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Artykuły', 'Towary')"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')"));
        BaseDb().Execute(QStringLiteral("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 23)"));
    }
    static vb::Variant scalar(const QString& sql, const dao::Parameters& parameters = {})
    {
        dao::Recordset rs = BaseDb().OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, parameters);
        const vb::Variant v = rs.Eof() ? vb::Variant::null() : rs.Fields(0).Value();
        rs.Close();
        return v;
    }
    QStringList reportedLabels() const
    {
        QStringList labels;
        for (const ErrorReport& r : errors.reports())
            labels << r.label;
        return labels;
    }

    bool withGroups = true;
    RecordingErrorReporter errors;
    ScopedErrorReporter errorScope{&errors};
};

} // namespace zz::testing
