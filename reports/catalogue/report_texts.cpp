// The template texts: one routine per family of templates, each step guarded so that a
// missing object or parameter skips it alone.
#include "reports/catalogue/report_texts.h"

#include <QDate>

#include "app/database/base_connection.h"
#include "app/database/text_split.h"
#include "platform/vb/dates.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "reports/catalogue/computed_report_parameters.h"
#include "reports/catalogue/rap_kokon1.h"
#include "reports/engine/amount_to_words.h"
#include "reports/engine/rap_print_state.h"
#include "stock/document_kind.h"
#include "stock/document_kinds.h"
#include "stock/working_context.h"

namespace zz {

namespace {

// Runs one step; whatever fails in it is skipped.
template <class F> void step(F&& f)
{
    // Catching everything means a failing database read, a bad conversion and a missing parameter
    // all end only the current step. Anything the step already did, such as a text it set, stays.
    try {
        f();
    } catch (...) {
    }
}

void setText(report::ReportDefinition& r, const QString& name, const QString& text)
{
    // A name the template lacks is ignored, so one routine serves templates that carry only some
    // of the objects.
    if (report::ReportObject* o = r.object(name))
        o->SetText(text);
}

void show(report::ReportDefinition& r, const QString& name, bool on = true)
{
    // Suppress is set to the opposite of on: show(r, n) makes the object visible and show(r, n,
    // false) hides it. A missing object is skipped.
    if (report::ReportObject* o = r.object(name))
        o->setSuppress(!on);
}

// The first column of the first row of a query, or Null.
vb::Variant firstValue(const QString& sql, const dao::Parameters& params)
{
    dao::Recordset rs = BaseDb().OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, params);
    // An empty result gives Null. An aggregate such as sum over no rows still returns one row, but
    // its field is Null, so callers test both cases with isNull.
    vb::Variant v = rs.Eof() ? vb::Variant::null() : rs.Fields(0).Value();
    rs.Close();
    return v;
}

void documentTexts(const RapPrintState& dialog, report::ReportDefinition& r, const QString& name, bool& repeat)
{
    // The document kind, for example PZ or WZ, is read once here. It feeds the heading, the kind
    // mark, the transfer marks and the supplier caption.
    const QString kind = dialog.ParRap(2).toString();
    step([&] {
        QString title = NazwaDokumentu(kind);
        // For rapDOKMG4 and rapDOKMG5 the first four characters are cut, so "PZ - Przyjęcie z
        // zewnątrz" becomes " Przyjęcie z zewnątrz", keeping its leading space.
        if (name == QLatin1String("rapDOKMG4") || name == QLatin1String("rapDOKMG5"))
            title = title.mid(4);
        setText(r, QStringLiteral("tytDokument"), title);
    });
    step([&] { setText(r, QStringLiteral("uwaStopka"), OdczytTrescSDM(vb::toLong(dialog.ParRap(4).toDouble()))); });
    step([&] {
        // The value is rounded to two decimals before it becomes Currency, so the words name whole
        // grosze. The tests expect 12.245 to give 12.24 and 1.015 to give 1.02.
        const vb::Currency amount = vb::Currency::fromDouble(vb::roundDecimal(dialog.ParRap(5).toDouble(), 2));
        setText(r, QStringLiteral("txtSlownie"), QStringLiteral("Słownie: ") + AmountToWords(amount, QString()));
    });
    step([&] {
        // The issuer is looked up by caller parameter 1 (register), the kind and caller parameter
        // 3 (number). When no document matches, the text is left empty.
        setText(r, QStringLiteral("rapWystawil"),
                OdczytWystawil(dialog.ParRap(1).toLong(), kind, dialog.ParRap(3).toString()));
    });
    step([&] {
        // The marks key comes from row 4 of the parameter table, read as a value. The branches
        // only ever show marks, so any other key, "brak" included, leaves both marks as the
        // template has them.
        const QString marks = reportParameterValue(4).toString();
        if (marks == QLatin1String("ory")) {
            show(r, QStringLiteral("rapOryginal"));
        } else if (marks == QLatin1String("kop")) {
            show(r, QStringLiteral("rapKopia"));
        } else if (marks == QLatin1String("orykop")) {
            show(r, QStringLiteral("rapOryginal"));
            show(r, QStringLiteral("rapKopia"));
        } else if (marks == QLatin1String("ory+kop")) {
            // With ory+kop the flag alternates across calls. When it is false, the original shows
            // and the flag is set; when it is true, the copy shows and the flag is cleared.
            // Consecutive prints in one run therefore give the original and then the copy.
            show(r, repeat ? QStringLiteral("rapKopia") : QStringLiteral("rapOryginal"));
            repeat = !repeat;
        }
    });
    step([&] {
        // Row 5 must read exactly Tak. Any other text leaves the duplicate heading unset and as
        // the template has it.
        if (reportParameterText(5) != QLatin1String("Tak"))
            return;
        setText(r, QStringLiteral("tytDuplikat"),
                QStringLiteral("DUPLIKAT DOKUMENTU - data wystawienia: ") +
                    vb::formatDate(vb::Date::fromQDate(QDate::currentDate()), QStringLiteral("Short Date")));
        show(r, QStringLiteral("tytDuplikat"));
    });
    // This is set before the next step so that the MP/MR replacement overrides it. Other kinds, or
    // row 6 not reading Tak, keep the plain kind.
    step([&] { setText(r, QStringLiteral("txtSymDok2"), kind); });
    step([&] {
        if (reportParameterText(6) != QLatin1String("Tak"))
            return;
        if (kind == QLatin1String("MP"))
            setText(r, QStringLiteral("txtSymDok2"), QStringLiteral("MM+"));
        else if (kind == QLatin1String("MR"))
            setText(r, QStringLiteral("txtSymDok2"), QStringLiteral("MM-"));
    });
    step([&] {
        // Only kinds whose direction is 1 switch the caption. The others keep the template's
        // caption, which the tests read as NABYWCA.
        if (stock::KierunekDok(kind) == 1)
            setText(r, QStringLiteral("kolNabywca"), QStringLiteral("DOSTAWCA"));
    });
}

void noteTexts(report::ReportDefinition& r)
{
    vb::Currency opening, receipts, issues, closing;
    // Parameter rows 1 and 2 are the register and the period. The four amounts come back through
    // the references.
    RapSumyNoty(reportParameterValue(1), reportParameterValue(2), opening, receipts, issues, closing);
    const QString mask = QStringLiteral("# ##0.00");
    setText(r, QStringLiteral("sumStanpocz"), vb::formatText(vb::Variant(opening), mask));
    setText(r, QStringLiteral("numPrzychody"), vb::formatText(vb::Variant(receipts), mask));
    setText(r, QStringLiteral("numRozchody"), vb::formatText(vb::Variant(issues), mask));
    setText(r, QStringLiteral("sumStankonc"), vb::formatText(vb::Variant(closing), mask));
}

// The register, date and filter lines of the list reports; false when `name` is none of them.
bool listTexts(const RapPrintState& dialog, report::ReportDefinition& r, const QString& name)
{
    // Characters 3 to 7 of the template name pick the group: rapMGOBS1 gives MGOBS. A shorter name
    // gives a shorter group, which matches nothing.
    const QString group = name.mid(3, 5);
    const QString zedezaz = QStringLiteral("Zedezaz: ");
    const auto one = [&](const char* g) { return group == QLatin1String(g); };
    // MGDOK lists take the register from the working context only when the dialog's template group
    // is also MGDOK. Otherwise they match no later branch and return false.
    if ((one("MGDOK") && dialog.MasSzab() == QLatin1String("MGDOK")) || one("MGPOZ") || one("MGKAR")) {
        step([&] { setText(r, QStringLiteral("ptyRejestr"), zedezaz + workingContext().RejestrNazwa); });
    } else if (one("MGNAR") || one("GRPRO") || one("MGKON") || one("MGDZI") || one("MGPRO")) {
        step([&] { setText(r, QStringLiteral("ptyRejestr"), zedezaz + reportParameterText(1)); });
    } else if (one("MGSTA")) {
        step([&] { setText(r, QStringLiteral("ptyRejestr"), zedezaz + reportParameterText(1)); });
        step([&] { setText(r, QStringLiteral("tytData"), reportParameterText(2)); });
    } else if (one("MGRIN")) {
        step([&] { setText(r, QStringLiteral("ptyRejestr"), QStringLiteral("Arkusz: ") + reportParameterText(1)); });
        step([&] { setText(r, QStringLiteral("tytData"), reportParameterText(2)); });
    } else if (one("MGOBS")) {
        step([&] { setText(r, QStringLiteral("ptyRejestr"), zedezaz + reportParameterText(1)); });
        step([&] {
            setText(r, QStringLiteral("tytData"), reportParameterText(2) + QStringLiteral(" - ") + reportParameterText(3));
        });
    } else if (one("MGASP")) {
        // Here the register line is caller parameter 1, not a parameter-table row, and the filter
        // line carries the working context's register name.
        step([&] { setText(r, QStringLiteral("ptyRejestr"), dialog.ParRap(1).toString()); });
        step([&] { setText(r, QStringLiteral("rapFiltr"), workingContext().RejestrNazwa); });
        step([&] {
            // Row 1 reading Tak hides the quantity and net value columns. Any other text leaves
            // them as in the template.
            if (reportParameterText(1) == QLatin1String("Tak")) {
                show(r, QStringLiteral("numIlosc"), false);
                show(r, QStringLiteral("numNetto"), false);
            }
        });
    } else if (one("MGNOT") || one("MGNOW")) {
        step([&] { setText(r, QStringLiteral("ptyRejestr"), zedezaz + reportParameterText(1)); });
        step([&] { setText(r, QStringLiteral("rapFiltr"), QStringLiteral("za miesiąc: ") + reportParameterText(2)); });
        // MGNOW shares the register and month lines with MGNOT but does not get the balances.
        if (one("MGNOT"))
            step([&] { noteTexts(r); });
    } else {
        // Templates of any other group are left untouched.
        return false;
    }
    return true;
}

// The envelope's size, feed, direction and sender block (the group's parameters 2 ... 6).
void envelopeTexts(report::ReportDefinition& r, const QString& option)
{
    // Zeroing the margins first makes page below the full 209 mm in twips: 209 / 25.4 inches times
    // 1440 is about 11848.8.
    step([&] { r.LeftMargin = r.RightMargin = r.TopMargin = r.BottomMargin = 0; });
    report::ReportObject* box = r.object(QStringLiteral("Box1"));
    report::ReportObject* address = r.object(QStringLiteral("adrAdres"));
    // Without the outline box or the address there is nothing to place. The margins stay zeroed.
    if (!box || !address)
        return;
    const auto* envelope = dynamic_cast<const RapKOKON1*>(&r);
    // When the definition is a RapKOKON1 this is its section width; otherwise it is the page
    // width.
    const double sectionWidth = envelope ? envelope->sectionWidth() : r.pageSize().width();
    const double page = 209 / 25.4 * 1440 - r.TopMargin - r.BottomMargin;
    // The outline box is sized and moved like the envelope, but it stays visible only in the
    // preview.
    if (option != QLatin1String("Podglad"))
        box->setSuppress(true);
    address->props().TextColor = 0;
    step([&] {
        struct Size {
            const char* key;
            double height, width, font;
        };
        // Heights and widths are in inches and become twips when multiplied by 1440. DL, for
        // example, gives a 6235.2 by 12470.4 box and a 12-point address.
        static const Size sizes[] = {{"#10", 4.125, 9.5, 13}, {"DL", 4.33, 8.66, 12}, {"B5", 6.93, 9.84, 14},
                                     {"C5", 6.37, 8.98, 14},  {"C6", 4.49, 6.37, 12}, {"B0", 5.19, 8.66, 14}};
        const QString key = reportParameterValue(2).toString();
        // A4 fills the usable page height and the section width, with a 16-point address.
        if (key == QLatin1String("A4")) {
            box->setBottom(page);
            box->setRight(sectionWidth);
            address->props().Font.Size = 16;
            return;
        }
        // A key that matches neither A4 nor any table entry leaves the box and the font as the
        // template has them.
        for (const Size& s : sizes)
            if (key == QLatin1String(s.key)) {
                box->setBottom(s.height * 1440);
                box->setRight(s.width * 1440);
                address->props().Font.Size = s.font;
            }
    });
    // The address is placed from the box size after the size step. Its top goes to half the
    // height, its left to a third of the width, and its width to 2/3.4 of the width. For DL the
    // top is 3117.6 and the left 4156.8.
    address->setTop(box->Bottom() / 2);
    address->setLeft(box->Right() / 3);
    address->setWidth(box->Right() * 2 / 3.4);
    // v and x are the vertical and horizontal shifts. They live outside the steps so the sender
    // block and the preview box can reuse them; a failed step leaves its shift at 0.
    double v = 0, x = 0;
    step([&] {
        const QString feed = reportParameterValue(3).toString();
        const double h = box->Bottom();
        // Feed C centres the box in the page height and P pushes it to the bottom, both clamped at
        // 0. Any other feed, such as L, keeps v at 0. For DL, C gives (11848.8 - 6235.2) / 2 =
        // 2806.8.
        if (feed == QLatin1String("C"))
            v = std::max(0.0, (page - h) / 2);
        else if (feed == QLatin1String("P"))
            v = std::max(0.0, page - h);
        address->setTop(address->Top() + v); // the bottom moves with it
    });
    step([&] {
        // Direction K moves the address right by the room between the box and the section width,
        // so the box's right edge would meet the section's.
        if (reportParameterValue(4).toString() == QLatin1String("K")) {
            x = sectionWidth - box->Right();
            address->setLeft(address->Left() + x);
        }
    });
    step([&] {
        const QString sender = reportParameterValue(5).toString();
        double shift = 0;
        // Parameter 6 is scaled by 56.69, about 1440 / 25.4. It runs in its own step so a missing
        // row only leaves the shift at 0.
        step([&] { shift = reportParameterValue(6).toDouble() * 56.69; });
        report::ReportObject* logo = r.object(QStringLiteral("picLogo"));
        QList<report::ReportObject*> lines;
        // Any of nagRap1 to nagRap3 that the template lacks is left out.
        for (int i = 1; i <= 3; ++i)
            if (report::ReportObject* o = r.object(QStringLiteral("nagRap%1").arg(i)))
                lines << o;
        // N hides the logo and pulls the lines left by its width, so the lines take its place. L
        // moves the logo together with the lines. Any other value hides the whole sender block.
        if (sender == QLatin1String("N")) {
            const double logoWidth = logo ? logo->Width() : 0;
            for (report::ReportObject* o : lines) {
                o->setTop(o->Top() + v);
                o->setLeft(o->Left() - logoWidth + x + shift);
            }
            if (logo)
                logo->setSuppress(true);
        } else if (sender == QLatin1String("L")) {
            if (logo)
                lines << logo;
            for (report::ReportObject* o : lines) {
                o->setTop(o->Top() + v);
                o->setLeft(o->Left() + x + shift);
            }
        } else {
            if (logo)
                logo->setSuppress(true);
            for (report::ReportObject* o : lines)
                o->setSuppress(true);
        }
    });
    // Only in the preview does the outline follow the shifts, so it frames the placed address. In
    // print it stays hidden and unmoved.
    if (option == QLatin1String("Podglad")) {
        box->setTop(box->Top() + v); // Bottom moves with Top
        box->setLeft(box->Left() + x);
    }
}

} // namespace

QString OdczytTrescSDM(std::int32_t key)
{
    try {
        const vb::Variant v = firstValue(QStringLiteral("SELECT Tresc FROM swsdm WHERE indsdm = ?"), {vb::Variant(key)});
        // A null or empty Tresc and any failure all give an empty text.
        return v.isNull() || v.isEmpty() ? QString() : v.toString();
    } catch (...) {
        return {};
    }
}

QString OdczytWystawil(std::int32_t reg, const QString& kind, const QString& number)
{
    try {
        dao::Recordset rs = BaseDb().OpenRecordset(
            QStringLiteral("SELECT dboso.imie, dboso.Nazwisko FROM mgdok INNER JOIN dboso ON mgdok.Indoso = dboso.Indoso "
                           "WHERE mgdok.indrmg = ? And mgdok.Inddok = ? And mgdok.numer = ?"),
            dao::RecordsetType::Snapshot, 0, {vb::Variant(reg), vb::Variant(kind), vb::Variant(number)});
        QString name;
        // When no row is found the name stays empty, without the joining space.
        if (!rs.Eof()) {
            const vb::Variant first = rs.Fields(0).Value(), last = rs.Fields(1).Value();
            // A null first name or surname becomes empty but the joining space stays, so a surname
            // alone comes back with a leading space.
            name = (first.isNull() ? QString() : first.toString()) + QLatin1Char(' ') +
                   (last.isNull() ? QString() : last.toString());
        }
        rs.Close();
        return name;
    } catch (...) {
        return {};
    }
}

void RapSumyNoty(const vb::Variant& reg, const vb::Variant& period, vb::Currency& opening, vb::Currency& receipts,
                 vb::Currency& issues, vb::Currency& closing)
{
    // All four amounts are zeroed first, so an early return or a skipped query leaves 0 rather
    // than the caller's values.
    opening = receipts = issues = closing = vb::Currency();
    std::uint8_t month = 0;
    std::int16_t year = 0;
    // A period that cannot be split leaves month and year at 0. That turns the month filter off,
    // and the sums then cover all periods.
    step([&] { PeriodSplit(period, month, year); });
    const bool byMonth = month > 0 && year > 0;
    const auto add = [](vb::Currency& into, const QString& sql, const dao::Parameters& params) {
        step([&] {
            const vb::Variant v = firstValue(sql, params);
            if (!v.isNull() && !v.isEmpty())
                into += vb::Currency::fromDouble(v.toDouble());
        });
    };
    std::int32_t key = 0;
    try {
        // A register that cannot be converted to a number ends the routine with all four amounts
        // at 0.
        key = reg.toLong();
    } catch (...) {
        return;
    }
    // The opening-balance sheet is the BO document numbered 0 in mgrem.
    add(opening,
        QStringLiteral("SELECT sum(mgrem.WartNetto) FROM mgrem WHERE mgrem.Indrmg = ? And mgrem.Inddok = 'BO' And "
                       "mgrem.Numer = '0'"),
        {vb::Variant(key)});
    // With a month, documents dated before its first day are added to the opening balance: Rodzaj
    // > 0 counts positive and the rest negative. For 3.2026, a February issue of 200 turns 500
    // into 300.
    if (byMonth)
        add(opening,
            QStringLiteral("SELECT sum(iif(mgdok.Rodzaj > 0, mgdok.WartNetto, -mgdok.WartNetto)) FROM mgdok WHERE "
                           "mgdok.Indrmg = ? And mgdok.Data < ?"),
            {vb::Variant(key), vb::Variant(vb::DateSerial(year, month, 1))});
    // Two passes: receipts take Rodzaj > 0 and issues Rodzaj < 0, both summed as positive amounts.
    // A Rodzaj of 0 counts in neither.
    for (const bool in : {true, false}) {
        QString sql = QStringLiteral("SELECT sum(mgdok.WartNetto) FROM mgdok WHERE mgdok.Indrmg = ? And mgdok.Rodzaj %1 0")
                          .arg(in ? QLatin1Char('>') : QLatin1Char('<'));
        dao::Parameters params{vb::Variant(key)};
        // The month filter here uses the Rok and Miesiac columns, while the opening balance above
        // uses Data.
        if (byMonth) {
            sql += QStringLiteral(" And mgdok.Rok = ? And mgdok.Miesiac = ?");
            params.push_back(vb::Variant(std::int32_t(year)));
            params.push_back(vb::Variant(std::int32_t(month)));
        }
        add(in ? receipts : issues, sql, params);
    }
    // Issues are summed positive, hence subtracted. For 3.2026 in the tests this is 300 + 1234.5 -
    // 0 = 1534.5.
    closing = opening + receipts - issues;
}

void RapUstawTeksty(const RapPrintState& dialog, report::ReportDefinition& report, const QString& templateName,
                    const QString& option, bool& repeat)
{
    // Any rapDOKMG template takes the document path. rapWIKON1 and rapKOKON1 are matched exactly,
    // and every other name, rapWIKON2 included, goes to the list lines.
    if (templateName.startsWith(QLatin1String("rapDOKMG"))) {
        documentTexts(dialog, report, templateName, repeat);
    } else if (templateName == QLatin1String("rapWIKON1")) {
        // The basic contractor card hides sections 8 and 10. A section the template lacks is
        // skipped.
        for (int n : {8, 10})
            if (report::ReportSection* s = report.section(n))
                s->setSuppress(true);
    } else if (templateName == QLatin1String("rapKOKON1")) {
        envelopeTexts(report, option);
    } else {
        listTexts(dialog, report, templateName);
    }
}

} // namespace zz
