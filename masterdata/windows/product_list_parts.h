// What the product card file and picker build alike: the group box, the editor they share
// and the editor's group preset for a new product.
#pragma once
#include <QString>

class QWidget;

namespace zan {
class ZanCombo;
}

namespace zz {

class KarEditorWindow;

// The group box with `sql` (the card file offers goods groups, the picker every group), an
// empty entry for all groups, code "SWGPR".
zan::ZanCombo* productGroupBox(QWidget* parent, const QString& sql);
// The editor's window name and a new, loaded editor.
inline const QString ProductEditorName = QStringLiteral("dokSWPRO");
KarEditorWindow* makeProductEditor();
// A new product takes the list's group `groupBox` when it holds one and no name is typed.
void presetProductGroup(KarEditorWindow* editor, const zan::ZanCombo& groupBox);

} // namespace zz
