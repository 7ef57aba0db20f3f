// The parameter sheet routines of the print dialog.
#include "reports/engine/windows/rap_par_sheet.h"

#include <QApplication>

#include "app/shell/guarded_step.h"
#include "app/shell/registry_routines.h"
#include "controls/zan_param.h"
#include "platform/vb/dates.h"
#include "reports/engine/rap_par.h"

namespace zz {

namespace {

// Turns a remembered text into the row's value. A "NUMBER" row replaces commas with points and
// trims the text, so "12,5" becomes 12.5; text that does not parse keeps the current Value. A
// "DATE" row keeps the text only if parseDateText accepts it. Any other row takes the text as it
// stands.
vb::Variant rememberedValue(const RapPar& row, const QString& text)
{
    if (row.ValueType == QLatin1String("NUMBER")) {
        bool ok = false;
        const double d = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
        return ok ? vb::Variant(d) : row.Value;
    }
    if (row.ValueType == QLatin1String("DATE"))
        return vb::parseDateText(text) ? vb::Variant(text) : row.Value;
    return vb::Variant(text);
}

// Walks the rows from index 1, as RapParShow adds them, selecting sheet row i to read list[i]. The
// previously current row is selected again before the final setRow(0).
void readBack(zan::ZanParam& sheet, const QString* caption)
{
    std::vector<RapPar>& list = RapParList();
    const qint32 current = sheet.Row();
    for (std::size_t i = 1; i < list.size(); ++i) {
        sheet.setRow(qint32(i));
        RapPar& row = list[i];
        row.Value = sheet.ParValue();
        row.ValueText = sheet.ParText();
        // caption is null for RapParRead, so only RapParSave writes to the registry. A null, empty
        // or missing value is stored as empty text, which RapParShow later skips, so such a row
        // falls back to its own default.
        if (caption && row.Zapamietaj) {
            const vb::Variant& v = row.Value;
            const QString text = v.isNull() || v.isEmpty() || v.isMissing() ? QString() : v.toString();
            RepReportKeySave(*caption, row.nazwa, text);
        }
    }
    sheet.setRow(current);
    sheet.setRow(0);
}

} // namespace

void RapParShow(zan::ZanParam& sheet, const QString& caption)
{
    // The wait cursor covers the whole loop. Each step runs through runIgnoringErrors, so a
    // failing registry read still lets the row be added, and restoreOverrideCursor is reached.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<RapPar>& list = RapParList();
    for (std::size_t i = 1; i < list.size(); ++i) {
        RapPar& row = list[i];
        runIgnoringErrors([&] {
            if (!row.Zapamietaj)
                return;
            const QString text = RegReportKeyRead(caption, row.nazwa);
            if (!text.isEmpty())
                row.Value = rememberedValue(row, text);
        });
        runIgnoringErrors([&] {
            sheet.AddParam(row.nazwa, row.Symbol, row.ControlType, row.Value, row.ValueType, row.TextLength,
                           row.FieldName, row.ComboSQL, row.ComboNullValue, row.MinValue, row.MaxValue);
        });
    }
    QApplication::restoreOverrideCursor();
}

void RapParRead(zan::ZanParam& sheet)
{
    readBack(sheet, nullptr);
}

void RapParSave(const QString& caption, zan::ZanParam& sheet)
{
    readBack(sheet, &caption);
}

} // namespace zz
