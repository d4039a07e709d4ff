#include "core/ScreenForm.h"

#include "components/controls/Twips.h"
#include "components/controls/VbKeys.h"
#include "components/controls/sSpread.h"
#include "core/ErrorBox.h"
#include "core/ScreenCommands.h"
#include "core/UserRights.h"
#include "platform/ModalService.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>

namespace {

// The scroll area a screen is shown in. It holds the screen at its client area at least and
// stretches it over any larger window; it closes with the screen and carries its caption, which
// the sub-window shows.
class ScreenFrame final : public QScrollArea
{
public:
    explicit ScreenFrame(ScreenForm* screen) : m_screen(screen)
    {
        setObjectName(screen->Name() + QStringLiteral("_Frame"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // The keys go to the screen's controls, never to the frame.
        setFocusPolicy(Qt::NoFocus);
        screen->setMinimumSize(ScreenForm::ClientSize());
        setWidget(screen);
        setFocusProxy(screen);
        setWindowTitle(screen->windowTitle());
        setAccessibleName(screen->accessibleName());
        screen->installEventFilter(this);
    }

    // The client area itself, without scroll bars: the window's normal size.
    QSize sizeHint() const override { return ScreenForm::ClientSize(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_screen && event->type() == QEvent::WindowTitleChange)
            setWindowTitle(m_screen->windowTitle());
        return QScrollArea::eventFilter(watched, event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The screen's closing protocol decides.
        event->setAccepted(!m_screen || m_screen->close());
    }

private:
    QPointer<ScreenForm> m_screen;
};

} // namespace

ScreenForm::ScreenForm(const QString& name, const QString& caption, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAccessibleName(caption);
    installEventFilter(this);
}

ScreenForm::~ScreenForm() = default;

QMdiSubWindow* ScreenForm::SubWindow() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    }
    return nullptr;
}

QSize ScreenForm::ClientSize()
{
    return {twips::px(15240), twips::px(9300)};
}

QScrollArea* ScreenForm::Frame() const
{
    // The screen sits on the frame's viewport.
    QWidget* viewport = parentWidget();
    return viewport ? dynamic_cast<ScreenFrame*>(viewport->parentWidget()) : nullptr;
}

QScrollArea* ScreenForm::fnScreen_Frame(ScreenForm* screen)
{
    return new ScreenFrame(screen);
}

ScreenForm* ScreenForm::fnScreen_Of(const QMdiSubWindow* window)
{
    // The main window shows every screen in its frame.
    auto* frame = window ? dynamic_cast<ScreenFrame*>(window->widget()) : nullptr;
    return frame ? qobject_cast<ScreenForm*>(frame->widget()) : nullptr;
}

void ScreenForm::sbRowDeletes_Follow(sSpread* grid)
{
    m_markedGrid = grid;
    if (grid)
        grid->setRowDeleteAllowed(m_mayDelete);
}

bool ScreenForm::fnDelete_Allowed()
{
    if (m_mayDelete)
        return true;
    sbAuth_Refused();
    return false;
}

bool ScreenForm::fnAuthCheck()
{
    const bool allowed = fnAuth_Set(this, 0, &m_mayDelete);
    if (m_markedGrid)
        m_markedGrid->setRowDeleteAllowed(m_mayDelete);
    if (!allowed) {
        // The check enabled every command before it refused: a refused user keeps only exit,
        // also where the screen stays open (a refusal from its insert command).
        sbBtn_Enabled(0, 9, false);
        return false;
    }
    for (const auto& [from, to] : m_greyedRanges)
        sbBtn_Enabled(from, to, false);
    return true;
}

void ScreenForm::Form_Activate()
{
    // A refused screen is on its way out; its activation must not ask again.
    if (m_unloading || m_refused)
        return;
    fnTryStep([this] {
        if (!fnAuthCheck()) {
            m_refused = true;
            // Closed once the handler that activated it has returned, never from inside it.
            if (!m_closePosted) {
                m_closePosted = true;
                QMetaObject::invokeMethod(this, &ScreenForm::Unload, Qt::QueuedConnection);
            }
            return;
        }
        sbForm_SetTitle(Caption(), Name(), 14);
        platform::SetMousePointer(0);
        StartAction();
    });
}

void ScreenForm::Unload()
{
    if (m_unloading)
        return;
    if (QMdiSubWindow* sub = SubWindow())
        sub->close();
    else
        close();
}

void ScreenForm::Data_Exit()
{
    Unload();
}

void ScreenForm::Form_KeyDown(int KeyCode, int Shift)
{
    sbForm_KeyDown(KeyCode, Shift);
}

void ScreenForm::closeEvent(QCloseEvent* event)
{
    if (!m_unloading) {
        m_unloading = true;
        fnTryStep([this] {
            sbForm_Close(Name());
            Data_Exit();
        });
    }
    event->accept();
}

void ScreenForm::childEvent(QChildEvent* event)
{
    if (event->type() == QEvent::ChildAdded)
        watch(event->child());
    QWidget::childEvent(event);
}

void ScreenForm::watch(QObject* object)
{
    if (!object || !object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject* child : object->children())
        watch(child);
}

bool ScreenForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // Controls added inside controls (grid editors, panels' contents) are watched too.
        if (watched != this)
            watch(static_cast<QChildEvent*>(event)->child());
        break;
    case QEvent::KeyPress:
        handleKeyPress(watched, static_cast<QKeyEvent*>(event));
        break;
    case QEvent::KeyRelease:
        m_lastKey = nullptr;
        m_lastKeyAt = nullptr;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenForm::handleKeyPress(QObject* watched, QKeyEvent* key)
{
    // A key that a control leaves travels on to its parents as the same event; it is passed
    // on once, where it arrived first.
    if (key == m_lastKey && m_lastKeyAt && watched->isWidgetType() && m_lastKeyAt->isWidgetType() &&
        static_cast<QWidget*>(watched)->isAncestorOf(static_cast<QWidget*>(m_lastKeyAt.data()))) {
        m_lastKeyAt = watched;
        return;
    }
    m_lastKey = key;
    m_lastKeyAt = watched;
    if (!m_keyPreview)
        return;
    const int code = vbkeys::keyCodeOf(key);
    if (code == vbkeys::vbKeyReturn || code == 0)
        return;
    const int shift = vbkeys::shiftOf(key);
    fnTryStep([&] { Form_KeyDown(code, shift); });
}
