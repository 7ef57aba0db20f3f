// The consistency test's check run as the document suites use it after the real save: every
// row of the ledger's tables read before and after, so that a run that lists nothing and
// writes nothing can be told from one that repaired what it found.
#pragma once
#include <QStringList>
#include <gtest/gtest.h>

#include "app/database/base_connection.h"
#include "platform/dao/recordset.h"
#include "stocktaking/consistency_run.h"

namespace documents::testing {

// Every row of the ledger's tables, in key order: what a run must leave as it found it.
inline QStringList ledgerRows()
{
    QStringList all;
    for (const char* sql : {"SELECT * FROM mgdok ORDER BY Indrmg, Inddok, Numer",
                            "SELECT * FROM mgpoz ORDER BY Indrmg, Inddok, Numer, Pozycja",
                            "SELECT * FROM mgkar ORDER BY Indrmg, Inddok, Numer, Pozycja",
                            "SELECT * FROM mgrem ORDER BY Indrmg, Numer, Pozycja"}) {
        dao::Recordset rs = zz::BaseDb().OpenRecordset(QString::fromLatin1(sql), dao::RecordsetType::Snapshot);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldsCount(); ++i)
                cells << (rs[i].Value().isNull() ? QStringLiteral("Null") : rs[i].Value().toString());
            all << QString::fromLatin1(sql).section(QLatin1Char(' '), 3, 3) + QLatin1Char(':')
                    + cells.join(QLatin1Char('|'));
        }
    }
    return all;
}

// Runs the standard check run ("Sprawdź") over register `registerId` and expects it to find
// nothing and leave every row of the ledger as it was (the caller looks at the errors reported).
inline void expectCheckRunFindsNothing(int registerId)
{
    const QStringList before = ledgerRows();
    stock::ConsistencyFindings findings;
    stock::ConsistencyProgress progress;
    stock::ConsistencyContext ctx{zz::BaseWs(), zz::BaseDb(), registerId, findings, progress};
    EXPECT_EQ(stock::WykonajTest(ctx, stock::ConsistencySteps::standard()), stock::RunOutcome::NoFindings);
    for (const stock::ConsistencyRow& r : findings.rows())
        if (!r.lp.isEmpty())
            ADD_FAILURE() << "listed: " << r.nazwa.toStdString() << ' ' << r.kartoteka.toStdString() << ' ' << r.ilosc
                          << ' ' << r.zrodlo.toStdString();
    EXPECT_EQ(ledgerRows().join(u'\n').toStdString(), before.join(u'\n').toStdString()) << "the check run wrote";
}

} // namespace documents::testing
