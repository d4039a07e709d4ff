/*
 * Binds each screen class to the name it is opened by. A screen needs both its include and its
 * line in sbScreens_Register, and for the reference screens the string is the same one the screen
 * gives as its own name.
 */
#include "screens/ScreenList.h"

#include "core/ScreenRegistry.h"
#include "screens/reference/FCFI0101.h"
#include "screens/reference/FCFI0102.h"
#include "screens/reference/FCFI0103.h"
#include "screens/reference/FCFI0104.h"
#include "screens/reference/FCFI0105.h"
#include "screens/reference/FCFI0201.h"
#include "screens/security/FCFI0301.h"
#include "screens/security/FCFI0302.h"

void sbScreens_Register(ScreenRegistry& registry)
{
    registry.Add<FCFI0101>(QStringLiteral("FCFI0101"));
    registry.Add<FCFI0102>(QStringLiteral("FCFI0102"));
    registry.Add<FCFI0103>(QStringLiteral("FCFI0103"));
    registry.Add<FCFI0104>(QStringLiteral("FCFI0104"));
    registry.Add<FCFI0105>(QStringLiteral("FCFI0105"));
    registry.Add<FCFI0201>(QStringLiteral("FCFI0201"));
    registry.Add<FCFI0301>(QStringLiteral("FCFI0301"));
    registry.Add<FCFI0302>(QStringLiteral("FCFI0302"));
}
