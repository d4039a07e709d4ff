// ToolTip and its tip window.
#include "windows/ToolTip.h"

#include "components/controls/VbColor.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int kPadding = 6;
constexpr int kIconSize = 16;
constexpr int kTail = 10; // height of the balloon's tail

// Icons other than warning and error fall back to the information picture, so paintEvent asks
// hasStandardIcon first.
QStyle::StandardPixmap iconPixmap(int icon)
{
    switch (icon) {
    case ToolTipWindow::WarningIcon:
        return QStyle::SP_MessageBoxWarning;
    case ToolTipWindow::ErrorIcon:
        return QStyle::SP_MessageBoxCritical;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

bool hasStandardIcon(int icon)
{
    return icon >= ToolTipWindow::InfoIcon && icon <= ToolTipWindow::ErrorIcon;
}

} // namespace

// The owner is also the Qt parent, so destroying it destroys the tip. The window takes no focus
// when shown, and an event filter on the owner drives showing and hiding.
ToolTipWindow::ToolTipWindow(QWidget* owner, bool balloon)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_owner(owner),
      m_balloon(balloon)
{
    setObjectName(QStringLiteral("ToolTip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Single shot: one Enter gives at most one Popup, and another Enter during the wait restarts
    // the delay.
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setInterval(style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, this));
    connect(&m_wakeUp, &QTimer::timeout, this, &ToolTipWindow::Popup);
    if (owner) {
        // Hover events reach the owner even without mouse tracking, which HoverMove in eventFilter
        // relies on.
        owner->setAttribute(Qt::WA_Hover);
        owner->installEventFilter(this);
    }
    relayout();
}

void ToolTipWindow::AddTool(bool centred, const QString& text)
{
    // Centring affects tailX and with it the balloon's mask, so this needs a relayout as much as
    // the text does.
    m_centred = centred;
    m_text = text;
    relayout();
}

void ToolTipWindow::SetTitle(int icon, const QString& title)
{
    m_icon = icon;
    m_title = title;
    relayout();
}

void ToolTipWindow::SetTextColour(long vbColour)
{
    // A colour does not affect the size, so a repaint is enough.
    m_textColour = vbColour;
    update();
}

void ToolTipWindow::SetBackColour(long vbColour)
{
    m_backColour = vbColour;
    update();
}

void ToolTipWindow::UpdateTipText(const QString& text)
{
    m_text = text;
    relayout();
    // Popup refuses an empty text, but a tip already on screen has to be hidden here.
    if (isVisible() && m_text.isEmpty())
        hide();
}

QColor ToolTipWindow::TextColour() const
{
    // A negative colour means none was chosen and the palette decides; 0 is a real colour at this
    // level.
    return m_textColour < 0 ? palette().color(QPalette::ToolTipText) : vb::toQColor(m_textColour);
}

QColor ToolTipWindow::BackColour() const
{
    return m_backColour < 0 ? palette().color(QPalette::ToolTipBase) : vb::toQColor(m_backColour);
}

// Sizes the window to its content and cuts the balloon's shape. The paddings, icon width and title
// height must match those in paintEvent, or the text is clipped or off centre. A 100 by 16 text
// without a title gives 112 by 28 as a rectangle, and 124 by 38 as a balloon with its 12 extra
// width and 10 for the tail.
void ToolTipWindow::relayout()
{
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics fm(font());
    const QFontMetrics bm(bold);
    // With no flags set, line breaks in the text count as new lines, as they do when paintEvent
    // draws it.
    const QSize textSize = fm.size(0, m_text);
    int w = textSize.width();
    int h = textSize.height();
    if (!m_title.isEmpty()) {
        const int iconWidth = hasStandardIcon(m_icon) ? kIconSize + 4 : 0;
        w = std::max(w, iconWidth + bm.horizontalAdvance(m_title));
        h += std::max(bm.height(), hasStandardIcon(m_icon) ? kIconSize : 0) + 4;
    }
    const int tail = m_balloon ? kTail : 0;
    resize(w + 2 * kPadding + (m_balloon ? 12 : 0), h + 2 * kPadding + tail);
    if (m_balloon) {
        QPainterPath path;
        const QRectF body(0, tail, width(), height() - tail);
        path.addRoundedRect(body, 8, 8);
        QPainterPath spike;
        // Must follow the resize, since a centred tail sits at half the new width.
        const int x = tailX();
        // The spike's base reaches one pixel into the body, so that the two unite into a single
        // outline.
        spike.moveTo(x, tail + 1);
        spike.lineTo(x, 0);
        spike.lineTo(x + tail + 4, tail + 1);
        spike.closeSubpath();
        setMask(QRegion(path.united(spike).toFillPolygon().toPolygon()));
    } else {
        clearMask();
    }
    // A new width shifts a centred tip, so a visible one is placed again.
    if (isVisible())
        moveToAnchor();
    update();
}

int ToolTipWindow::tailX() const
{
    return m_centred ? width() / 2 : 14;
}

// Gives the target in global coordinates: the middle of the owner's bottom edge when centred,
// otherwise 20 pixels below the stored pointer position, clear of the cursor.
QPoint ToolTipWindow::anchor() const
{
    if (m_centred && m_owner)
        return m_owner->mapToGlobal(QPoint(m_owner->width() / 2, m_owner->height()));
    return m_pointer + QPoint(0, 20);
}

void ToolTipWindow::moveToAnchor()
{
    // For a centred balloon 124 wide and an anchor at x 500, tailX is 62 and the left edge goes to
    // 438.
    const QPoint at = anchor();
    // The balloon's tail points at the place; a rectangle is centred on it or starts there.
    if (m_balloon)
        move(at - QPoint(tailX(), 0));
    else
        move(m_centred ? at - QPoint(width() / 2, 0) : at);
}

void ToolTipWindow::Popup()
{
    // The owner may have been hidden or destroyed, or the text emptied, while the delay ran.
    if (m_text.isEmpty() || !m_owner || !m_owner->isVisible())
        return;
    if (m_pointer.isNull())
        m_pointer = QCursor::pos();
    moveToAnchor();
    show();
    raise();
}

// Watches the owner without consuming its events: the base class returns false, so the owner still
// handles them.
bool ToolTipWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_owner) {
        switch (event->type()) {
        case QEvent::Enter:
            m_wakeUp.start();
            break;
        case QEvent::MouseMove:
        case QEvent::HoverMove:
            if (isVisible() && !m_centred)
                moveToAnchor();
            break;
        // Stopping the timer matters as much as hiding: a click during the delay would otherwise
        // be followed by the tip. After a click, the pointer must enter the owner again to restart
        // it.
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
            m_wakeUp.stop();
            hide();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ToolTipWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int tail = m_balloon ? kTail : 0;
    const QColor border = palette().color(QPalette::WindowText);
    p.setPen(border);
    p.setBrush(BackColour());
    if (m_balloon) {
        QPainterPath path;
        // The half-pixel offsets centre the one-pixel border on whole pixels and keep it inside
        // the window.
        path.addRoundedRect(QRectF(0.5, tail + 0.5, width() - 1, height() - tail - 1), 8, 8);
        QPainterPath spike;
        const int tx = tailX();
        spike.moveTo(tx, tail + 1);
        spike.lineTo(tx, 0.5);
        spike.lineTo(tx + tail + 4, tail + 1);
        spike.closeSubpath();
        p.drawPath(path.united(spike));
    } else {
        p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    }
    // The extra 6 is half of the 12 that relayout adds to a balloon's width.
    int x = kPadding + (m_balloon ? 6 : 0);
    int y = kPadding + tail;
    p.setPen(TextColour());
    if (!m_title.isEmpty()) {
        QFont bold = font();
        bold.setBold(true);
        const QFontMetrics bm(bold);
        const int lineHeight = std::max(bm.height(), hasStandardIcon(m_icon) ? kIconSize : 0);
        int tx = x;
        if (hasStandardIcon(m_icon)) {
            style()
                ->standardIcon(iconPixmap(m_icon), nullptr, this)
                .paint(&p, QRect(x, y, kIconSize, kIconSize));
            tx += kIconSize + 4;
        }
        p.setFont(bold);
        p.drawText(QRect(tx, y, width() - tx, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, m_title);
        // The body text was measured in the normal font, so the bold one must not carry over.
        p.setFont(font());
        y += lineHeight + 4;
    }
    p.drawText(QRect(x, y, width() - x, height() - y), Qt::AlignLeft | Qt::AlignTop, m_text);
}

ToolTip::~ToolTip()
{
    destroyWindow();
}

// m_window is a guarded pointer: if the parent has already deleted the tip as its child, it reads
// null and nothing is deleted twice. It is cleared before the delete, so no code run during
// destruction can reach the dying window through it.
void ToolTip::destroyWindow()
{
    if (m_window) {
        ToolTipWindow* window = m_window.data();
        m_window.clear();
        delete window;
    }
}

// Builds a new window from the stored settings, replacing an existing one. The balloon style is
// fixed at construction, so a changed style takes effect only through another Create. Without a
// parent, no window is left.
void ToolTip::Create()
{
    destroyWindow();
    if (!m_parent)
        return;
    m_window = new ToolTipWindow(m_parent, m_style == 1);
    m_window->AddTool(m_centered, m_tipText);
    if (!m_title.isEmpty() || m_icon != 0)
        m_window->SetTitle(int(m_icon), m_title);
    // Here 0 counts as not set, and the window keeps the colour it starts with.
    if (m_foreColor != 0)
        m_window->SetTextColour(m_foreColor);
    if (m_backColor != 0)
        m_window->SetBackColour(m_backColor);
}

void ToolTip::setIcon(long icon)
{
    m_icon = icon;
    // Icon and title go to a live window together, once both are set. With the title "A" and icon
    // 0, setTitle just stores; a later setIcon(1) sends both. A lone value waits for the other or
    // for Create.
    if (m_window && !m_title.isEmpty() && m_icon != 0)
        m_window->SetTitle(int(m_icon), m_title);
}

void ToolTip::setTitle(const QString& title)
{
    m_title = title;
    if (m_window && !m_title.isEmpty() && m_icon != 0)
        m_window->SetTitle(int(m_icon), m_title);
}

void ToolTip::setForeColor(long colour)
{
    m_foreColor = colour;
    if (m_window)
        m_window->SetTextColour(colour);
}

void ToolTip::setBackColor(long colour)
{
    m_backColor = colour;
    if (m_window)
        m_window->SetBackColour(colour);
}

void ToolTip::setTipText(const QString& text)
{
    // Stored even without a window, so that the next Create picks it up.
    m_tipText = text;
    if (m_window)
        m_window->UpdateTipText(text);
}
