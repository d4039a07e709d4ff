// Start-up: Main, the program's entry, and sbSession_Init, the connection start that creates the
// one connection component and fills the shared message table.
//
// Main runs in this order: core files switched off for the process (a dump would hold the
// connection password), the blank command-line refusal, the second-copy refusal, the main
// window created (not shown), sbSession_Init (its failure ends the program), sbKey_Init, the main
// window shown, MainBack.jpg from the REG_APPLOC folder as its background. Any other run-time
// error shows the error box with gsMsgTitle and start-up goes on.
#pragma once

#include <QString>

#include <memory>

class FYFMAIN;
class ScreenRegistry;

namespace platform {
class SingleInstance;
}

// What Main stands on. The application passes the real services; the tests their own.
struct MainContext
{
    MainContext();
    ~MainContext();
    MainContext(const MainContext&) = delete;
    MainContext& operator=(const MainContext&) = delete;

    // The command line after the program's name; it must not be blank and is used for nothing
    // else.
    QString commandLine;
    // The single-copy check; nullptr = no check.
    platform::SingleInstance* singleInstance = nullptr;
    // The screens the menus open; nullptr = none.
    const ScreenRegistry* screens = nullptr;
    // True: run the message loop until the main window is closed, and return its status. False
    // (tests): return once start-up is through, leaving the shown window in mainWindow.
    bool runLoop = true;

    // Out: the main window, when start-up went through and runLoop is false. gfrmMain points
    // at it; destroy it (and call sbGlobals_Reset) to end the run.
    std::unique_ptr<FYFMAIN> mainWindow;
};

// Exit status of an ordinary end, and of a start refused or broken off (blank command line,
// second copy, failed connection start).
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;

int Main(MainContext& context);

// The connection start: the connection component given the settings file's fields 2, 3, 4, 1
// (in that order, from one reading of the file) and its folder, Connect, the user id, user name,
// language switch and administrator id from the registry, the message table. A Connect that
// fails does not stop the start: a box (style 48, gsMsgTitle) names, in the chosen language, the
// server and database of the settings file, its path and the settings tool that rewrites it, then
// the driver's reason. A run-time error (a settings file missing, unreadable or not written by
// the settings tool) shows the initialisation failure box and gives False; the caller then ends
// the program. The causes (settings file missing or unreadable, registry file missing, database
// not opened) also go to standard error with their paths.
bool sbSession_Init();

// The Korean fonts the forms name (굴림, 돋움 and their fixed-pitch 체 forms), mapped to the Nanum
// families of the platform; before the first window is built.
void sbFont_Substitutions();

// The path of the background picture: the REG_APPLOC folder + "/MainBack.jpg".
QString fnMainBack_Path();
