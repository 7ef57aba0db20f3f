// Decoding of message box styles into buttons, default, Esc answer and icon.
#include "platform/ui/message_box_style.h"

#include <gtest/gtest.h>

#include "platform/ui/prompt_constants.h"

namespace {

using namespace ui;

// Each case holds a composed style and what each decoder must give for it: the answers in button
// order, the default button's answer, the Esc answer, the decline answer and the icon.
struct StyleCase {
    int style;
    QList<int> answers;
    int preferred;
    int escape;
    int decline;
    MessageIcon icon;
};

// This is a value-parameterized suite: each StyleCase below runs through all five decoders in the
// Decodes test.
class MessageStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(MessageStyle, Decodes)
{
    const StyleCase& c = GetParam();
    EXPECT_EQ(messageAnswers(c.style), c.answers);
    EXPECT_EQ(defaultAnswer(c.style), c.preferred);
    EXPECT_EQ(escapeAnswer(c.style), c.escape);
    EXPECT_EQ(declineAnswer(c.style), c.decline);
    EXPECT_EQ(messageIcon(c.style), c.icon);
}

// Each button set appears once with a different icon and default. For example, vbOKCancel +
// vbExclamation + vbDefaultButton2 = 1 + 48 + 256 = 305, which decodes to OK and Cancel with the
// default index 1, giving vbCancel.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageStyle,
    ::testing::Values(
        StyleCase{vbOKOnly, {vbOK}, vbOK, vbOK, vbOK, MessageIcon::None},
        StyleCase{vbOKCancel + vbExclamation + vbDefaultButton2, {vbOK, vbCancel}, vbCancel, vbCancel, vbCancel,
                  MessageIcon::Exclamation},
        StyleCase{vbAbortRetryIgnore + vbCritical + vbDefaultButton3, {vbAbort, vbRetry, vbIgnore}, vbIgnore, 0,
                  vbAbort, MessageIcon::Critical},
        StyleCase{vbYesNoCancel + vbInformation + vbDefaultButton3, {vbYes, vbNo, vbCancel}, vbCancel, vbCancel,
                  vbCancel, MessageIcon::Information},
        StyleCase{vbYesNo + vbQuestion + vbDefaultButton2, {vbYes, vbNo}, vbNo, 0, vbNo, MessageIcon::Question},
        // A default beyond the last button falls back to the first.
        StyleCase{vbRetryCancel + vbDefaultButton3, {vbRetry, vbCancel}, vbRetry, vbCancel, vbCancel,
                  MessageIcon::None}));

TEST(MessageStyle, PolishCaptions)
{
    // The captions are listed in answer-code order, vbOK (1) through vbNo (7).
    const QStringList captions{answerCaption(vbOK), answerCaption(vbCancel), answerCaption(vbAbort),
                               answerCaption(vbRetry), answerCaption(vbIgnore), answerCaption(vbYes),
                               answerCaption(vbNo)};
    EXPECT_EQ(captions, (QStringList{QStringLiteral("OK"), QStringLiteral("Anuluj"), QStringLiteral("Przerwij"),
                                     QStringLiteral("Ponów"), QStringLiteral("Ignoruj"), QStringLiteral("Tak"),
                                     QStringLiteral("Nie")}));
}

} // namespace
