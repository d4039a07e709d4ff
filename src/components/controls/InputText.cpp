#include "components/controls/InputText.h"

#include <QLineEdit>

namespace {

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// A control character, or the half of a character whose other half is missing.
bool isRefused(const QString& text, qsizetype at)
{
    const QChar c = text.at(at);
    if (isControl(c.unicode()))
        return true;
    if (c.isHighSurrogate())
        return at + 1 >= text.size() || !text.at(at + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return at == 0 || !text.at(at - 1).isHighSurrogate();
    return false;
}

} // namespace

namespace inputtext {

QString fnInput_Clean(const QString& text, int* cursor)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isRefused(text, i))
            kept += text.at(i);
        else if (cursor && i < *cursor)
            --*cursor;
    }
    return kept;
}

void sbInput_Guard(QLineEdit* edit)
{
    // Every change of the user (keys, an input method's text, paste, drop, undo) comes through
    // here, also after the line edit has cut an insertion at its maximum length. Text set by the
    // program (a value read from the database) stays as it is.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        int cursor = edit->cursorPosition();
        const QString kept = fnInput_Clean(text, &cursor);
        if (kept.size() == text.size())
            return;
        edit->setText(kept);
        edit->setCursorPosition(cursor);
    });
}

} // namespace inputtext
