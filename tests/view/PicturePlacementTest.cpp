/*
 * Tests how a click on the crossword grid places or edits a picture through
 * PicturePlacement::pictureClick. PictureServices supplies the picture chooser and the image file
 * dialog, and MessageRecorder captures message boxes and file dialogs. Every fixture test starts
 * from a fresh 5 x 4 grid and a 3 x 2 bitmap at Pix/A/sol.bmp in a temporary folder. at() turns a
 * column and row into a pixel point, and click() sends it with the fixture's document, services
 * and picture folder. The last test drives ImStorDia on its own to check how its fields are
 * validated on accept.
 */
#include "TestFiles.h"

#include "model/KrydsDokument.h"
#include "platform/DrivePaths.h"
#include "platform/MessageRecorder.h"
#include "platform/Win1252.h"
#include "view/ImStorDia.h"
#include "view/PicturePlacement.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <gtest/gtest.h>

#include "TestApplication.h"

using namespace Qt::StringLiterals;

namespace {

class Placement : public ::testing::Test {
protected:
    // Runs once for the suite, before any test opens a dialog or builds an ImStorDia.
    static void SetUpTestSuite() { testfiles::ensureApplication(); }

    void SetUp() override {
        // The click at y = 10 + 4 * 50 + 1 in ClickOutsideTheGridDoesNothing must fall just below
        // this grid.
        doc.resetGrid(5, 4);
        services.startDirectory = QDir::currentPath();
        // The file that the choosers and scripted file dialogs of these tests point at.
        testfiles::write(dir.filePath(u"Pix/A/sol.bmp"_s), testfiles::bitmap(3, 2));
    }

    // A click in the middle of the cell at (column, row), both from 0.
    PicturePlacement::Click at(int column, int row, bool ctrl = false) {
        PicturePlacement::Click click;
        // Must agree with the 40-pixel columns and 50-pixel rows used for the point below.
        click.cell = {50, 40};
        // After the 10-pixel margin, at(2, 1) gives (10 + 80 + 20, 10 + 50 + 25) = (110, 85).
        click.point = QPoint(10 + column * 40 + 20, 10 + row * 50 + 25);
        click.withCtrl = ctrl;
        return click;
    }

    bool click(const PicturePlacement::Click& c) {
        return PicturePlacement::pictureClick(doc, services, pictureFolder, c, nullptr);
    }

    // Runs f on the dialog that will be open when the event loop next runs.
    static void whenDialogOpens(std::function<void(ImStorDia&)> f) {
        // A zero-delay timer fires once the modal dialog's own event loop runs; if no ImStorDia is
        // the active modal widget then, f is not called and its checks are skipped.
        QTimer::singleShot(0, [f] {
            if (auto* dialog = qobject_cast<ImStorDia*>(QApplication::activeModalWidget()))
                f(*dialog);
        });
    }

    QTemporaryDir dir;
    KrydsDokument doc;
    PictureServices services;
    // Empty unless a test sets it; it is passed to pictureClick, and the first test expects the
    // chooser to receive it unchanged.
    QByteArray pictureFolder;
    platform::MessageRecorder messages;
};

} // namespace

TEST_F(Placement, ChooserNameIsJoinedToTheFolderWithOneSeparator) {
    for (const char* suffix : {"", "\\"}) {
        doc.tegninger.clear();
        // In the second round the folder already ends in a backslash; both rounds must still give
        // a single separator before "A\sol.bmp".
        pictureFolder = platform::toWin1252(platform::windowsPath(dir.filePath(u"Pix"_s))) + suffix;
        QByteArray seen;
        services.chooser = [&seen](char* result, const QByteArray& folder) {
            seen = folder;
            std::strcpy(result, "A\\sol.bmp");
            return 0;
        };
        EXPECT_TRUE(click(at(2, 1)));
        ASSERT_EQ(doc.tegninger.size(), 1u);
        const Tegning& t = doc.tegninger[0];
        EXPECT_EQ(t.Kol, 2);
        EXPECT_EQ(t.Raekke, 1);
        EXPECT_TRUE(t.hasBitmap());
        EXPECT_FALSE(t.Filnavn.contains("\\\\")) << t.Filnavn.constData();
        EXPECT_TRUE(t.Filnavn.endsWith("Pix\\A\\sol.bmp")) << t.Filnavn.constData();
        EXPECT_EQ(seen, pictureFolder);
        // Still 1 after the second placement, so the flag is set, not counted.
        EXPECT_EQ(doc.modified, 1);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Placement, CtrlOnAnEmptyCellGoesStraightToTheFileDialog) {
    bool chooserCalled = false;
    services.chooser = [&](char*, const QByteArray&) {
        chooserCalled = true;
        return 0;
    };
    messages.scriptFile(dir.filePath(u"Pix/A/sol.bmp"_s));
    EXPECT_TRUE(click(at(0, 0, true)));
    EXPECT_FALSE(chooserCalled);
    ASSERT_EQ(messages.fileRequests().size(), 1);
    EXPECT_EQ(messages.fileRequests()[0].data.filter,
              services.imageDialog.filter); // the image file dialog
    ASSERT_EQ(doc.tegninger.size(), 1u);
    // lastPictureFolder takes the folder of the file just placed.
    EXPECT_EQ(services.lastPictureFolder, dir.filePath(u"Pix/A"_s));

    // A chooser that answers "Find på disk" leads there too; cancelling places nothing.
    services.chooser = [](char*, const QByteArray&) { return 32; };
    // No file is scripted for this second dialog, so it comes back cancelled and nothing is
    // placed.
    EXPECT_FALSE(click(at(1, 0)));
    EXPECT_EQ(doc.tegninger.size(), 1u);
}

TEST_F(Placement, ChooserErrorIsReportedAndTheLastFileIsPlaced) {
    pictureFolder = "C:\\Pix";
    services.chooser = [](char*, const QByteArray&) { return 7; };
    // After the chooser's error, this name is what gets placed, so it must name a real bitmap.
    services.imageDialog.fileName = dir.filePath(u"Pix/A/sol.bmp"_s);
    EXPECT_TRUE(click(at(3, 3)));
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages()[0].text,
              u"Fejl i kald af billed-databasen\nFejlkode 7\n>>C:\\Pix<<"_s);
    EXPECT_EQ(messages.messages()[0].caption, u"FEJL"_s);
    ASSERT_EQ(doc.tegninger.size(), 1u);
    EXPECT_TRUE(doc.tegninger[0].hasBitmap());
}

TEST_F(Placement, PathsTheFileCannotKeepAreRefused) {
    // A 70-character folder name makes the path longer than a picture can keep.
    const QString deep = dir.filePath(QString(70, u'd') + u"/sol.bmp"_s);
    testfiles::write(deep, testfiles::bitmap(1, 1));
    messages.scriptFile(deep);
    EXPECT_FALSE(click(at(0, 0, true)));
    EXPECT_TRUE(doc.tegninger.empty());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].caption, u"Tegning"_s);
    EXPECT_FALSE(PicturePlacement::storablePath("C:\\Mine billeder\\a.bmp").has_value());
    EXPECT_TRUE(PicturePlacement::storablePath("C:\\Pix\\a.bmp").has_value());
}

TEST_F(Placement, ClickOutsideTheGridDoesNothing) {
    // A chooser that answers with an error code would leave a message if it were reached; the
    // empty message list below shows it never ran.
    services.chooser = [](char*, const QByteArray&) { return 99; };
    PicturePlacement::Click outside = at(0, 0);
    // x = 9 lies in the left margin; the second point, y = 211, is one pixel below the fourth row.
    outside.point = QPoint(9, 30);
    EXPECT_FALSE(click(outside));
    outside.point = QPoint(30, 10 + 4 * 50 + 1);
    EXPECT_FALSE(click(outside));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Placement, ThePlacementDialogChangesSizeAndOffsets) {
    Tegning t;
    t.Kol = 1;
    t.Raekke = 2;
    t.Dib = QByteArray(40, 'x');
    doc.tegninger.push_back(t);
    // Queued before the click, because pictureClick blocks in the dialog until it is accepted.
    whenDialogOpens([](ImStorDia& d) {
        EXPECT_EQ(d.windowTitle(), u" Størrelse og placering af image "_s);
        EXPECT_EQ(d.field(102)->text(), u" 1.00"_s);
        d.field(102)->setText(u"2.5"_s);
        d.field(104)->setText(u"-0.25"_s);
        d.accept();
    });
    EXPECT_TRUE(click(at(1, 2)));
    // Field 102 feeds BreddeFelter and field 104 feeds ForskydY, going by which members change.
    EXPECT_EQ(doc.tegninger[0].BreddeFelter, 2.5f);
    EXPECT_EQ(doc.tegninger[0].ForskydY, -0.25f);
    EXPECT_EQ(doc.modified, 1);
}

TEST(ImStorDia, WidthAndHeightBelowOneHundredthAreRefused) {
    testfiles::ensureApplication();
    const struct {
        QString width, height;
        QString caption; // empty = accepted
    } cases[] = {
        {u"0.005"_s, u"1"_s, u"Bredde-fejl"_s},
        {u"abc"_s, u"1"_s, u"Bredde-fejl"_s},
        {u"1"_s, u"0.009"_s, u"Højde-fejl"_s},
        {u"0.01"_s, u"0.01"_s, {}},
    };
    for (const auto& c : cases) {
        platform::MessageRecorder messages;
        // Starts from width and height 1 with zero offsets; field 106 is the one read into
        // geometry().right.
        ImStorDia dialog({1.0f, 1.0f, 0.0f, 0.0f});
        dialog.field(102)->setText(c.width);
        dialog.field(103)->setText(c.height);
        dialog.field(106)->setText(u"0.5"_s);
        // 0.01 is the smallest value accepted: 0.005 and 0.009 are refused, and so is text that is
        // not a number.
        dialog.accept();
        if (c.caption.isEmpty()) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.geometry().right, 0.5f);
        } else {
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_EQ(messages.messages()[0].caption, c.caption);
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.geometry().right, 0.0f); // the others were not read
        }
    }
}
