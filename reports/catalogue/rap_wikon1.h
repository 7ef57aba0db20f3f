// The contractor card: the contractor's name, address and tax number, its communication and
// bank (Section8) and remarks with the heading of the contact persons (Section10), and a row
// per contact person. The basic card (template rapWIKON1) hides Section8 and Section10, the
// full card (rapWIKON2) prints them.
#pragma once

#include "platform/report/report_definition.h"

namespace zz {

class RapWIKON1 : public report::ReportDefinition {
public:
    // Fields: indkon, Aktywny, swgko.Nazwa, SymIde, NumIde, Symbol, swkon.Nazwa, Kod,
    // Miejscowosc, Ulica, NrDomu, swkon.Telefon, Faks, swkon.Email, Www, Bank, Rachunek,
    // Uwagi, Stanowisko, Imie, Nazwisko, swpko.Telefon, swpko.Email.
    RapWIKON1();
};

} // namespace zz
