// Helpers shared by the tests.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace testsupport {

// The folder holding schema.sql and demo-data.sql.
QString dbDir();

// A UTF-8 text as written in a test's source.
inline QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// A list of UTF-8 texts.
inline QStringList sl(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

// A value as the program writes it into a statement: in single quotes, its own quotes doubled.
inline QString quoted(const QString& value)
{
    return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

} // namespace testsupport
