// Queued keystrokes in place of the shell's SendKeys: "{TAB}" and "{right}" (any letter case) are
// posted to the widget that has the focus when they are processed, after the running event
// handler has returned, so a caller may still move the focus before the key acts. Just after a
// modal dialog has closed, before the window under it is active again, they go to that window's
// focus widget.
#pragma once

#include <QString>

namespace platform {

// Queues the keys; unknown key names are ignored. The wait flag is accepted for the callers'
// sake: every caller passes False, and the keys are always queued.
void SendKeys(const QString& keys, bool wait = false);

}  // namespace platform
