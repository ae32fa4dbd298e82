/*
 * Lists the mapped drive letters, each item holding the letter as data and its host folder as
 * tooltip. When the user picks a drive, the linked directory list is asked to show its root, and
 * both fall back to C: when it cannot.
 */
#include "DriveComboBox.h"

#include "DirectoryListBox.h"

#include "platform/DrivePaths.h"

#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace installer {

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
    refresh();
    connect(this, &QComboBox::currentIndexChanged, this, &DriveComboBox::driveChosen);
}

void DriveComboBox::refresh() {
    const QChar chosen = drive();
    // Blocked so that clearing and refilling do not call driveChosen for each passing index.
    const QSignalBlocker quiet(this);
    clear();
    for (const QChar letter : platform::mappedDriveLetters()) {
        addItem(QString(letter.toLower()) + u':', letter);
        setItemData(count() - 1, platform::driveFolder(letter), Qt::ToolTipRole);
    }
    setDrive(chosen);
}

QChar DriveComboBox::drive() const {
    return currentIndex() < 0 ? QChar(u'C') : currentData().toChar();
}

void DriveComboBox::setDrive(QChar letter) {
    const int index = findData(letter.toUpper());
    // An unknown letter falls back to C:. If C: is missing too, the index is -1, nothing is
    // selected, and drive() answers C.
    setCurrentIndex(index >= 0 ? index : findData(QChar(u'C')));
}

void DriveComboBox::driveChosen() {
    if (!dirList_)
        return;
    if (dirList_->setDirectory(QString(drive()) + u":\\"_s))
        return;
    {
        // Quiet, so that going back to C: does not re-enter driveChosen.
        const QSignalBlocker quiet(this);
        setDrive(u'C');
    }
    dirList_->setDirectory(u"C:\\"_s);
}

} // namespace installer
