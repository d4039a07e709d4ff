/*
 * Carries the screen commands from key or button to the active screen. A key goes through
 * sbForm_KeyDown, which filters by modifier, then sbKey_Run and fnKey_Index, which turn it into a
 * command index; buttons arrive at sbBtn_Run with the index already known. There the index becomes
 * a method name that is invoked on the active screen. sbKey_Init has to run before keys have any
 * effect, and the enabling routines keep toolbar buttons and key flags in step.
 */
#include "core/ScreenCommands.h"

#include "components/controls/StatusBar.h"
#include "components/controls/xToolbar.h"
#include "core/ErrorBox.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "platform/RuntimeError.h"

#include <QLabel>
#include <QMetaMethod>

#include <array>

namespace {

// The position is the command index, shared with kKeyCodes, the toolbar buttons and the key flags,
// so the order must not change in one place alone.
constexpr std::array<const char*, kCommandCount> kOperations = {
    "Data_query",  "Data_Find", "Data_top", "Data_previous", "Data_next", "Data_bottom",
    "Data_insert", "Data_save", "Data_del", "Data_print",    "Data_Exit",
};

// Indexes 0 and 1, 2 and 3, 4 and 5 share a key; fnKey_Index tells them apart by Shift.
constexpr std::array<int, kCommandCount> kKeyCodes = {113, 113, 122, 122, 123, 123, 114, 116, 115, 121, 88};

constexpr int kShiftBit = 1;
constexpr int kCtrlBit = 2;
constexpr int kAltBit = 4;
constexpr int kKeyF2 = 113;
constexpr int kKeyF9 = 120;
constexpr int kKeyF10 = 121;
constexpr int kKeyF11 = 122;
constexpr int kKeyF12 = 123;
constexpr int kKeyP = 80;
constexpr int kKeyX = 88;
// Lies outside the index range, so it cannot be mistaken for a command.
constexpr int kNoCommand = 9999;

FYFMAIN& mainWindow()
{
    if (!gfrmMain)
        raiseNotSet();
    return *gfrmMain;
}

bool& keyFlag(int index)
{
    if (index < 0 || index >= kCommandCount)
        raiseOutOfRange();
    return gbBtnEnabled[std::size_t(index)];
}

void setTitleFontSize(QLabel* label, int size)
{
    QFont font = label->font();
    font.setPointSize(size);
    label->setFont(font);
}

// The screen's operation of that name: the exact name first, then any letter case, as calls by
// name resolve; only operations without arguments count.
QMetaMethod findOperation(const QObject* form, const QString& name)
{
    // The lookup sees only methods known to Qt's meta-object system, so an operation must be a
    // slot or marked invokable.
    const QMetaObject* meta = form->metaObject();
    const int exact =
        meta->indexOfMethod(QMetaObject::normalizedSignature((name + QStringLiteral("()")).toLatin1()));
    if (exact >= 0)
        return meta->method(exact);
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // Signals are left out, since invoking one would emit it instead of running an operation.
        if (method.parameterCount() == 0 && method.methodType() != QMetaMethod::Signal &&
            QString::fromLatin1(method.name()).compare(name, Qt::CaseInsensitive) == 0)
            return method;
    }
    return {};
}

} // namespace

QString fnBtn_Operation(int index)
{
    if (index < 0 || index >= kCommandCount)
        return {};
    return QString::fromLatin1(kOperations[std::size_t(index)]);
}

void sbForm_SetTitle(const QString& title, const QString& screenName, std::optional<int> fontSize)
{
    FYFMAIN& main = mainWindow();
    main.SpnTitle()->setText(title);
    // Without a size the label keeps the font it has.
    if (fontSize)
        setTitleFontSize(main.SpnTitle(), *fontSize);
    main.StsBar()->SetPanelText(1, title + QStringLiteral(" 화면 입니다."));
    main.StsBar()->SetPanelText(2, QStringLiteral("베트남 가람직물"));
    main.StsBar()->SetPanelText(3, gsUserName);
    main.StsBar()->SetPanelText(4, screenName);
    // The main window itself offers no command but exit.
    if (screenName.right(4).toUpper() == QLatin1String("MAIN")) {
        // Stops at 9 so that button 10, the exit, keeps its state.
        for (int i = 0; i <= 9; ++i)
            main.MyToolBar1()->SetBtnEnabled(i, false);
    }
}

void sbForm_Close(const QString& /*screenName*/)
{
    FYFMAIN& main = mainWindow();
    // Restores the name that MyToolBar1_ButtonClick recognises as "no screen active".
    main.StsBar()->SetPanelText(4, main.objectName());
    main.StsBar()->SetPanelText(1, FYFMAIN::ProgramTitle() + QStringLiteral(" 화면 입니다."));
    setTitleFontSize(main.SpnTitle(), 16);
    main.SpnTitle()->setText(FYFMAIN::ProgramTitle());
    for (int i = 0; i <= 9; ++i)
        main.MyToolBar1()->SetBtnEnabled(i, false);
}

void sbKey_Init()
{
    for (int i = 0; i < kCommandCount; ++i) {
        gsBtnKey[std::size_t(i)] = QString::number(kKeyCodes[std::size_t(i)]);
        gbBtnEnabled[std::size_t(i)] = true;
    }
}

void sbForm_KeyDown(int KeyCode, int Shift)
{
    // Compares the whole mask, not single bits: Ctrl and Shift together give 3 and land in the
    // default branch.
    switch (Shift) {
    case kShiftBit:
        if (KeyCode == kKeyF2 || KeyCode == kKeyF11 || KeyCode == kKeyF12)
            sbKey_Run(KeyCode, Shift);
        break;
    case kCtrlBit:
        // Ctrl+P prints, as F10 does.
        if (KeyCode == kKeyP)
            sbKey_Run(kKeyF10, 0);
        break;
    case kAltBit:
        if (KeyCode == kKeyX)
            sbKey_Run(KeyCode, Shift);
        break;
    default:
        // Lets F1 to F12 except F9 through; those without an assigned command end at kNoCommand.
        if ((KeyCode >= 112 && KeyCode <= 123) && KeyCode != kKeyF9)
            sbKey_Run(KeyCode, Shift);
        break;
    }
}

void sbKey_Run(int KeyCode, int Shift)
{
    const int index = fnKey_Index(KeyCode, Shift);
    if (index != kNoCommand)
        sbBtn_Run(index);
}

// Returns the first index whose key, modifier and enabled flag all fit. F2 is 113: alone it gives
// 0; with Shift entry 0 fails and entry 1 is returned. A disabled match does not end the search.
int fnKey_Index(int KeyCode, int Shift)
{
    const bool shift = (Shift & kShiftBit) != 0;
    const bool alt = (Shift & kAltBit) != 0;
    for (int i = 0; i < kCommandCount; ++i) {
        bool numeric = false;
        const int code = gsBtnKey[std::size_t(i)].trimmed().toInt(&numeric);
        if (!numeric || code != KeyCode)
            continue;
        bool passes = false;
        switch (i) {
        case 1:
        case 2:
        case 5:
            passes = shift;
            break;
        case 10:
            // X without Alt would pass here too; sbForm_KeyDown lets it through only with Alt.
            passes = alt || !shift;
            break;
        default:
            passes = !shift;
            break;
        }
        if (passes && gbBtnEnabled[std::size_t(i)])
            return i;
    }
    return kNoCommand;
}

void sbBtn_Run(int index)
{
    if (index < 0 || index >= kCommandCount)
        return;
    // A missing screen or operation raises inside the step, so the user gets the error box and the
    // caller sees no exception.
    fnTryStep([index] {
        QWidget* form = mainWindow().ActiveForm();
        if (!form)
            raiseNotSet();
        const QMetaMethod operation = findOperation(form, fnBtn_Operation(index));
        if (!operation.isValid())
            raiseNotSupported();
        // The direct call runs the operation before returning, so its errors are still caught by
        // the surrounding step.
        operation.invoke(form, Qt::DirectConnection);
    });
}

void sbBtn_EnableAll()
{
    xToolbar* toolbar = mainWindow().MyToolBar1();
    for (int i = 0; i <= 9; ++i) {
        toolbar->SetBtnEnabled(i, true);
        keyFlag(i) = true;
    }
}

void sbBtn_Enabled(int from, int to, bool value)
{
    xToolbar* toolbar = mainWindow().MyToolBar1();
    // Both ends are included, and a range with from above to changes nothing. An index outside 0
    // to 10 raises in keyFlag.
    for (int i = from; i <= to; ++i) {
        toolbar->SetBtnEnabled(i, value);
        keyFlag(i) = value;
    }
}
