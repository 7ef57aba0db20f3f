// Decoding of message box styles; shared by the Qt dialogs and the test script.
#include "platform/ui/message_box_style.h"

#include "platform/ui/prompt_constants.h"

namespace ui {

QList<int> messageAnswers(int style)
{
    // Only the low four bits choose the button set, so adding icon and default-button codes does
    // not change the answers. Codes 6 to 15 fall to the default, a lone OK.
    switch (style & 0xF) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int defaultAnswer(int style)
{
    const QList<int> answers = messageAnswers(style);
    // Bits 8 to 11 give the 0-based default index, so vbDefaultButton2 (256) gives 1. For
    // vbRetryCancel + vbDefaultButton3, index 2 is not below size 2, so the default falls back to
    // vbRetry.
    const int index = (style & 0xF00) >> 8;
    return index < answers.size() ? answers.at(index) : answers.first();
}

int escapeAnswer(int style)
{
    const QList<int> answers = messageAnswers(style);
    // Cancel wins whenever the set has it. Sets with more than one button and no Cancel (Yes/No,
    // Abort/Retry/Ignore) give 0, meaning Esc has no answer.
    if (answers.contains(vbCancel))
        return vbCancel;
    if (answers.size() == 1)
        return answers.first();
    return 0;
}

int declineAnswer(int style)
{
    const QList<int> answers = messageAnswers(style);
    // Answers are tried in the order Cancel, No, Abort, so only a lone-OK set reaches vbOK.
    for (int answer : {vbCancel, vbNo, vbAbort})
        if (answers.contains(answer))
            return answer;
    return vbOK;
}

MessageIcon messageIcon(int style)
{
    // Icon codes sit in bits 4 to 6; a value there with no case, such as 80, gives no icon.
    switch (style & 0x70) {
    case vbCritical: return MessageIcon::Critical;
    case vbQuestion: return MessageIcon::Question;
    case vbExclamation: return MessageIcon::Exclamation;
    case vbInformation: return MessageIcon::Information;
    default: return MessageIcon::None;
    }
}

QString answerCaption(int answer)
{
    switch (answer) {
    case vbOK: return QStringLiteral("OK");
    case vbCancel: return QStringLiteral("Anuluj");
    case vbAbort: return QStringLiteral("Przerwij");
    case vbRetry: return QStringLiteral("Ponów");
    case vbIgnore: return QStringLiteral("Ignoruj");
    case vbYes: return QStringLiteral("Tak");
    case vbNo: return QStringLiteral("Nie");
    default: return QString();
    }
}

QString answerName(int answer)
{
    switch (answer) {
    case vbOK: return QStringLiteral("vbOK");
    case vbCancel: return QStringLiteral("vbCancel");
    case vbAbort: return QStringLiteral("vbAbort");
    case vbRetry: return QStringLiteral("vbRetry");
    case vbIgnore: return QStringLiteral("vbIgnore");
    case vbYes: return QStringLiteral("vbYes");
    case vbNo: return QStringLiteral("vbNo");
    // An unknown code is shown as its number, so diagnostics still name it.
    default: return QString::number(answer);
    }
}

} // namespace ui
