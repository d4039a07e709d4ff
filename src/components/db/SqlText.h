// Text helpers for the statements the program writes: every value placed in a statement is a
// quoted literal with its single quotes doubled.
#pragma once

#include <QString>

// The value with every single quote doubled, without the enclosing quotes (for LIKE patterns
// that wrap the value in text of their own).
QString fnSqlEscape(const QString& value);

// The value as a quoted literal: a single quote, the value with its single quotes doubled, a
// single quote.
QString fnSqlQuote(const QString& value);

// The text without blanks (spaces only, as the program's Trim) at either end; tabs and other
// white space stay.
QString fnTrimBlanks(const QString& text);
