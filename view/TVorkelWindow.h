#pragma once

#include "model/KrydsDokument.h"

#include <QWidget>
#include <functional>

// The window inside a crossword's child window. It owns the crossword and
// carries the commands that act on it.
class TVorkelWindow : public QWidget {
    Q_OBJECT
public:
    // caption reads the child window's caption, which is the crossword's
    // file name; setCaption changes it after a "save as".
    TVorkelWindow(const KrydsDefaults& defaults, std::function<QString()> caption,
                  std::function<void(const QString&)> setCaption, QWidget* parent = nullptr);

    KrydsDokument& document() { return doc_; }
    const KrydsDokument& document() const { return doc_; }

    // Reads a crossword file into the window's document; failures are
    // reported and leave the new default crossword.
    void readFile(const QString& path, const QString& startDirectory);

    // "&Gem": to the caption's path, or "Gem &som..." for a new crossword.
    // True when the crossword was written.
    bool CmFileSave();
    // "Gem &som...": asks for a name; true when the crossword was written.
    bool CmFileSaveAs();
    // "&Drej 90 grader".
    void CmTranspose();
    // Asked before the window closes: offers to save a changed crossword.
    bool CanClose();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool writeTo(const QString& path);

    KrydsDokument doc_;
    std::function<QString()> caption_;
    std::function<void(const QString&)> setCaption_;
};
