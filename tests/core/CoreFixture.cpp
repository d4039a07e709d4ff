#include "CoreFixture.h"

#include "components/controls/StatusBar.h"
#include "components/controls/xToolbar.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "core/ScreenCommands.h"
#include "core/Settings.h"
#include "platform/Registry.h"
#include "platform/RuntimeError.h"
#include "platform/SystemDir.h"

#include <QDir>
#include <QFile>

namespace coretest {

Installation::Installation()
{
    // Only the directory is made here; neither file exists until a write method runs.
    QDir(m_dir.path()).mkpath(QStringLiteral("sys"));
    qputenv(platform::kRegistryEnvVar, registryFile().toLocal8Bit());
    qputenv(platform::kSysDirEnvVar, sysDir().toLocal8Bit());
}

Installation::~Installation()
{
    qunsetenv(platform::kRegistryEnvVar);
    qunsetenv(platform::kSysDirEnvVar);
    sbGlobals_Reset();
}

QString Installation::registryFile() const
{
    return m_dir.filePath(QStringLiteral("YBCONF_VIET.ini"));
}

QString Installation::sysDir() const
{
    return m_dir.filePath(QStringLiteral("sys"));
}

void Installation::writeRegistry(const QStringList& lines)
{
    QFile file(registryFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw RuntimeError(QStringLiteral("cannot write the registry file"));
    // The join puts newlines only between entries, so the last one gets its own; an empty list
    // yields a single newline.
    file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

void Installation::writeSettings(const QStringList& fields)
{
    const std::optional<QString> content = fnConf_Compose(fields);
    // Throwing before the file is opened leaves any earlier settings file untouched.
    if (!content)
        throw RuntimeError(QStringLiteral("fields cannot be written"));
    writeSettingsContent(content->toLatin1());
}

void Installation::writeSettingsContent(const QByteArray& content)
{
    QFile file(QDir(sysDir()).filePath(QString::fromLatin1(kConfFileName)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw RuntimeError(QStringLiteral("cannot write the settings file"));
    file.write(content);
}

AllCommandsScreen::AllCommandsScreen(const QString& name, const QString& caption) : ScreenForm(name, caption)
{
}

void AllCommandsScreen::Data_Exit()
{
    ++exits;
    // Recorded as a command only when it starts the closing (not as the protocol's last step).
    if (!IsUnloading())
        calls << QStringLiteral("Data_Exit");
    if (journal)
        *journal << Name() + QStringLiteral(":Data_Exit");
    ScreenForm::Data_Exit();
}

bool AllCommandsScreen::fnAuthCheck()
{
    // Recorded before the base check, so a refused activation is logged too; panel text "A" with
    // button 0 off gives "A-0".
    activationStarts << gfrmMain->StsBar()->PanelText(4) + (gfrmMain->MyToolBar1()->BtnEnabled(0)
                                                                ? QStringLiteral("+0")
                                                                : QStringLiteral("-0"));
    return ScreenForm::fnAuthCheck();
}

GridScreen::GridScreen(const QString& name, const QString& caption) : ScreenForm(name, caption)
{
    setGreyedRanges({{1, 5}, {8, 9}});
}

void GridScreen::Data_save()
{
    // Logged before the throw, so a test can tell that the failing save was reached.
    calls << QStringLiteral("Data_save");
    throw RuntimeError(QStringLiteral("the save failed"));
}

MainWindowWorld::MainWindowWorld(const QString& userId)
{
    sbGlobals_Reset();
    sbMsg_Load(QString());
    gsUserID = userId;
    gsUserName = QStringLiteral("관리자");
    sbKey_Init();
    m_screens.Add<AllCommandsScreen>(QStringLiteral("FCFI0201"));
    m_screens.Add<GridScreen>(QStringLiteral("FCFI0101"));
    m_screens.Add(QStringLiteral("FCFI0105"),
                  [] { return new GridScreen(QStringLiteral("FCFI0105"), QStringLiteral("세무서정보")); });
    m_main = std::make_unique<FYFMAIN>();
    m_main->SetScreens(&m_screens);
    gfrmMain = m_main.get();
}

MainWindowWorld::~MainWindowWorld()
{
    // The window goes first, while the globals it was built with are still filled.
    m_main.reset();
    sbGlobals_Reset();
}

} // namespace coretest
