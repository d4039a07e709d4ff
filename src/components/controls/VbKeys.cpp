#include "components/controls/VbKeys.h"

#include <QKeyEvent>

namespace vbkeys {

int fromQtKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // 65..90
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey; // 48..57
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vbKeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Shift:
        return vbKeyShift;
    case Qt::Key_Control:
        return vbKeyControl;
    case Qt::Key_Alt:
        return vbKeyMenu;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Space:
        return vbKeySpace;
    case Qt::Key_PageUp:
        return vbKeyPageUp;
    case Qt::Key_PageDown:
        return vbKeyPageDown;
    case Qt::Key_End:
        return vbKeyEnd;
    case Qt::Key_Home:
        return vbKeyHome;
    case Qt::Key_Left:
        return vbKeyLeft;
    case Qt::Key_Up:
        return vbKeyUp;
    case Qt::Key_Right:
        return vbKeyRight;
    case Qt::Key_Down:
        return vbKeyDown;
    case Qt::Key_Insert:
        return vbKeyInsert;
    case Qt::Key_Delete:
        return vbKeyDelete;
    default:
        return 0;
    }
}

int toQtKey(int vbKey)
{
    if ((vbKey >= 65 && vbKey <= 90) || (vbKey >= 48 && vbKey <= 57))
        return vbKey;
    if (vbKey >= vbKeyF1 && vbKey < vbKeyF1 + 24)
        return Qt::Key_F1 + (vbKey - vbKeyF1);
    switch (vbKey) {
    case vbKeyBack:
        return Qt::Key_Backspace;
    case vbKeyTab:
        return Qt::Key_Tab;
    case vbKeyReturn:
        return Qt::Key_Return;
    case vbKeyShift:
        return Qt::Key_Shift;
    case vbKeyControl:
        return Qt::Key_Control;
    case vbKeyMenu:
        return Qt::Key_Alt;
    case vbKeyEscape:
        return Qt::Key_Escape;
    case vbKeySpace:
        return Qt::Key_Space;
    case vbKeyPageUp:
        return Qt::Key_PageUp;
    case vbKeyPageDown:
        return Qt::Key_PageDown;
    case vbKeyEnd:
        return Qt::Key_End;
    case vbKeyHome:
        return Qt::Key_Home;
    case vbKeyLeft:
        return Qt::Key_Left;
    case vbKeyUp:
        return Qt::Key_Up;
    case vbKeyRight:
        return Qt::Key_Right;
    case vbKeyDown:
        return Qt::Key_Down;
    case vbKeyInsert:
        return Qt::Key_Insert;
    case vbKeyDelete:
        return Qt::Key_Delete;
    default:
        return 0;
    }
}

int shiftOf(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

int keyCodeOf(const QKeyEvent* event)
{
    return fromQtKey(event->key());
}

int shiftOf(const QKeyEvent* event)
{
    return shiftOf(event->modifiers());
}

} // namespace vbkeys
