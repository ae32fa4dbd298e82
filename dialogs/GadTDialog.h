#pragma once

#include "platform/LogFont.h"
#include "view/PaintSettings.h"

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <array>

class QPushButton;

// The arrow picker of the clue editor: fourteen pictures of the arrows and
// rules a clue can carry. A click on a picture closes the picker with the
// picture's id (741 to 754); "Fortryd", Esc and the close box end it with
// QDialog::Rejected, which inserts nothing.
class GadTDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFirstPicture = 741;
    static constexpr int kLastPicture = 754;
    static constexpr int kPictures = kLastPicture - kFirstPicture + 1;

    // settings and clueFont are those the crossword is drawn with, so that
    // each picture shows what its marker will draw; g is the height of the
    // system font (16 at the size the layout was made for).
    GadTDialog(const PaintSettings& settings, const platform::LogFont& clueFont, int g = 16,
               QWidget* parent = nullptr);

    // The Windows-1252 text a picture puts into the clue: "|" and its marker,
    // so that the marker starts a line of its own. Empty for any other id.
    static QByteArray markerString(int id);
    // What the picture shows, in words, for its tooltip.
    static QString description(int id);
    // The picture as the clue painter draws its marker string into a fresh
    // cell, with the grid lines around the cell; size and cell size follow g.
    static QImage picture(int id, const PaintSettings& settings, const platform::LogFont& clueFont,
                          int g = 16);

    // The picture's control (object name = its id), or null.
    QWidget* pictureWidget(int id) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The picture whose control holds the global point strictly inside, or 0.
    int pictureAt(QPoint global) const;
    void setHovered(int id);

    std::array<QWidget*, kPictures> pictures_{};
    QPushButton* cancel_ = nullptr;
    int hovered_ = 0;
};
