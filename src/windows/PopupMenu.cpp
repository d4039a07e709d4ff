// PopupMenu: a QMenu filled from the arrays and run as a modal menu loop.
#include "windows/PopupMenu.h"

#include "platform/RuntimeError.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QStyle>
#include <QWidgetAction>

long PopupMenu::CreatPopup(const QStringList& items, const QList<bool>& enabled, const QList<bool>& checked,
                           const QString& title, long x, long y)
{
    if (enabled.size() < items.size() || checked.size() < items.size())
        raiseOutOfRange();

    const QPoint at = x == -1 || y == -1 ? QCursor::pos() : QPoint(int(x), int(y));

    // Owned by the window in front, as the menu of the platform is.
    QMenu menu(QApplication::activeWindow());
    menu.setObjectName(QStringLiteral("PopupMenu"));
    // Every separator the caller placed stays, leading, trailing and side by side ones too.
    menu.setSeparatorsCollapsible(false);
    if (!title.trimmed().isEmpty()) {
        // The title reads like an entry but cannot be chosen: a disabled entry whose text keeps
        // the normal colour.
        auto* heading = new QWidgetAction(&menu);
        auto* label = new QLabel(title, &menu);
        QPalette normal = label->palette();
        normal.setColor(QPalette::Disabled, QPalette::WindowText,
                        normal.color(QPalette::Active, QPalette::WindowText));
        label->setPalette(normal);
        label->setObjectName(QStringLiteral("PopupTitle"));
        label->setAccessibleName(title);
        label->setContentsMargins(menu.style()->pixelMetric(QStyle::PM_MenuHMargin) + 20, 3, 20, 3);
        heading->setDefaultWidget(label);
        heading->setData(1);
        heading->setEnabled(false);
        menu.addAction(heading);
        menu.addSeparator()->setData(2);
    }
    for (int i = 1; i <= items.size(); ++i) {
        const QString& text = items.at(i - 1);
        if (text.trimmed() == QLatin1String("-")) {
            menu.addSeparator()->setData(i);
            continue;
        }
        QAction* action = menu.addAction(text);
        action->setData(i);
        action->setEnabled(enabled.at(i - 1));
        if (checked.at(i - 1)) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
    QAction* chosen = menu.exec(at);
    if (!chosen || chosen->isSeparator() || qobject_cast<QWidgetAction*>(chosen))
        return 0;
    return chosen->data().toInt();
}
