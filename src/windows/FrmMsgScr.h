// The skinned message window: notices and questions shown modally (styles 1 to 3) and wait and
// progress windows shown modeless (styles 0 and 4), all through fnMsgScr_Show.
//
// Modal showings go through platform::ExecModal with the window itself, so tests answer them with
// a queued dialog handler: the handler's return value is the button pressed (1 OK, 2 close, 3 yes,
// 4 no, 0 closed without a button). Before it is shown the window carries the dynamic properties
// "msgStyle", "msgIcon", "msgTitle" and "msgText" for such handlers to read.
//
// The layout is kept in twips, as the window was drawn: every placed control carries its twips
// rectangle in the dynamic property "twips" (TwipsRect reads it back), and the pixel geometry is
// derived from it. The pictures (icons, caption pictures, skins, buttons, logo) are drawn here.
#pragma once

#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>

class QAbstractButton;
class QLabel;

// Result of the current showing: -1 while the window waits, 1..4 the button pressed (button index
// + 1), 0 when it closed without a button.
extern int glMsgResult;
// Default button of the next modal showing: 0 none, 1 the left or only button, 2 the no button
// of style 3.
extern int glMsgDefault;

// Shows (mode 0), closes (mode 1) or updates (mode 2) the message window. Returns the button
// pressed for modal styles, 0 for the modeless styles, updates and closing, -1 for a failed call.
int fnMsgScr_Show(int mode, int style, int icon, const QString& title, const QString& text, float percent,
                  int defaultButton, int mousePointer);

// The open message window, or nullptr while none exists.
class FrmMsgScr;
FrmMsgScr* gfrmMsgScr();

class FrmMsgScr : public QDialog
{
    Q_OBJECT

public:
    explicit FrmMsgScr(QWidget* parent = nullptr);
    ~FrmMsgScr() override;

    // Lays the window out for the style around its line labels (all numbers in twips) and
    // centres it on the main window.
    void sbForm_InitPosition(int style);

    // The twips rectangle a control was last placed at, by control name ("lblText(2)",
    // "cmdCLOSE(3)", "imgFrmBack_Btm(0)"); "FrmMsgScr" gives the window's own outer rectangle.
    // An unknown name gives a null rectangle.
    QRect TwipsRect(const QString& controlName) const;

    QLabel* lblTitle() const { return m_lblTitle; }
    QLabel* lblInfor() const { return m_lblInfor; }
    QLabel* lblProgr() const { return m_lblProgr; }
    QLabel* imgIcon() const { return m_imgIcon; }
    QLabel* imgText() const { return m_imgText; }
    QLabel* lblText(int index) const;
    int lblTextCount() const { return int(m_lblText.size()); }
    QAbstractButton* cmdCLOSE(int index) const;

    // The icon number whose pictures imgIcon and imgText show (0 none).
    int IconShown() const { return m_icon; }

    // One showing's content (mode 0): the window is first put back to its design state, then
    // given the icon pictures, the title and its colour, one line label per line, the buttons of
    // the style and the information line.
    void sbContent_Set(int style, int icon, const QString& title, const QString& text);
    // An update (mode 2): title and existing line labels; the bar for style 4.
    void sbContent_Update(int style, const QString& title, const QString& text, float percent);

    // Button click: the result is the button's index + 1, and the window unloads.
    void cmdCLOSE_Click(int index);
    // Activation: the default button takes the focus and the pointer glides onto it.
    void Form_Activate();

    // Whether the window is in a modal showing (set by fnMsgScr_Show around it).
    void SetModalShowing(bool modal) { m_modalShowing = modal; }
    bool ModalShowing() const { return m_modalShowing; }

    // The picture of an icon (52 x 52 pixels) and of its caption (68 x 45 pixels), 1..4.
    static QPixmap IconPicture(int icon);
    static QPixmap CaptionPicture(int icon);
    // The title colour by icon, as a colour value &H00BBGGRR&.
    static long TitleColour(int icon);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void place(QWidget* control, int left, int top, int width, int height);
    QLabel* makeLabel(const QString& name, bool bold, double pointSize);
    void sizeToText(QLabel* label);

    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblInfor = nullptr;
    QLabel* m_lblProgr = nullptr;
    QLabel* m_imgIcon = nullptr;
    QLabel* m_imgText = nullptr;
    QLabel* m_imgBottom = nullptr;
    QWidget* m_picProgr = nullptr;
    QLabel* m_imgProgr[3] = {};
    QWidget* m_shpProgr = nullptr;
    QLabel* m_imgFrmBack[3][3] = {};
    QLabel* m_imgTxtBack[3][3] = {};
    QList<QLabel*> m_lblText;
    QAbstractButton* m_cmdCLOSE[4] = {};
    int m_icon = 0;
    bool m_modalShowing = false;
};

// Glides the mouse pointer onto a control of a form in eight steps, each after more than 0.01 s,
// ending on the point 87 % across and 60 % down the control.
void sbCursor_MoveTo(QWidget* form, QWidget* control);
// That end point, in screen pixels.
QPoint fnCursor_Target(QWidget* form, QWidget* control);
