// PopupMenu: a context menu built from arrays of texts, enabled and checked flags; returns the
// chosen item's number. Keeps no state between calls.
#pragma once

#include <QList>
#include <QStringList>

class PopupMenu
{
public:
    // Shows the menu at the screen point (x, y), or at the mouse pointer when either is -1, and
    // waits for the user. Item i (from 1) gives i; a "-" item is a separator. A title that is not
    // blank heads the menu, followed by a separator; it cannot be chosen. enabled and checked
    // need at least as many entries as items (a RuntimeError otherwise). Returns 0 when the menu
    // was dismissed.
    long CreatPopup(const QStringList& items, const QList<bool>& enabled, const QList<bool>& checked,
                    const QString& title, long x, long y);
};
