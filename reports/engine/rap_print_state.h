// What the report catalogue reads and writes of the print dialog while it loads a group: the
// group listed now, the caller's parameters, the caption, the template list and the
// parameter sheet. The dialog implements it; tests use a plain one without windows.
#pragma once
#include <QString>

#include "app/shell/report_print.h"

namespace zz {

class RapPrintState {
public:
    virtual ~RapPrintState() = default;
    // The group whose templates are listed now.
    virtual QString MasSzab() const = 0;
    // Caller parameter `n` (1 ... 8); Missing where the caller gave none.
    virtual vb::Variant ParRap(int n) const = 0;
    // The dialog's caption, the key of its remembered settings.
    virtual QString caption() const = 0;
    // Appends a template to the list (RapSzablonAdd).
    virtual void RapSzablonAdd(const QString& designerName, const QString& paper, const QString& description) = 0;
    // Puts the rows of the report parameter table on the sheet, with the remembered values
    // of the flagged rows (RapParShow).
    virtual void RapParShow() = 0;
};

} // namespace zz
