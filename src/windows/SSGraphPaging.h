// The shown page of the chart window: the texts the chart lays out itself for the page (its bottom
// labels and the value marks of a line or bar chart), as items of the chart's scene.
//
// SSGraphPaging.cpp also holds the chart's page work (what Qt's series and axis are handed, the
// label thinning, the marks' places) and the window's paging procedures: the page size, the
// scroll bar, the paging buttons with their auto-repeat and the page labels.
#pragma once

#include "windows/SSGraphChart.h"

#include <QFont>
#include <QGraphicsItem>
#include <QSizeF>
#include <QString>

// One bottom label or value mark of the page shown.
class SSGraphChartText : public QGraphicsItem
{
public:
    enum
    {
        Type = UserType + 0x5347
    };
    enum Role
    {
        Label,
        Mark
    };

    explicit SSGraphChartText(Role role);

    int type() const override { return Type; }
    Role role() const { return m_role; }
    QString text() const { return m_text; }
    // The text, its font and, for a mark, its look; the item's size follows the text.
    void setContent(const QString& text, const QFont& font, long colour, const SSGraphChart::MarkLook* look);
    // Width and height before any turning.
    QSizeF size() const { return m_size; }

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    Role m_role;
    QString m_text;
    QFont m_font;
    long m_colour = 0;
    SSGraphChart::MarkLook m_look;
    QSizeF m_size;
};

// A mark's box of text, with its background and frame as the look says.
void drawMarkBox(QPainter& painter, const QRectF& box, const QString& text,
                 const SSGraphChart::MarkLook& look);
