// The system directory, where the installation keeps the settings file. Windows: the system
// directory of the platform. Elsewhere: /etc/basedata unless the environment variable
// BASEDATA_SYSDIR names another folder.
#pragma once

#include <QString>

namespace platform {

inline constexpr char kSysDirEnvVar[] = "BASEDATA_SYSDIR";

// The folder, without a trailing separator; never cut short, whatever its length.
QString SystemDirectory();

} // namespace platform
