// Refusal texts and the consistency question.
#include "stock/consistency.h"

#include "platform/ui/prompt_service.h"

namespace stock {

QString refusalText(const QString& text)
{
    // Appends the fixed sentence after one space, so the caller passes its reason as a complete
    // sentence.
    return text + QStringLiteral(" Zapis zabroniony.");
}

bool askConsistency(const QString& description)
{
    const QString tail = QStringLiteral(
        ". Błąd świadczy o utracie spójności bazy. Sprawdź integralność bazy - menu 'Narzędzia', "
        "polecenie 'Test spójności bazy'. Kontynuować operację?");
    // No is the default button, so Enter declines, and only Yes returns true. The tail begins with
    // its own full stop, so the description should not end with one.
    return ui::MsgBox(description + tail, ui::vbYesNo | ui::vbCritical | ui::vbDefaultButton2) == ui::vbYes;
}

} // namespace stock
