/*
 * Builds the pieces shared by the contractor lists: the group combo box over swgko, a new
 * contractor editor, and the step that hands the list's chosen group to that editor for a new
 * record.
 */
#include "masterdata/windows/contractor_list_parts.h"

#include <QLineEdit>

#include "app/cardfile/quick_search_box.h"
#include "controls/zan_combo.h"
#include "masterdata/windows/dok_swkon.h"

namespace zz {

zan::ZanCombo* contractorGroupBox(QWidget* parent)
{
    auto* box = new zan::ZanCombo(parent);
    box->setObjectName(QStringLiteral("cmbGrupa"));
    // Each entry pairs a group key with its name, sorted by name.
    box->setSQL(QStringLiteral("SELECT indgko, nazwa FROM swgko ORDER BY nazwa"));
    box->setSlownik(QStringLiteral("SWGKO"));
    // Allowing null gives the box an empty entry that stands for every group.
    box->setCanBeNull(true);
    box->setToolTip(QStringLiteral("Grupa"));
    return box;
}

KarEditorWindow* makeContractorEditor()
{
    return new dokSWKON;
}

void presetContractorGroup(KarEditorWindow* editor, const zan::ZanCombo& groupBox)
{
    // Any editor that is not a dokSWKON is left untouched, so only contractor editors take the
    // preset.
    if (auto* contractor = qobject_cast<dokSWKON*>(editor))
        contractor->presetGroup(groupBox.Value());
}

} // namespace zz
