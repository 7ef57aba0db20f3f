// The product list with pictures: its two-column band and the picture of each row, read
// from the product's picture path through the documents folder.
#include "reports/catalogue/rap_swpro3.h"

#include <QFile>
#include <QImage>

#include "masterdata/document_path.h"
#include "platform/report/table_report_builder.h"
#include "platform/ui/prompt_service.h"
#include "reports/catalogue/card_layout.h"
#include "reports/catalogue/list_report.h"

namespace zz {

namespace {
// One picture object per row number, so the report holds at most this many pictures.
constexpr int pictureRows = 100;
}

const QString& RapSWPRO3::tooManyRows()
{
    static const QString text =
        QStringLiteral("Przekroczony zakres pozycji raportu. Raport może zawierać do 100 pozycji. Dla pozycji "
                       "większych od 100 rysunki nie są drukowane. Zmniejsz liczbę pozycji raportu i spróbuj ponownie.");
    return text;
}

RapSWPRO3::RapSWPRO3()
{
    ReportComments = QStringLiteral("Produkty");
    // Each column is half the printable width less 120, leaving a gap between the two columns.
    LeftMargin = RightMargin = TopMargin = BottomMargin = report::TableReportBuilder::margin;
    const double width = pageSize().width() - LeftMargin - RightMargin;
    setDetailColumns(2);
    report::ReportSection& page = *section(2);
    page.setHeight(card::companyHeader(page, width, QStringLiteral("Produkty")));
    page.Format = [this] { report::TableReportBuilder::logoStep(*this); };

    // Groups by field 3; the group band prints that field as its heading.
    addGroup(3); // the product group
    report::ReportSection& group = *section(6);
    card::field(group, QStringLiteral("txtGrupa1"), 3, 0, 60, width, 300, 10).props().Font.bold = true;
    group.add(QStringLiteral("linGrupa1"), report::ObjectKind::Line, 0, 380, width, 0);
    group.setHeight(440);

    const double w = width / 2 - 120;
    report::ReportSection& row = *section(3);
    row.add(QStringLiteral("boxProdukt"), report::ObjectKind::Box, 0, 0, w, 2000);
    report::ReportObject& number = row.add(QStringLiteral("numLp"), report::ObjectKind::Field, 80, 80, 500, 260);
    // The running number printed here is also the row number `productRow` uses to pick its picture
    // object.
    number.bindRecordNumber();
    number.props().Font.Size = 8;
    // All hundred objects share one position. Only the one named after the row's number receives a
    // picture.
    for (int n = 1; n <= pictureRows; ++n)
        row.add(QStringLiteral("picRys%1").arg(n), report::ObjectKind::Picture, 80, 380, 1800, 1540);
    const double textLeft = 2000;
    card::field(row, QStringLiteral("txtSymbol"), 5, textLeft, 80, w - textLeft - 80, 260, 9).props().Font.bold = true;
    card::field(row, QStringLiteral("txtNumkat"), 6, textLeft, 360, w - textLeft - 80, 260, 8);
    card::field(row, QStringLiteral("txtNazwa"), 7, textLeft, 640, w - textLeft - 80, 800, 9);
    card::text(row, QStringLiteral("opiCena"), QStringLiteral("Cena:"), textLeft, 1560, 800, 280, 8);
    report::ReportObject& price = card::field(row, QStringLiteral("numCena"), 10, textLeft + 800, 1560, w - textLeft - 880, 280, 9);
    price.props().mask = moneyMask;
    price.props().Align = report::TextAlign::Right;
    row.setHeight(2120);
    row.Format = [this] { productRow(); };
    card::pageFooter(*section(5), width);
}

void RapSWPRO3::productRow()
{
    report::ReportSection& row = *section(3);
    const int n = row.object(QStringLiteral("numLp"))->Value().toLong();
    // Only record 101 shows the message. Later records skip silently, as do numbers below 1.
    if (n == pictureRows + 1) {
        ui::MsgBox(tooManyRows(), ui::vbInformation | ui::vbOKOnly);
        return;
    }
    if (n > pictureRows || n < 1)
        return;
    // Field 19 holds the stored picture path. Blank or missing files leave the row without a
    // picture.
    const vb::Variant stored = fieldValue(19);
    if (stored.isNull() || stored.isEmpty() || stored.toString().isEmpty())
        return;
    const QString path = resolveDocumentPath(stored.toString());
    if (!QFile::exists(path))
        return;
    const QImage picture(path);
    // Items are numbered from 1. The search stops at the first object named for this row.
    for (int j = 1; j <= row.Count(); ++j)
        if (row.Item(j)->Name() == QStringLiteral("picRys%1").arg(n)) {
            row.Item(j)->setFormattedPicture(picture);
            return;
        }
}

} // namespace zz
