// RuntimeError: the program's run-time error. A procedure "with a handler" catches it and shows
// its description in the error box; one without lets it travel to its caller's handler.
#pragma once

#include <QString>

#include <stdexcept>

class RuntimeError : public std::runtime_error
{
public:
    explicit RuntimeError(const QString& description, int number = 0)
        : std::runtime_error(description.toStdString()), m_description(description), m_number(number)
    {
    }

    const QString& Description() const noexcept { return m_description; }
    // The error number where the program tells errors apart (0 = none given).
    int Number() const noexcept { return m_number; }

private:
    QString m_description;
    int m_number;
};

// Error 91: a component the procedure needs (main window, record component, control) is not there.
[[noreturn]] inline void raiseNotSet()
{
    throw RuntimeError(QStringLiteral("Object variable or With block variable not set"), 91);
}

// Error 438: the object at hand has no such property or method (a widget of another kind, a
// command the screen does not offer).
[[noreturn]] inline void raiseNotSupported()
{
    throw RuntimeError(QStringLiteral("Object doesn't support this property or method"), 438);
}

// Error 9: an index outside the items of a collection (a toolbar button, a menu entry, a command).
[[noreturn]] inline void raiseOutOfRange()
{
    throw RuntimeError(QStringLiteral("Subscript out of range"), 9);
}
