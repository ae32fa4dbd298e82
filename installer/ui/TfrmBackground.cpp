/*
 * Paints a frameless full-screen backdrop: a dark panel kPanelHeight pixels high along the top
 * carrying the edition's title, a lowered edge under it, and a navy gradient fading darker below.
 * showOnScreen fits it to the primary screen. The first show queues firstShown, and the wizard
 * waits for that before opening its first page.
 */
#include "TfrmBackground.h"

#include "installer/core/Edition.h"
#include "installer/core/EditionTexts.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace installer {

namespace {

// Title's left inset within the panel, in pixels.
constexpr int kTitleIndent = 32;
const QColor kNavy(0x00, 0x00, 0x80);

} // namespace

TfrmBackground::TfrmBackground(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(u"TfrmBackground"_s);
    setWindowTitle(texts().applicationTitle);
    // paintEvent covers every pixel with the panel and the gradient, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QFont TfrmBackground::titleFont() const {
    QFont font(u"serif"_s);
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    // The German edition sizes its title in points.
    if (editionLanguage() == German)
        font.setPointSize(26);
    else
        font.setPixelSize(37);
    return font;
}

void TfrmBackground::showOnScreen() {
    // Without a primary screen, only showMaximized sizes the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    showMaximized();
}

void TfrmBackground::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later shows, after a hide, do not emit firstShown again.
    if (shown_)
        return;
    shown_ = true;
    // After the window has come up, so that the first page opens over it.
    QMetaObject::invokeMethod(this, &TfrmBackground::firstShown, Qt::QueuedConnection);
}

void TfrmBackground::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The gradient runs from the panel's bottom to the window's; qMax keeps the height at zero
    // when the window is shorter than the panel.
    const QRect below(0, kPanelHeight, width(), qMax(0, height() - kPanelHeight));
    QLinearGradient ground(below.topLeft(), below.bottomLeft());
    ground.setColorAt(0, kNavy);
    ground.setColorAt(1, QColor(0x00, 0x00, 0x30));
    p.fillRect(below, ground);

    const QRect panel(0, 0, width(), kPanelHeight);
    p.fillRect(panel, QColor(0x00, 0x00, 0x5a));
    // A lowered edge between the panel and the ground.
    p.setPen(QColor(0x00, 0x00, 0x30));
    // A dark line and then a light line on the panel's last two rows make the lowered edge.
    p.drawLine(0, kPanelHeight - 2, width(), kPanelHeight - 2);
    p.setPen(QColor(0x40, 0x40, 0xb0));
    p.drawLine(0, kPanelHeight - 1, width(), kPanelHeight - 1);

    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(titleFont());
    p.setPen(Qt::white);
    // Centred vertically in the panel, kTitleIndent pixels from its left edge.
    p.drawText(panel.adjusted(kTitleIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               texts().backgroundTitle);
}

} // namespace installer
