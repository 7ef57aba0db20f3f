// Routines over an editor's input controls: the changed marks, emptying the form, and
// switching one input on or off with the colours of a switched-off input.
//
// Data-input controls are the Zan number, date, list, click and multi-line boxes and the
// standard text box, combo box, check box and rich-text box. A standard control's changed
// mark is its own modified flag (text and rich-text boxes) or the dynamic property
// "DataChanged", which watchDataChanges keeps for combo and check boxes.
#pragma once

class QWidget;

namespace zz {

// Sets the changed mark of every data-input control of `window`. Errors are ignored.
void FormDataChangedSet(QWidget* window, bool changed);
// True when some data-input control of `window` is marked as changed; a control whose mark
// cannot be read counts as changed.
bool FormDataChanged(QWidget* window);
// Makes the standard combo and check boxes of `window` mark themselves changed when the
// user changes them (call once, after the controls were made).
void watchDataChanges(QWidget* window);
// Empties the window's input controls in control order (Zan lists, check lists and colour
// boxes keep their contents). An error stops the walk and is reported as "FormClear".
void FormClear(QWidget* window);
// Switches `control` on or off. A check box only changes Enabled; any other control also
// takes the window colours when on, and the "Kolor tla" background and no Tab stop when off
// ("1" or a text that is no number gives the window background).
void ControlEnable(QWidget* control, bool enabled);

} // namespace zz
