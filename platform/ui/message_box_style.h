// Reads a message box's style value (buttons + icon + default button) into what a dialog
// needs: the answers in button order, the default answer, the answer that Esc or the close
// box gives, and the Polish caption of each button.
#pragma once
#include <QList>
#include <QString>

namespace ui {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };

// The answers of the style's button set, left to right ({vbYes, vbNo} for vbYesNo). An
// unknown set counts as vbOKOnly.
QList<int> messageAnswers(int style);
// The answer of the default button; a default beyond the last button falls back to the first.
int defaultAnswer(int style);
// The answer Esc or the close box gives: Cancel when the set has it, OK for a lone OK,
// 0 when the set cannot be dismissed that way (Yes/No, Abort/Retry/Ignore).
int escapeAnswer(int style);
// The answer that stops or declines: Cancel, else No, else Abort, else OK. Given when a box
// cannot be answered (a box nobody expected in a test).
int declineAnswer(int style);
MessageIcon messageIcon(int style);
// "OK", "Anuluj", "Przerwij", "Ponów", "Ignoruj", "Tak", "Nie"; empty for an unknown code.
QString answerCaption(int answer);
// Short English name of an answer code for diagnostics: "vbYes", "vbNo", ...
QString answerName(int answer);

} // namespace ui
