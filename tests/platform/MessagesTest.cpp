/*
 * Tests the message layer: the default answer for each button set, and a MessageRecorder that,
 * while it lives, takes messages and text prompts, records them and answers from answers scripted
 * in advance. Recorders nest; once the inner one leaves scope, messages reach the outer one again.
 */
#include "platform/MessageRecorder.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace Qt::StringLiterals;

TEST(Messages, DefaultAnswerIsTheFirstButton) {
    const struct {
        Buttons buttons;
        Answer answer;
    } cases[] = {
        {Buttons::Ok, Answer::Ok},
        {Buttons::OkCancel, Answer::Ok},
        {Buttons::YesNo, Answer::Yes},
        {Buttons::YesNoCancel, Answer::Yes},
        {Buttons::RetryCancel, Answer::Retry},
        {Buttons::AbortRetryIgnore, Answer::Abort},
    };
    for (const auto& c : cases)
        EXPECT_EQ(defaultAnswer(c.buttons), c.answer);
}

TEST(Messages, RecorderCapturesAndAnswersFromItsScriptThenRestoresThePreviousSink) {
    {
        MessageRecorder outer;
        {
            MessageRecorder inner;
            // One scripted answer serves only the next message; the second message falls back to
            // the default, Yes for a YesNo box.
            inner.scriptAnswer(Answer::No);
            EXPECT_EQ(showMessage(u"t1"_s, u"c1"_s, Icon::Question, Buttons::YesNoCancel),
                      Answer::No);
            EXPECT_EQ(showMessage(u"t2"_s, u"c2"_s, Icon::Stop, Buttons::YesNo), Answer::Yes);
            ASSERT_EQ(inner.messages().size(), 2);
            EXPECT_EQ(inner.messages()[0].text, u"t1"_s);
            EXPECT_EQ(inner.messages()[0].caption, u"c1"_s);
            EXPECT_EQ(inner.messages()[0].icon, Icon::Question);
            EXPECT_EQ(inner.messages()[1].buttons, Buttons::YesNo);

            // Scripted input is likewise used once, so the second prompt gets no text.
            inner.scriptInput(u"12.5"_s);
            EXPECT_EQ(askText({u"cap"_s, u"prompt"_s, u"1"_s, 7}), u"12.5"_s);
            EXPECT_EQ(askText({u"cap"_s, u"prompt"_s, u"1"_s, 7}), std::nullopt);
            // Both prompts are recorded, answered or not.
            EXPECT_EQ(inner.inputRequests().size(), 2);
        }
        // Sent after the inner recorder ended, this reaches only the outer one, which saw none of
        // the earlier messages.
        showMessage(u"after"_s, u"x"_s);
        ASSERT_EQ(outer.messages().size(), 1);
        EXPECT_EQ(outer.messages()[0].text, u"after"_s);
    }
}
