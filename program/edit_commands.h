// The clipboard commands of "&Edycja": cut, copy and paste on the control that has the
// focus. Text boxes (line edits, editable combo boxes, text editors) take part; lists and
// grids have no selection and leave cut and copy off.
#pragma once

class QWidget;

namespace zz {

// Which of the three commands the menu offers when it opens.
struct EditCommandStates {
    bool cut = false;   // the control has selected text and may be changed
    bool copy = false;  // the control has selected text
    bool paste = false; // the clipboard holds text
};
EditCommandStates editCommandStates(QWidget* control);

// Copy puts the selected text on the clipboard; cut does the same and removes the selection
// from the control; paste puts the clipboard's text at the caret in place of the selection.
// A control without a text selection, a read-only one (for cut and paste) or none at all
// is left as it is, and so is the clipboard.
void editCut(QWidget* control);
void editCopy(QWidget* control);
void editPaste(QWidget* control);

} // namespace zz
