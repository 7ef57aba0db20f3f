// Test fixture of the document suites: a database made by the creator and opened as the
// current one, an administrator logged in, the months of 2025 defined, two registers (1
// "Magazyn główny" numbered "Numer/Rok[4]" by FIFO, 2 "Magazyn 2" that receives MPs), a
// contractor, a department and two goods, and the working context on register 1. Documents
// are made in the model and written through the save only.
#pragma once
#include <QDate>
#include <gtest/gtest.h>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/database_parameters.h"
#include "app/database/database_test_support.h"
#include "app/shell/registry_routines.h"
#include "controls/zan_combo.h"
#include "documents/document_delete.h"
#include "documents/document_model.h"
#include "documents/document_save.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_constants.h"
#include "stock/register_record.h"
#include "stock/working_context.h"

namespace documents::testing {

inline constexpr int Main = 1;     // register "Magazyn główny"
inline constexpr int Second = 2;   // register "Magazyn 2"
inline constexpr int Screw = 1;    // "Śruba M8"
inline constexpr int Nut = 2;      // "Nakrętka M8"
inline constexpr int Supplier = 1; // contractor "Hurtownia Bolt"

inline vb::Currency money(double v)
{
    return vb::Currency::fromDouble(v);
}

class DocumentTest : public zz::testing::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openDatabase(QStringLiteral("test.mdb"), programs);
        ASSERT_TRUE(zz::BaseConnected());
        zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, zz::RightsEdit);
        for (int month = 1; month <= 12; ++month)
            exec(QStringLiteral("INSERT INTO dboko (Miesiac, Rok, Nazwa) VALUES (?, 2025, ?)"),
                 {month, QStringLiteral("Okres %1").arg(month)});
        exec(QStringLiteral("INSERT INTO swrmg (Nazwa, Dokumenty, Metoda, NumAuto, NumEdycja, NumMiesieczna, "
                            "NumSzablon, Wyrozniki) VALUES ('Magazyn główny', 'PZ;WZ;RW;MP;MR;PL;', 'FIFO', True, "
                            "False, False, 'Numer/Rok[4]', '')"));
        exec(QStringLiteral("INSERT INTO swrmg (Nazwa, Dokumenty, Metoda, NumAuto, NumEdycja, NumMiesieczna, "
                            "NumSzablon) VALUES ('Magazyn 2', 'PZ;WZ;MP;MR;', 'FIFO', True, False, False, "
                            "'Numer/Rok[4]')"));
        exec(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary handlowe', 'Towary')"));
        exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')"));
        exec(QStringLiteral("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)"));
        exec(QStringLiteral("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat) VALUES ('Śruba M8', 'S8', 1, "
                            "'szt', '23')"));
        exec(QStringLiteral("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat) VALUES ('Nakrętka M8', 'N8', 1, "
                            "'szt', '23')"));
        exec(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES ('Dostawcy')"));
        exec(QStringLiteral("INSERT INTO swkon (Indgko, Nazwa, Kod, Miejscowosc, Ulica, Nrdomu) VALUES (1, "
                            "'Hurtownia Bolt', '00-001', 'Warszawa', 'Prosta', '1')"));
        exec(QStringLiteral("INSERT INTO swkom (Nazwa) VALUES ('Produkcja')"));
        useRegister(Main);
    }
    void TearDown() override
    {
        zz::setContextPickers(nullptr, nullptr);
        zz::resetWorkingContext();
        DatabaseTest::TearDown();
    }

    // Makes `id` the current register through the working context.
    void useRegister(int id)
    {
        registers.setSQL(stock::RejestryListaSql);
        zz::setContextPickers(&registers, nullptr);
        zz::RegParProgSave(QStringLiteral("Rejestr"), QString::number(id));
        zz::UstawKontekstBazy();
        ASSERT_EQ(zz::workingContext().RejestrId, id);
    }
    void setAutoMP(bool on)
    {
        ASSERT_TRUE(zz::BaseParSave(db(), QStringLiteral("MGAUTOMP"), on ? QStringLiteral("Tak") : QStringLiteral("Nie")));
        zz::OdczytMgRejestr();
    }

    static dao::Database& db() { return zz::BaseDb(); }
    static void exec(const QString& sql, const dao::Parameters& p = {}) { db().Execute(sql, dao::dbFailOnError, p); }
    static long count(const QString& sql, const dao::Parameters& p = {})
    {
        dao::Recordset rs = db().OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, p);
        return rs[0].Value().toLong();
    }
    // Each row of `sql` as its columns joined by "|", numbers to `digits` significant digits.
    static QStringList rows(const QString& sql, const dao::Parameters& p = {}, int digits = 6)
    {
        QStringList out;
        dao::Recordset rs = db().OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, p);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldsCount(); ++i) {
                const vb::Variant v = rs[i].Value();
                cells << (v.isNull()      ? QStringLiteral("Null")
                          : v.isNumeric() ? QString::number(v.toDouble(), 'g', digits)
                          : v.isDate()    ? v.toDate().toQDate().toString(Qt::ISODate)
                                          : v.toString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // A document as the document list hands it to the deletion: its row read from mgdok.
    static UsuwanyDokument listedRow(const QString& kind, const QString& number)
    {
        const QStringList r = rows(QStringLiteral("SELECT Data, Wskzam FROM mgdok WHERE indrmg = ? And inddok = ? And "
                                                  "numer = ?"),
                                   {zz::workingContext().RejestrId, kind, number});
        UsuwanyDokument d;
        d.registerId = zz::workingContext().RejestrId;
        d.kind = kind;
        d.number = number;
        d.date = QDate::fromString(r.value(0).section(QLatin1Char('|'), 0, 0), Qt::ISODate);
        d.closed = r.value(0).section(QLatin1Char('|'), 1, 1) != QLatin1String("0");
        return d;
    }

    static LiniaDokumentu line(int product, double quantity, double price, const QString& source = QString())
    {
        LiniaDokumentu l;
        l.productId = product;
        l.productName = product == Screw ? QStringLiteral("Śruba M8") : QStringLiteral("Nakrętka M8");
        l.unit = QStringLiteral("szt");
        l.quantity = quantity;
        l.price = money(price);
        l.value = money(quantity * price);
        l.source = source;
        l.korekta = 0;
        return l;
    }

    // A new document of the current register with its lines numbered 1, 2, 3 ...
    static DokumentMagazynowy document(const QString& kind, QDate date, std::vector<LiniaDokumentu> lines)
    {
        DokumentMagazynowy doc =
            nowyDokument(zz::workingContext().RejestrId, db().Name(), kind, date);
        doc.number = QStringLiteral("?"); // proposed again by the save
        if (kind == QLatin1String("PZ") || kind == QLatin1String("WZ")) {
            doc.counterpartyId = Supplier;
            doc.counterpartyName = QStringLiteral("Hurtownia Bolt");
        } else if (kind == QLatin1String("MR") || kind == QLatin1String("MP")) {
            doc.counterpartyId = zz::workingContext().RejestrId == Main ? Second : Main;
            doc.counterpartyName = QStringLiteral("Magazyn");
        } else {
            doc.counterpartyId = 1;
            doc.counterpartyName = QStringLiteral("Produkcja");
        }
        int lp = 1;
        for (LiniaDokumentu& l : lines)
            l.lp = lp++;
        doc.lines = std::move(lines);
        return doc;
    }

    // Saves a copy of `doc` and expects it stored; the number it was stored under.
    QString saved(DokumentMagazynowy doc)
    {
        EXPECT_TRUE(ZapiszDokument(doc)) << reportedLabels().join(QLatin1Char(',')).toStdString();
        return lastNumber(doc.kind);
    }
    static QString lastNumber(const QString& kind)
    {
        const QStringList r = rows(QStringLiteral("SELECT Numer FROM mgdok WHERE inddok = ? ORDER BY Val(Numer) DESC"),
                                   {kind});
        return r.isEmpty() ? QString() : r.first();
    }

    zan::ZanCombo registers;
    // The programs whose tables the database has; a suite reading sales documents or orders
    // adds "FA", "ZM" in its constructor.
    QStringList programs{QStringLiteral("MG")};
};

} // namespace documents::testing
