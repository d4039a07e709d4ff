/*
 * Builds a fixed row of actions from one constant table and reports each trigger as that action's
 * table index. The same index picks the table row, the stored action, the object name and the
 * emitted number, so reordering rows changes what callers' numbers mean. Access by index passes
 * through one range check, which raises an error before the array is touched.
 */
#include "components/controls/xToolbar.h"

#include "platform/RuntimeError.h"

#include <QAction>
#include <QStyle>
#include <QToolButton>

namespace {

// The key text appears only in the tool tip, and the command text is stored as the action's data.
struct ButtonLook
{
    const char* caption;
    const char* command;
    const char* key;
    QStyle::StandardPixmap icon;
};

// Captions are the commands' own; the pictures come from the platform style.
constexpr std::array<ButtonLook, xToolbar::ButtonCount> kButtons = {{
    {"조회", "Data_query", "F2", QStyle::SP_FileDialogContentsView},
    {"찾기", "Data_Find", "Shift+F2", QStyle::SP_FileDialogDetailedView},
    {"처음", "Data_top", "Shift+F11", QStyle::SP_MediaSkipBackward},
    {"이전", "Data_previous", "F11", QStyle::SP_MediaSeekBackward},
    {"다음", "Data_next", "F12", QStyle::SP_MediaSeekForward},
    {"마지막", "Data_bottom", "Shift+F12", QStyle::SP_MediaSkipForward},
    {"추가", "Data_insert", "F3", QStyle::SP_FileDialogNewFolder},
    {"저장", "Data_save", "F5", QStyle::SP_DialogSaveButton},
    {"삭제", "Data_del", "F4", QStyle::SP_TrashIcon},
    {"인쇄", "Data_print", "F10", QStyle::SP_FileIcon},
    {"종료", "Data_Exit", "Alt+X", QStyle::SP_DialogCloseButton},
}};

}  // namespace

xToolbar::xToolbar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("MyToolBar1"));
    setAccessibleName(QStringLiteral("MyToolBar1"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (int i = 0; i < ButtonCount; ++i) {
        const ButtonLook& look = kButtons[std::size_t(i)];
        QAction* action = addAction(style()->standardIcon(look.icon), QString::fromUtf8(look.caption));
        action->setObjectName(QStringLiteral("Button%1").arg(i));
        action->setToolTip(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(look.caption),
                                                          QString::fromLatin1(look.key)));
        action->setData(QString::fromLatin1(look.command));
        // The index is captured by value, since the loop variable is gone when the action fires.
        // Row 3 thus becomes Button3 and emits ButtonClick(3).
        connect(action, &QAction::triggered, this, [this, i] { emit ButtonClick(i); });
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action)))
            button->setAccessibleName(QString::fromUtf8(look.caption));
        m_buttons[std::size_t(i)] = action;
    }
}

bool xToolbar::BtnEnabled(int index) const { return Button(index)->isEnabled(); }

void xToolbar::SetBtnEnabled(int index, bool enabled) { Button(index)->setEnabled(enabled); }

QAction* xToolbar::Button(int index) const
{
    // The valid range is 0 to 10, so -1 and 11 both raise.
    if (index < 0 || index >= ButtonCount)
        raiseOutOfRange();
    return m_buttons[std::size_t(index)];
}

void xToolbar::Press(int index)
{
    // The range check comes first, so a bad index raises even though a disabled button is silently
    // ignored.
    QAction* action = Button(index);
    if (action->isEnabled())
        action->trigger();
}
