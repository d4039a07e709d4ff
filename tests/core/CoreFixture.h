// Shared set-up of the core tests: a temporary installation (the file standing for the registry
// key, the system directory with the settings file) pointed at by the two environment
// variables, and small screens that record which of their operations ran.
#pragma once

#include "core/FYFMAIN.h"
#include "core/ScreenForm.h"
#include "core/ScreenRegistry.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace coretest {

class Installation
{
public:
    Installation();
    ~Installation(); // unsets the variables and puts the run-wide state back

    QString folder() const { return m_dir.path(); }
    QString registryFile() const;
    QString sysDir() const;

    // Writes the registry file, one "NAME=value" (or any other line) per entry.
    void writeRegistry(const QStringList& lines);
    // Writes the settings file with the four connection fields (as the settings tool does).
    void writeSettings(const QStringList& fields);
    // Writes the settings file's raw content.
    void writeSettingsContent(const QByteArray& content);

private:
    QTemporaryDir m_dir;
};

// A screen offering every command; each operation run is appended to calls.
class AllCommandsScreen : public ScreenForm
{
    Q_OBJECT

public:
    explicit AllCommandsScreen(const QString& name = QStringLiteral("FCFI0201"),
                               const QString& caption = QStringLiteral("사용업체정보"));

    QStringList calls;
    int activations = 0;
    int exits = 0; // every run of Data_Exit, the closing protocol's included
    // What the screen saw at the start of each activation: panel 4 and whether button 0 was on.
    QStringList activationStarts;
    // Outlives the screen: each Data_Exit as "<name>:Data_Exit".
    QStringList* journal = nullptr;

    Q_INVOKABLE void Data_query() { calls << QStringLiteral("Data_query"); }
    Q_INVOKABLE void Data_Find() { calls << QStringLiteral("Data_Find"); }
    Q_INVOKABLE void Data_top() { calls << QStringLiteral("Data_top"); }
    Q_INVOKABLE void Data_previous() { calls << QStringLiteral("Data_previous"); }
    Q_INVOKABLE void Data_next() { calls << QStringLiteral("Data_next"); }
    Q_INVOKABLE void Data_bottom() { calls << QStringLiteral("Data_bottom"); }
    Q_INVOKABLE void Data_insert() { calls << QStringLiteral("Data_insert"); }
    Q_INVOKABLE void Data_save() { calls << QStringLiteral("Data_save"); }
    Q_INVOKABLE void Data_del() { calls << QStringLiteral("Data_del"); }
    Q_INVOKABLE void Data_print() { calls << QStringLiteral("Data_print"); }
    void Data_Exit() override;

protected:
    bool fnAuthCheck() override;
    void StartAction() override { ++activations; }
};

// A grid screen: query, insert, save, print and exit only; greys 1..5 and 8..9 like the
// single-grid screens.
class GridScreen : public ScreenForm
{
    Q_OBJECT

public:
    explicit GridScreen(const QString& name = QStringLiteral("FCFI0101"),
                        const QString& caption = QStringLiteral("업무분류정보"));

    QStringList calls;
    int activations = 0;

    Q_INVOKABLE void Data_query() { calls << QStringLiteral("Data_query"); }
    Q_INVOKABLE void Data_insert() { calls << QStringLiteral("Data_insert"); }
    Q_INVOKABLE void Data_save();
    Q_INVOKABLE void Data_print() {}

protected:
    void StartAction() override { ++activations; }
};

// A started program without a database: message and key tables filled, the user given, a shown
// main window as gfrmMain whose menus open the three test screens (FCFI0201 all commands, FCFI0101
// and FCFI0105 grid screens). Destroyed, it puts the run-wide state back.
class MainWindowWorld
{
public:
    explicit MainWindowWorld(const QString& userId);
    ~MainWindowWorld();

    FYFMAIN* main() const { return m_main.get(); }

private:
    ScreenRegistry m_screens;
    std::unique_ptr<FYFMAIN> m_main;
};

} // namespace coretest
