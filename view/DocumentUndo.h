#pragma once

#include "model/KrydsDokument.h"

#include <QUndoCommand>
#include <functional>
#include <vector>

// One step of undo for each command that changes a crossword. The change
// has already been made when a step is pushed; undo and redo exchange the
// document's state with the one the step keeps, then call changed (repaint,
// modified flag).
namespace DocumentUndo {

using Changed = std::function<void()>;

struct CellState {
    int x = 0;
    int y = 0;
    KPoint cell;
};

class SwapStep : public QUndoCommand {
public:
    SwapStep(const QString& text, std::function<void()> exchange, Changed changed);
    void undo() override;
    void redo() override;

private:
    std::function<void()> exchange_;
    Changed changed_;
    bool done_ = true; // pushed after the change: the first redo has nothing to do
};

// Cells changed in place (typing, the clue editor, dividers); before holds
// their states before the change.
QUndoCommand* cellsStep(const QString& text, KrydsDokument& doc, std::vector<CellState> before,
                        Changed changed);
// The grid changed as a whole (resize, transpose).
QUndoCommand* gridStep(const QString& text, KrydsDokument& doc, Samling before, WKryds beforeSize,
                       Changed changed);
// The pictures changed.
QUndoCommand* picturesStep(const QString& text, KrydsDokument& doc, std::vector<Tegning> before,
                           Changed changed);

} // namespace DocumentUndo
