#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The library hides everything but what its users need: the C entry point
// for the drawing program and this dialog for the tests that drive it.
#ifndef BMPCHOOSER_EXPORT
#define BMPCHOOSER_EXPORT __attribute__((visibility("default")))
#endif

// What the chooser shows. Numbers outside sensible bounds are brought into
// them by the dialog, so that a caller's odd value never makes it unusable.
struct BmpChooserOptions {
    QString folder;         // host folder whose pictures are listed, sub-folders included
    QString folderText;     // the folder as the user knows it ("C:\...\Pix"); folder if empty
    QStringList extensions; // lower case, without the dot; {"bmp"} when empty
    QString caption = QStringLiteral("Vælg en tegning");
    QString okText = QStringLiteral("&OK");
    QString cancelText = QStringLiteral("&Fortryd");
    QString findOnDiskText = QStringLiteral("Find på disk");
    QSize dialogSize{500, 350}; // the least size of the dialog
    QSize thumbSize{80, 70};    // every thumbnail fits this box
    int columns = 5;            // thumbnails visible side by side ...
    int rows = 3;               // ... and above each other without scrolling
    int spacing = 10;           // pixels between thumbnails
    int helpContext = 0;        // kept for the caller's help; the dialog shows no help itself
};

// The picture chooser: every picture file of a folder and its sub-folders as
// a thumbnail with its relative name, sorted by that name. OK takes the
// selected picture (so does a double-click), the find button hands the choice
// over to the caller's own file dialog.
class BMPCHOOSER_EXPORT BmpChooserDialog : public QDialog {
    Q_OBJECT
public:
    enum class Result { Chosen, Cancelled, FindOnDisk };

    // Item data of the list: the relative path ('/'-separated) and whether
    // the file could be read (false: the item shows a placeholder).
    static constexpr int kPathRole = Qt::UserRole;
    static constexpr int kReadableRole = Qt::UserRole + 1;

    // The most pictures listed; a folder such as a whole drive would
    // otherwise keep the dialog busy for minutes.
    static constexpr int kMaxPictures = 2000;

    explicit BmpChooserDialog(const BmpChooserOptions& options, QWidget* parent = nullptr);

    // How the dialog was closed; Cancelled until then.
    Result choice() const { return choice_; }
    // The chosen picture relative to the folder with '/' between folders;
    // empty unless the choice is Chosen.
    QString chosenRelativePath() const { return chosen_; }
    int helpContext() const { return helpContext_; }

    QListWidget* pictureList() const { return list_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* findOnDiskButton() const { return findOnDisk_; }

    // The picture files below folder, relative and sorted as listed, at most
    // limit of them. A file is a picture when its name ends in "." and one of
    // the extensions, whatever the case. Hidden files and folders reached
    // through links are left out.
    static QStringList pictureFiles(const QString& folder, const QStringList& extensions,
                                    int limit = kMaxPictures);

    void done(int r) override;

private:
    // Adds an item per picture; true when there were more than kMaxPictures.
    bool fill(const QString& folder, const QStringList& extensions, const QSize& thumbSize);
    void updateOk();
    void takeItem(QListWidgetItem* item);

    QLabel* folderLabel_;
    QListWidget* list_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* findOnDisk_;
    Result choice_ = Result::Cancelled;
    QString chosen_;
    int helpContext_ = 0;
};
