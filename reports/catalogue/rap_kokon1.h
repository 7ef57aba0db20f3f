// The envelope: one page per contractor record with the envelope's outline (Box1, shown in
// the preview only), the recipient's address (adrAdres), the sender's logo and lines and
// the postage-paid mark of the company data. The texts of the template size and place them
// for the envelope format, feed, direction and sender chosen in the print dialog.
#pragma once

#include "platform/report/report_definition.h"

namespace zz {

class RapKOKON1 : public report::ReportDefinition {
public:
    // Reads by name the fields of the contractor list it prints from: swkon.Nazwa, Ulica,
    // NrDomu, Kod and Miejscowosc.
    RapKOKON1();

    // The printable width of the page: the width of the section across the page (Section2).
    double sectionWidth() const;

private:
    void envelope();
};

} // namespace zz
