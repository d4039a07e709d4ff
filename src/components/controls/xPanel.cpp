/*
 * Paints a raised, coloured frame whose caption is both its drawn heading and its accessible name.
 */
#include "components/controls/xPanel.h"

#include "components/controls/VbColor.h"

#include <QPainter>

xPanel::xPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setFont(QFont(QStringLiteral("굴림체"), 9));
    setBackColor(m_backColor);
    // The object name stands in as accessible name only while there is no caption, so a later
    // rename cannot overwrite a caption.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        if (m_caption.isEmpty())
            setAccessibleName(name);
    });
}

void xPanel::setCaption(const QString& caption)
{
    m_caption = caption;
    setAccessibleName(caption.isEmpty() ? objectName() : caption);
    update();
}

void xPanel::setBackColor(long vbColour)
{
    m_backColor = vbColour;
    QPalette p = palette();
    p.setColor(QPalette::Window, vb::toQColor(vbColour));
    setPalette(p);
}

void xPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // A 200 by 100 panel gives the text a box from (8, 2), 184 wide and 98 high.
    painter.drawText(rect().adjusted(8, 2, -8, 0), Qt::AlignTop | Qt::AlignLeft, m_caption);
}
