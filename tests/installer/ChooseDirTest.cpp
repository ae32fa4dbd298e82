/*
 * Tests the installer wizard's folder chooser. It covers how the chooser opens from the
 * destination and setup-type pages, how each drive, folder and name change goes straight into the
 * wizard state, and how Cancel or closing puts the earlier location back. The fixture makes host
 * folders under the private prefix for drives C and D, and reaches the chooser's drive box, folder
 * list and name field by object name. Each test starts the wizard, walks to a page with a Browse
 * button and works the chooser from there.
 */
#include "installer/ui/DirectoryListBox.h"
#include "installer/ui/TfrmChooseDir.h"
#include "installer/ui/TfrmDestination.h"
#include "installer/ui/TfrmFolder.h"
#include "installer/ui/TfrmSetupType.h"

#include <QComboBox>
#include <QLineEdit>

#include "WizardFixture.h"

using namespace Qt::StringLiterals;
using namespace installer;

namespace {

class ChooseDir : public WizardFixture {
protected:
    // The folders made here are the only sub-folders that openFolder can find later. A failed
    // mkpath ends SetUp, not the whole fixture.
    void SetUp() override {
        WizardFixture::SetUp();
        for (const QString& folder : {u"drive_d/Spil/Krydsord"_s, u"drive_c/Program Files/Firma"_s,
                                      u"drive_c/Programmer"_s})
            ASSERT_TRUE(QDir(prefix.path()).mkpath(folder));
    }

    // Uses EXPECT rather than ASSERT so the chooser is still returned when a check fails, and the
    // test can go on.
    TfrmChooseDir& browseFrom(TfrmMain& page) {
        click(page, u"btnBrowse"_s);
        EXPECT_EQ(flow->currentPage(), &flow->chooser());
        EXPECT_FALSE(page.isVisible());
        return flow->chooser();
    }

    DirectoryListBox& list() const {
        return child<DirectoryListBox>(flow->chooser(), u"DirectoryListBox1"_s);
    }
    QComboBox& drives() const { return child<QComboBox>(flow->chooser(), u"DriveComboBox1"_s); }
    QLineEdit& folderEdit() const { return child<QLineEdit>(flow->chooser(), u"edXWordFolder"_s); }

    // Picks the drive item whose data is the given letter. The tests pass upper-case letters,
    // while the box shows them as "c:".
    void chooseDrive(QChar letter) { drives().setCurrentIndex(drives().findData(letter)); }

    // Double-click on a sub-folder of the list.
    void openFolder(const QString& name) {
        // MatchRecursive also finds nested folders and the path items above them. Exactly one
        // match is required, so a name that occurs twice stops this helper before any signal is
        // sent.
        const QList<QTreeWidgetItem*> found =
            list().findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // Emitting itemActivated stands in for the user's double-click.
        emit list().itemActivated(found.first(), 0);
    }

    // The drive is upper-cased before comparing because the state may hold it in either case.
    void expectLocation(QChar drive, const QString& base, const QString& folder) {
        const WizardState& state = flow->state();
        EXPECT_EQ(state.installDrive.toUpper(), drive);
        EXPECT_EQ(state.installBase, base);
        EXPECT_EQ(state.installFolder, folder);
    }
};

} // namespace

// The first part checks the default: C:\Program Files holding "Kryds Quibo". Its free space is
// over 1000 Mb, so it shows the word "Rigeligt".
TEST_F(ChooseDir, StartsFromTheInstallLocationAndEveryChangeIsTakenAtOnce) {
    start();
    click(flow->welcome(), u"btnNext"_s);
    TfrmChooseDir& chooser = browseFrom(flow->destination());
    EXPECT_EQ(folderEdit().text(), u"Kryds Quibo"_s);
    EXPECT_EQ(list().directory(), u"C:\\Program Files"_s);
    EXPECT_EQ(drives().currentText(), u"c:"_s);
    EXPECT_EQ(text(chooser, u"lbFullPath"_s), u"C:\\Program Files\\Kryds Quibo"_s);
    EXPECT_EQ(text(chooser, u"lbFreeSpace"_s), u"Rigeligt"_s);

    // freeBytes is set before the drive changes, so the query made for D answers 700 Mb.
    freeBytes = 700 * kMegabyte;
    chooseDrive(u'D');
    expectLocation(u'D', u"D:\\"_s, u"Kryds Quibo"_s);
    EXPECT_EQ(askedFolders.last(), prefix.path() + u"/drive_d"_s);
    EXPECT_EQ(text(chooser, u"lbFreeSpace"_s), u"700 Mb"_s);
    openFolder(u"Spil"_s);
    openFolder(u"Krydsord"_s);
    expectLocation(u'D', u"D:\\Spil\\Krydsord\\"_s, u"Kryds Quibo"_s);
    folderEdit().setText(u"Mine egne krydsord"_s);
    expectLocation(u'D', u"D:\\Spil\\Krydsord\\"_s, u"Mine egne krydsord"_s);
    // A deep path is shortened: the first folder, then "...", then the install folder.
    EXPECT_EQ(text(chooser, u"lbFullPath"_s), u"D:\\Spil\\...\\Mine egne krydsord"_s);
    // The path items lead back up.
    openFolder(u"D:\\"_s);
    expectLocation(u'D', u"D:\\"_s, u"Mine egne krydsord"_s);

    click(chooser, u"btnOK"_s);
    EXPECT_EQ(flow->currentPage(), &flow->destination());
    // OK carries the chosen base and folder back to the destination page.
    EXPECT_EQ(text(flow->destination(), u"lbProgramFilesDir"_s), u"D:\\Mine egne krydsord"_s);
    expectLocation(u'D', u"D:\\"_s, u"Mine egne krydsord"_s);
}

TEST_F(ChooseDir, CancelPutsBackDriveDirectoryAndFolder) {
    start();
    click(flow->welcome(), u"btnNext"_s);
    TfrmChooseDir& chooser = browseFrom(flow->destination());
    chooseDrive(u'D');
    openFolder(u"Spil"_s);
    folderEdit().setText(u"Andet"_s);
    expectLocation(u'D', u"D:\\Spil\\"_s, u"Andet"_s);

    // After Cancel, drive, base and folder all return to what they were when the chooser opened,
    // even though each change had already reached the state.
    click(chooser, u"btnCancelx"_s);
    EXPECT_EQ(flow->currentPage(), &flow->destination());
    expectLocation(u'C', u"C:\\Program Files\\"_s, u"Kryds Quibo"_s);
    EXPECT_EQ(text(flow->destination(), u"lbProgramFilesDir"_s),
              u"C:\\Program Files\\Kryds Quibo"_s);

    // Shown again, the chooser shows the location it put back, and keeps it.
    browseFrom(flow->destination());
    EXPECT_EQ(drives().currentText(), u"c:"_s);
    EXPECT_EQ(list().directory(), u"C:\\Program Files"_s);
    EXPECT_EQ(folderEdit().text(), u"Kryds Quibo"_s);
    expectLocation(u'C', u"C:\\Program Files\\"_s, u"Kryds Quibo"_s);

    // Closing the chooser is cancelling it.
    openFolder(u"Firma"_s);
    // The close is expected to be refused, yet the location comes back and the destination page is
    // current again, just as with Cancel.
    EXPECT_FALSE(chooser.close());
    expectLocation(u'C', u"C:\\Program Files\\"_s, u"Kryds Quibo"_s);
    EXPECT_EQ(flow->currentPage(), &flow->destination());
}

TEST_F(ChooseDir, DriveThatFailsFallsBackToCWithoutAWord) {
    start();
    click(flow->welcome(), u"btnNext"_s);
    browseFrom(flow->destination());
    // Removing drive_d makes drive D fail. The chooser then falls back to the root of C, and no
    // message is recorded.
    ASSERT_TRUE(QDir(prefix.path() + u"/drive_d"_s).removeRecursively());
    chooseDrive(u'D');
    EXPECT_EQ(drives().currentText(), u"c:"_s);
    EXPECT_EQ(list().directory(), u"C:\\"_s);
    expectLocation(u'C', u"C:\\"_s, u"Kryds Quibo"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ChooseDir, SetupTypeBrowsesToo) {
    start();
    click(flow->welcome(), u"btnNext"_s);
    // Back on the folder page leads to the setup-type page, which has its own Browse button.
    click(flow->destination(), u"btnNext"_s);
    click(flow->folder(), u"btnBack"_s);
    TfrmSetupType& setupType = flow->setupType();
    browseFrom(setupType);
    openFolder(u"Firma"_s);
    click(flow->chooser(), u"btnOK"_s);
    EXPECT_EQ(flow->currentPage(), &setupType);
    EXPECT_TRUE(setupType.isVisible());
    // Firma lies inside Program Files, so the shortened path hides it behind "...".
    EXPECT_EQ(text(setupType, u"lbProgramFilesDir"_s), u"C:\\Program Files\\...\\Kryds Quibo"_s);
}

TEST_F(ChooseDir, ListShowsThePathEvenBeforeItExists) {
    start();
    DirectoryListBox& box = list();
    // The folders Ny and Mappe do not exist, yet the path is accepted. It is stored without its
    // trailing backslash, and its last part becomes a current item with no children.
    EXPECT_TRUE(box.setDirectory(u"C:\\Programmer\\Ny\\Mappe\\"_s));
    EXPECT_EQ(box.directory(), u"C:\\Programmer\\Ny\\Mappe"_s);
    EXPECT_EQ(box.currentItem()->text(0), u"Mappe"_s);
    EXPECT_EQ(box.currentItem()->childCount(), 0);
    // A drive that is not there, or no drive at all, leaves the list alone.
    for (const QString& path : {u"Q:\\Spil"_s, u"Spil"_s, u"\\Spil"_s, QString()})
        EXPECT_FALSE(box.setDirectory(path)) << path.toStdString();
    EXPECT_EQ(box.directory(), u"C:\\Programmer\\Ny\\Mappe"_s);
}
