/*
 * Drives TiffDia, the dialog that sets up an image export of a crossword, by typing into its
 * numbered controls and clicking them with real mouse events. The fixture opens the dialog on a
 * fixed crossword description and settings, points it at a temporary folder and shows it. Its
 * helpers read and set line edits, read radio buttons and list the items of the file combo box.
 * Messages, input prompts and yes/no answers pass through a MessageRecorder and are scripted
 * beforehand wherever the dialog asks. The tests follow Update's recalculation of the size fields,
 * OK's range checks and returned values, the file list refilled by format and folder, deletion and
 * the header display.
 */
#include "TestApplication.h"

#include "export/TiffDia.h"
#include "platform/MessageRecorder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A 13 x 10 crossword at zoom 1.0 with cells 30 high, in a window 650 wide.
constexpr TiffDia::Crossword kCrossword{13, 10, 30, 1.0, 650};

class TiffDiaTest : public ::testing::Test {
protected:
    void SetUp() override {
        testfiles::ensureApplication();
        ASSERT_TRUE(folder.isValid());
        ImageExport::Settings settings;
        // What was chosen last does not matter: it opens on TIFF and SH.
        settings.tiff = false;
        settings.colours = 256;
        dialog = std::make_unique<TiffDia>(kCrossword, settings);
        // The folder is set after construction, so the file list holds only files the tests create
        // themselves.
        dialog->setFolder(folder.path());
        dialog->show();
    }

    QString text(int id) const { return qobject_cast<QLineEdit*>(dialog->control(id))->text(); }
    void setText(int id, const QString& value) {
        qobject_cast<QLineEdit*>(dialog->control(id))->setText(value);
    }
    bool checked(int id) const {
        return qobject_cast<QRadioButton*>(dialog->control(id))->isChecked();
    }
    // Radio buttons only take clicks on their circle and label, not on the
    // rest of the width the layout gives them.
    void click(int id) {
        QWidget* w = dialog->control(id);
        const QPoint at =
            qobject_cast<QRadioButton*>(w) ? QPoint(5, w->height() / 2) : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }
    // The editable text of control 301 is the file name the dialog acts on.
    QComboBox* files() const { return qobject_cast<QComboBox*>(dialog->control(301)); }
    QStringList fileItems() const {
        QStringList names;
        for (int i = 0; i < files()->count(); ++i)
            names << files()->itemText(i);
        return names;
    }
    QStringList messageTexts() const {
        QStringList texts;
        for (const platform::Message& m : messages.messages())
            texts << m.caption + u": "_s + m.text;
        return texts;
    }

    QTemporaryDir folder;
    platform::MessageRecorder messages;
    std::unique_ptr<TiffDia> dialog;
};

} // namespace

TEST_F(TiffDiaTest, OpensWithTheProposedSizeInTiffAndBlackAndWhite) {
    EXPECT_EQ(dialog->windowTitle(), u"Gem kryds som image-fil"_s);
    EXPECT_EQ(text(105), u"100"_s);
    EXPECT_EQ(text(106), u"1912"_s);
    EXPECT_EQ(text(107), u"1470"_s); // trunc(1912 x 10 / 13)
    // The millimetre fields match pixels / dpi x 25.4 cut to one decimal: 1912 / 300 x 25.4 =
    // 161.87 shows 161.8, and 1470 gives 124.46, shown as 124.4.
    EXPECT_EQ(text(113), u"161.8"_s);
    EXPECT_EQ(text(115), u"124.4"_s);
    EXPECT_EQ(text(114), u"304"_s); // 10 x 30 + 4
    EXPECT_EQ(text(110), u"300"_s);
    EXPECT_TRUE(checked(108));
    EXPECT_FALSE(checked(109));
    EXPECT_TRUE(checked(102));
    EXPECT_FALSE(checked(103));
    // Control 9 exists but is hidden. Every id in the list must resolve to a control.
    EXPECT_FALSE(dialog->control(9)->isVisible());
    for (int id : {1,   2,   102, 103, 104, 105, 106, 107, 108, 109, 110,
                   112, 113, 114, 115, 116, 117, 118, 301, 302, 303})
        EXPECT_NE(dialog->control(id), nullptr) << id;
}

TEST_F(TiffDiaTest, UpdateChecksWidthAndZoomThenRecalculates) {
    struct Case {
        QString width, zoom, dpi;
        QString message, height, widthMm, heightMm, fill;
    };
    const QString range = u"Indtastet forkert værdi: Værdien for "_s;
    // A width outside 16 to 100000 or a zoom outside 10 to 5000 gives one message and leaves every
    // derived field as it was. In the last case the height is 1300 x 10 / 13 = 1000, and the
    // millimetres are 55.0 and 42.3 at 600 dpi.
    const Case cases[] = {
        {u"15"_s, u"100"_s, u"300"_s, range + u"Vandret størrelse skal være mellem 16 og 100000"_s,
         u"1470"_s, u"161.8"_s, u"124.4"_s, u"304"_s},
        {u"1912"_s, u"5"_s, u"300"_s, range + u"Zoom skal være mellem 10 og 5000"_s, u"1470"_s,
         u"161.8"_s, u"124.4"_s, u"304"_s},
        {u"1912"_s, u"5001"_s, u"300"_s, range + u"Zoom skal være mellem 10 og 5000"_s, u"1470"_s,
         u"161.8"_s, u"124.4"_s, u"304"_s},
        // Height from the crossword's own zoom; fill = 1300 x 100 / 650 x 2.
        {u"1300"_s, u"200"_s, u"600"_s, {}, u"1000"_s, u"55.0"_s, u"42.3"_s, u"400.0"_s},
    };
    for (const Case& c : cases) {
        // The trace labels any failure with the width and zoom of the case.
        SCOPED_TRACE((c.width + u' ' + c.zoom).toStdString());
        messages.clear();
        setText(106, c.width);
        setText(105, c.zoom);
        setText(110, c.dpi);
        click(118);
        EXPECT_EQ(messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(text(107), c.height);
        EXPECT_EQ(text(113), c.widthMm);
        EXPECT_EQ(text(115), c.heightMm);
        EXPECT_EQ(text(114), c.fill);
    }
}

TEST_F(TiffDiaTest, OkRefusesADpiOutOfRangeAndThenReturnsTheChoice) {
    // 10000 is refused too: the field would show it as 0 next time.
    for (const QString& dpi : {u"5"_s, u"10000"_s}) {
        messages.clear();
        setText(110, dpi);
        click(1);
        EXPECT_EQ(messageTexts(), QStringList{u"Indtastet forkert værdi: Værdien for DPI skal "
                                              u"være mellem 10 og 9999"_s});
        EXPECT_TRUE(dialog->isVisible());
        // A result of 0 means OK did not close the dialog.
        EXPECT_EQ(dialog->result(), 0);
    }

    messages.clear();
    setText(110, u"1200"_s);
    // OK accepts zoom 5 without the message Update would give, so here only the dpi is checked.
    setText(105, u"5"_s);
    setText(106, u"800"_s);
    click(103);
    files()->setEditText(u"kryds"_s);
    click(1);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const TiffDia::Values v = dialog->values();
    EXPECT_EQ(v.dpi, 1200);
    EXPECT_EQ(v.zoomPercent, 5);
    // The width is taken as typed, while the height stays 1470 because nothing recalculated it.
    EXPECT_EQ(v.size, QSize(800, 1470));
    EXPECT_TRUE(v.tiff);
    EXPECT_EQ(v.colours, 256);
    // Radio 103 picked 256 colours, and the bare name "kryds" gains ".tif" from the selected
    // format.
    EXPECT_EQ(v.fileName, u"kryds.tif"_s);
    EXPECT_EQ(v.path, QDir(folder.path()).absoluteFilePath(u"kryds.tif"_s));
}

TEST(TiffDiaExtension, IsAddedOnlyWhenMissing) {
    struct Case {
        QString name;
        bool tiff;
        QString expected;
    };
    // The extension is added only when the name has none. "kryds." gets "tif" with no second dot,
    // an existing ".bmp" stays even for TIFF, and a dot in a folder name does not count.
    const Case cases[] = {
        {u"kryds"_s, true, u"kryds.tif"_s},      {u"kryds"_s, false, u"kryds.bmp"_s},
        {u"kryds."_s, true, u"kryds.tif"_s},     {u"kryds.bmp"_s, true, u"kryds.bmp"_s},
        {u"kryds.tif"_s, false, u"kryds.tif"_s}, {u"a.b/kryds"_s, false, u"a.b/kryds.bmp"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TiffDia::withExtension(c.name, c.tiff), c.expected) << c.name.toStdString();
}

TEST_F(TiffDiaTest, FormatsAndFoldersRefillTheFileList) {
    QDir dir(folder.path());
    for (const QString& name : {u"a.tif"_s, u"b.bmp"_s, u"c.txt"_s}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(dir.mkdir(u"sub"_s));
    // Radio 108 lists only *.tif files and shows the folder plus that mask in label 303. Radio 109
    // switches the list to BMP files.
    click(108);
    EXPECT_EQ(fileItems(), QStringList{u"a.tif"_s});
    EXPECT_EQ(qobject_cast<QLabel*>(dialog->control(303))->text(), dialog->folder() + u"/*.tif"_s);

    click(109);
    EXPECT_EQ(fileItems(), QStringList{u"b.bmp"_s});
    EXPECT_TRUE(checked(109));
    EXPECT_FALSE(checked(108));

    // Button 104 lists every file without changing the chosen format.
    click(104); // every file; the format stays BMP
    EXPECT_EQ(fileItems(), (QStringList{u"a.tif"_s, u"b.bmp"_s, u"c.txt"_s}));
    EXPECT_TRUE(checked(109));

    auto* folders = qobject_cast<QListWidget*>(dialog->control(302));
    // Folder list 302 shows subfolders in square brackets, next to a "[-/-]" entry.
    const auto found = folders->findItems(u"[sub]"_s, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(folders->findItems(u"[-/-]"_s, Qt::MatchExactly).size(), 1);
    const QRect where = folders->visualItemRect(found.front());
    // The item is clicked through the viewport at its on-screen rectangle, which enters the folder
    // and empties the file list.
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, where.center());
    EXPECT_EQ(dialog->folder(), dir.absoluteFilePath(u"sub"_s));
    EXPECT_TRUE(fileItems().isEmpty());

    // "Nyt Dir" makes the folder and goes back to TIFF.
    messages.scriptInput(u"ny"_s);
    // The name is asked with a limit of 11 characters. The new folder is made inside the current
    // folder, and the format returns to TIFF.
    click(116);
    ASSERT_EQ(messages.inputRequests().size(), 1);
    EXPECT_EQ(messages.inputRequests().front().caption, u"Ny mappe"_s);
    EXPECT_EQ(messages.inputRequests().front().prompt, u"Skriv navn på nyt dir"_s);
    EXPECT_EQ(messages.inputRequests().front().maxLength, 11);
    EXPECT_TRUE(QDir(dialog->folder()).exists(u"ny"_s));
    EXPECT_TRUE(checked(108));
}

TEST_F(TiffDiaTest, DeleteAsksAndReportsAFailure) {
    QFile file(QDir(folder.path()).filePath(u"a.tif"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    click(108);
    files()->setEditText(u"a.tif"_s);
    // Each delete first asks with the file name as text: No keeps the file, while Yes removes it
    // and refreshes the list.
    messages.scriptAnswer(platform::Answer::No);
    click(117);
    EXPECT_TRUE(file.exists());
    messages.scriptAnswer(platform::Answer::Yes);
    click(117);
    EXPECT_FALSE(file.exists());
    EXPECT_TRUE(fileItems().isEmpty());
    messages.scriptAnswer(platform::Answer::Yes);
    click(117); // already gone
    // Three questions and one error make four messages; the error comes from the third delete,
    // whose file is already gone.
    ASSERT_EQ(messages.messages().size(), 4);
    EXPECT_EQ(messages.messages()[0].caption, u"Vil du slette ?"_s);
    EXPECT_EQ(messages.messages()[0].text, u"a.tif"_s);
    EXPECT_EQ(messages.messages()[3].caption, u"Fejl fra Slet"_s);
    EXPECT_TRUE(messages.messages()[3].text.startsWith(
        u"Du forsøger at slette en fil, der ikke umiddelbart kan slettes\n - Ingen sletning\n"
        u"Err_kode "_s));
}

TEST_F(TiffDiaTest, HeaderShowsTheFirstBytesOfTiffAndBmpFiles) {
    QDir dir(folder.path());
    // A TIFF header and a directory of one entry: width (256), SHORT, 1, 40.
    const QByteArray tiff = QByteArray("II*\0\x08\0\0\0", 8) + QByteArray("\x01\0", 2) +
                            QByteArray("\0\x01\x03\0\x01\0\0\0\x28\0\0\0", 12);
    const QByteArray bmp = QByteArray("BM\x46\0\0\0\0\0\0\0\x3e\0\0\0", 14);
    // Each file is written with exactly the given bytes, so the header fields the dialog shows
    // come from them.
    for (const auto& [name, bytes] : {std::pair{u"a.tif"_s, tiff}, std::pair{u"b.bmp"_s, bmp}}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    files()->setEditText(u"a.tif"_s);
    click(112);
    files()->setEditText(u"b.bmp"_s);
    click(112);
    files()->setEditText(u"a.TIF"_s); // compared exactly: nothing
    click(112);
    // Each matching file gives one message with the fields read from its first bytes, and the
    // "a.TIF" request adds nothing.
    EXPECT_EQ(messageTexts(),
              (QStringList{u"IFD: EntryCount 1\n0: Tag: 256, Type: 3, len: 1, val: 40"_s,
                           u"BITMAPFILEHEADER: Type BM\nSize 70\nRes1 0\nRes2 0\nOffbit 62"_s}));
}
