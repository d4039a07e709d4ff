// AccessibleName: the screen-reader name that the input controls take from their control name.
#pragma once

#include <QString>

class QWidget;

namespace accessiblename {

// From now on widget (and inner, its editor, when given) is named by its control name whenever
// that changes, as long as nothing else (a caption label) has named it since; initial, when not
// empty, is its name until then.
void sbFollowControlName(QWidget* widget, QWidget* inner = nullptr, const QString& initial = QString());

} // namespace accessiblename
