// The sales-document picker: its lists, the VAT column rules and the reading of a sales
// document by register and number.
#include "documents/windows/daj_fadok.h"

#include "app/cardfile/kar_grid.h"
#include "app/database/base_connection.h"
#include "controls/zan_combo.h"
#include "platform/dao/sql_quote.h"

namespace zz {
namespace {

// Line-list columns (0-based) the VAT rules show or hide.
constexpr int ColKorekta = 1;
// These indexes count the columns of lineCaptions and of the field list in linesSql (Pozycja is 0,
// Korekta is 1, Cena netto is 7), so moving a column in either place means changing these numbers
// too.
constexpr int ColCenaNetto = 7;
constexpr int ColWartoscNetto = 8;
constexpr int ColCenaBrutto = 9;
constexpr int ColWartoscBrutto = 11;
constexpr int ColKwotaVat = 12;

// Builds the sales picker's Config from scratch for each constructor call; the base copies it into
// m_config.
DajDokument::Config faConfig()
{
    DajDokument::Config c;
    c.name = QStringLiteral("dajFADOK");
    c.caption = QStringLiteral("Wczytaj z dokumentu sprzedaży");
    c.regSection = QStringLiteral("Dokumenty sprzedaży");
    c.entityCode = QStringLiteral("FADOK");
    c.table = QStringLiteral("fadok");
    c.registerLabel = QStringLiteral("&Rejestr");
    // Every sales register is listed here; the base then narrows the box to the registers the user
    // may see.
    c.registerSql = QStringLiteral("SELECT indrsp, nazwa FROM swrsp ORDER BY nazwa");
    c.registerTable = QStringLiteral("swrsp");
    c.registerKey = QStringLiteral("indrsp");
    c.slownik = QStringLiteral("SWRSP");
    c.nameColumn = QStringLiteral("swkon.nazwa");
    c.numberColumn = QStringLiteral("fadok.numer");
    c.kindColumn = QStringLiteral("fadok.inddok");
    c.registerColumn = QStringLiteral("fadok.indrsp");
    c.keyField = QStringLiteral("Numer");
    // A sales document is found by its register and number alone, the same two keys openDocument
    // and linesSql read from the row.
    c.identity = {QStringLiteral("Indrsp"), QStringLiteral("Numer")};
    c.captions = {QStringLiteral("Rejestr"),       QStringLiteral("Dokument"),       QStringLiteral("Numer"),
                  QStringLiteral("Data wyst."),    QStringLiteral("Nr kontrahenta"), QStringLiteral("Nazwa kontrahenta"),
                  QStringLiteral("Wartość Netto"), QStringLiteral("Wartość Brutto"), QStringLiteral("Zapłacono"),
                  QStringLiteral("Term. płatn."),  QStringLiteral("Podstawa"),       QStringLiteral("Wydane"),
                  QStringLiteral("Miesiąc"),       QStringLiteral("Rok")};
    const QString money = QStringLiteral("#,##0.00");
    // Fourteen entries, one for each caption; money formats Wartość Netto, Wartość Brutto and
    // Zapłacono (indexes 6 to 8).
    c.formats = {{}, {}, {}, {}, {}, {}, money, money, money, {}, {}, {}, {}, {}};
    c.lineCaptions = {QStringLiteral("Pozycja"),        QStringLiteral("Korekta"),
                      QStringLiteral("Nr produktu"),    QStringLiteral("Symbol"),
                      QStringLiteral("Nazwa towaru / usługi"), QStringLiteral("Ilość"),
                      QStringLiteral("J.m."),           QStringLiteral("Cena netto"),
                      QStringLiteral("Wartość netto"),  QStringLiteral("Cena brutto"),
                      QStringLiteral("St.VAT"),         QStringLiteral("Wartość brutto"),
                      QStringLiteral("Kwota VAT"),      QStringLiteral("Symbol klasyfikacji"),
                      QStringLiteral("Numer klasyfikacji")};
    // The line list groups thousands with a blank.
    const QString blank = QStringLiteral("# ##0.00");
    // Fifteen entries for the fifteen line columns; the blank-grouped format sits on 7, 8, 9, 11
    // and 12, the columns the VAT rules show or hide.
    c.lineFormats = {{}, {}, {}, {}, {}, {}, {}, blank, blank, blank, {}, blank, blank, {}, {}};
    c.defaultOrder = QStringLiteral("1");
    c.resetOrder = QStringLiteral("2");
    // Numer is the third list column (Rejestr, Dokument, Numer), hence 2 instead of the Config
    // default of 3.
    c.numberColumnIndex = 2;
    // Val takes the leading number of "10/2025" as 10, so within a month document 10 sorts above
    // document 9 instead of in text order.
    c.numberOrder = QStringLiteral("fadok.rok DESC, fadok.miesiac DESC, Val(fadok.numer) DESC ");
    c.dateColumn = QStringLiteral("fadok.datawyst");
    c.dateBoxName = QStringLiteral("txtDatawyst");
    // The same list the static filterFields returns, so the window and the saved filters of the
    // section name the same columns.
    c.filterFields = dajFADOK::filterFields();
    return c;
}

} // namespace

// One entry per field of listSelect, in the same order, each with the type a saved filter compares
// it as.
QList<KarField> dajFADOK::filterFields()
{
    return {{QStringLiteral("fadok.Indrsp"), KarFieldType::Number},   {QStringLiteral("fadok.Inddok"), KarFieldType::Text},
            {QStringLiteral("fadok.Numer"), KarFieldType::Text},      {QStringLiteral("fadok.Datawyst"), KarFieldType::Date},
            {QStringLiteral("fadok.indkon"), KarFieldType::Number},   {QStringLiteral("swkon.nazwa"), KarFieldType::Text},
            {QStringLiteral("fadok.WartNetto"), KarFieldType::Number}, {QStringLiteral("fadok.WartBrutto"), KarFieldType::Number},
            {QStringLiteral("fadok.Podstawa"), KarFieldType::Text},   {QStringLiteral("fadok.Zaplacono"), KarFieldType::Number},
            {QStringLiteral("fadok.terplat"), KarFieldType::Text},    {QStringLiteral("fadok.Wydane"), KarFieldType::Text},
            {QStringLiteral("fadok.miesiac"), KarFieldType::Number},  {QStringLiteral("fadok.rok"), KarFieldType::Number}};
}

dajFADOK::dajFADOK(QWidget* parent) : DajDokument(faConfig(), parent)
{
    setContextEdit(ContextEdit::On);
    load();
}

void dajFADOK::UstawKolumnyVAT()
{
    // With no register chosen, m_vatHidden keeps the previous register's rules.
    if (!filled(cmbRejestr->Value()))
        return;
    QString basis;
    QString method;
    try {
        dao::Recordset rs = BaseDb().OpenRecordset(
            QStringLiteral("SELECT PodstawaVAT, SposobVAT FROM swrsp WHERE indrsp = ?"), dao::RecordsetType::Snapshot,
            0, {vb::Variant(qint32(registerKey()))});
        // A register without its row leaves basis and method empty, which the rules below treat as
        // gross without a footer.
        if (!rs.Eof()) {
            const vb::Variant b = rs.value(QStringLiteral("PodstawaVAT"));
            const vb::Variant m = rs.value(QStringLiteral("SposobVAT"));
            basis = b.isNull() ? QString() : b.toString();
            method = m.isNull() ? QString() : m.toString();
        }
    } catch (...) {
        basis.clear();
        method.clear();
    }
    // The comparisons are exact, so "netto" in lower case counts as gross. With NETTO and STOPKA,
    // columns 9, 11 and 12 are hidden; with any other basis and no STOPKA, 7 and 8 are hidden;
    // with that basis and STOPKA, 7, 8 and 12 are hidden.
    const bool netto = basis == QLatin1String("NETTO");
    const bool stopka = method == QLatin1String("STOPKA");
    m_vatHidden.clear();
    if (!netto)
        m_vatHidden << ColCenaNetto << ColWartoscNetto;
    else
        m_vatHidden << ColCenaBrutto;
    if (netto && stopka)
        m_vatHidden << ColWartoscBrutto;
    if (stopka)
        m_vatHidden << ColKwotaVat;
    // Applied at once to the lines already shown; afterLines also runs after each reload, because
    // a reload resets column visibility.
    afterLines();
}

void dajFADOK::afterLines()
{
    // All five columns are set every time, so a column the previous register hid shows again when
    // the new rules allow it.
    for (const int column : {ColCenaNetto, ColWartoscNetto, ColCenaBrutto, ColWartoscBrutto, ColKwotaVat})
        gridPoz->setColumnHidden(column, m_vatHidden.contains(column));
    // A correction document shows which lines stood before it.
    const long row = grid()->currentRow();
    // Korekta stays hidden without a current row and for any kind not starting with "KF"; a row of
    // kind "KFS" shows it, while "FV" hides it.
    gridPoz->setColumnHidden(ColKorekta, row < 0 || !rowValue(row, QStringLiteral("Inddok")).toString().startsWith(
                                                         QLatin1String("KF")));
}

QString dajFADOK::listSelect() const
{
    // The join to swkon supplies the counterparty name, so only documents whose counterparty
    // exists in swkon are listed. The clause ends in WHERE conditions, so the base appends its own
    // " AND ..." parts.
    return QStringLiteral(
        "SELECT fadok.Indrsp, fadok.Inddok, fadok.Numer, fadok.Datawyst, fadok.indkon, swkon.nazwa, "
        "fadok.WartNetto, fadok.WartBrutto, fadok.Zaplacono, fadok.terplat, fadok.Podstawa, fadok.Wydane, "
        "fadok.miesiac, fadok.rok FROM fadok, swkon WHERE fadok.indkon = swkon.indkon ");
}

QString dajFADOK::linesSql(long row) const
{
    // Without a register in the box, no lines are read, even though the row carries its own
    // register.
    if (!filled(cmbRejestr->Value()))
        return {};
    // Wskkor turns into 'Było' or 'Jest', and sorting by WskKor within Pozycja keeps both lines of
    // a corrected position together.
    return QStringLiteral("SELECT Pozycja, iif(Wskkor, 'Było', 'Jest') As [Korekta], Indpro, Symbol, Nazwa, Ilosc, "
                          "Indjed, Cenanet, WartNetto, Cenabr, Indvat, WartBrutto, WartVAT, Indksp, Symksp FROM fapoz "
                          " WHERE indrsp = ")
           + QString::number(qint64(rowValue(row, QStringLiteral("Indrsp")).toDouble()))
           + QStringLiteral(" And Numer = ") + dao::sqlQuote(rowValue(row, QStringLiteral("Numer")).toString())
           + QStringLiteral(" ORDER BY Pozycja, WskKor DESC ");
}

bool dajFADOK::openDocument(long row, dao::Recordset& header, dao::Recordset& lines) const
{
    // The keys come from the list row, not from the boxes, and the document is read again so the
    // receiver gets its current state.
    const qint32 reg = qint32(rowValue(row, QStringLiteral("Indrsp")).toDouble());
    const QString number = rowValue(row, QStringLiteral("Numer")).toString();
    header = BaseDb().OpenRecordset(QStringLiteral("SELECT * FROM fadok WHERE indrsp = ? And numer = ?"),
                                    dao::RecordsetType::Snapshot, 0, {reg, number});
    // A document deleted since the list was filled returns false and leaves `lines` as it was.
    if (header.Eof())
        return false;
    // These lines are ordered by Wskkor first and Pozycja second, which differs from the order of
    // the line list.
    lines = BaseDb().OpenRecordset(
        QStringLiteral("SELECT * FROM fapoz WHERE indrsp = ? And numer = ? ORDER BY Wskkor DESC, Pozycja"),
        dao::RecordsetType::Snapshot, 0, {reg, number});
    return true;
}

QString dajFADOK::kindsSql(qint64 key) const
{
    // The kind is selected twice, as both the bound and the shown column of the kind box. Only the
    // kinds that documents of the register actually use are offered.
    return QStringLiteral("SELECT DISTINCT inddok, inddok FROM fadok WHERE indrsp = ") + QString::number(key);
}

} // namespace zz
