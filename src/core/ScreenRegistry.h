// ScreenRegistry: the screens the main window can open, by screen name (`FCFI0101` ...). The
// application fills it at start-up and hands it to Main, so core never includes a screen and a
// screen never includes another. A menu item whose screen has no factory does nothing.
#pragma once

#include <QString>

#include <functional>
#include <map>

class ScreenForm;

class ScreenRegistry
{
public:
    // Creates a new screen without a parent; the main window places it in a sub-window.
    using Factory = std::function<ScreenForm*()>;

    // Adds or replaces the factory of a screen name (compared without regard to case).
    void Add(const QString& name, Factory factory) { m_factories[name.toUpper()] = std::move(factory); }

    // Adds the screen class T, built with its default constructor.
    template <typename T> void Add(const QString& name)
    {
        Add(name, [] { return static_cast<ScreenForm*>(new T()); });
    }

    bool Contains(const QString& name) const { return m_factories.count(name.toUpper()) != 0; }

    // A new screen of that name; nullptr when the name has no factory.
    ScreenForm* Create(const QString& name) const
    {
        auto it = m_factories.find(name.toUpper());
        return it == m_factories.end() ? nullptr : it->second();
    }

private:
    std::map<QString, Factory> m_factories;
};
