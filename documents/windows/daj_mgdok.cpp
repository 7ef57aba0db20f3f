// The warehouse-document picker: its lists, its date box and its reading of the document.
#include "documents/windows/daj_mgdok.h"

#include "app/cardfile/kar_data_source.h"
#include "app/database/base_connection.h"
#include "controls/zan_combo.h"
#include "platform/dao/sql_quote.h"

namespace zz {
namespace {

// The warehouse Config leaves regSection, filterFields and allRegisters at their defaults.
DajDokument::Config mgConfig()
{
    DajDokument::Config c;
    c.name = QStringLiteral("dajMGDOK");
    c.caption = QStringLiteral("Wczytaj z dokumentu magazynowego");
    c.entityCode = QStringLiteral("MGDOK");
    c.table = QStringLiteral("mgdok");
    c.registerLabel = QStringLiteral("&Zedezaz");
    c.registerSql = QStringLiteral("SELECT indrmg, nazwa FROM swrmg ORDER BY nazwa");
    c.registerTable = QStringLiteral("swrmg");
    c.registerKey = QStringLiteral("indrmg");
    c.slownik = QStringLiteral("SWRMG");
    c.nameColumn = QStringLiteral("mgdok.Nazkon");
    c.numberColumn = QStringLiteral("mgdok.numer");
    c.kindColumn = QStringLiteral("mgdok.inddok");
    c.registerColumn = QStringLiteral("mgdok.indrmg");
    c.keyField = QStringLiteral("Numer");
    // Register, kind and number together identify a document, because one register may hold both
    // PZ 1/2025 and WZ 1/2025.
    c.identity = {QStringLiteral("Indrmg"), QStringLiteral("Inddok"), QStringLiteral("Numer")};
    // Fifteen captions, one for each field of listSelect, in the same order.
    c.captions = {QStringLiteral("Nr magazynu"),
                  QStringLiteral("Rodzaj"),
                  QStringLiteral("Dokument"),
                  QStringLiteral("Numer"),
                  QStringLiteral("Data"),
                  QStringLiteral("Nr kontrahenta"),
                  QStringLiteral("Nazwa kontrahenta, wydziału, oddziału"),
                  QStringLiteral("Wartość netto"),
                  QStringLiteral("Podstawa wystawienia"),
                  QStringLiteral("Uwagi"),
                  QStringLiteral("Nr stopki"),
                  QStringLiteral("Miesiąc"),
                  QStringLiteral("Rok"),
                  QStringLiteral("Wprowadził"),
                  QStringLiteral("Zamknięty")};
    // Only Wartość netto (index 7) gets a number format.
    c.formats = {{}, {}, {}, {}, {}, {}, {}, QStringLiteral("#,##0.00"), {}, {}, {}, {}, {}, {}, {}};
    c.lineCaptions = {QStringLiteral("Pozycja"),       QStringLiteral("Nr produktu"),  QStringLiteral("Symbol"),
                      QStringLiteral("Numer katalogowy"), QStringLiteral("Nazwa towaru"), QStringLiteral("Ilość"),
                      QStringLiteral("Jm"),            QStringLiteral("Cena zakupu"),  QStringLiteral("Wartość netto"),
                      QStringLiteral("Uwagi"),         QStringLiteral("Wyróżnik"),     QStringLiteral("Z-Dokument"),
                      QStringLiteral("Z-Numer"),       QStringLiteral("Z-Pozycja"),    QStringLiteral("Z-Data")};
    // Cena zakupu and Wartość netto (indexes 7 and 8) are the only formatted line columns.
    c.lineFormats = {{}, {}, {}, {}, {}, {}, {}, QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00"),
                     {}, {}, {}, {}, {}, {}};
    c.defaultOrder = QStringLiteral("3");
    c.resetOrder = QStringLiteral("3");
    // Numer is the fourth list field (Indrmg, Rodzaj, Inddok, Numer).
    c.numberColumnIndex = 3;
    // Val reads the leading number of "12/2025" as 12, so numbers sort numerically within a month.
    c.numberOrder = QStringLiteral("mgdok.rok DESC, mgdok.miesiac DESC, Val(mgdok.numer) DESC ");
    c.dateColumn = QStringLiteral("mgdok.data");
    c.dateBoxName = QStringLiteral("txtData");
    return c;
}

} // namespace

dajMGDOK::dajMGDOK(QWidget* parent) : DajDokument(mgConfig(), parent)
{
    load();
}

QString dajMGDOK::listSelect() const
{
    // "WHERE 1 = 1" lets the base append every condition as " AND ...". There is no join, so the
    // name filter searches mgdok.Nazkon directly.
    return QStringLiteral(
        "SELECT mgdok.Indrmg, mgdok.Rodzaj, mgdok.Inddok, mgdok.Numer, mgdok.Data, mgdok.Indkon, mgdok.Nazkon, "
        "mgdok.WartNetto, mgdok.Podstawa, mgdok.Uwagi, mgdok.Indsdm, mgdok.Miesiac, mgdok.Rok, mgdok.Indoso, "
        "mgdok.Wskzam FROM mgdok WHERE 1 = 1 ");
}

QString dajMGDOK::linesSql(long row) const
{
    const qint64 reg = registerKey();
    // Lines are skipped only when the key is 0 or below and the box is Null as well. A box holding
    // a non-Null value still lists the lines, using the row's own register.
    if (reg <= 0 && cmbRejestr->Value().isNull())
        return {};
    // The row's own register: the box may show all of them.
    const vb::Variant rowRegister = rowValue(row, QStringLiteral("Indrmg"));
    // The inner join to swpro drops lines whose product is missing from swpro.
    return QStringLiteral(
               "SELECT mgpoz.Pozycja, mgpoz.Indpro, swpro.Symbol, swpro.Numkat, swpro.Nazwa, mgpoz.Ilosc, "
               "swpro.Indjed, mgpoz.Cenazak, mgpoz.WartNetto, mgpoz.Uwagi, mgpoz.Indwks, mgpoz.ZInddok, "
               "mgpoz.ZNumer, mgpoz.ZPozycja, mgpoz.ZData FROM mgpoz, swpro WHERE mgpoz.Indpro = swpro.Indpro ")
           + QStringLiteral(" And mgpoz.indrmg = ") + QString::number(qint64(rowRegister.toDouble()))
           + QStringLiteral(" And mgpoz.inddok = ") + dao::sqlQuote(rowValue(row, QStringLiteral("Inddok")).toString())
           + QStringLiteral(" And mgpoz.numer = ") + dao::sqlQuote(rowValue(row, QStringLiteral("Numer")).toString())
           + QStringLiteral(" ORDER BY Pozycja ");
}

bool dajMGDOK::openDocument(long row, dao::Recordset& header, dao::Recordset& lines) const
{
    // All three identifying keys come from the row, so the same number under another kind is never
    // read.
    const qint32 reg = qint32(rowValue(row, QStringLiteral("Indrmg")).toDouble());
    const QString kind = rowValue(row, QStringLiteral("Inddok")).toString();
    const QString number = rowValue(row, QStringLiteral("Numer")).toString();
    header = BaseDb().OpenRecordset(QStringLiteral("SELECT * FROM mgdok WHERE indrmg = ? And inddok = ? And numer = ?"),
                                    dao::RecordsetType::Snapshot, 0, {reg, kind, number});
    // A document removed since the list was filled returns false before any lines are read.
    if (header.Eof())
        return false;
    lines = BaseDb().OpenRecordset(
        QStringLiteral("SELECT * FROM mgpoz WHERE indrmg = ? And inddok = ? And numer = ? ORDER BY Pozycja"),
        dao::RecordsetType::Snapshot, 0, {reg, kind, number});
    return true;
}

QString dajMGDOK::kindsSql(qint64 key) const
{
    // The kind is selected twice, for the bound and the shown column; an unknown key yields an
    // empty kind list.
    return QStringLiteral("SELECT DISTINCT inddok, inddok FROM mgdok WHERE indrmg = ") + QString::number(key);
}

} // namespace zz
