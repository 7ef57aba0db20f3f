// The warehouse document layouts: one document per group of lines (its kind, number and
// date, the contractor, the lines, the net total, the amount in words, the footer text and
// the issuer), with the original, copy and duplicate marks hidden until the texts show them.
// Layouts 1 and 6 print quantities (6 with the product symbol), 2 adds price and VAT rate, 3
// price and net value with the net total; 4 is 3 in blocks and 5 the landscape block layout
// with purchase and selling price.
#pragma once

#include "platform/report/report_definition.h"

namespace zz {

class RapDOKMG : public report::ReportDefinition {
public:
    // `layout` 1 ... 6 (rapDOKMG1 ... rapDOKMG6). Fields: document with lines (Indrmg,
    // Rodzaj, Inddok, Numer, Data, Indkon, Nazkon, Adrkon, mgdok.WartNetto, Podstawa,
    // mgdok.Uwagi, Indsdm, Miesiac, Rok, Indoso, Wskzam, Pozycja, Indpro, Symbol, Numkat,
    // Nazwa, Indvat, Ilosc, Indjed, Cenazak, mgpoz.WartNetto, mgpoz.Uwagi, Indwks, ZInddok,
    // ZNumer, ZPozycja, ZData, Tresc, cenanet, wartosc).
    explicit RapDOKMG(int layout);
    int layout() const { return m_layout; }

private:
    struct Column {
        QString name;
        QString caption;
        QString prefix;
        int position;
        double width;
        QString mask;
    };
    std::vector<Column> columns() const;
    void buildPageHeader(double width);
    void buildDocumentHeader(double width);
    void buildLines(double width);
    void buildDocumentFooter(double width);
    void buildPageFooter(double width);
    bool block() const { return m_layout == 4 || m_layout == 5; }

    int m_layout;
    std::vector<double> m_left, m_width;
};

} // namespace zz
