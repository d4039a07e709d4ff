#include "platform/SendKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace platform {
namespace {

int keyOf(const QString& name)
{
    const QString key = name.toLower();
    if (key == QLatin1String("{tab}"))
        return Qt::Key_Tab;
    if (key == QLatin1String("{right}"))
        return Qt::Key_Right;
    if (key == QLatin1String("{left}"))
        return Qt::Key_Left;
    if (key == QLatin1String("{enter}") || key == QLatin1String("~"))
        return Qt::Key_Return;
    return 0;
}

// The widget the keys go to: the focus widget; when no window is active (a modal dialog has
// just closed and the window it returns to is not active again yet), the focus widget of the one
// visible main window, which takes the focus back once it is active.
QWidget* keyTarget()
{
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    QWidget* found = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top->windowType() != Qt::Window || !top->focusWidget())
            continue;
        if (found)
            return nullptr; // more than one: no guess
        found = top->focusWidget();
    }
    return found;
}

} // namespace

void SendKeys(const QString& keys, bool /*wait*/)
{
    const int key = keyOf(keys);
    if (key == 0)
        return;
    // Zero-timeout timer: runs once the current handler has returned to the event loop.
    QTimer::singleShot(0, qApp, [key] {
        QWidget* target = keyTarget();
        if (!target)
            return;
        if (key == Qt::Key_Tab) {
            // A widget that does not take Tab itself hands it to the focus chain, as the user's
            // Tab would.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            return;
        }
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    });
}

} // namespace platform
