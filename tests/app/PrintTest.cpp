/*
 * Checks printing and print preview with the print dialog replaced: it counts calls and sends
 * output to a PDF in the work folder. The commands need an open crossword window. Printing writes
 * one page and leaves the view's size and the printing counter as before. Preview takes the
 * frame's place and size and raises the counter to 1. Leaving it brings the frame back where the
 * preview was and drops the counter to 0.
 */
#include "AppFixture.h"

#include "app/TApxPreviewWin.h"
#include "app/TVorkelFrame.h"
#include "app/TVorkelMDIChild.h"
#include "app/TVorkelMDIClient.h"
#include "resources/CommandIds.h"
#include "view/TVorkelWindow.h"

#include <QAction>
#include <QFile>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace {

class PrintTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startInstalled();
        frame = running->frame();
        // The print dialog answers by printing into a PDF file.
        running->printDialog = [this](QPrinter& printer, QWidget*) {
            ++dialogs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
    }

    TVorkelFrame* frame = nullptr;
    QString pdf = workFile(u"kryds.pdf"_s);
    int dialogs = 0;
};

} // namespace

TEST_F(PrintTest, CommandsNeedACrosswordWindow) {
    for (int command : {Cmd::Print, Cmd::PrintSetup, Cmd::PrintPreview})
        EXPECT_FALSE(frame->action(command)->isEnabled()) << command;
    frame->client()->CmFileNew();
    for (int command : {Cmd::Print, Cmd::PrintSetup, Cmd::PrintPreview})
        EXPECT_TRUE(frame->action(command)->isEnabled()) << command;
}

TEST_F(PrintTest, PrintingWritesOnePageAndLeavesTheWindowAsItWas) {
    TVorkelMDIChild* child = frame->client()->CmFileNew();
    child->view()->document().grid.Cell(1, 1).SetLetter('K');
    // Printing may resize the view for the page, but it must restore it afterwards.
    const QSize before = child->view()->size();
    frame->dispatch(Cmd::Print);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(child->view()->size(), before);
    EXPECT_EQ(running->printingCounter(), 0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Each ending is counted separately so that "/Type /Pages" is not taken for a page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                  bytes.count("/Type /Page "),
              1);
}

TEST_F(PrintTest, PreviewTakesTheFramesPlaceShowsOnePageAndGoesBack) {
    frame->client()->CmFileNew();
    frame->setGeometry(50, 60, 900, 700);
    const QRect frameRect = frame->geometry();
    frame->dispatch(Cmd::PrintPreview);
    TApxPreviewWin* preview = running->preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(frame->isVisible());
    // The preview opens exactly where the frame was, and the frame is hidden meanwhile.
    EXPECT_EQ(preview->geometry(), frameRect);
    EXPECT_EQ(running->printingCounter(), 1);
    EXPECT_EQ(preview->pageText(), u"Side 1"_s);
    // With one page, both paging actions are off.
    EXPECT_FALSE(preview->action(TApxPreviewWin::NextPage)->isEnabled());
    EXPECT_FALSE(preview->action(TApxPreviewWin::PreviousPage)->isEnabled());
    EXPECT_TRUE(preview->action(TApxPreviewWin::TwoPages)->isEnabled()); // upright A4
    preview->action(TApxPreviewWin::TwoPages)->trigger();
    EXPECT_EQ(preview->pagesShown(), 2);
    // Showing two pages still names only page 1, since no second page exists.
    EXPECT_EQ(preview->pageText(), u"Side 1"_s); // there is only one page
    preview->action(TApxPreviewWin::OnePage)->trigger();
    EXPECT_EQ(preview->pagesShown(), 1);

    preview->action(TApxPreviewWin::Print)->trigger();
    EXPECT_TRUE(QFile::exists(pdf));

    // After the preview has moved, the frame must come back at the preview's place, not its own
    // old one.
    preview->move(70, 80);
    const QRect moved = preview->geometry();
    preview->action(TApxPreviewWin::BackToCrossword)->trigger();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->geometry(), moved);
    EXPECT_EQ(running->printingCounter(), 0);
    EXPECT_EQ(running->preview(), nullptr);
}
