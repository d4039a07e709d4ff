// Picture masks of the masked edit box and of the grid's picture cells, laid out position by
// position: # or 9 a digit, ? a letter, A a N an alphanumeric character, & C X x any character,
// \ takes the next character literally, every other character is a literal.
#pragma once

#include <QChar>
#include <QString>

#include <vector>

namespace maskformat {

struct Slot
{
    bool literal = false;
    QChar ch; // the literal, or the placeholder letter
};

std::vector<Slot> parse(const QString& mask);

// Whether c may stand at placeholder p.
bool accepts(QChar placeholder, QChar c);

// The Qt input mask of the same layout, with prompt as its blank character.
QString toQtInputMask(const QString& mask, QChar prompt);

// Lays text into the mask: a text of the mask's own layout (same length, literals in place)
// fills position by position, a prompt or blank leaving a position free; any other text fills
// the free positions in order, passing over the literals it carries and characters that do not
// fit. The result has the literals and the prompt at every free position.
QString pour(const QString& mask, const QString& text, QChar prompt);

// The shown text without literals, each free position (prompt) a blank.
QString clip(const QString& mask, const QString& shown, QChar prompt);

} // namespace maskformat
