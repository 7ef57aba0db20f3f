// The contractor card's bands: one card per contractor (three group levels on the contractor
// give the card's header, its full data and its persons' heading).
#include "reports/catalogue/rap_wikon1.h"

#include "platform/report/table_report_builder.h"
#include "reports/catalogue/card_layout.h"

namespace zz {

RapWIKON1::RapWIKON1()
{
    ReportComments = QStringLiteral("Wizytówka kontrahenta");
    LeftMargin = RightMargin = TopMargin = BottomMargin = report::TableReportBuilder::margin;
    const double width = pageSize().width() - LeftMargin - RightMargin;
    const double half = width / 2;
    // Three groups on field 1, so each contractor opens three group headers: sections 6, 8 and 10
    // in turn.
    for (int k = 1; k <= 3; ++k)
        addGroup(1);
    report::ReportSection& page = *section(2);
    page.setHeight(card::companyHeader(page, width, QStringLiteral("Wizytówka kontrahenta")));
    page.Format = [this] { report::TableReportBuilder::logoStep(*this); };

    report::ReportSection& head = *section(6);
    // Field 7 is the contractor's name. The labelled pairs below sit in two half-width columns,
    // left at 0 and right at `half`, 300 apart vertically.
    card::field(head, QStringLiteral("txtNazwa"), 7, 0, 60, width, 560, 12).props().Font.bold = true;
    card::labelled(head, QStringLiteral("Symbol"), QStringLiteral("Symbol:"), 6, 0, 700, half);
    card::labelled(head, QStringLiteral("Grupa"), QStringLiteral("Grupa:"), 3, half, 700, half);
    card::labelled(head, QStringLiteral("SymIde"), QStringLiteral("Identyfikator:"), 4, 0, 1000, half);
    card::labelled(head, QStringLiteral("NumIde"), QStringLiteral("Numer:"), 5, half, 1000, half);
    card::labelled(head, QStringLiteral("Ulica"), QStringLiteral("Ulica:"), 10, 0, 1300, half);
    card::labelled(head, QStringLiteral("NrDomu"), QStringLiteral("Nr domu:"), 11, half, 1300, half);
    card::labelled(head, QStringLiteral("Kod"), QStringLiteral("Kod:"), 8, 0, 1600, half);
    card::labelled(head, QStringLiteral("Miejscowosc"), QStringLiteral("Miejscowość:"), 9, half, 1600, half);
    // The last pair at 1600 plus its row, with room left below it.
    head.setHeight(1960);

    report::ReportSection& full = *section(8);
    // A rule separates the communication and bank data from the address above.
    full.add(QStringLiteral("linDane"), report::ObjectKind::Line, 0, 40, width, 0);
    card::labelled(full, QStringLiteral("Telefon"), QStringLiteral("Telefon:"), 12, 0, 100, half);
    card::labelled(full, QStringLiteral("Faks"), QStringLiteral("Faks:"), 13, half, 100, half);
    card::labelled(full, QStringLiteral("Email"), QStringLiteral("E-mail:"), 14, 0, 400, half);
    card::labelled(full, QStringLiteral("Www"), QStringLiteral("WWW:"), 15, half, 400, half);
    // Bank and account number take the full width, since they run longer than the half-width
    // pairs.
    card::labelled(full, QStringLiteral("Bank"), QStringLiteral("Bank:"), 16, 0, 700, width);
    card::labelled(full, QStringLiteral("Rachunek"), QStringLiteral("Rachunek:"), 17, 0, 1000, width);
    full.setHeight(1360);

    report::ReportSection& persons = *section(10);
    card::text(persons, QStringLiteral("opiUwagi"), QStringLiteral("Uwagi:"), 0, 60, 1600, 280, 8).props().Font.italic = true;
    // Field 18, the remarks, get an 840-high box beside their caption, so several lines can print.
    card::field(persons, QStringLiteral("uwaUwagi"), 18, 1600, 60, width - 1600, 840, 8);
    card::text(persons, QStringLiteral("tytOsoby"), QStringLiteral("Osoby kontaktowe"), 0, 980, width, 300, 10, true);
    // Left edges of the five person columns. The last one runs to the page width, so widths are
    // `cols[i + 1] - cols[i]`, or `width - 8200`.
    const double cols[] = {0, 2400, 4200, 6400, 8200};
    // Captions are read as UTF-8 because "Imię" is not Latin-1; the ASCII `names` serve the
    // headings ("kol...") and the fields ("txt...") alike.
    const char* captions[] = {"Stanowisko", "Imię", "Nazwisko", "Telefon", "E-mail"};
    const char* names[] = {"Stanowisko", "Imie", "Nazwisko", "TelefonOsoby", "EmailOsoby"};
    for (int i = 0; i < 5; ++i)
        card::text(persons, QStringLiteral("kol") + QString::fromLatin1(names[i]), QString::fromUtf8(captions[i]),
                   cols[i], 1320, (i < 4 ? cols[i + 1] : width) - cols[i], 260, 8, true);
    persons.add(QStringLiteral("linOsoby"), report::ObjectKind::Line, 0, 1600, width, 0);
    persons.setHeight(1660);

    report::ReportSection& row = *section(3);
    for (int i = 0; i < 5; ++i)
        card::field(row, QStringLiteral("txt") + QString::fromLatin1(names[i]), 19 + i, cols[i], 0,
                    (i < 4 ? cols[i + 1] : width) - cols[i], 260, 8);
    row.setHeight(280);
    card::pageFooter(*section(5), width);
}

} // namespace zz
