// ToolTip: a balloon or rectangular tool tip attached to a control, with an optional title and
// title icon, text and background colours. The tip window is our own (ToolTipWindow): it watches
// its control's mouse itself, shows after the platform's tool-tip delay and hides when the
// pointer leaves. Settings take effect as the setters' comments say; the window lives from Create
// until the object (or its control) is destroyed.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

// The tip window: what the platform's tool-tip control would be. Its operations are the
// messages the tool tip sends to it.
class ToolTipWindow final : public QWidget
{
    Q_OBJECT

public:
    ToolTipWindow(QWidget* owner, bool balloon);

    // Title icons as the platform numbers them.
    enum : int
    {
        NoIcon = 0,
        InfoIcon = 1,
        WarningIcon = 2,
        ErrorIcon = 3
    };

    void AddTool(bool centred, const QString& text);
    void SetTitle(int icon, const QString& title);
    void SetTextColour(long vbColour);
    void SetBackColour(long vbColour);
    void UpdateTipText(const QString& text);

    // What the tip shows.
    bool Balloon() const { return m_balloon; }
    bool Centred() const { return m_centred; }
    QString Text() const { return m_text; }
    QString ShownTitle() const { return m_title; }
    int ShownIcon() const { return m_icon; }
    QColor TextColour() const;
    QColor BackColour() const;
    QWidget* Owner() const { return m_owner; }

    // Shows the tip now, at its place: centred below the control, or below the pointer.
    void Popup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void relayout();
    QPoint anchor() const;
    // Where the balloon's tail points, across the tip.
    int tailX() const;
    void moveToAnchor();

    QPointer<QWidget> m_owner;
    QTimer m_wakeUp;
    QPoint m_pointer; // where the pointer was last seen on the control, in screen pixels
    bool m_balloon = false;
    bool m_centred = false;
    QString m_text;
    QString m_title;
    int m_icon = NoIcon;
    long m_textColour = -1; // -1: the platform's colour
    long m_backColour = -1;
};

class ToolTip
{
public:
    ToolTip() = default;
    ~ToolTip(); // destroys the tip window
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    // 1 = balloon tip, anything else rectangular; takes effect at the next Create.
    long Style() const { return m_style; }
    void setStyle(long style) { m_style = style; }
    // Centred below the control instead of following the pointer; takes effect at Create.
    bool Centered() const { return m_centered; }
    void setCentered(bool centered) { m_centered = centered; }

    // Makes the tip window for ParentControl (an earlier one is destroyed first); without a
    // ParentControl there is no window afterwards.
    void Create();

    QWidget* ParentControl() const { return m_parent; }
    void setParentControl(QWidget* control) { m_parent = control; }
    // The title icon (0 none, 1 information, 2 warning, 3 error); with a window, the title and
    // icon are sent when the title is not empty and the icon is not 0.
    long Icon() const { return m_icon; }
    void setIcon(long icon);
    // Text and background colours (&H00BBGGRR&); Create sends them when they are not 0.
    long ForeColor() const { return m_foreColor; }
    void setForeColor(long colour);
    QString Title() const { return m_title; }
    void setTitle(const QString& title);
    long BackColor() const { return m_backColor; }
    void setBackColor(long colour);
    QString TipText() const { return m_tipText; }
    void setTipText(const QString& text);

    // The tip window, or nullptr before Create or without a parent control.
    ToolTipWindow* Window() const { return m_window; }

private:
    void destroyWindow();

    long m_style = 0;
    bool m_centered = false;
    QPointer<QWidget> m_parent;
    long m_icon = 0;
    long m_foreColor = 0;
    QString m_title;
    long m_backColor = 0;
    QString m_tipText;
    QPointer<ToolTipWindow> m_window;
};
