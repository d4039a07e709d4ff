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

}  // namespace

void SendKeys(const QString& keys, bool /*wait*/)
{
    const int key = keyOf(keys);
    if (key == 0)
        return;
    // Zero-timeout timer: runs once the current handler has returned to the event loop.
    QTimer::singleShot(0, qApp, [key] {
        QWidget* target = QApplication::focusWidget();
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

}  // namespace platform
