/*
 * Builds the pieces the product card file and picker share: a nullable group box over the given
 * SQL with dictionary code SWGPR, a new dokSWPRO editor, and the group preset. The preset fills
 * the editor's group only when the editor is a dokSWPRO, the box holds a non-empty group and no
 * name has been typed yet.
 */
#include "masterdata/windows/product_list_parts.h"

#include <QPlainTextEdit>

#include "controls/zan_combo.h"
#include "masterdata/windows/dok_swpro.h"

namespace zz {

zan::ZanCombo* productGroupBox(QWidget* parent, const QString& sql)
{
    auto* box = new zan::ZanCombo(parent);
    box->setObjectName(QStringLiteral("cmbGrupa"));
    box->setSQL(sql);
    box->setSlownik(QStringLiteral("SWGPR"));
    // Null lets the box hold no group; the empty entry stands for all groups.
    box->setCanBeNull(true);
    box->setToolTip(QStringLiteral("Grupa"));
    return box;
}

KarEditorWindow* makeProductEditor()
{
    return new dokSWPRO;
}

void presetProductGroup(KarEditorWindow* editor, const zan::ZanCombo& groupBox)
{
    auto* product = qobject_cast<dokSWPRO*>(editor);
    const vb::Variant group = groupBox.Value();
    if (!product || group.isNull() || group.isEmpty() || group.toString().isEmpty())
        return;
    if (product->txtNazwa->toPlainText().isEmpty())
        product->cmbGrupa->setValue(group);
}

} // namespace zz
