/*
 * Builds quoted SQL literals and trims spaces; fnSqlQuote wraps what fnSqlEscape returns, so it's
 * becomes 'it''s'.
 */
#include "components/db/SqlText.h"

QString fnSqlEscape(const QString& value)
{
    return QString(value).replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString fnSqlQuote(const QString& value)
{
    return QLatin1Char('\'') + fnSqlEscape(value) + QLatin1Char('\'');
}

QString fnTrimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    // Stopping at start makes a text of spaces only come out empty.
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}
