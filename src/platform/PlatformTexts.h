// The platform's own texts (the buttons of message boxes and dialogs: OK, Cancel, Yes, No) in
// the program's language, from Qt's translations as the system installs them.
#pragma once

#include <QString>

namespace platform {

// Shows the platform's texts in the language named ("ko"), or in their default (English) texts
// for an empty name. False when the translations of that language cannot be found; the default
// texts then stay.
bool SetPlatformLanguage(const QString& language);

} // namespace platform
