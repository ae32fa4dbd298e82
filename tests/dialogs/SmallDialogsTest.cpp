/*
 * Drives three small dialogs without a user, reaching their controls through numeric object names.
 * Skilledia is checked for which radio buttons its two flags tick and for the values it hands
 * back. TSizeDialog::askSize is given a scripted runner in place of the modal loop, so each
 * refusal, its message and the values shown again can be observed. DiaFTast is checked for one
 * disabled button and for the result code each button closes it with.
 */
#include "app/core/FunctionKeySetups.h"
#include "dialogs/DiaFTast.h"
#include "dialogs/Skilledia.h"
#include "dialogs/TSizeDialog.h"
#include "platform/MessageRecorder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

#include "TestApplication.h"

using namespace Qt::StringLiterals;

namespace {} // namespace

TEST(Skilledia, OffersToReverseEachLineAndOkAppliesIt) {
    testfiles::ensureApplication();
    const struct {
        bool right, bottom;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    // All four flag combinations, so each radio button is seen both checked and unchecked.
    for (const auto& c : cases) {
        Skilledia dialog(c.right, c.bottom);
        // Buttons 212 and 213 are opposites that follow the right flag, and 216 follows the bottom
        // flag.
        EXPECT_EQ(dialog.findChild<QRadioButton*>(u"212"_s)->isChecked(), c.right);
        EXPECT_EQ(dialog.findChild<QRadioButton*>(u"213"_s)->isChecked(), !c.right);
        EXPECT_EQ(dialog.findChild<QRadioButton*>(u"216"_s)->isChecked(), c.bottom);
        // OK at once reverses both lines.
        EXPECT_EQ(dialog.hojreKant(), !c.right);
        EXPECT_EQ(dialog.bundKant(), !c.bottom);
    }
}

TEST(SizeDialog, WidthFirstWithItsMessageThenHeightUntilValidOrCancelled) {
    testfiles::ensureApplication();
    platform::MessageRecorder messages;
    // Each run of the dialog types a width and a height and presses OK, or cancels.
    std::deque<std::pair<QString, QString>> typed = {{u"0"_s, u"5"_s},
                                                     {u"abc"_s, u"5"_s},
                                                     {u"101"_s, u"500"_s},
                                                     {u"100"_s, u"0"_s},
                                                     {u" +100xyz"_s, u"100"_s}};
    // Counts the OK callback, which runs for every pressed OK, refused ones included, so all five
    // typed pairs count.
    int oks = 0;
    // The runner replaces the modal run: it fills both fields from the queue and returns Accepted,
    // or Rejected once the queue is empty, and askSize runs it again as long as the values are
    // refused.
    const auto size = TSizeDialog::askSize(
        WKryds(13, 10), [&] { ++oks; },
        [&](TSizeDialog& d) {
            if (typed.empty())
                return int(QDialog::Rejected);
            d.widthField()->setText(typed.front().first);
            d.heightField()->setText(typed.front().second);
            typed.pop_front();
            return int(QDialog::Accepted);
        },
        nullptr);
    // Trace: 0, abc and 101 each fail the width range 1 to 100, and 100 with height 0 fails the
    // height. " +100xyz" still reads as width 100, so the fifth run ends the loop with 100x100 and
    // the queue is never emptied.
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(*size, WKryds(100, 100));
    EXPECT_EQ(oks, 5);
    QStringList texts;
    for (const auto& m : messages.messages())
        texts.append(m.text);
    EXPECT_EQ(texts, (QStringList{u"Værdien for Bredden skal være mellem 1 og 100"_s,
                                  u"Værdien for Bredden skal være mellem 1 og 100"_s,
                                  u"Værdien for Bredden skal være mellem 1 og 100"_s,
                                  u"Værdien for højden skal være mellem 1 og 100"_s}));
    // Only the first message's caption is checked, not those of the other three.
    EXPECT_EQ(messages.messages()[0].caption, u"Indtastet forkert værdi"_s);

    // The dialog shows the present values, and again what was typed after a refusal.
    QStringList shown;
    // A single pair whose width of 200 is refused, after which the empty queue cancels.
    typed = {{u"200"_s, u"7"_s}};
    const auto cancelled = TSizeDialog::askSize(
        WKryds(13, 10), {},
        [&](TSizeDialog& d) {
            shown.append(d.widthField()->text() + u'x' + d.heightField()->text());
            if (typed.empty())
                return int(QDialog::Rejected);
            d.widthField()->setText(typed.front().first);
            d.heightField()->setText(typed.front().second);
            typed.pop_front();
            return int(QDialog::Accepted);
        },
        nullptr);
    EXPECT_FALSE(cancelled.has_value());
    // The first run shows the start size 13x10, and the run after the refusal shows the refused
    // 200x7 rather than the start size.
    EXPECT_EQ(shown, (QStringList{u"13x10"_s, u"200x7"_s}));
}

TEST(DiaFTast, F10CannotBeChosenAndTheKeysGiveTheirResults) {
    testfiles::ensureApplication();
    DiaFTast dialog;
    EXPECT_FALSE(dialog.findChild<QPushButton*>(u"110"_s)->isEnabled());
    // Buttons 101 to 112 close the dialog with their id minus 90, so 101 gives 11 and 112 gives
    // 22. Buttons 113 and 114 give 9 and 8, and 2 gives 2.
    const struct {
        const char* id;
        int result;
    } cases[] = {{"101", 11}, {"109", 19}, {"111", 21}, {"112", 22},
                 {"113", 9},  {"114", 8},  {"2", 2}};
    for (const auto& c : cases) {
        // A fresh dialog for each case, because a click closes the dialog with its result.
        DiaFTast d;
        d.show();
        d.findChild<QPushButton*>(QString::fromLatin1(c.id))->click();
        EXPECT_EQ(d.result(), c.result) << c.id;
    }
}
