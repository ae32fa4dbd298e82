#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

// The drawing program's pictures, painted in code so that they stay sharp at
// every size the toolbar, the window manager and the file manager ask for.
// Everything is drawn afresh on each call; the callers keep what they need.
// A QGuiApplication must exist, as for any QPixmap.
namespace ResourceArt {

// The toolbar button of a menu command (16, 24 and 32 px); a null icon for a
// command without a button.
QIcon toolbarIcon(int commandId);

// The program's own icon, resource 1001 (16, 32, 48 and 64 px).
QIcon applicationIcon();

// The icon of a crossword file, resource 1002 (16 and 32 px).
QIcon documentIcon();

// The picture of the About box, bitmap 1450.
QPixmap aboutPicture();

// The context-help pointer, cursor 24000: an arrow with a question mark,
// hot spot at the tip of the arrow.
QCursor helpCursor();

} // namespace ResourceArt
