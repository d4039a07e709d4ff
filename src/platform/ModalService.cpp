/*
 * Routes message boxes, dialogs, file and colour choices through one replaceable responder, and
 * keeps the pointer state. MsgBox, ExecModal and the two choosers forward to Responder(), which
 * yields the installed object or, with none installed, the one that opens real Qt windows. A
 * scripted responder installs itself on construction, takes its answers from queues and on
 * destruction puts back the one it replaced, so nested ones must end in reverse order.
 */
#include "platform/ModalService.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace platform {
namespace {

class WindowResponder final : public ModalResponder
{
public:
    int messageBox(const QString& text, int style, const QString& title) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title);
        box.setText(text);
        // Bits 4 to 6 choose the icon and the low four bits the buttons: vbOKCancel + vbQuestion
        // is 33, so 33 & 0x70 gives 32 and 33 & 0x0F gives 1.
        switch (style & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        if ((style & 0x0F) == vbOKCancel) {
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Cancel);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
        }
        // A box shown while the hourglass is set must still take the pointer.
        const bool waiting = QGuiApplication::overrideCursor() != nullptr;
        // Qt stacks override cursors, so the arrow goes on top of the hourglass and must be popped
        // again after exec().
        if (waiting)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        // Only Cancel is told apart, so Escape on a box with the OK button alone counts as vbOK.
        const int answer = box.exec() == QMessageBox::Cancel ? vbCancel : vbOK;
        if (waiting)
            QGuiApplication::restoreOverrideCursor();
        return answer;
    }

    int execDialog(QDialog& dialog) override { return dialog.exec(); }

    QString saveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                         const QString& filter) override
    {
        const QString start = folder.isEmpty() ? fileName : folder + QLatin1Char('/') + fileName;
        return QFileDialog::getSaveFileName(parent, title, start, filter);
    }

    QColor color(QWidget* parent, const QColor& initial, const QString& title) override
    {
        return QColorDialog::getColor(initial, parent, title);
    }
};

WindowResponder& windowResponder()
{
    static WindowResponder responder;
    return responder;
}

// Not owned; null selects the real windows.
ModalResponder* g_responder = nullptr;
int g_pointer = 0;

QString defaultCaption()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("basedata") : name;
}

}  // namespace

void SetResponder(ModalResponder* responder) { g_responder = responder; }

ModalResponder* Responder() { return g_responder ? g_responder : &windowResponder(); }

int MsgBox(const QString& text, int style, const std::optional<QString>& title)
{
    return Responder()->messageBox(text, style, title.value_or(defaultCaption()));
}

int ExecModal(QDialog& dialog) { return Responder()->execDialog(dialog); }

QString GetSaveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                        const QString& filter)
{
    return Responder()->saveFileName(parent, title, folder, fileName, filter);
}

QColor GetColor(QWidget* parent, const QColor& initial, const QString& title)
{
    return Responder()->color(parent, initial, title);
}

ScriptedResponder::ScriptedResponder() : m_previous(g_responder) { SetResponder(this); }

ScriptedResponder::~ScriptedResponder()
{
    // A responder installed later stays in place.
    if (g_responder == this)
        SetResponder(m_previous);
}

QStringList ScriptedResponder::texts() const
{
    QStringList out;
    for (const ShownBox& box : m_boxes)
        out << box.text;
    return out;
}

void ScriptedResponder::clear()
{
    m_answers.clear();
    m_dialogs.clear();
    m_fileNames.clear();
    m_colours.clear();
    m_boxes.clear();
    m_dialogsShown = 0;
}

int ScriptedResponder::messageBox(const QString& text, int style, const QString& title)
{
    int answer = vbOK;
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    m_boxes.push_back({text, style, title, answer});
    return answer;
}

int ScriptedResponder::execDialog(QDialog& dialog)
{
    ++m_dialogsShown;
    if (m_dialogs.empty()) {
        // reject() instead of a bare return takes the dialog through its own closing path, so its
        // result and signals match a user's cancel.
        dialog.reject();
        return QDialog::Rejected;
    }
    // Taken off the queue before the handler runs, so a dialog opened from within the handler gets
    // the next entry.
    QueuedDialog queued = std::move(m_dialogs.front());
    m_dialogs.pop_front();
    if (!queued.shown)
        return queued.handler(dialog);
    QPointer<QDialog> guard(&dialog);
    // The zero timer fires once exec() below runs its event loop, so the handler meets a visible
    // dialog. The guard turns null if the handler destroys the dialog, and a dialog the handler
    // closed is hidden by then, so done() does not overwrite its result.
    QTimer::singleShot(0, &dialog, [&dialog, guard, handler = std::move(queued.handler)] {
        const int answer = handler(dialog);
        if (guard && dialog.isVisible())
            dialog.done(answer);
    });
    return dialog.exec();
}

QString ScriptedResponder::saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&)
{
    // An empty queue answers like a cancelled dialog.
    if (m_fileNames.empty())
        return {};
    QString path = m_fileNames.front();
    m_fileNames.pop_front();
    return path;
}

QColor ScriptedResponder::color(QWidget*, const QColor&, const QString&)
{
    if (m_colours.empty())
        return {};
    QColor colour = m_colours.front();
    m_colours.pop_front();
    return colour;
}

void SetMousePointer(int pointer)
{
    if (pointer == g_pointer)
        return;
    // Without a GUI application there is no cursor to change, and only the state is kept.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // At most one override cursor of this function is on Qt's stack: 0 to 11 pushes it, a
        // second 11 returns early, 11 to 0 pops it.
        if (g_pointer != 0)
            QGuiApplication::restoreOverrideCursor();
        if (pointer == 11)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Other numbers count as the default: 5 after 11 pops the hourglass and stores 0.
    g_pointer = pointer == 11 ? 11 : 0;
}

int MousePointer() { return g_pointer; }

void Beep() { QApplication::beep(); }

}  // namespace platform
