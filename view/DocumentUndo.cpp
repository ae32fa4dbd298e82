/*
 * Builds undo steps for a crossword. Each factory moves the state from before the change into
 * shared storage and wraps a lambda that swaps it with the document's current state, so one
 * exchange serves both undo and redo, and the changed callback runs after it. The lambdas hold the
 * document by reference, so it must outlive the step.
 */
#include "DocumentUndo.h"

#include <memory>
#include <utility>

namespace DocumentUndo {

SwapStep::SwapStep(const QString& text, std::function<void()> exchange, Changed changed)
    : QUndoCommand(text), exchange_(std::move(exchange)), changed_(std::move(changed)) {}

void SwapStep::undo() {
    exchange_();
    changed_();
    done_ = false;
}

void SwapStep::redo() {
    // This is skipped only on the redo that follows the push, when the change is already in the
    // document; undo clears the flag so that later redos swap back.
    if (!done_) {
        exchange_();
        changed_();
    }
    done_ = true;
}

QUndoCommand* cellsStep(const QString& text, KrydsDokument& doc, std::vector<CellState> before,
                        Changed changed) {
    auto kept = std::make_shared<std::vector<CellState>>(std::move(before));
    return new SwapStep(
        text,
        [&doc, kept] {
            for (CellState& s : *kept) {
                // A cell outside the current grid is left alone and keeps its stored state.
                if (doc.grid.contains(s.x, s.y))
                    std::swap(doc.grid.Cell(s.x, s.y), s.cell);
            }
        },
        std::move(changed));
}

QUndoCommand* gridStep(const QString& text, KrydsDokument& doc, Samling before, WKryds beforeSize,
                       Changed changed) {
    auto grid = std::make_shared<Samling>(std::move(before));
    auto size = std::make_shared<WKryds>(beforeSize);
    return new SwapStep(
        text,
        [&doc, grid, size] {
            std::swap(doc.grid, *grid);
            std::swap(doc.size, *size);
        },
        std::move(changed));
}

QUndoCommand* picturesStep(const QString& text, KrydsDokument& doc, std::vector<Tegning> before,
                           Changed changed) {
    auto pictures = std::make_shared<std::vector<Tegning>>(std::move(before));
    return new SwapStep(
        text, [&doc, pictures] { std::swap(doc.tegninger, *pictures); }, std::move(changed));
}

} // namespace DocumentUndo
