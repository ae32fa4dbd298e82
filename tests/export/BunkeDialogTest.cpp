/*
 * Checks that BunkeDialog loads a BunkTrans into its fields when built and writes them back only
 * on accept. A first dialog fills every field, picks radio 104 and accepts; a second dialog built
 * on the same record shows those entries, then discards an edit on reject.
 */
#include "TestApplication.h"

#include "export/BunkeDialog.h"

#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QLineEdit* edit(const BunkeDialog& d, int id) {
    return qobject_cast<QLineEdit*>(d.control(id));
}
QRadioButton* radio(const BunkeDialog& d, int id) {
    return qobject_cast<QRadioButton*>(d.control(id));
}

} // namespace

TEST(BunkeDialog, ShowsTheLastEntriesAndKeepsThemWhenCancelled) {
    testfiles::ensureApplication();
    SeriesExport::BunkTrans trans;
    {
        // A record that was never filled in offers picture files.
        BunkeDialog d(trans);
        EXPECT_EQ(d.windowTitle(), u"Bunke-udskrift"_s);
        // On a record that was never filled in, radio 105 is selected and 104 is not. Choosing 104
        // is what sets printer in the record.
        EXPECT_TRUE(radio(d, 105)->isChecked());
        EXPECT_FALSE(radio(d, 104)->isChecked());
        // Field 102 takes at most 3 characters and the source pattern field 101 at most 511.
        EXPECT_EQ(edit(d, 102)->maxLength(), 3);
        EXPECT_EQ(edit(d, 101)->maxLength(), 511);
        edit(d, 101)->setText(u"k+++.ktd"_s);
        edit(d, 102)->setText(u"5"_s);
        edit(d, 103)->setText(u"7"_s);
        edit(d, 106)->setText(u"b+++.tif"_s);
        radio(d, 104)->setChecked(true);
        d.accept();
    }
    EXPECT_EQ(trans.sourcePattern, u"k+++.ktd"_s);
    EXPECT_EQ(trans.from, u"5"_s);
    EXPECT_EQ(trans.to, u"7"_s);
    EXPECT_EQ(trans.imagePattern, u"b+++.tif"_s);
    EXPECT_TRUE(trans.printer);
    {
        BunkeDialog d(trans);
        EXPECT_TRUE(radio(d, 104)->isChecked());
        EXPECT_EQ(edit(d, 101)->text(), u"k+++.ktd"_s);
        edit(d, 101)->setText(u"andet"_s);
        d.reject();
    }
    // The edit made before reject did not reach the record.
    EXPECT_EQ(trans.sourcePattern, u"k+++.ktd"_s);
}
