/*
 * Shows a print preview in a main window: a QPrintPreviewWidget draws the pages by calling the
 * supplied paint function on the printer, and a toolbar moves between pages, switches between
 * single and facing pages, closes the window or calls the supplied print function. Each toolbar
 * action carries its Command value in its data so that action() can find it later, and the
 * read-only page field carries its value as its object name. first_ and last_ hold the pages
 * shown; showPages sets them and then updateState refreshes the page text and the enabled buttons.
 * Closing the window emits finished.
 */
#include "TApxPreviewWin.h"

#include "resources/art/ResourceArt.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

using namespace Qt::StringLiterals;

TApxPreviewWin::TApxPreviewWin(QPrinter& printer, const QString& caption,
                               std::function<void(QPrinter&)> paint, std::function<void()> print,
                               QWidget* parent)
    : QMainWindow(parent), preview_(new QPrintPreviewWidget(&printer, this)),
      pageText_(new QLineEdit), printer_(printer) {
    setWindowTitle(caption);
    setWindowIcon(ResourceArt::applicationIcon());
    setCentralWidget(preview_);
    // The preview hands over a pointer, and the lambda passes it on to its own copy of paint as a
    // reference.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [paint](QPrinter* p) { paint(*p); });

    auto* bar = addToolBar(u"Print Preview"_s);
    bar->setMovable(false);
    auto add = [this, bar](Command id, const QString& text, std::function<void()> run) {
        QAction* a = bar->addAction(text);
        a->setData(int(id));
        connect(a, &QAction::triggered, this, std::move(run));
        return a;
    };
    add(PreviousPage, u"Forrige side"_s, [this] {
        if (first_ > 1)
            showPages(first_ - 1);
    });
    add(NextPage, u"næste side"_s, [this] {
        // Steps from first_ + 1, so facing pages move by one page: pages 1-2 become 2-3.
        if (last_ < preview_->pageCount())
            showPages(first_ + 1);
    });
    bar->addSeparator();
    add(OnePage, u"Se en side "_s, [this] {
        twoPages_ = false;
        preview_->setViewMode(QPrintPreviewWidget::SinglePageView);
        showPages(first_);
    });
    add(TwoPages, u"Se flere sider"_s, [this] {
        twoPages_ = true;
        preview_->setViewMode(QPrintPreviewWidget::FacingPagesView);
        showPages(first_);
    });
    bar->addSeparator();
    pageText_->setReadOnly(true);
    pageText_->setMaximumWidth(110);
    // The page field is a widget, not an action, so action(PageText) finds nothing; its value is
    // kept in the object name instead.
    pageText_->setObjectName(QString::number(PageText));
    bar->addWidget(pageText_);
    bar->addSeparator();
    add(BackToCrossword, u"Retur til kryds"_s, [this] { close(); });
    add(Print, u"&Print..."_s, std::move(print));

    preview_->setZoomMode(QPrintPreviewWidget::FitInView);
    preview_->updatePreview();
    // Runs after all actions exist, because updateState looks them up and dereferences them.
    showPages(1);
}

QAction* TApxPreviewWin::action(Command command) const {
    // A linear search over every child action by its stored value; it returns nullptr when none
    // matches.
    for (QAction* a : findChildren<QAction*>()) {
        if (a->data().toInt() == int(command))
            return a;
    }
    return nullptr;
}

QString TApxPreviewWin::pageText() const {
    return pageText_->text();
}

void TApxPreviewWin::showPages(int first) {
    // An empty document still counts as one page, so the clamp range stays valid. Example: first 5
    // with 3 pages in facing view gives first_ 3 and last_ min(4, 3) = 3.
    const int count = std::max(preview_->pageCount(), 1);
    first_ = std::clamp(first, 1, count);
    last_ = twoPages_ ? std::min(first_ + 1, count) : first_;
    preview_->setCurrentPage(first_);
    updateState();
}

void TApxPreviewWin::updateState() {
    const int count = std::max(preview_->pageCount(), 1);
    pageText_->setText(first_ == last_ ? u"Side %1"_s.arg(first_)
                                       : u"Side %1 - %2"_s.arg(first_).arg(last_));
    // Example: 4 pages shown facing at 3-4 gives previous on and next off.
    action(PreviousPage)->setEnabled(first_ != 1);
    action(NextPage)->setEnabled(last_ != count);
    // Two pages side by side only make sense on an upright page.
    const QRectF page = printer_.pageLayout().fullRectPoints();
    action(TwoPages)->setEnabled(page.height() >= page.width());
}

void TApxPreviewWin::closeEvent(QCloseEvent* event) {
    // Every close is accepted, and finished is emitted each time.
    event->accept();
    emit finished();
}
