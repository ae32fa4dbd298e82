/*
 * Tests the picture chooser dialog and the GetBitMapFileName entry point against a temporary
 * folder of good and broken pictures. The dialog tests build BmpChooserDialog directly and drive
 * it with QTest clicks and keys, reading each list item's path and readable roles. The entry-point
 * tests make the modal call while a ChooserDriver, created first, polls for the active chooser
 * from inside the call's event loop, records what it shows, applies one action and rejects
 * whatever stays open. Results come back in a char buffer pre-filled with 'j', so an untouched
 * buffer or a missing terminator is visible.
 */
#include "libs/bmpchooser/BmpChooserDialog.h"
#include "libs/bmpchooser/GetBitMapFileName.h"

#include "EnvGuard.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using Result = BmpChooserDialog::Result;

namespace {

// The chooser is a widget: one QApplication for the whole test program, as
// the drawing program has one when it calls the library.
class WidgetEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Static because QApplication keeps the argc and argv it is given for as long as it lives.
        static int argc = 1;
        static char name[] = "bmpchooser_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    // Destroys the application after the last test, while the test program is still running.
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

// Registering at static initialisation makes the environment run before any test; Google Test
// takes ownership of it, and the pointer is kept only to make the call.
const auto* const kWidgets = ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

void savePicture(const QString& path, const QSize& size, const QColor& colour) {
    // QImage::save does not create folders, so the parents for names such as "A/C/dyb.bmp" are
    // made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // The format is named so that names such as "x.dib" still get a bitmap.
    ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
}

// A bitmap header that claims a picture far too big to load, with no pixels.
QByteArray giantBitmapHeader() {
    QByteArray bytes = testfiles::bitmap(1, 1);
    // Bytes 18 and 22 of a BMP hold the width and height. Setting both to 30000 makes the header
    // claim a 30000 x 30000 picture while the file keeps the pixel data of a 1 x 1 one.
    qToLittleEndian<quint32>(30000, bytes.data() + 18);
    qToLittleEndian<quint32>(30000, bytes.data() + 22);
    return bytes;
}

QStringList pathsOf(const QListWidget& list) {
    QStringList paths;
    for (int i = 0; i < list.count(); ++i)
        paths.append(list.item(i)->data(BmpChooserDialog::kPathRole).toString());
    return paths;
}

QListWidgetItem* itemFor(const QListWidget& list, const QString& path) {
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->data(BmpChooserDialog::kPathRole).toString() == path)
            return list.item(i);
    }
    // A non-fatal failure, so a missing picture fails the test but lets the rest of it run;
    // callers skip their action when they get null.
    ADD_FAILURE() << "not listed: " << path.toStdString();
    return nullptr;
}

void select(BmpChooserDialog& dialog, const QString& path) {
    if (QListWidgetItem* item = itemFor(*dialog.pictureList(), path))
        item->setSelected(true);
}

void doubleClick(BmpChooserDialog& dialog, const QString& path) {
    QListWidget* list = dialog.pictureList();
    if (QListWidgetItem* item = itemFor(*list, path)) {
        // Scrolled into view first, since the item's rectangle is only clickable while it lies
        // inside the viewport.
        list->scrollToItem(item);
        // A real double-click: the window system sends a click first, then
        // the double-click; QTest's own double-click sends only the latter.
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
}

QImage iconImage(const QListWidgetItem& item, const QSize& size) {
    // Converted to one format with alpha so that callers can read transparency with qAlpha and
    // compare colours the same way for every icon.
    return item.icon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A picture folder with pictures in the folder, in sub-folders and in a
// sub-sub-folder, beside files that are no pictures or broken ones.
class PictureFolder : public ::testing::Test {
protected:
    // The folder holds good pictures at three depths, one with an upper-case extension and two
    // with Danish names. Beside them are four unreadable ".bmp" files (text, empty, cut to 30
    // bytes, and a giant header) and text files. A ".dib" picture is also there, which is listed
    // only when an extension file names it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        savePicture(at(u"A/x.bmp"_s), {40, 10}, Qt::red);
        savePicture(at(u"A/sol.bmp"_s), {16, 16}, Qt::yellow);
        savePicture(at(u"A/C/dyb.bmp"_s), {12, 12}, Qt::darkGreen);
        savePicture(at(u"B/ugle.bmp"_s), {10, 40}, Qt::blue);
        savePicture(at(u"B/æble.bmp"_s), {20, 20}, Qt::green);
        savePicture(at(u"top.BMP"_s), {30, 20}, Qt::gray);
        savePicture(at(u"A/x.dib"_s), {8, 8}, Qt::cyan);
        testfiles::write(at(u"B/broken.bmp"_s), "this is no picture");
        testfiles::write(at(u"B/tom.bmp"_s), {});
        testfiles::write(at(u"B/halv.bmp"_s), testfiles::bitmap(40, 10).left(30));
        testfiles::write(at(u"B/kæmpe.bmp"_s), giantBitmapHeader());
        testfiles::write(at(u"B/notes.txt"_s), "no picture");
        testfiles::write(at(u"readme.txt"_s), "no picture");
    }

    QString at(const QString& relative) const { return dir.filePath(relative); }

    BmpChooserOptions options() const {
        BmpChooserOptions o;
        o.folder = dir.path();
        return o;
    }

    // Removed with its contents when the fixture ends, so each test starts from the same files.
    QTemporaryDir dir;
};

TEST_F(PictureFolder, ListsEveryPictureOfTheFolderAndItsSubFoldersSorted) {
    BmpChooserDialog dialog(options());
    const QListWidget& list = *dialog.pictureList();

    const QStringList expected{
        u"A/C/dyb.bmp"_s, u"A/sol.bmp"_s, u"A/x.bmp"_s,    u"B/broken.bmp"_s, u"B/halv.bmp"_s,
        u"B/kæmpe.bmp"_s, u"B/tom.bmp"_s, u"B/ugle.bmp"_s, u"B/æble.bmp"_s,   u"top.BMP"_s};
    // The order is by code point over the relative path with '/': "A/C/..." comes before
    // "A/sol.bmp" because 'C' sorts below 's', "B/æble.bmp" comes last in B, and "top.BMP" comes
    // after both folders. "A/x.dib" and the text files are absent.
    EXPECT_EQ(pathsOf(list), expected);

    // Broken files are listed all the same, with a placeholder.
    const QStringList unreadable{u"B/broken.bmp"_s, u"B/halv.bmp"_s, u"B/kæmpe.bmp"_s,
                                 u"B/tom.bmp"_s};
    for (int i = 0; i < list.count(); ++i) {
        const QListWidgetItem& item = *list.item(i);
        const QString path = item.data(BmpChooserDialog::kPathRole).toString();
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(item.text(), path);
        EXPECT_EQ(item.data(BmpChooserDialog::kReadableRole).toBool(), !unreadable.contains(path));
        // Every icon, placeholder included, fills the whole 80 x 70 box, so the grid stays even.
        EXPECT_EQ(iconImage(item, {80, 70}).size(), QSize(80, 70));
    }
}

TEST_F(PictureFolder, ThumbnailsFitTheBoxKeepingTheirProportions) {
    BmpChooserDialog dialog(options());
    const QSize box(80, 70);
    ASSERT_EQ(dialog.pictureList()->iconSize(), box);

    struct Case {
        QString path;
        QColor centre;         // what the middle of the thumbnail shows
        QList<QPoint> outside; // points beside the scaled picture: nothing
    };
    // The scale is the smaller of the two box ratios. 40 x 10 gives min(2, 7) = 2, so 80 x 20
    // placed at (70 - 20) / 2 = 25 and covering rows 25 to 44. 10 x 40 gives min(8, 1.75), so 17 x
    // 70 at about x = 31. 16 x 16 gives 4.375, so 70 x 70 at x = 5, which leaves columns 2 and 77
    // empty.
    const std::vector<Case> cases{
        // 40 x 10 becomes 80 x 20, in the middle from y = 25.
        {u"A/x.bmp"_s, Qt::red, {{40, 5}, {40, 23}, {40, 46}, {40, 65}}},
        // 10 x 40 becomes 17 x 70, in the middle from x = 31.
        {u"B/ugle.bmp"_s, Qt::blue, {{5, 35}, {29, 35}, {50, 35}, {75, 35}}},
        // Small pictures grow to fill the box's height.
        {u"A/sol.bmp"_s, Qt::yellow, {{2, 35}, {77, 35}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QListWidgetItem* item = itemFor(*dialog.pictureList(), c.path);
        ASSERT_NE(item, nullptr);
        const QImage image = iconImage(*item, box);
        EXPECT_EQ(image.pixelColor(40, 35), c.centre);
        for (const QPoint& p : c.outside)
            EXPECT_EQ(qAlpha(image.pixel(p)), 0) << p.x() << "," << p.y();
    }

    // The placeholder is a neutral grey, whatever the file claimed to be.
    const QImage broken = iconImage(*itemFor(*dialog.pictureList(), u"B/kæmpe.bmp"_s), box);
    const QColor middle = broken.pixelColor(40, 35);
    // An opaque pixel whose three channels are equal is grey, whatever the shade.
    EXPECT_EQ(middle.alpha(), 255);
    EXPECT_EQ(middle.red(), middle.green());
    EXPECT_EQ(middle.green(), middle.blue());
}

TEST_F(PictureFolder, OkNeedsASelection) {
    BmpChooserDialog dialog(options());
    dialog.show();
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    // OK is the default button, so Return on the list presses it, but only while it is enabled.
    EXPECT_TRUE(dialog.okButton()->isDefault());

    // Enter with nothing selected chooses nothing and keeps the dialog up.
    QTest::keyClick(dialog.pictureList(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());

    select(dialog, u"A/x.bmp"_s);
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    dialog.pictureList()->clearSelection();
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.isVisible());
    // Without a close, the choice still reads Cancelled.
    EXPECT_EQ(dialog.choice(), Result::Cancelled);
}

TEST_F(PictureFolder, EachWayOfClosingGivesItsResult) {
    struct Case {
        const char* name;
        std::function<void(BmpChooserDialog&)> act;
        Result choice;
        QString path;
    };
    // Each case gets a fresh dialog. Every way of acting closes it, and only Chosen carries a
    // relative path; Find on disk drops the selected picture.
    const std::vector<Case> cases{
        {"OK on a picture",
         [](BmpChooserDialog& d) {
             select(d, u"A/x.bmp"_s);
             d.okButton()->click();
         },
         Result::Chosen, u"A/x.bmp"_s},
        {"Enter on a picture",
         [](BmpChooserDialog& d) {
             select(d, u"A/C/dyb.bmp"_s);
             QTest::keyClick(d.pictureList(), Qt::Key_Return);
         },
         Result::Chosen, u"A/C/dyb.bmp"_s},
        {"double-click", [](BmpChooserDialog& d) { doubleClick(d, u"B/æble.bmp"_s); },
         Result::Chosen, u"B/æble.bmp"_s},
        {"find on disk",
         [](BmpChooserDialog& d) {
             select(d, u"A/x.bmp"_s);
             d.findOnDiskButton()->click();
         },
         Result::FindOnDisk, QString()},
        {"cancel",
         [](BmpChooserDialog& d) {
             select(d, u"A/x.bmp"_s);
             d.cancelButton()->click();
         },
         Result::Cancelled, QString()},
        {"Escape",
         [](BmpChooserDialog& d) {
             select(d, u"A/x.bmp"_s);
             QTest::keyClick(d.pictureList(), Qt::Key_Escape);
         },
         Result::Cancelled, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpChooserDialog dialog(options());
        dialog.show();
        c.act(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.choice(), c.choice);
        EXPECT_EQ(dialog.chosenRelativePath(), c.path);
    }
}

// Acts on the chooser from inside its modal loop once it is up, and closes
// whatever chooser the action leaves open, so that no test can hang on it.
class ChooserDriver {
public:
    // Polls every 5 ms. The timer starts before the modal call, so it fires from inside that
    // call's own event loop, and it stops when the driver is destroyed.
    explicit ChooserDriver(std::function<void(BmpChooserDialog&)> action = {})
        : action_(std::move(action)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(5);
    }

    // Counts the polls that find a visible chooser. Since each such poll ends with the chooser
    // closed, that is one count per chooser shown.
    int shown = 0; // choosers seen
    // What the first chooser showed.
    QString title, okText, cancelText, findText, folderText;
    QStringList listed;
    QSize dialogSize, viewportSize, gridSize, iconSize;

private:
    void poll() {
        // Null when no modal widget is up, or when the modal widget is not a chooser.
        auto* dialog = qobject_cast<BmpChooserDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        // Records and acts only on the first chooser; any later one is simply rejected.
        if (++shown == 1) {
            title = dialog->windowTitle();
            okText = dialog->okButton()->text();
            cancelText = dialog->cancelButton()->text();
            findText = dialog->findOnDiskButton()->text();
            // Dereferenced without a check, so the chooser must have a QLabel named "folderLabel".
            folderText = dialog->findChild<QLabel*>(u"folderLabel"_s)->text();
            listed = pathsOf(*dialog->pictureList());
            dialogSize = dialog->size();
            viewportSize = dialog->pictureList()->viewport()->size();
            gridSize = dialog->pictureList()->gridSize();
            iconSize = dialog->pictureList()->iconSize();
            if (action_)
                action_(*dialog);
        }
        // Covers an action that leaves the chooser open, and no action at all, so the modal call
        // always returns.
        if (dialog->isVisible())
            dialog->reject();
    }

    std::function<void(BmpChooserDialog&)> action_;
    QTimer timer_;
};

// The call as the drawing program makes it.
struct Call {
    QByteArray folder;
    // Filled with 'j' rather than zeros, so a result without a written terminator shows up in
    // name().
    std::vector<char> result = std::vector<char>(bmpchooser::kResultSize, 'j');

    int run() {
        // The texts are Latin-1 bytes, which the chooser shows as "Vælg en tegning" and "Find på
        // disk". Of the numbers, 500 and 350 are checked below as the least dialog size, 80 and 70
        // as the icon box, and 5 and 3 as the columns and rows.
        return GetBitMapFileName(result.data(), folder.constData(), "bmps.ext",
                                 "V\xE6lg en tegning", "&OK", "&Fortryd", "Find p\xE5 disk", 500,
                                 350, 80, 70, 5, 3, 10, 8062, 100);
    }
    QByteArray name() const {
        // Reads up to the first NUL; a buffer with none is returned whole.
        const auto end = std::find(result.cbegin(), result.cend(), '\0');
        return QByteArray(result.data(), end - result.cbegin());
    }
};

TEST_F(PictureFolder, TheEntryPointShowsTheChooserAsAsked) {
    ChooserDriver driver;
    Call call{QFile::encodeName(dir.path())};
    EXPECT_EQ(call.run(), bmpchooser::kDone);
    // With no action the driver rejects the chooser, which counts as done with an empty name.
    EXPECT_EQ(call.name(), QByteArray());

    ASSERT_EQ(driver.shown, 1);
    EXPECT_EQ(driver.title, u"Vælg en tegning"_s);
    EXPECT_EQ(driver.okText, u"&OK"_s);
    EXPECT_EQ(driver.cancelText, u"&Fortryd"_s);
    EXPECT_EQ(driver.findText, u"Find på disk"_s);
    EXPECT_TRUE(driver.folderText.contains(dir.path())) << driver.folderText.toStdString();
    EXPECT_EQ(driver.listed.size(), 10);
    EXPECT_EQ(driver.iconSize, QSize(80, 70));
    EXPECT_GE(driver.dialogSize.width(), 500);
    EXPECT_GE(driver.dialogSize.height(), 350);
    // Five columns and three rows of thumbnails fit without scrolling.
    EXPECT_GE(driver.viewportSize.width(), 5 * driver.gridSize.width());
    EXPECT_GE(driver.viewportSize.height(), 3 * driver.gridSize.height());
}

// Names come back relative, with backslashes and as Latin-1 bytes. The literal "B\\\xE6" "ble.bmp"
// is split because 'b' is a hex digit and would otherwise extend the \xE6 escape. Cancelling still
// reports done, with an empty name, while Find on disk has a code of its own and also leaves the
// name empty.
TEST_F(PictureFolder, TheEntryPointReturnsTheChoiceInWindowsForm) {
    struct Case {
        const char* name;
        std::function<void(BmpChooserDialog&)> act;
        int code;
        QByteArray result;
    };
    const std::vector<Case> cases{
        {"OK",
         [](BmpChooserDialog& d) {
             select(d, u"A/x.bmp"_s);
             d.okButton()->click();
         },
         bmpchooser::kDone, "A\\x.bmp"},
        {"sub-sub-folder",
         [](BmpChooserDialog& d) {
             select(d, u"A/C/dyb.bmp"_s);
             d.okButton()->click();
         },
         bmpchooser::kDone, "A\\C\\dyb.bmp"},
        {"double-click on a Danish name",
         [](BmpChooserDialog& d) { doubleClick(d, u"B/æble.bmp"_s); }, bmpchooser::kDone,
         "B\\\xE6"
         "ble.bmp"},
        {"top folder", [](BmpChooserDialog& d) { doubleClick(d, u"top.BMP"_s); }, bmpchooser::kDone,
         "top.BMP"},
        {"cancel",
         [](BmpChooserDialog& d) {
             select(d, u"A/x.bmp"_s);
             d.cancelButton()->click();
         },
         bmpchooser::kDone, ""},
        {"find on disk",
         [](BmpChooserDialog& d) {
             select(d, u"A/x.bmp"_s);
             d.findOnDiskButton()->click();
         },
         bmpchooser::kFindOnDisk, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooserDriver driver(c.act);
        Call call{QFile::encodeName(dir.path())};
        EXPECT_EQ(call.run(), c.code);
        EXPECT_EQ(driver.shown, 1);
        EXPECT_EQ(call.name(), c.result);
    }
}

// A missing folder, a plain file or an empty folder name gives kNoFolder, and any null text
// pointer gives kNullArgument. Either way the first byte of the result is cleared and no chooser
// appears.
TEST_F(PictureFolder, TheEntryPointRefusesWithoutShowingAnything) {
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray file = QFile::encodeName(at(u"readme.txt"_s));
    const QByteArray missing = folder + "/findes-ikke";
    struct Case {
        const char* name;
        const char* folder;
        const char* extensions;
        const char* caption;
        const char* ok;
        const char* cancel;
        const char* find;
        int code;
    };
    const char* e = "bmps.ext";
    const char* t = "tekst";
    const std::vector<Case> cases{
        {"missing folder", missing.constData(), e, t, t, t, t, bmpchooser::kNoFolder},
        {"missing drive folder", "C:\\Findes\\Ikke", e, t, t, t, t, bmpchooser::kNoFolder},
        {"a file, not a folder", file.constData(), e, t, t, t, t, bmpchooser::kNoFolder},
        {"empty folder name", "", e, t, t, t, t, bmpchooser::kNoFolder},
        {"null folder", nullptr, e, t, t, t, t, bmpchooser::kNullArgument},
        {"null extension file", folder.constData(), nullptr, t, t, t, t, bmpchooser::kNullArgument},
        {"null caption", folder.constData(), e, nullptr, t, t, t, bmpchooser::kNullArgument},
        {"null OK text", folder.constData(), e, t, nullptr, t, t, bmpchooser::kNullArgument},
        {"null cancel text", folder.constData(), e, t, t, nullptr, t, bmpchooser::kNullArgument},
        {"null find text", folder.constData(), e, t, t, t, nullptr, bmpchooser::kNullArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooserDriver driver;
        std::vector<char> result(bmpchooser::kResultSize, 'j');
        EXPECT_EQ(GetBitMapFileName(result.data(), c.folder, c.extensions, c.caption, c.ok,
                                    c.cancel, c.find, 500, 350, 80, 70, 5, 3, 10, 8062, 100),
                  c.code);
        EXPECT_EQ(result[0], '\0');
        // Gives pending events, the driver's timer included if it is due, a chance to run, so a
        // chooser that had been shown would be counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(driver.shown, 0);
    }

    ChooserDriver driver;
    // A null result buffer is refused too; there is nothing to write into, so only the code and
    // the absent chooser are checked.
    EXPECT_EQ(GetBitMapFileName(nullptr, folder.constData(), e, t, t, t, t, 500, 350, 80, 70, 5, 3,
                                10, 8062, 100),
              bmpchooser::kNullArgument);
    QCoreApplication::processEvents();
    EXPECT_EQ(driver.shown, 0);
}

TEST(BmpChooserEntry, FindsAFolderGivenAsAWindowsPath) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    testfiles::EnvGuard guard("TAVLIX_PREFIX");
    // With the prefix set, a Windows path on drive C: is looked up under "drive_c" inside the
    // prefix, as the saved pictures show.
    qputenv("TAVLIX_PREFIX", QFile::encodeName(prefix.path()));
    savePicture(prefix.filePath(u"drive_c/Programmer/Kryds/Pix/A/x.bmp"_s), {20, 10}, Qt::red);
    savePicture(prefix.filePath(u"drive_c/Tegninger/Pære/æble.bmp"_s), {20, 10}, Qt::green);

    struct Case {
        QByteArray folder;
        QString picture;
        QByteArray result;
    };
    // The second folder has a lower-case drive letter, a trailing backslash and a Latin-1 "æ"
    // byte, which must still find the folder whose name on disk is UTF-8.
    const std::vector<Case> cases{
        {"C:\\Programmer\\Kryds\\Pix", u"A/x.bmp"_s, "A\\x.bmp"},
        {"c:\\Tegninger\\P\xE6re\\", u"æble.bmp"_s,
         "\xE6"
         "ble.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        ChooserDriver driver([&c](BmpChooserDialog& d) { doubleClick(d, c.picture); });
        Call call{c.folder};
        EXPECT_EQ(call.run(), bmpchooser::kDone);
        EXPECT_EQ(call.name(), c.result);
        // Each folder holds exactly one picture, so the list must show nothing from the other
        // folder under "drive_c".
        EXPECT_EQ(driver.listed, QStringList{c.picture});
        // The user sees the folder as the program knows it.
        EXPECT_TRUE(driver.folderText.contains(QString::fromLatin1(c.folder)))
            << driver.folderText.toStdString();
    }
}

// Without an extension file only ".bmp" is listed. The file's name matches in any case, and each
// line may be a bare extension, ".ext" or "*.ext", with spaces trimmed and empty lines skipped.
// Extensions match in any case, so ".png" finds "y.PNG". Lines such as "*", ".", one with spaces
// inside or a path add nothing, and "notes.txt" is never listed.
TEST(BmpChooserEntry, TheExtensionFileAddsExtensions) {
    struct Case {
        const char* name;
        QString fileName; // empty: no extension file
        QByteArray lines;
        QStringList listed;
    };
    const std::vector<Case> cases{
        {"no extension file", QString(), {}, {u"A/x.bmp"_s}},
        {"one extension", u"bmps.ext"_s, "dib\r\n", {u"A/x.bmp"_s, u"A/x.dib"_s}},
        {"patterns, case and empty lines",
         u"bmps.ext"_s,
         "*.DIB\r\n\r\n  .png  \r\nbmp",
         {u"A/x.bmp"_s, u"A/x.dib"_s, u"B/y.PNG"_s}},
        {"file name in another case", u"BMPS.EXT"_s, "dib", {u"A/x.bmp"_s, u"A/x.dib"_s}},
        {"lines that are no extension",
         u"bmps.ext"_s,
         "*\r\n.\r\nb m p\r\nA/x.dib\r\n",
         {u"A/x.bmp"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        savePicture(dir.filePath(u"A/x.bmp"_s), {8, 8}, Qt::red);
        savePicture(dir.filePath(u"A/x.dib"_s), {8, 8}, Qt::green);
        QImage png(8, 8, QImage::Format_RGB32);
        png.fill(Qt::blue);
        ASSERT_TRUE(QDir(dir.path()).mkpath(u"B"_s));
        ASSERT_TRUE(png.save(dir.filePath(u"B/y.PNG"_s), "PNG"));
        testfiles::write(dir.filePath(u"notes.txt"_s), "no picture");
        if (!c.fileName.isEmpty())
            testfiles::write(dir.filePath(c.fileName), c.lines);

        ChooserDriver driver;
        Call call{QFile::encodeName(dir.path())};
        EXPECT_EQ(call.run(), bmpchooser::kDone);
        EXPECT_EQ(driver.listed, c.listed);
    }
}

TEST(BmpChooserEntry, NamesUpToTheBufferFitAndLongerOnesAreRefused) {
    // Three components of at most 255 bytes each make a name of 511 or 512.
    const QString first(200, u'd');
    const QString second(200, u'e');
    struct Case {
        int length;
        int code;
    };
    // The last component has length - 406 'f' characters plus ".bmp". For 511 that is 105 + 4, and
    // 200 + 1 + 200 + 1 + 109 = 511.
    for (const Case c : {Case{511, bmpchooser::kDone}, Case{512, bmpchooser::kNameTooLong}}) {
        SCOPED_TRACE(c.length);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString relative =
            first + u'/' + second + u'/' + QString(c.length - 2 * 201 - 4, u'f') + u".bmp"_s;
        ASSERT_EQ(relative.size(), c.length);
        savePicture(dir.filePath(relative), {8, 8}, Qt::red);

        ChooserDriver driver([&](BmpChooserDialog& d) { doubleClick(d, relative); });
        Call call{QFile::encodeName(dir.path())};
        EXPECT_EQ(call.run(), c.code);
        // The chooser is shown even for the too-long name; the refusal comes only after the choice
        // is made.
        EXPECT_EQ(driver.shown, 1);
        if (c.code == bmpchooser::kDone) {
            QString expected = relative;
            expected.replace(u'/', u'\\');
            EXPECT_EQ(call.name(), expected.toLatin1());
            // For 511 bytes the terminator sits at index 511, the last position that still fits.
            EXPECT_EQ(call.result[511], '\0');
        } else {
            // A refused name leaves the result empty rather than cut short.
            EXPECT_EQ(call.name(), QByteArray());
        }
    }
}

} // namespace
