/*
 * Turns F1 key presses, caught by an application-wide event filter, into help. Plain F1 opens the
 * help folder's index.html through the platform document opener. Shift+F1, or F1 over an open
 * menu, switches on help mode with the help cursor, and Esc switches it off. While help mode is
 * on, a takeCommand call swallows the command, leaves help mode and shows the contents instead.
 * helpMode_ guards the override cursor, so each enter pushes exactly one cursor and each leave
 * pops it.
 */
#include "HelpController.h"

#include "platform/Messages.h"
#include "platform/Shell.h"
#include "resources/art/ResourceArt.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

HelpController::HelpController(QString helpFolder, QObject* parent)
    : QObject(parent), helpFolder_(std::move(helpFolder)) {
    // Filtering on qApp puts key events for every widget through eventFilter before they are
    // delivered.
    qApp->installEventFilter(this);
}

HelpController::~HelpController() {
    // Pops the help cursor if help mode is still on, so the application's override-cursor stack is
    // not left holding it.
    leaveHelpMode();
}

void HelpController::enterHelpMode() {
    if (helpMode_)
        return;
    helpMode_ = true;
    QApplication::setOverrideCursor(ResourceArt::helpCursor());
}

void HelpController::leaveHelpMode() {
    if (!helpMode_)
        return;
    helpMode_ = false;
    QApplication::restoreOverrideCursor();
}

void HelpController::showContents() {
    const QString page = QDir(helpFolder_).filePath(u"index.html"_s);
    // A missing page gives a message naming the full path, and nothing is opened.
    if (!QFileInfo::exists(page)) {
        platform::showMessage(u"Hjælpen findes ikke:\n%1"_s.arg(page), u"Hjælp"_s,
                              platform::Icon::Exclamation);
        return;
    }
    platform::openDocument(QUrl::fromLocalFile(page));
}

bool HelpController::takeCommand() {
    // f1Held_ is true only while an F1 press is being handled, so a command run from inside that
    // handling is also taken for help.
    if (!helpMode_ && !f1Held_)
        return false;
    leaveHelpMode();
    showContents();
    return true;
}

bool HelpController::eventFilter(QObject* watched, QEvent* event) {
    // Release is checked before the modal-dialog test, so f1Held_ is cleared even when a dialog
    // keeps F1 for itself.
    if (event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1)
            f1Held_ = false;
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A dialog that uses the function keys itself (the clue editor) keeps F1.
    if (const QWidget* modal = QApplication::activeModalWidget();
        modal && modal->property("handlesFunctionKeys").toBool())
        return false;
    if (key->key() == Qt::Key_F1) {
        // Held-down F1 repeats are swallowed, so the contents open once per press.
        if (key->isAutoRepeat())
            return true;
        f1Held_ = true;
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            // F1 on a highlighted menu item: help on that item.
            enterHelpMode();
            // The highlighted item's command runs into help mode; with no item highlighted, the
            // contents are shown at once.
            if (QAction* action = menu->activeAction())
                action->trigger();
            else
                takeCommand();
            menu->close();
        } else if (key->modifiers() & Qt::ShiftModifier) {
            enterHelpMode();
        } else {
            showContents();
        }
        f1Held_ = false;
        return true;
    }
    // Esc is consumed only in help mode; otherwise it reaches its widget as usual.
    if (key->key() == Qt::Key_Escape && helpMode_) {
        leaveHelpMode();
        return true;
    }
    return false;
}
