#include "components/controls/AccessibleName.h"

#include <QPointer>
#include <QWidget>

namespace accessiblename {

void sbFollowControlName(QWidget* widget, QWidget* inner, const QString& initial)
{
    if (!initial.isEmpty())
        widget->setAccessibleName(initial);
    // given: the name this helper gave last; another name means a caption label has named it.
    QObject::connect(
        widget, &QObject::objectNameChanged, widget,
        [widget, editor = QPointer<QWidget>(inner), given = initial](const QString& name) mutable {
            if (!widget->accessibleName().isEmpty() && widget->accessibleName() != given)
                return;
            given = name;
            widget->setAccessibleName(name);
            if (editor)
                editor->setAccessibleName(name);
        });
}

} // namespace accessiblename
