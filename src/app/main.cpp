// basedata: the reference-data administration program. Builds the application, registers the
// screens the menus open and runs the start-up procedure.
#include "core/ScreenRegistry.h"
#include "core/Startup.h"
#include "platform/SingleInstance.h"
#include "screens/ScreenList.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("basedata"));
    sbFont_Substitutions();

    ScreenRegistry screens;
    sbScreens_Register(screens);

    platform::SingleInstance instance;
    MainContext context;
    // The program looks only at whether a command line was given.
    context.commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    context.singleInstance = &instance;
    context.screens = &screens;
    return Main(context);
}
