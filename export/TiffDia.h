#pragma once

#include "ImageExport.h"

#include <QDialog>
#include <QSize>
#include <QString>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// "Gem kryds som image-fil": size, resolution, format, colours and file name
// of a picture of the crossword. Every control carries its old dialog id as
// object name, so that tests and help can find it.
class TiffDia : public QDialog {
    Q_OBJECT
public:
    // What the dialog needs to know about the crossword and its window.
    struct Crossword {
        int columns = 1;     // W
        int rows = 1;        // H
        int cellHeight = 1;  // c, in logical units
        double zoom = 1.0;   // the window's zoom factor
        int clientWidth = 1; // R, the width of the window's drawing area
    };

    // The choice after OK.
    struct Values {
        int zoomPercent = 100;
        QSize size;
        bool tiff = true;
        int colours = 2; // 2 black and white, 256 colour
        int dpi = 300;
        QString fileName; // as typed, the extension put on when missing
        QString path;     // the file name in the folder chosen in the dialog
    };

    TiffDia(const Crossword& crossword, const ImageExport::Settings& settings,
            QWidget* parent = nullptr);

    Values values() const { return values_; }
    QWidget* control(int id) const;
    QString folder() const { return folder_; }
    // Makes another folder current, as selecting it in the folder list does.
    void setFolder(const QString& folder);

    // A name without extension, or ending in a bare point, gets ".tif" or
    // ".bmp" by the format; any other extension is kept.
    static QString withExtension(const QString& name, bool tiff);

    // The height the dialog proposes for a picture width pixels wide: width
    // times rows over columns, divided by the window's zoom.
    static int proposedHeight(const Crossword& crossword, int width);

    // Reads the dpi; out of range is refused with a message and the dialog
    // stays open.
    void accept() override;

private:
    enum class Mode { Tiff, Bmp, All };
    void enterMode(Mode mode);
    void refill();
    void recalculate();
    void newFolder();
    void deleteFile();
    void showHeader();
    void showMillimetres(int width, int height, int dpi);

    Crossword crossword_;
    Values values_;
    QString folder_;
    QString wildcard_;
    QLineEdit* zoom_;
    QLineEdit* width_;
    QLineEdit* height_;
    QLineEdit* widthMm_;
    QLineEdit* heightMm_;
    QLineEdit* dpi_;
    QLineEdit* fill_;
    QRadioButton* bmp_;
    QRadioButton* tiff_;
    QRadioButton* all_;
    QRadioButton* blackWhite_;
    QRadioButton* colour_;
    QComboBox* files_;
    QListWidget* folders_;
    QLabel* pattern_;
};
