/*
 * Builds what the classification card file and picker share: a nullable kind box filled from swksp
 * and tied to dictionary code SWKSP, the dokSWKLA editor, and a preset that copies the box's kind
 * into that editor.
 */
#include "masterdata/windows/classification_list_parts.h"

#include "controls/zan_combo.h"
#include "masterdata/windows/dok_swkla.h"

namespace zz {

zan::ZanCombo* classificationKindBox(QWidget* parent, const char* name)
{
    auto* box = new zan::ZanCombo(parent);
    box->setObjectName(QLatin1String(name));
    // The kind code is both the value column and the shown text.
    box->setSQL(QStringLiteral("SELECT indksp, indksp FROM swksp ORDER BY indksp"));
    box->setSlownik(QStringLiteral("SWKSP"));
    box->setCanBeNull(true);
    box->setToolTip(QStringLiteral("Klasyfikacja"));
    return box;
}

KarEditorWindow* makeClassificationEditor()
{
    return new dokSWKLA;
}

void presetClassificationKind(KarEditorWindow* editor, const zan::ZanCombo& kindBox)
{
    auto* classification = qobject_cast<dokSWKLA*>(editor);
    const vb::Variant kind = kindBox.Value();
    // Nothing is preset when the editor is not a dokSWKLA or the box holds Null, empty or Missing.
    if (!classification || kind.isNull() || kind.isEmpty() || kind.isMissing())
        return;
    classification->presetKind(kind.toString());
}

} // namespace zz
