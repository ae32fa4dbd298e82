#pragma once

#include "model/KPoint.h"

#include <QString>
#include <array>

// Twelve stored clue-cell layouts, one per function key F1 to F12, that the
// clue editor puts on the cell it edits with one key press. Kept for the
// whole run and in "Gempoint.cnf" in the program's start folder.
class FunctionKeySetups {
public:
    static constexpr int kSlots = 12;
    static constexpr const char* kFileName = "Gempoint.cnf";

    // Every slot starts as a clue cell with empty text, all ten line heights
    // 38 %, widths undefined, no shifts, both edge flags set.
    explicit FunctionKeySetups(QString startDirectory);

    // Slot i (0..11) is function key F(i+1).
    KPoint& slot(int i) { return slots_[size_t(i)]; }
    const KPoint& slot(int i) const { return slots_[size_t(i)]; }

    // Stores the editor's working cell under slot i, as a clue cell with
    // the cell's layout and edge flags and no text.
    void store(int i, const KPoint& cell);

    // Reads all twelve slots from the file in the start folder (making that
    // folder current); reports a missing file and leaves the slots alone.
    bool load();
    // Writes all twelve slots, doubles in fixed notation with six decimals.
    bool save() const;
    // The first opening of the clue editor in a run loads the setups once.
    void loadOnce();
    bool loaded() const { return loaded_; }

    // The file's bytes for the slots as they are now.
    QByteArray fileBytes() const;

private:
    std::array<KPoint, kSlots> slots_;
    QString startDirectory_;
    bool loaded_ = false;
};
