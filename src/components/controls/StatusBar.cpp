#include "components/controls/StatusBar.h"

#include "components/controls/Twips.h"

#include <QLabel>

#include <algorithm>

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        // The panel's text is its accessible name, so a screen reader reads the status messages;
        // which panel it is stays in the description.
        label->setAccessibleDescription(QStringLiteral("StsBar Panel %1").arg(i + 1));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        // Panel 1 takes what room is left; the others keep their width.
        addPermanentWidget(label, i == 0 ? 1 : 0);
        m_panels[i] = label;
    }
}

QString StatusBar::PanelText(int panel) const
{
    if (panel < 1 || panel > int(m_panels.size()))
        return {};
    return m_panels[std::size_t(panel - 1)]->text();
}

void StatusBar::SetPanelText(int panel, const QString& text)
{
    if (panel < 1 || panel > int(m_panels.size()))
        return;
    QLabel* label = m_panels[std::size_t(panel - 1)];
    label->setText(text);
    if (panel != 1)
        fitPanel(panel);
}

void StatusBar::fitPanel(int panel)
{
    // A fixed panel grows when its text would be cut (the clock's before/after-noon text in a
    // wider font than the design's), and never shrinks below its design width.
    QLabel* label = m_panels[std::size_t(panel - 1)];
    const int design = m_widths[std::size_t(panel - 1)];
    if (design <= 0)
        return;
    // A framed label indents its text by half an x on top of its margins.
    const QFontMetrics metrics = label->fontMetrics();
    const QMargins margins = label->contentsMargins();
    const int needed = metrics.horizontalAdvance(label->text()) +
                       metrics.horizontalAdvance(QLatin1Char('x')) + margins.left() + margins.right() +
                       2 * label->frameWidth();
    label->setFixedWidth(std::max(design, needed));
}

void StatusBar::SetPanelWidth(int panel, int widthTwips, int minWidthTwips)
{
    if (panel < 1 || panel > int(m_panels.size()))
        return;
    QLabel* label = m_panels[std::size_t(panel - 1)];
    label->setMinimumWidth(twips::px(minWidthTwips));
    if (panel != 1) {
        m_widths[std::size_t(panel - 1)] = twips::px(widthTwips);
        fitPanel(panel);
    }
}
