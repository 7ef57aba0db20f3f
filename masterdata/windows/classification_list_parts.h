// What the classification card file and picker build alike: the kind box, the editor they
// share and the editor's kind preset for a new symbol.
#pragma once
#include <QString>

class QWidget;

namespace zan {
class ZanCombo;
}

namespace zz {

class KarEditorWindow;

// The kind box named `name`: every kind of swksp, an empty entry for all kinds, code "SWKSP".
zan::ZanCombo* classificationKindBox(QWidget* parent, const char* name);
// The editor's window name and a new, loaded editor.
inline const QString ClassificationEditorName = QStringLiteral("dokSWKLA");
KarEditorWindow* makeClassificationEditor();
// A new symbol takes the list's kind when it holds one and the editor's name is empty.
void presetClassificationKind(KarEditorWindow* editor, const zan::ZanCombo& kindBox);

} // namespace zz
