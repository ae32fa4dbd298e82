#pragma once

#include "DibFile.h"
#include "Tegning.h"

#include <functional>
#include <vector>

// The pictures of a crossword: at most one anchored at a cell, drawn in list
// order so that a later picture covers an earlier one.
namespace TegningList {

using Loader = std::function<std::optional<DibFile::Loaded>(const QByteArray& path)>;

// A picture of one cell at (column, row), both from 0, with the bitmap of
// path loaded. A picture whose bitmap cannot be loaded is made all the same,
// without a bitmap and without a name, after a message.
Tegning Construct(int column, int row, const QByteArray& path, const Loader& load);

// The picture anchored at (column, row), or none.
Tegning* Find(std::vector<Tegning>& pictures, int column, int row);

// Puts the picture in the list: in place of one anchored at the same cell
// (whose size and offsets are not kept), else at the end.
void Place(std::vector<Tegning>& pictures, Tegning picture);

} // namespace TegningList
