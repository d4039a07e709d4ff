// FYFMAIN: the multiple-document main window. Its menus open the screens as child windows, its
// toolbar and the function keys send the eleven screen commands to the active screen, its title
// label and five-panel status bar show which screen is active and what the last operation gave.
// Closing it closes every open screen through the screen's own closing protocol first, then
// ends the program.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class ScreenForm;
class ScreenRegistry;
class StatusBar;
class xToolbar;

class FYFMAIN : public QMainWindow
{
    Q_OBJECT

public:
    explicit FYFMAIN(QWidget* parent = nullptr);
    ~FYFMAIN() override;

    // The program's title: the window caption and the title label's text while no screen is
    // active.
    static QString ProgramTitle();

    StatusBar* StsBar() const { return m_stsBar; }
    xToolbar* MyToolBar1() const { return m_toolBar; }
    QLabel* SpnTitle() const { return m_spnTitle; }
    QMdiArea* MdiArea() const { return m_mdiArea; }
    // The logo picture at the toolbar's right end that holds SpnTitle.
    QLabel* PicBackImg() const { return m_picBackImg; }

    // The active child screen, or nullptr while none is active.
    QWidget* ActiveForm() const;

    // The screens the menus open (nullptr: none; menu items then do nothing).
    void SetScreens(const ScreenRegistry* screens) { m_screens = screens; }

    // The open screen of that name, or nullptr.
    ScreenForm* FindScreen(const QString& name) const;

    // Opens a screen by name: hourglass, the screen created on first use, put in its scroll frame
    // and made the active child (maximised; restored, at its normal size), or brought to the front when open,
    // default pointer. A name without a factory does nothing; an error shows the error box.
    void OpenScreen(const QString& name);

    // The workspace's background picture (MainBack.jpg); a null pixmap removes it.
    void SetPicture(const QPixmap& picture);
    QPixmap Picture() const;

    // The clock text of panel 5: "yyyy/mm/dd  hh:mm:ss  AMPM" with the locale's date and time
    // separators and its before/after-noon texts, on the 12-hour clock.
    static QString fnClock_Text(const QDateTime& now, const QLocale& locale);

    // The window's events and menu handlers, public so that tests drive them as the user does.
    void MDIForm_Activate();
    void Timer1_Timer();
    void mnusub01_Click(int index);
    void mnusub02_Click(int index);
    void mnusub03_Click(int index);
    // Arrange items 0..3: side by side, one above the other, cascade, minimised icons in a row.
    void mnuwinsub_Click(int index);
    void mnuend_Click();
    void MyToolBar1_ButtonClick(int index);

    // The main window's only command: closes it (and so ends the program).
    Q_INVOKABLE void Data_Exit();

    // The platform's arrange operation: 0 cascade (each screen at its normal size, its client
    // area, offset by a title bar and kept inside the workspace), 1 one above the other, 2 side by
    // side (the workspace shared between the screens), 3 minimised icons in a row.
    void Arrange(int code);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbarPicture();
    void buildStatusBar();
    void fillWindowList();
    void onSubWindowActivated(QMdiSubWindow* window);

    StatusBar* m_stsBar = nullptr;
    xToolbar* m_toolBar = nullptr;
    QLabel* m_spnTitle = nullptr;
    QLabel* m_picBackImg = nullptr;
    QMdiArea* m_mdiArea = nullptr;
    QMenu* m_windowList = nullptr;
    QTimer* m_timer1 = nullptr;
    const ScreenRegistry* m_screens = nullptr;
    // The screen whose activation ran last, so that the window coming back from a box or from
    // another program does not run it again.
    QPointer<ScreenForm> m_lastActivated;
    bool m_activatedOnce = false;
    bool m_closing = false;
};
