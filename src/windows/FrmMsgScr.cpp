// Placeholder until the skinned window lands: every showing ends as a failed call.
#include "windows/FrmMsgScr.h"

int fnMsgScr_Show(int, int, int, const QString&, const QString&, float, int, int)
{
    return -1;
}
