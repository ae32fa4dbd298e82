#pragma once

#include <QPlainTextEdit>

namespace installer {

// A page's or dialog's text: read-only, borderless, on the window's own
// background, never taking the focus. It asks for the height its text
// needs at the width it gets, so that a page lays out around texts of any
// edition's length.
class ReadOnlyText : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ReadOnlyText(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // One line: the text scrolls rather than push the page's controls off.
    QSize minimumSizeHint() const override;
};

} // namespace installer
