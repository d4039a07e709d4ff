// The platform's modal services: message boxes by style number, modal dialogs (the code-search
// popups, file and colour choices) and the application-wide mouse pointer.
//
// Every box and dialog of the program goes through here, so that a test can install a
// ScriptedResponder that records what was shown and answers from a queue without a display.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QWidget;

namespace platform {

// Box style numbers as the program writes them: buttons + icon.
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbCritical = 16,     // stop icon
    vbQuestion = 32,     // question icon
    vbExclamation = 48,  // exclamation icon
    vbInformation = 64,  // information icon
};

// Answers of a box.
enum MsgResult : int {
    vbOK = 1,
    vbCancel = 2,
};

// Shows a box and returns vbOK or vbCancel. A title of std::nullopt shows the platform's default
// caption (the application name); an empty title shows an empty caption.
int MsgBox(const QString& text, int style = vbOKOnly, const std::optional<QString>& title = std::nullopt);

// Shows a modal dialog; returns what QDialog::exec() returns (QDialog::Accepted or Rejected).
int ExecModal(QDialog& dialog);

// The save-file dialog; returns the chosen path or "" when cancelled.
QString GetSaveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                        const QString& filter);

// The colour dialog; returns an invalid colour when cancelled.
QColor GetColor(QWidget* parent, const QColor& initial, const QString& title);

// What answers the boxes and dialogs. The default one shows real windows.
class ModalResponder
{
public:
    virtual ~ModalResponder() = default;
    virtual int messageBox(const QString& text, int style, const QString& title) = 0;
    virtual int execDialog(QDialog& dialog) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& fileName, const QString& filter) = 0;
    virtual QColor color(QWidget* parent, const QColor& initial, const QString& title) = 0;
};

// Installs a responder (nullptr = the real windows again). The caller keeps ownership.
void SetResponder(ModalResponder* responder);
ModalResponder* Responder();

// One box as it was shown.
struct ShownBox
{
    QString text;
    int style = 0;
    QString title;
    int answer = 0;
};

// The responder of the tests: records every box, answers boxes from a queue (vbOK when the queue
// is empty), and lets a queued handler act on each dialog (choose a row, press cancel).
class ScriptedResponder : public ModalResponder
{
public:
    using DialogHandler = std::function<int(QDialog&)>;

    ScriptedResponder();   // installs itself
    ~ScriptedResponder() override;  // restores the responder it replaced

    void queueAnswer(int answer) { m_answers.push_back(answer); }
    // A dialog with no queued handler is rejected (the user closed it).
    void queueDialog(DialogHandler handler) { m_dialogs.push_back({std::move(handler), false}); }
    // The handler runs while the dialog is really shown modally (so its activation, focus and
    // pointer can be checked, and its buttons clicked); the handler's return value closes the
    // dialog unless the handler closed it already, and the dialog's result is returned.
    void queueShownDialog(DialogHandler handler) { m_dialogs.push_back({std::move(handler), true}); }
    void queueFileName(const QString& path) { m_fileNames.push_back(path); }
    void queueColor(const QColor& colour) { m_colours.push_back(colour); }

    const std::vector<ShownBox>& boxes() const { return m_boxes; }
    QStringList texts() const;
    int dialogsShown() const { return m_dialogsShown; }
    void clear();

    int messageBox(const QString& text, int style, const QString& title) override;
    int execDialog(QDialog& dialog) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                         const QString& filter) override;
    QColor color(QWidget* parent, const QColor& initial, const QString& title) override;

private:
    ModalResponder* m_previous = nullptr;
    std::deque<int> m_answers;
    struct QueuedDialog
    {
        DialogHandler handler;
        bool shown = false;
    };
    std::deque<QueuedDialog> m_dialogs;
    std::deque<QString> m_fileNames;
    std::deque<QColor> m_colours;
    std::vector<ShownBox> m_boxes;
    int m_dialogsShown = 0;
};

// The application-wide mouse pointer as a state: 11 = hourglass, 0 = default. Setting it twice
// does not stack.
void SetMousePointer(int pointer);
int MousePointer();

// The hourglass for the life of the object, then the pointer it found (so that the hourglass of
// a caller that began earlier stays until that caller is done).
class WaitPointer
{
public:
    WaitPointer() : m_before(MousePointer()) { SetMousePointer(11); }
    ~WaitPointer() { SetMousePointer(m_before); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    int m_before;
};

// A beep of the platform.
void Beep();

}  // namespace platform
