/*
 * Moves products from one VAT code to another with one parameterised UPDATE, and builds the text
 * summary for the change. ZmienStawkeVAT checks rights first and runs the statement under a wait
 * cursor. It reports any exception through ErrorShow and, only after success, asks an open
 * karSWPRO to refresh.
 */
#include "dictionaries/vat_rate_change.h"

#include <QWidget>

#include "app/database/user_rights.h"
#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "app/shell/window_registry.h"
#include "dictionaries/import_writers.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

QString parametryZmianyVat(const QString& grupa, const QString& staraStawka, const QString& nowaStawka)
{
    return QStringLiteral("Operacja: Zmiana stawki podatku VAT\r\nZakres zmian: ") + grupa
           + QStringLiteral("\r\nZmiana stawki z ") + staraStawka + QStringLiteral(" na ") + nowaStawka;
}

bool ZmienStawkeVAT(dao::Database& db, const vb::Variant& staraStawka, const vb::Variant& nowaStawka,
                    const vb::Variant& grupa)
{
    if (RightsReadOnly()) {
        ui::MsgBox(ImportBrakUprawnien, ui::vbInformation);
        return false;
    }
    try {
        ui::WaitCursor wait;
        // A Null, empty or missing grupa means all groups.
        const bool oneGroup = !grupa.isNull() && !grupa.isEmpty() && !grupa.isMissing();
        // Parameters bind by position: the new code fills SET, the old code fills WHERE, and the
        // group is appended last to match the added AND.
        dao::Parameters parameters{nowaStawka, staraStawka};
        QString sql = QStringLiteral("UPDATE swpro SET indvat = ? WHERE indvat = ?");
        if (oneGroup) {
            sql += QStringLiteral(" AND indgpr = ?");
            parameters.push_back(grupa);
        }
        db.Execute(sql, dao::dbFailOnError, parameters);
    } catch (...) {
        ErrorShow(KreVatCaption + QStringLiteral(":ZmienStawkeVAT"));
        return false;
    }
    QWidget* list = nullptr;
    if (FormFind(QStringLiteral("karSWPRO"), list))
        callMember(list, "KarRefresh", {true});
    return true;
}

} // namespace zz
