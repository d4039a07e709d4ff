// The ways a text reaches the widget that has the focus: one key press carrying it (as a keyboard
// layout or a key repeat delivers several characters), an input method's finished text, and a
// paste from the clipboard with Ctrl+V.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QList>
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

// One input at the edges of a column's width, and what a box or cell keeps of it.
struct EdgeInput
{
    QString name;
    Entry entry;
    QString input;
    QString kept;
};

// Typed and pasted, a column of the given width (at least 2): filled to the width, one above it,
// far above it (10,000 characters), with an emoji (two UTF-16 units) at the cut, and from a width
// of 4 with NUL and other control characters among the letters of "name".
inline QList<EdgeInput> edgeInputs(int width, QChar fill)
{
    const QString full(width, fill);
    const QString less = full.left(width - 1);
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString controls = QStringLiteral("na") + QChar(0) + QStringLiteral("m\r\n") + QChar(0x1B) +
                             QStringLiteral("e") + QChar(0x7F);
    QList<EdgeInput> inputs;
    for (const Entry entry : {Entry::Key, Entry::Paste}) {
        const QString how = QString::fromLatin1(entryName(entry));
        inputs << EdgeInput{how + QStringLiteral(", at the width"), entry, full, full}
               << EdgeInput{how + QStringLiteral(", above"), entry, full + fill, full}
               << EdgeInput{how + QStringLiteral(", far above"), entry, QString(10000, fill), full}
               << EdgeInput{how + QStringLiteral(", emoji at the cut"), entry, less + emoji + fill, less};
        if (width >= 4)
            inputs << EdgeInput{how + QStringLiteral(", control characters"), entry, controls,
                                QStringLiteral("name")};
    }
    return inputs;
}

// The last columns of a table of edge inputs: "entry", "input" and "kept".
inline void addEdgeColumns()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");
}

// A row for each edge input of a column of that width, named "<tag>, <the input's name>": the
// table's own first columns, streamed in by lead, then entry, input and kept (addEdgeColumns).
template <typename Lead> void addEdgeRows(const QString& tag, int width, QChar fill, Lead lead)
{
    for (const EdgeInput& e : edgeInputs(width, fill)) {
        QTestData& row = QTest::newRow(qPrintable(tag + QStringLiteral(", ") + e.name));
        lead(row);
        row << int(e.entry) << e.input << e.kept;
    }
}

} // namespace testsupport
