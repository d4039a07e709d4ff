// Registry values of the workstation, read only. The program reads string values of one key,
// HKEY_LOCAL_MACHINE\SOFTWARE\YBCONF_VIET.
//
// Windows reads the real key. Elsewhere a text file stands for the key: one value a line,
// `NAME=value` (names compared without regard to case, blanks around the value dropped, a value
// in double quotes taken without them); empty lines, lines beginning with ';' or '#' and
// `[section]` lines are ignored. The file is /etc/basedata/YBCONF_VIET.ini unless the
// environment variable BASEDATA_REGISTRY names another.
#pragma once

#include <QString>

#include <optional>

namespace platform {

// The environment variable that relocates the file standing for the key.
inline constexpr char kRegistryEnvVar[] = "BASEDATA_REGISTRY";

// The file standing for the key HKLM\<keyPath> (its last component + ".ini" in /etc/basedata,
// or the file named by BASEDATA_REGISTRY).
QString RegistryFile(const QString& keyPath);

// The string data of a value under HKLM\<keyPath>; nullopt when the key (or its file) cannot be
// opened or the value is missing.
std::optional<QString> RegQueryString(const QString& keyPath, const QString& valueName);

// Why the key HKLM\<keyPath> cannot be read (its file missing or unreadable, with the path); ""
// when it can. Every value then reads as missing, which is no failure, but worth telling.
QString RegKeyProblem(const QString& keyPath);

} // namespace platform
