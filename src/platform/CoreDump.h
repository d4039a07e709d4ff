// Core files of the running program: a core dump would hold the connection password in clear, so
// the program switches them off for itself before it reads any setting.
#pragma once

#include <QString>

namespace platform {

// Sets the process's core-file size limit to 0, soft and hard (whatever it was started with, and
// so that nothing in the process can raise it again), and on Linux also marks the process as not
// dumpable, so that no core is written through a core pattern pipe either and no other process of
// the user can attach to it and read its memory. Returns "" or the reason a step was refused.
QString SwitchCoreDumpsOff();

} // namespace platform
