/*
 * Wraps one crossword view in an MDI subwindow that owns the view, names itself after the
 * crossword's path and lets the view decide whether it may close. The view gets a getter and a
 * setter for the caption, so it can read and change the title it is shown under.
 */
#include "TVorkelMDIChild.h"

#include "resources/StringTable.h"
#include "resources/art/ResourceArt.h"
#include "view/TVorkelWindow.h"

#include <QCloseEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

TVorkelMDIChild::TVorkelMDIChild(VorkelSettings& settings, PictureServices& pictures,
                                 const QString& caption, QWidget* parent)
    : QMdiSubWindow(parent), view_(new TVorkelWindow(
                                 settings, pictures, [this] { return caption_; },
                                 [this](const QString& c) { setCaption(c); }, this)) {
    // Closing deletes the subwindow and the view with it, so pointers to either must not be kept
    // past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view_);
    setWindowIcon(ResourceArt::documentIcon());
    setCaption(caption);
    translateSystemMenu();
    resize(760, 580);
}

void TVorkelMDIChild::setCaption(const QString& caption) {
    // caption_ keeps the empty string for a new crossword; only the title shows the placeholder
    // name.
    caption_ = caption;
    // A new crossword has no name yet; the title says what the save prompt will.
    setWindowTitle(caption.isEmpty() ? u"Noname.ktd"_s : caption);
}

void TVorkelMDIChild::closeEvent(QCloseEvent* event) {
    // A refusal keeps the window open and makes close() return false, which closeAllChildren
    // relies on.
    if (view_->CanClose())
        event->accept();
    else
        event->ignore();
}

// The window's own menu speaks Danish and shows its hints in the status bar.
void TVorkelMDIChild::translateSystemMenu() {
    QMenu* menu = systemMenu();
    if (!menu)
        return;
    const struct {
        const char* english;
        QString danish;
        int hint;
    } items[] = {
        {"&Restore", u"&Gendan"_s, StringTable::ScRestore},
        {"&Move", u"&Flyt"_s, StringTable::ScMove},
        {"&Size", u"&Størrelse"_s, StringTable::ScSize},
        {"Mi&nimize", u"Mi&nimer"_s, StringTable::ScMinimize},
        {"Ma&ximize", u"Ma&ksimer"_s, StringTable::ScMaximize},
        {"Stay on &Top", u"Altid &øverst"_s, 0},
        {"&Close", u"&Luk"_s, StringTable::ScClose},
    };
    for (QAction* action : menu->actions()) {
        for (const auto& item : items) {
            // The match needs the exact English text, ampersand included; an item with hint 0, as
            // for Stay on Top, keeps its status tip.
            if (action->text() == QLatin1String(item.english)) {
                action->setText(item.danish);
                if (item.hint)
                    action->setStatusTip(StringTable::text(item.hint));
            }
        }
    }
}
