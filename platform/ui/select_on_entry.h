// A one-line box whose whole text is selected when the focus comes into it, so that what the
// user types replaces what the box shows (a proposal) instead of being added to it. Qt
// selects the text itself only when the Tab key brings the focus; a mouse click would leave
// the caret under the pointer. With this, the click that brings the focus keeps the whole
// text selected; a drag that selects part of the text keeps that part, and a click into a
// box that already has the focus places the caret as usual.
#pragma once
#include <functional>

class QLineEdit;

namespace ui {

// Installs the behaviour on `box` for its lifetime. `when`, asked at each entry, limits it
// (to a box still holding a proposal, say); empty: at every entry.
void selectAllOnEntry(QLineEdit* box, std::function<bool()> when = {});

} // namespace ui
