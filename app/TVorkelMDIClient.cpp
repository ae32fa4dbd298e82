/*
 * Holds the crossword subwindows and makes, opens and closes them for the frame's commands. Every
 * new window goes through addChild, which copies the maximised state of the active window and
 * routes the view's clue-editor requests to the application. OpenByPath adds reading the file and
 * recording it among the recent files. The constructor also makes or opens a named shared block
 * that callers reach through handoffBlock().
 */
#include "TVorkelMDIClient.h"

#include "TVorkelApp.h"
#include "TVorkelMDIChild.h"
#include "platform/Messages.h"
#include "view/TVorkelWindow.h"

using namespace Qt::StringLiterals;

TVorkelMDIClient::TVorkelMDIClient(TVorkelApp& app, QWidget* parent)
    : QMdiArea(parent), app_(app),
      handoffBlock_(platform::SharedBlock::createOrOpen(u"FraByggerMappingId"_s,
                                                        platform::SharedBlock::kHandoffSize)) {
    setBackground(QColor(0x80, 0x80, 0x80));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

TVorkelMDIChild* TVorkelMDIClient::activeChild() const {
    // qobject_cast gives null for a subwindow that is not a crossword child, as well as when no
    // window is active.
    return qobject_cast<TVorkelMDIChild*>(activeSubWindow());
}

QList<TVorkelMDIChild*> TVorkelMDIClient::children() const {
    QList<TVorkelMDIChild*> result;
    // Creation order, not stacking order, so loops over the result visit the oldest window first.
    for (QMdiSubWindow* w : subWindowList(QMdiArea::CreationOrder)) {
        if (auto* child = qobject_cast<TVorkelMDIChild*>(w))
            result.append(child);
    }
    return result;
}

TVorkelMDIChild* TVorkelMDIClient::addChild(const QString& caption) {
    // Read before the new window exists: if the active window was maximised, the new one opens
    // maximised too.
    const bool maximised = activeChild() && activeChild()->isMaximized();
    auto* child = new TVorkelMDIChild(app_.settings(), app_.pictureServices(), caption);
    TVorkelWindow* view = child->view();
    // The view reports a cell by its coordinates, and the application opens its clue editor for
    // that view.
    connect(view, &TVorkelWindow::clueEditorRequested, this,
            [this, view](int x, int y) { app_.editClue(*view, x, y); });
    addSubWindow(child);
    if (maximised)
        child->showMaximized();
    else
        child->show();
    return child;
}

TVorkelMDIChild* TVorkelMDIClient::CmFileNew() {
    return addChild(QString());
}

void TVorkelMDIClient::CmFileOpen() {
    // Cleared so the dialog opens with no preset name; if the dialog returns no path, no window is
    // made.
    app_.crosswordDialogData.fileName.clear();
    const auto path =
        platform::chooseFile(platform::FileRequest::Mode::Open, app_.crosswordDialogData, u"Åbn"_s);
    if (path)
        OpenByPath(*path);
}

TVorkelMDIChild* TVorkelMDIClient::OpenByPath(const QString& path) {
    app_.crosswordDialogData.fileName = path;
    TVorkelMDIChild* child = addChild(path);
    // An empty path gives an empty window without reading, as New does.
    if (!path.isEmpty())
        child->view()->readFile(path, app_.startDirectory());
    app_.recentFiles().add(path);
    return child;
}

void TVorkelMDIClient::CmFileClose() {
    if (TVorkelMDIChild* child = activeChild())
        child->close();
}

bool TVorkelMDIClient::closeAllChildren() {
    // Stops at the first refusal and returns false; windows already closed stay closed.
    for (TVorkelMDIChild* child : children()) {
        if (!child->close())
            return false;
    }
    return true;
}
