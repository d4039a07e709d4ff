#include "core/Startup.h"

#include "components/db/SqlText.h"
#include "components/db/clsSession.h"
#include "core/ErrorBox.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "core/ScreenCommands.h"
#include "core/Settings.h"
#include "platform/CoreDump.h"
#include "platform/ModalService.h"
#include "platform/Registry.h"
#include "platform/RuntimeError.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QPixmap>

#include <cstdio>

namespace {

const QString& errorTitle()
{
    static const QString title = QStringLiteral("에러");
    return title;
}

// The causes of a start-up that cannot go as it should go to standard error as well: the boxes
// keep their fixed texts, and whoever installs the program needs the path and the reason.
void sbStartup_Report(const QString& text)
{
    const QByteArray line = QStringLiteral("basedata: %1\n").arg(text).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

// The box of a connection that did not open: which server and database the settings file names,
// where that file is and what rewrites it, in the program's language, then the driver's reason.
// The password is never named.
QString fnConnFail_Text(const QString& server, const QString& database, const QString& cause)
{
    return gsMsgConnFail.arg(server, database, QDir::toNativeSeparators(fnConf_Path())) +
           QStringLiteral("\n\n") + cause;
}

void sbMainBack_Load()
{
    const QString path = fnMainBack_Path();
    if (!QFileInfo(path).isFile())
        return;
    // The value is read again for the load itself, as the path was built from it.
    QImageReader reader(fnMainBack_Path());
    const QImage image = reader.read();
    if (image.isNull())
        throw RuntimeError(QStringLiteral("Invalid picture"), 481);
    if (!gfrmMain)
        raiseNotSet();
    gfrmMain->SetPicture(QPixmap::fromImage(image));
}

} // namespace

MainContext::MainContext() = default;
MainContext::~MainContext() = default;

void sbFont_Substitutions()
{
    const QString gothic = QStringLiteral("NanumGothic");
    const QString coding = QStringLiteral("NanumGothicCoding");
    QFont::insertSubstitution(QStringLiteral("굴림"), gothic);
    QFont::insertSubstitution(QStringLiteral("돋움"), gothic);
    QFont::insertSubstitution(QStringLiteral("굴림체"), coding);
    QFont::insertSubstitution(QStringLiteral("돋움체"), coding);
}

QString fnMainBack_Path()
{
    return fnReg_Get(3) + QStringLiteral("/MainBack.jpg");
}

bool sbSession_Init()
{
    try {
        gclsSession = std::make_unique<clsSession>();
        // One reading of the settings file gives all four fields, handed over in this order.
        const QStringList conf = fnConf_Fields();
        gclsSession->SetConnInfo2(conf.value(2));
        gclsSession->SetConnInfo3(conf.value(3));
        gclsSession->SetConnInfo4(conf.value(4));
        gclsSession->SetConnInfo1(conf.value(1));
        // A relative database path is taken from the settings file's folder.
        gclsSession->SetBaseFolder(fnSysDir());
        // A connection that does not open does not stop the start; its reason is shown once the
        // message table (and with it the box title) is there.
        const bool connected = gclsSession->Connect();
        gsUserID = fnReg_Get(0);
        gsUserName = fnReg_Get(1);
        gsWorkGubn = fnReg_Get(6);
        gsAdminID = fnReg_AdminID();
        const QString registryProblem = platform::RegKeyProblem(QString::fromLatin1(kRegKey));
        if (!registryProblem.isEmpty())
            sbStartup_Report(registryProblem);
        sbMsg_Load(gsWorkGubn);
        if (!connected) {
            const QString cause = gclsSession->LastError();
            sbStartup_Report(QStringLiteral("데이터베이스에 연결하지 못했습니다: %1").arg(cause));
            sbShowError(fnConnFail_Text(conf.value(1), conf.value(2), cause));
        }
        return true;
    } catch (...) {
        sbStartup_Report(
            QStringLiteral("프로그램 초기화 실패: %1").arg(fnErrorText(std::current_exception())));
        platform::MsgBox(
            QStringLiteral(
                "프로그램 초기화에 실패하여 강제종료됩니다.\n프로그램 종료후 다시 시도해 주십시요."),
            platform::vbExclamation, errorTitle());
        return false;
    }
}

int Main(MainContext& context)
{
    context.mainWindow.reset();
    // Before anything is read: a core dump of the running program would hold the password.
    const QString coreDumps = platform::SwitchCoreDumpsOff();
    if (!coreDumps.isEmpty())
        sbStartup_Report(QStringLiteral("코어 파일을 끄지 못했습니다: %1").arg(coreDumps));

    if (fnTrimBlanks(context.commandLine).isEmpty()) {
        platform::MsgBox(QStringLiteral("정상적으로 프로그램이 실행되지 않았습니다.\n다시 실행해 주십시요."),
                         platform::vbCritical, errorTitle());
        return kExitRefused;
    }
    if (context.singleInstance && !context.singleInstance->TryAcquire()) {
        platform::MsgBox(QStringLiteral("프로그램이 이미 실행중입니다."), platform::vbInformation,
                         QStringLiteral("경고"));
        return kExitRefused;
    }

    std::unique_ptr<FYFMAIN> window;
    fnTryStep([&] {
        window = std::make_unique<FYFMAIN>();
        window->SetScreens(context.screens);
        gfrmMain = window.get();
    });

    if (!sbSession_Init()) {
        gfrmMain = nullptr;
        window.reset();
        // Released while the SQL layer is still there; at process exit it would be too late.
        gclsSession.reset();
        return kExitRefused;
    }

    fnTryStep(sbKey_Init);
    fnTryStep([&] {
        if (!gfrmMain)
            raiseNotSet();
        gfrmMain->showMaximized();
    });
    fnTryStep(sbMainBack_Load);

    if (!window) {
        gclsSession.reset();
        return kExitRefused; // nothing to run the message loop for
    }
    if (!context.runLoop) {
        context.mainWindow = std::move(window);
        return kExitOk;
    }
    const int status = QApplication::exec();
    gfrmMain = nullptr;
    window.reset();
    // The connection goes before the application object does: left to the end of the process,
    // its release would run after the SQL layer is gone.
    gclsSession.reset();
    return status;
}
