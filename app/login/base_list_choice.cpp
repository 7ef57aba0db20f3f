// Kept apart from the list reading so the rule can be checked without any database.
#include "app/login/base_list_choice.h"

namespace zz {

int BaseChoice(const QStringList& rowTexts, int selectedRow, const QString& baza)
{
    if (rowTexts.isEmpty())
        return -1;
    if (baza.isEmpty())
        return selectedRow;
    const int found = int(rowTexts.indexOf(baza));
    return found >= 0 ? found : 0;
}

} // namespace zz
