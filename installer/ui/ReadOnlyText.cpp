#include "ReadOnlyText.h"

#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>

namespace installer {

ReadOnlyText::ReadOnlyText(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int ReadOnlyText::heightForWidth(int width) const {
    const int margin = qCeil(document()->documentMargin()) + frameWidth();
    // Laid out as the editor lays out its paragraphs: the same font, the
    // same wrapping, a little short of the width (room for the cursor).
    // Measuring the text as one box breaks lines elsewhere than the editor
    // does and can come out a line or two short. The width of a scroll bar
    // is left out too: while the text is still too high for its place the
    // bar narrows the lines, and the height must be right either way.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const qreal textWidth = qMax(1, width - 2 * margin - cursorWidth() - 1 - scrollBar);
    const QTextOption option = document()->defaultTextOption();
    qreal height = 0;
    for (const QString& paragraph : toPlainText().split(u'\n')) {
        QTextLayout layout(paragraph, document()->defaultFont());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(textWidth);
            height += line.height();
        }
        layout.endLayout();
    }
    // A line to spare, so that rounding never hides the last one.
    return qCeil(height) + 2 * margin + fontMetrics().lineSpacing();
}

QSize ReadOnlyText::minimumSizeHint() const {
    const int margin = qCeil(document()->documentMargin()) + frameWidth();
    return {fontMetrics().averageCharWidth() * 10, fontMetrics().lineSpacing() + 2 * margin};
}

QSize ReadOnlyText::sizeHint() const {
    const int width = QPlainTextEdit::sizeHint().width();
    return {width, heightForWidth(width)};
}

} // namespace installer
