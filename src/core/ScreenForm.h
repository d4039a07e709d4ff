// ScreenForm: the base of every maintenance screen. A screen is a QWidget shown in a
// QMdiSubWindow of the main window; its objectName is the screen name (`FCFI0101`, also its
// program code for the rights check) and its windowTitle is its caption.
//
// The base runs the protocol every screen shares:
// - activation (the main window calls Form_Activate when the screen's sub-window becomes the
//   active one): the rights check fnAuthCheck(), which also greys the screen's fixed button
//   ranges; refused, the screen closes itself once the running handler has returned; allowed,
//   the title label and status bar show the screen, the pointer goes back to the default and the
//   screen's own StartAction() runs;
// - key preview: every key-down in the screen or any of its controls, other than Enter, goes to
//   Form_KeyDown (by default sbForm_KeyDown) before the control sees it; setKeyPreview(false)
//   switches this off (the permission editor takes its commands from the toolbar alone);
// - closing (Unload(), the sub-window's close box, button 10 or shutdown): sbForm_Close(Name),
//   then the screen's Data_Exit.
//
// In the main window a screen sits in a scroll area (fnScreen_Frame): its client area
// (ClientSize, 15240 x 9300 twips) is its normal size and its smallest, so a window made smaller
// than that (a small display, arranged windows) shows scroll bars instead of cutting controls off;
// at that size or larger the screen fills the window as it always did.
//
// The screen operations are Q_INVOKABLE members named as the commands (`Data_query`,
// `Data_save` ...); each screen declares the ones it offers, and the dispatcher calls them by
// name. Data_Exit is declared here, so every screen has it.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QKeyEvent;
class QMdiSubWindow;
class QScrollArea;
class sSpread;

class ScreenForm : public QWidget
{
    Q_OBJECT

public:
    // name: the screen name (objectName); caption: the window title.
    ScreenForm(const QString& name, const QString& caption, QWidget* parent = nullptr);
    ~ScreenForm() override;

    QString Name() const { return objectName(); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // Key preview, on unless switched off.
    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }

    // The button ranges (from, to) this screen greys after an allowed rights check: mostly the
    // commands it does not offer. Screens set them in their constructor.
    const std::vector<std::pair<int, int>>& GreyedRanges() const { return m_greyedRanges; }
    void setGreyedRanges(std::vector<std::pair<int, int>> ranges) { m_greyedRanges = std::move(ranges); }

    // The activation protocol. The main window runs it when the screen's sub-window becomes
    // active; a run-time error inside it shows the error box and ends the activation.
    void Form_Activate();

    // Closes the screen through its closing protocol (Unload Me). Safe to call while closing,
    // and from inside the screen's own handlers: the widget is deleted later.
    void Unload();

    // True once the closing protocol has started.
    bool IsUnloading() const { return m_unloading; }

    // Whether the user may delete on this screen, as the last rights check found it: the delete
    // flag itself, which the screen's own greying of button 8 does not take away. False before
    // the first check and after a refusal.
    bool MayDelete() const { return m_mayDelete; }

    // The sub-window holding the screen (nullptr before the main window has placed it).
    QMdiSubWindow* SubWindow() const;

    // The designed client area of every screen, 15240 x 9300 twips.
    static QSize ClientSize();
    QSize sizeHint() const override { return ClientSize(); }

    // The scroll area the screen is shown in (nullptr outside the main window).
    QScrollArea* Frame() const;

    // Puts the screen into its scroll area, the widget the main window gives its sub-window.
    // Closing the frame closes the screen through its closing protocol; the frame carries the
    // screen's caption.
    static QScrollArea* fnScreen_Frame(ScreenForm* screen);

    // The screen shown in a sub-window (inside its frame), or nullptr.
    static ScreenForm* fnScreen_Of(const QMdiSubWindow* window);

    // Releases the screen's record components and closes it. Runs as the last step of the
    // closing protocol too, so an override must bear running twice; it ends by calling
    // ScreenForm::Data_Exit().
    Q_INVOKABLE virtual void Data_Exit();

protected:
    // The rights check of activation (and of a screen's Data_insert): fnAuth_Set(this, 0) and,
    // when allowed, sbBtn_Enabled(from, to, False) for each of GreyedRanges(); when refused,
    // buttons 0..9 are greyed so that only exit stays. True = allowed.
    virtual bool fnAuthCheck();

    // The grid whose rows the user marks for deletion (Ctrl+Delete): every rights check lets it
    // mark rows only while the user may delete.
    void sbRowDeletes_Follow(sSpread* grid);

    // The check of a delete command: without the delete right it shows the rights check's
    // refusal box and gives False, before anything is written.
    bool fnDelete_Allowed();

    // The screen's own start action on an allowed activation (e.g. query again); none by default.
    virtual void StartAction() {}

    // A key-down from the key preview (never Enter), as key code and shift state of the
    // program's key table (F2 = 113, Shift 1 / Ctrl 2 / Alt 4). Default: sbForm_KeyDown.
    virtual void Form_KeyDown(int KeyCode, int Shift);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void watch(QObject* object);
    void handleKeyPress(QObject* watched, QKeyEvent* key);

    std::vector<std::pair<int, int>> m_greyedRanges;
    bool m_keyPreview = true;
    bool m_mayDelete = false;
    QPointer<sSpread> m_markedGrid;
    bool m_unloading = false;
    bool m_refused = false;
    bool m_closePosted = false;
    // The key event last passed on and the widget it was seen at, so that a key travelling up
    // from a control to its parents is passed on only once.
    const QEvent* m_lastKey = nullptr;
    QPointer<QObject> m_lastKeyAt;
};
