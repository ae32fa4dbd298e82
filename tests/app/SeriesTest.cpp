/*
 * Runs the series command over numbered crossword files, once writing pictures and once printing,
 * and checks which files were handled and what state is left behind. The fixture writes k004,
 * k005, k007 and k010 into the serie folder. Its print hook records the top left letter of the
 * window at each print, which shows that each file is loaded into that one window before it is
 * printed. answerSeries queues the answers to the series dialog before the command is dispatched.
 */
#include "AppFixture.h"

#include "ModalAnswer.h"
#include "TestFiles.h"
#include "app/TVorkelFrame.h"
#include "app/TVorkelMDIChild.h"
#include "app/TVorkelMDIClient.h"
#include "export/BunkeDialog.h"
#include "export/TiffDia.h"
#include "model/KtdWriter.h"
#include "resources/CommandIds.h"
#include "view/TVorkelWindow.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Crosswords numbered 4, 5, 7 and 10 in a folder of their own, each with
// its number's first letter in the top left cell, and a crossword window
// that shows something else.
class SeriesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startInstalled();
        frame = running->frame();
        QDir(work.path()).mkdir(u"serie"_s);
        // The letter is 'A' plus the number: E, F, H and K for 4, 5, 7 and 10.
        for (int number : {4, 5, 7, 10}) {
            KrydsDokument doc;
            doc.grid.Cell(1, 1).SetLetter(char('A' + number));
            // arg(number, 3, 10, '0') pads to three digits, so 7 gives k007.ktd, matching the +++
            // in the dialog's patterns.
            ASSERT_TRUE(
                KtdWriter::Write(doc, series(u"k%1.ktd"_s.arg(number, 3, 10, QChar(u'0')))));
        }
        child = frame->client()->CmFileNew();
        child->resize(700, 600);
        // Each print goes to its own numbered PDF in the work folder, and returning true lets the
        // printing go on.
        running->printDialog = [this](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(workFile(u"print%1.pdf"_s.arg(++prints)));
            printedLetters +=
                QChar::fromLatin1(child->view()->document().grid.Cell(1, 1).LetterOf());
            return true;
        };
    }

    // Builds a path inside the serie folder of the work directory.
    QString series(const QString& name) const { return workFile(u"serie/"_s + name); }

    void answerSeries(const QString& from, const QString& to, bool printer) {
        testfiles::answerWhenOpen<BunkeDialog>([this, from, to, printer](BunkeDialog& d) {
            qobject_cast<QLineEdit*>(d.control(101))->setText(series(u"k+++.ktd"_s));
            qobject_cast<QLineEdit*>(d.control(102))->setText(from);
            qobject_cast<QLineEdit*>(d.control(103))->setText(to);
            qobject_cast<QLineEdit*>(d.control(106))->setText(series(u"b+++.tif"_s));
            // Radio 104 selects printing and 105 pictures; the printing test shows 104 ending up
            // in seriesTransfer.printer.
            qobject_cast<QRadioButton*>(d.control(printer ? 104 : 105))->setChecked(true);
            d.accept();
        });
    }

    TVorkelFrame* frame = nullptr;
    TVorkelMDIChild* child = nullptr;
    int prints = 0;
    QString printedLetters;
};

} // namespace

TEST_F(SeriesTest, PicturesAreWrittenAfterOneImageDialogAndTheWindowShowsTheLastFile) {
    int imageDialogs = 0;
    child->view()->document().zoom = 1.5;
    // Only 5 to 7 is asked for and there is no k006, so b005 and b007 are the only pictures
    // expected.
    answerSeries(u"5"_s, u"7"_s, false);
    testfiles::answerWhenOpen<TiffDia>([&imageDialogs](TiffDia& d) {
        ++imageDialogs;
        // Opened at 100 %, whatever the window showed.
        EXPECT_EQ(qobject_cast<QLineEdit*>(d.control(105))->text(), u"100"_s);
        qobject_cast<QLineEdit*>(d.control(106))->setText(u"130"_s);
        qobject_cast<QLineEdit*>(d.control(107))->setText(u"100"_s);
        // Picture names come from the b+++.tif pattern of the series dialog, not from this field.
        qobject_cast<QComboBox*>(d.control(301))->setEditText(u"ignored"_s);
        d.accept();
    });
    frame->dispatch(Cmd::Series);

    EXPECT_EQ(imageDialogs, 1);
    // Each picture shows its own crossword.
    const QByteArray five = testfiles::read(series(u"b005.tif"_s));
    const QByteArray seven = testfiles::read(series(u"b007.tif"_s));
    // "II*" is the start of a little-endian TIFF header.
    EXPECT_TRUE(five.startsWith("II*"));
    EXPECT_EQ(five.size(), seven.size());
    EXPECT_NE(five, seven);
    EXPECT_FALSE(QFile::exists(series(u"b004.tif"_s)));
    EXPECT_FALSE(QFile::exists(series(u"b010.tif"_s)));
    // "Gem" now writes to the file the window shows.
    EXPECT_EQ(child->caption(), series(u"k007.ktd"_s));
    // 'A' + 7 is H, the letter written into k007.
    EXPECT_EQ(child->view()->document().grid.Cell(1, 1).LetterOf(), 'A' + 7);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SeriesTest, PrintingShowsThePrintDialogForEveryFileAndTheEntriesAreKept) {
    // Empty from and to fields take every file of the pattern, so all four are printed in number
    // order, giving EFHK.
    answerSeries(QString(), QString(), true);
    frame->dispatch(Cmd::Series);
    EXPECT_EQ(prints, 4);
    EXPECT_EQ(printedLetters, u"EFHK"_s);
    EXPECT_TRUE(running->seriesTransfer.printer);
    EXPECT_EQ(running->seriesTransfer.sourcePattern, series(u"k+++.ktd"_s));
    // The printing counter is back at zero once the series has ended.
    EXPECT_EQ(running->printingCounter(), 0);

    // Cancelled: nothing happens and the entries stay.
    testfiles::answerWhenOpen<BunkeDialog>([](BunkeDialog& d) { d.reject(); });
    frame->dispatch(Cmd::Series);
    EXPECT_EQ(prints, 4);
    EXPECT_EQ(running->seriesTransfer.sourcePattern, series(u"k+++.ktd"_s));
}
