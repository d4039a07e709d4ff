/*
 * Draws a raised caption label and passes its text on as the accessible name of the control it
 * labels. The name is set when the buddy is assigned and again by setCaption, while the colour
 * setters store their value and let applyPalette decide what shows.
 */
#include "components/controls/lTitle.h"

#include "components/controls/VbColor.h"

lTitle::lTitle(QWidget* parent) : lTitle(QString(), parent) {}

lTitle::lTitle(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setFont(QFont(QStringLiteral("굴림체"), 9));
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    // Without this the label would not paint the Window colour that applyPalette sets.
    setAutoFillBackground(true);
    applyPalette();
}

void lTitle::setCaption(const QString& caption)
{
    setText(caption);
    if (QWidget* control = buddy()) {
        control->setAccessibleName(caption.simplified());
        // A composite control such as cText hands the focus to an inner widget, which then needs
        // the name as well.
        if (QWidget* inner = control->focusProxy())
            inner->setAccessibleName(caption.simplified());
    }
}

void lTitle::setColorType(int type)
{
    m_colorType = type;
    applyPalette();
}

void lTitle::setForeColor(long vbColour)
{
    m_foreColor = vbColour;
    applyPalette();
}

void lTitle::setBackColor(long vbColour)
{
    m_backColor = vbColour;
    applyPalette();
}

void lTitle::setBuddy(QWidget* control)
{
    QLabel::setBuddy(control);
    if (control) {
        control->setAccessibleName(text().simplified());
        if (QWidget* inner = control->focusProxy())
            inner->setAccessibleName(text().simplified());
    }
}

// With colour type 3 the stored colours are ignored but kept, so changing to another type shows
// them again.
void lTitle::applyPalette()
{
    QPalette p = palette();
    // Scheme 3: dark blue caption on a pale blue ground; otherwise the given colours.
    p.setColor(QPalette::Window, m_colorType == 3 ? QColor(0xD8, 0xE4, 0xF8) : vb::toQColor(m_backColor));
    p.setColor(QPalette::WindowText, m_colorType == 3 ? QColor(0x00, 0x00, 0x40) : vb::toQColor(m_foreColor));
    setPalette(p);
}
