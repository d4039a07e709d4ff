// The ways a text reaches the widget that has the focus: one key press carrying it (as a keyboard
// layout or a key repeat delivers several characters), an input method's finished text, and a
// paste from the clipboard with Ctrl+V.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QString>
#include <QTest>

namespace testsupport {

enum class Entry
{
    Key,
    InputMethod,
    Paste
};

inline const char* entryName(Entry entry)
{
    switch (entry) {
    case Entry::Key:
        return "typed";
    case Entry::InputMethod:
        return "input method";
    default:
        return "pasted";
    }
}

// Enters text into the focus widget; false when nothing has the focus.
inline bool enter(Entry entry, const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return false;
    switch (entry) {
    case Entry::Key:
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text, Qt::NoModifier);
        break;
    case Entry::InputMethod: {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(target, &event);
        break;
    }
    case Entry::Paste:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    return true;
}

} // namespace testsupport
