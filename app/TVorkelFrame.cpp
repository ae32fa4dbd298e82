#include "TVorkelFrame.h"

#include "TVorkelApp.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

using namespace Qt::StringLiterals;

TVorkelFrame::TVorkelFrame(TVorkelApp& app) : mdiArea_(new QMdiArea(this)) {
    setWindowTitle(u"Vorkel"_s);
    setCentralWidget(mdiArea_);
    mdiArea_->setBackground(palette().brush(QPalette::Dark));
    buildMenus(app);
    statusBar();
    resize(1000, 720);
}

void TVorkelFrame::buildMenus(TVorkelApp& app) {
    QMenu* filer = menuBar()->addMenu(u"&Filer"_s);
    QAction* ud = filer->addAction(u"Ud"_s, this, &QWidget::close);
    ud->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    ud->setStatusTip(u"Forlad vorkelen"_s);

    QMenu* vis = menuBar()->addMenu(u"&Vis"_s);
    QAction* zoom = vis->addAction(u"Generel &Zoom %"_s, &app, &TVorkelApp::CmGeneralZoom);
    zoom->setStatusTip(u"Indstil generel zoom-procent"_s);

    QMenu* ekstra = menuBar()->addMenu(u"E&kstra"_s);
    QAction* gem = ekstra->addAction(u"Gem Op&sætning"_s, &app, &TVorkelApp::CmSaveSettings);
    gem->setStatusTip(u"Gem opsætningen til automatisk indlæsning næste gang programmet åbnes"_s);
}

std::optional<double> TVorkelFrame::activeSqueeze() const {
    // Crossword windows come with the view; until then none is active.
    return std::nullopt;
}
