// The main window's status bar: five panels, numbered 1 to 5, each a text with a width and a
// minimum width in twips.
#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Panel 1..5; any other number reads "" and writes nothing.
    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);

    // Width and minimum width of a panel, in twips. Panels 2 to 5 keep that width, but grow when
    // their text would be cut.
    void SetPanelWidth(int panel, int widthTwips, int minWidthTwips);

private:
    void fitPanel(int panel);

    std::array<QLabel*, 5> m_panels{};
    std::array<int, 5> m_widths{}; // design widths of the fixed panels, pixels
};
