#pragma once

#include <QComboBox>

namespace installer {

class DirectoryListBox;

// The mapped drive letters. Linked to a directory list, choosing a drive
// shows that drive's root in the list; a drive the list cannot show sends
// both back to C: without a word.
class DriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget* parent = nullptr);

    // Lists the drives mapped now, keeping the chosen one where it is still
    // there.
    void refresh();

    QChar drive() const;
    void setDrive(QChar letter);

    void setDirList(DirectoryListBox* list) { dirList_ = list; }

private:
    void driveChosen();

    DirectoryListBox* dirList_ = nullptr;
};

} // namespace installer
