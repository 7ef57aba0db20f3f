// What the contractor card file and picker build alike: the group box and the quick-search
// boxes, the editor they share, and the editor's group preset for a new contractor.
#pragma once
#include <QString>

class QLineEdit;
class QWidget;

namespace zan {
class ZanCombo;
}

namespace zz {

class KarEditorWindow;

// The group box: every group of swgko, an empty entry for all groups, code "SWGKO".
zan::ZanCombo* contractorGroupBox(QWidget* parent);
// The editor's window name and a new, loaded editor.
inline const QString ContractorEditorName = QStringLiteral("dokSWKON");
KarEditorWindow* makeContractorEditor();
// A new contractor takes the list's group `groupBox` when it holds one and no name is typed.
void presetContractorGroup(KarEditorWindow* editor, const zan::ZanCombo& groupBox);

} // namespace zz
