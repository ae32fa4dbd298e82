#pragma once

#include <QMdiArea>

#include "platform/ipc/SharedBlock.h"

#include <memory>

class TVorkelApp;
class TVorkelMDIChild;

// The area that holds the crossword windows, with the commands that make,
// open and close them.
class TVorkelMDIClient : public QMdiArea {
    Q_OBJECT
public:
    explicit TVorkelMDIClient(TVorkelApp& app, QWidget* parent = nullptr);

    TVorkelMDIChild* activeChild() const;
    QList<TVorkelMDIChild*> children() const;

    // "&Ny": a new crossword of the default size.
    TVorkelMDIChild* CmFileNew();
    // "Å&bne...": asks for a crossword file and opens it.
    void CmFileOpen();
    // "&Luk": asks the active crossword to close.
    void CmFileClose();
    // The end of every way of opening: a new window whose caption is the
    // path, read at once; the path goes into the recent-files list even when
    // reading fails.
    TVorkelMDIChild* OpenByPath(const QString& path);

    // Closes every crossword window that agrees to close; false when one refused.
    bool closeAllChildren();

    // The block through which a builder hands over the path of a raw
    // crossword; null when it could be neither made nor opened.
    platform::SharedBlock* handoffBlock() const { return handoffBlock_.get(); }

private:
    TVorkelMDIChild* addChild(const QString& caption);

    TVorkelApp& app_;
    std::unique_ptr<platform::SharedBlock> handoffBlock_;
};
