#pragma once

#include <QList>
#include <QString>

// The main menu of the drawing program, in menu order, with the exact menu
// texts ('&' before the mnemonic, a TAB before a shortcut's text).
namespace MenuTable {

struct Item {
    int command;
    QString text;
};

struct Popup {
    QString text;
    QList<Item> items;
    // The popup's hint is the string one below its first item's number.
    int hintId() const { return items.constFirst().command - 1; }
};

const QList<Popup>& mainMenu();

// The toolbar from left to right: a command with the number of its picture,
// or a separator of the given width in units (command 0).
struct ToolbarEntry {
    int command;
    int picture;
    int separatorWidth;
};
const QList<ToolbarEntry>& toolbar();

} // namespace MenuTable
