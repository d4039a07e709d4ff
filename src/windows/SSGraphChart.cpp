#include "windows/SSGraphChart.h"

#include "components/controls/Twips.h"
#include "components/controls/VbColor.h"
#include "windows/SSGraphGrouping.h"
#include "windows/SSGraphPaging.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

// One painting layer of the chart's own drawing, under (walls, depth) or over (bars, marks) the
// items of Qt Charts.
class SSGraphChartLayer : public QGraphicsItem
{
public:
    SSGraphChartLayer(const SSGraphChart* chart, bool over) : m_chart(chart), m_over(over)
    {
        // Items have z value 0 unless told otherwise, so these two values put one layer behind the
        // QChart item and the other in front of it.
        setZValue(over ? 10 : -10);
        // The upper layer covers the whole chart; accepting no buttons keeps it from taking
        // presses meant for the items beneath.
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
    }

    QRectF boundingRect() const override { return m_rect; }
    void setRect(const QRectF& rect)
    {
        // The scene must hear of the change while boundingRect still gives the old rectangle, or
        // it could leave remains of the old area on screen.
        prepareGeometryChange();
        m_rect = rect;
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        // The paint functions change pen, brush, font and clip and do not all put them back, so
        // the state is restored here for the items painted next.
        painter->save();
        if (m_over)
            m_chart->paintOver(*painter);
        else
            m_chart->paintUnder(*painter);
        painter->restore();
    }

private:
    // Not owned. The chart's private paint functions are reachable because SSGraphChart names this
    // class a friend.
    const SSGraphChart* m_chart;
    bool m_over;
    QRectF m_rect;
};

namespace {

// In point indexes, not pixels: the bar of point 3 runs from 2.65 to 3.35, which leaves a gap of
// 0.3 before the next bar.
const double kBarHalfWidth = 0.35;

// Decimals and grouping of a "###,##0.00" or "0.00%" format.
QString formatBy(double value, const QString& format)
{
    // Only zeros directly after the point count as decimals: "###,##0.00" gives 2, "0.00%" stops
    // at the percent sign and also gives 2, and a format without a point gives 0. A comma anywhere
    // turns grouping on.
    const qsizetype point = format.indexOf(u'.');
    int decimals = 0;
    if (point >= 0)
        for (qsizetype i = point + 1; i < format.size() && format.at(i) == u'0'; ++i)
            ++decimals;
    QString text = fnFormatNumber(value, decimals, format.contains(u','));
    // The sign is only appended. The value is not multiplied by 100, so callers pass 12.5 for 12.5
    // %.
    if (format.endsWith(u'%'))
        text += u'%';
    return text;
}

// The first slice starts at 3 o'clock (clockwise from 12 o'clock), where the window's start line
// points; the 3D view raises the pie's centre by 420 twips, as it raises that line.
constexpr double kPieStart = 90.0;
constexpr int kPieLift3D = twips::px(420);

QColor shade(long vbColour, int factor)
{
    // The factor is Qt's percentage divisor: 100 leaves the colour as it is, 150 divides its
    // brightness by 1.5.
    return vb::toQColor(vbColour).darker(factor);
}

} // namespace

// The view takes our chart from the start: a chart it made itself and that setChart replaced would
// stay behind, never freed.
SSGraphChart::SSGraphChart(QWidget* parent) : QChartView(new QChart, parent)
{
    m_chart = chart();
    m_chart->legend()->hide();
    m_chart->setBackgroundVisible(false);
    m_chart->setPlotAreaBackgroundVisible(false);
    m_chart->setDropShadowEnabled(false);
    QFont titleFont(QStringLiteral("굴림체"), 10);
    titleFont.setBold(true);
    m_chart->setTitleFont(titleFont);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    const QFont axisFont(QStringLiteral("굴림체"), 9);
    m_axisX = new QBarCategoryAxis;
    m_axisX->setLabelsFont(axisFont);
    m_axisX->setTitleFont(axisFont);
    m_axisX->setLineVisible(false);
    m_axisX->setGridLineVisible(false);
    // Ours: Qt cuts every label of a crowded page to "...".
    m_axisX->setLabelsVisible(false);
    m_axisY = new QValueAxis;
    m_axisY->setLabelsFont(axisFont);
    m_axisY->setTitleFont(axisFont);
    m_axisY->setLineVisible(false);
    m_axisY->setGridLineColor(QColor(192, 192, 192));
    m_axisY->setLabelFormat(QStringLiteral("%.0f"));
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);

    m_markLook.font = axisFont;
    m_under = new SSGraphChartLayer(this, false);
    m_over = new SSGraphChartLayer(this, true);
    scene()->addItem(m_under);
    scene()->addItem(m_over);
    connect(m_chart, &QChart::plotAreaChanged, this, [this]() {
        placePie();
        repaintLayers();
    });
}

SSGraphChart::~SSGraphChart()
{
    // The chart goes with the view's scene, after this part of the view is gone.
    disconnect(m_chart, nullptr, this, nullptr);
}

// --- the series ------------------------------------------------------------------------------------

void SSGraphChart::RemoveAllSeries()
{
    m_chart->removeAllSeries();
    m_series = nullptr;
    m_kind = -1;
    ++m_serial;
    m_values.clear();
    m_total = 0;
    m_labels.clear();
    m_colours.clear();
    repaintLayers();
}

void SSGraphChart::AddSeries(int kind)
{
    RemoveAllSeries();
    switch (kind) {
    case KindLine:
        m_series = new QLineSeries;
        break;
    case KindBar: {
        // The bars are painted in their own colours by the upper layer; the series keeps the
        // values for the axes.
        auto* bars = new QBarSeries;
        auto* set = new QBarSet(QString());
        set->setColor(Qt::transparent);
        set->setBorderColor(Qt::transparent);
        bars->append(set);
        m_series = bars;
        break;
    }
    case KindPie:
        m_series = new QPieSeries;
        break;
    default:
        return;
    }
    m_kind = kind;
    m_first = 0;
    ++m_serial;
    m_chart->addSeries(m_series);
    const bool axes = kind != KindPie;
    if (axes) {
        m_series->attachAxis(m_axisX);
        m_series->attachAxis(m_axisY);
    }
    m_axisX->setVisible(axes);
    m_axisY->setVisible(axes);
    applyLinePen();
    applyMargins();
    applyRanges();
}

void SSGraphChart::ClearPoints()
{
    ++m_serial;
    m_values.clear();
    m_total = 0;
    m_labels.clear();
    m_colours.clear();
}

void SSGraphChart::AddPoint(double value, const QString& label, long colour)
{
    if (m_kind < 0)
        return;
    m_values.push_back(value);
    m_total += value;
    m_labels.push_back(label);
    m_colours.push_back(colour);
}

void SSGraphChart::RefreshSeries()
{
    ++m_serial;
    if (m_kind == KindPie) {
        auto* pie = static_cast<QPieSeries*>(m_series);
        pie->clear();
        for (int i = 0; i < PointCount(); ++i) {
            QPieSlice* slice = pie->append(m_labels[std::size_t(i)], std::abs(m_values[std::size_t(i)]));
            slice->setColor(vb::toQColor(m_colours[std::size_t(i)]));
            slice->setBorderColor(m_circlePen ? vb::toQColor(m_circlePenColour) : QColor(Qt::transparent));
            slice->setLabelVisible(false);
        }
    } else if (m_kind == KindLine || m_kind == KindBar) {
        // The series and the axis take the page shown (applyRanges), not every point.
        measureLabels();
        applyMargins();
    }
    applyRanges();
    repaintLayers();
}

double SSGraphChart::PointValue(int index) const
{
    return index >= 0 && index < PointCount() ? m_values[std::size_t(index)] : 0.0;
}

QString SSGraphChart::PointLabel(int index) const
{
    return index >= 0 && index < PointCount() ? m_labels[std::size_t(index)] : QString();
}

long SSGraphChart::PointColour(int index) const
{
    return index >= 0 && index < PointCount() ? m_colours[std::size_t(index)] : 0;
}

// --- look ------------------------------------------------------------------------------------------

void SSGraphChart::setBackColour(long vbColour)
{
    m_backColour = vbColour;
    repaintLayers();
}

void SSGraphChart::setWallColour(long vbColour, long outlineColour)
{
    m_wallColour = vbColour;
    m_wallOutline = outlineColour;
    repaintLayers();
}

void SSGraphChart::setTitleLine(const QString& text)
{
    m_chart->setTitle(text);
}

QString SSGraphChart::TitleLine() const
{
    // The title may hold several lines; only the part before the first line break is returned.
    return m_chart->title().section(u'\n', 0, 0);
}

void SSGraphChart::setBottomLabelsAngle(int degrees)
{
    m_bottomAngle = degrees;
    applyMargins();
    repaintLayers();
}

void SSGraphChart::setLeftAxisRange(double minimum, double maximum)
{
    m_leftMin = minimum;
    m_leftMax = maximum;
    applyRanges();
}

void SSGraphChart::setLeftTitle(const QString& title)
{
    m_axisY->setTitleText(title);
}

QString SSGraphChart::LeftTitle() const
{
    return m_axisY->titleText();
}

void SSGraphChart::setView3D(bool on)
{
    m_view3D = on;
    // The depth look needs free room above and to the right of the plot, and a pie gets another
    // size and height, so margins and ranges are both redone.
    applyMargins();
    applyRanges();
    repaintLayers();
}

void SSGraphChart::setAspect(int percent)
{
    m_aspect = std::clamp(percent, 0, 100);
    applyMargins();
    repaintLayers();
}

int SSGraphChart::DepthPx() const
{
    if (!m_view3D)
        return 0;
    const QRectF plot = m_chart->plotArea();
    // At 100 per cent the depth is half the plot's shorter side. A plot of 600 by 300 at 15 per
    // cent gives 300 * 15 / 200 = 22.5, rounded to 23 pixels.
    return int(std::lround(std::min(plot.width(), plot.height()) * m_aspect / 200.0));
}

void SSGraphChart::setMarksVisible(bool on)
{
    m_marksVisible = on;
    repaintLayers();
}

void SSGraphChart::setMarkStyle(int style)
{
    m_markStyle = style;
    repaintLayers();
}

void SSGraphChart::setValueFormat(const QString& format)
{
    m_valueFormat = format;
    repaintLayers();
}

void SSGraphChart::setPercentFormat(const QString& format)
{
    m_percentFormat = format;
    repaintLayers();
}

void SSGraphChart::setMarkLook(const MarkLook& look)
{
    m_markLook = look;
    repaintLayers();
}

double SSGraphChart::seriesTotal() const
{
    // Summed as the points come, for the marks of every page.
    return m_total;
}

QString SSGraphChart::MarkText(int index) const
{
    if (index < 0 || index >= PointCount())
        return {};
    const double v = m_values[std::size_t(index)];
    const double total = seriesTotal();
    const QString value = formatBy(v, m_valueFormat);
    const QString label = m_labels[std::size_t(index)];
    // Scaled to per cent here, as formatBy only appends the sign: 25 out of a total of 200 becomes
    // 12.5. A total of zero gives 0 instead of a division by zero.
    const QString percent = formatBy(total == 0 ? 0.0 : v / total * 100.0, m_percentFormat);
    const QString sum = formatBy(total, m_valueFormat);
    switch (m_markStyle) {
    case 1:
        return percent;
    case 2:
        return label;
    case 3:
        return label + u' ' + percent;
    case 4:
        return label + u' ' + value;
    case 6:
        return percent + QStringLiteral(" / ") + sum;
    case 7:
        return label + u' ' + percent + QStringLiteral(" / ") + sum;
    // Style 0, style 5 and any unknown number show the plain value.
    default:
        return value;
    }
}

void SSGraphChart::setLinePen(bool visible, int style, long colour)
{
    // This pen outlines the ribbon drawn in the 3D view. The line itself is drawn by Qt Charts
    // with the pen from applyLinePen.
    m_linePenVisible = visible;
    m_linePenStyle = style;
    m_linePenColour = colour;
    repaintLayers();
}

void SSGraphChart::setPointer(bool visible, int width, int height, bool outlineVisible, long outlineColour)
{
    m_pointerVisible = visible;
    m_pointerWidth = width;
    m_pointerHeight = height;
    m_pointerOutline = outlineVisible;
    m_pointerOutlineColour = outlineColour;
    repaintLayers();
}

void SSGraphChart::setCirclePen(bool visible, long colour)
{
    m_circlePen = visible;
    m_circlePenColour = colour;
    // Existing slices are recoloured at once; slices made later take the stored setting in
    // RefreshSeries.
    if (m_kind == KindPie)
        for (QPieSlice* slice : static_cast<QPieSeries*>(m_series)->slices())
            slice->setBorderColor(visible ? vb::toQColor(colour) : QColor(Qt::transparent));
}

void SSGraphChart::applyLinePen()
{
    if (m_kind != KindLine)
        return;
    auto* line = static_cast<QLineSeries*>(m_series);
    // Yellow stands in while there are no points, as when AddSeries calls this on a new line.
    const QColor colour = m_colours.empty() ? QColor(Qt::yellow) : vb::toQColor(m_colours.front());
    line->setPen(QPen(colour, 2));
}

// --- paging ------------------------------------------------------------------------------------------

void SSGraphChart::setPointsPerPage(int points)
{
    // A negative count becomes 0, which means all points on one page. A new page size also goes
    // back to the first point.
    m_pointsPerPage = std::max(0, points);
    m_first = 0;
    applyRanges();
    repaintLayers();
}

void SSGraphChart::ScrollBottomAxis(int delta)
{
    // The sum is stored unclamped, and applyRanges limits only its own copies. After scrolling
    // three points past an end, the first three steps back merely use up that excess.
    m_first += delta;
    applyRanges();
    repaintLayers();
}

void SSGraphChart::setRotation(int degrees)
{
    m_rotation = degrees;
    applyRanges();
    repaintLayers();
}

void SSGraphChart::applyMargins()
{
    const int extra = m_view3D && m_kind != KindPie
                          ? int(std::lround(std::min(width(), height()) * m_aspect / 200.0 * 0.8))
                          : 0;
    const int labels = m_kind == KindLine || m_kind == KindBar ? labelRoom() : 0;
    m_chart->setMargins(QMargins(6, 6 + extra, 12 + extra, 6 + labels));
}

void SSGraphChart::applyRanges()
{
    if (m_kind == KindPie) {
        auto* pie = static_cast<QPieSeries*>(m_series);
        pie->setPieStartAngle(kPieStart + m_rotation);
        pie->setPieEndAngle(kPieStart + m_rotation + 360);
        pie->setPieSize(m_view3D ? 0.62 : 0.7);
        placePie();
        return;
    }
    if (m_kind < 0)
        return;
    // The axis shows whole categories: the page's first and last points, kept within the points.
    int first = 0;
    int last = 0;
    shownRange(&first, &last);
    m_xMin = first - 0.5;
    m_xMax = last + 0.5;
    fillPage(first, last);
    double lo = m_leftMin;
    double hi = m_leftMax;
    if (!(hi > lo))
        hi = lo + 1;
    m_axisY->setRange(lo, hi);
    // Round steps from 0 (1, 2 or 5 times a power of ten) whatever the range's ends are.
    const double raw = (hi - lo) / 5.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double r = raw / magnitude;
    const double step = (r <= 1 ? 1 : r <= 2 ? 2 : r <= 5 ? 5 : 10) * magnitude;
    m_axisY->setTickType(QValueAxis::TicksDynamic);
    m_axisY->setTickAnchor(0);
    m_axisY->setTickInterval(step);
}

void SSGraphChart::placePie()
{
    if (m_kind != KindPie)
        return;
    const QRectF plot = m_chart->plotArea();
    if (plot.height() <= 0)
        return;
    const int y = height() / 2 - (m_view3D ? kPieLift3D : 0);
    // The wanted height is a pixel row of the widget, while Qt Charts wants a fraction of the
    // plot's height, hence the way through scene and chart coordinates. With the plot's top at 40
    // and a height of 400, row 240 gives 0.5.
    const QPointF at = m_chart->mapFromScene(mapToScene(QPoint(0, y)));
    const double position = std::clamp((at.y() - plot.top()) / plot.height(), 0.0, 1.0);
    auto* pie = static_cast<QPieSeries*>(m_series);
    // This runs on resizing and on plot area changes, so a position that has not moved is not set
    // again.
    if (!qFuzzyCompare(pie->verticalPosition(), position))
        pie->setVerticalPosition(position);
}

// --- mapping -------------------------------------------------------------------------------------------

QRectF SSGraphChart::PlotArea() const
{
    return m_chart->plotArea();
}

QPointF SSGraphChart::PieCentre() const
{
    QPointF centre;
    double radius = 0;
    if (!pieGeometry(&centre, &radius))
        return {};
    // pieGeometry works in scene coordinates; the view's mapping turns them into whole pixels of
    // the control.
    return mapFromScene(centre);
}

QPointF SSGraphChart::ValueToScreen(double x, double y) const
{
    // Linear mapping from the axis spans to the plot; y is measured up from the bottom because
    // pixel rows grow downwards. With the plot's left edge at 50, a width of 500 and a span of
    // -0.5 to 4.5, index 2 lands at 50 + 2.5 / 5 * 500 = 300. Values outside the axes map outside
    // the plot, and callers clip. The layers can draw at the result directly, since they sit at
    // the scene's origin.
    const QRectF plot = m_chart->plotArea();
    const double x0 = m_xMin, x1 = m_xMax;
    const double y0 = m_axisY->min(), y1 = m_axisY->max();
    const double px = plot.left() + (x1 > x0 ? (x - x0) / (x1 - x0) * plot.width() : 0.0);
    const double py = plot.bottom() - (y1 > y0 ? (y - y0) / (y1 - y0) * plot.height() : 0.0);
    return m_chart->mapToScene(QPointF(px, py));
}

double SSGraphChart::XScreenToValue(int x) const
{
    const QPointF scene = mapToScene(QPoint(x, 0));
    const QPointF at = m_chart->mapFromScene(scene);
    const QRectF plot = m_chart->plotArea();
    if (plot.width() <= 0)
        return 0;
    // The inverse of ValueToScreen: pixel 300 in a plot from 50 to 550 with a span of -0.5 to 4.5
    // gives 2. The result is neither rounded nor limited, so a position left of the plot gives
    // less than m_xMin.
    return m_xMin + (at.x() - plot.left()) / plot.width() * (m_xMax - m_xMin);
}

double SSGraphChart::YScreenToValue(int y) const
{
    const QPointF scene = mapToScene(QPoint(0, y));
    const QPointF at = m_chart->mapFromScene(scene);
    const QRectF plot = m_chart->plotArea();
    if (plot.height() <= 0)
        return 0;
    return m_axisY->min() + (plot.bottom() - at.y()) / plot.height() * (m_axisY->max() - m_axisY->min());
}

// --- our drawing ---------------------------------------------------------------------------------------

void SSGraphChart::repaintLayers()
{
    const QRectF area = m_chart->rect();
    m_under->setRect(area);
    m_over->setRect(area);
    m_under->update();
    m_over->update();
    layoutTexts();
}

void SSGraphChart::paintUnder(QPainter& p) const
{
    p.fillRect(m_chart->rect(), vb::toQColor(m_backColour));
    if (m_kind == KindPie) {
        paintPieDepth(p);
        return;
    }
    if (m_kind < 0)
        return;
    const QRectF plot = m_chart->plotArea();
    const int d = DepthPx();
    if (d <= 0)
        return;
    // Walls: the back wall behind the plot, the left wall and the floor joining it to the front.
    const QPointF off(d, -d);
    const QPen outline(vb::toQColor(m_wallOutline), 1);
    p.setPen(outline);
    p.setBrush(vb::toQColor(m_backColour));
    p.drawRect(plot.translated(off));
    p.setBrush(vb::toQColor(m_wallColour));
    p.drawPolygon(
        QPolygonF({plot.bottomLeft(), plot.topLeft(), plot.topLeft() + off, plot.bottomLeft() + off}));
    p.drawPolygon(QPolygonF(
        {plot.bottomLeft(), plot.bottomRight(), plot.bottomRight() + off, plot.bottomLeft() + off}));
    if (m_kind == KindLine && m_linePenVisible && PointCount() > 1) {
        // The line's ribbon going back into the depth.
        p.setClipRect(plot.adjusted(0, -d, d, 0));
        p.setPen(QPen(vb::toQColor(m_linePenColour), 1, m_linePenStyle == 2 ? Qt::DotLine : Qt::SolidLine));
        const QColor face = m_colours.empty() ? QColor(Qt::yellow) : vb::toQColor(m_colours.front());
        p.setBrush(face);
        int first = 0;
        int last = 0;
        shownRange(&first, &last);
        for (int i = std::max(0, first - 1); i + 1 < PointCount() && i <= last; ++i) {
            const QPointF a = ValueToScreen(i, m_values[std::size_t(i)]);
            const QPointF b = ValueToScreen(i + 1, m_values[std::size_t(i + 1)]);
            p.drawPolygon(QPolygonF({a, b, b + off, a + off}));
        }
    }
}

void SSGraphChart::paintOver(QPainter& p) const
{
    if (m_kind == KindBar)
        paintBars(p);
    if (m_kind == KindLine && m_pointerVisible) {
        p.save();
        p.setClipRect(m_chart->plotArea().adjusted(-4, -4, 4, 4));
        p.setPen(m_pointerOutline ? QPen(vb::toQColor(m_pointerOutlineColour), 1) : QPen(Qt::NoPen));
        int first = 0;
        int last = 0;
        shownRange(&first, &last);
        for (int i = first; i <= last && i < PointCount(); ++i) {
            const QPointF c = ValueToScreen(i, m_values[std::size_t(i)]);
            p.setBrush(vb::toQColor(m_colours[std::size_t(i)]));
            p.drawRect(QRectF(c.x() - m_pointerWidth / 2.0 - 0.5, c.y() - m_pointerHeight / 2.0 - 0.5,
                              m_pointerWidth + 1, m_pointerHeight + 1));
        }
        p.restore();
    }
    // The marks of a line or bar chart are items of the scene (layoutTexts).
    if (m_marksVisible && m_kind == KindPie)
        paintPieMarks(p);
}

void SSGraphChart::paintBars(QPainter& p) const
{
    const QRectF plot = m_chart->plotArea();
    const int d = DepthPx();
    p.setClipRect(plot.adjusted(0, -d, d, 0));
    p.setPen(Qt::NoPen);
    int first = 0;
    int last = 0;
    shownRange(&first, &last);
    for (int i = first; i <= last && i < PointCount(); ++i) {
        const double v = m_values[std::size_t(i)];
        const QPointF a = ValueToScreen(i - kBarHalfWidth, std::max(v, 0.0));
        const QPointF b = ValueToScreen(i + kBarHalfWidth, std::min(v, 0.0));
        const QRectF bar = QRectF(a, b).normalized();
        const long colour = m_colours[std::size_t(i)];
        if (d > 0) {
            const double depth = std::min<double>(d, bar.width() * 0.9);
            const QPointF off(depth, -depth);
            p.setBrush(shade(colour, 140));
            p.drawPolygon(QPolygonF(
                {bar.topRight(), bar.bottomRight(), bar.bottomRight() + off, bar.topRight() + off}));
            p.setBrush(vb::toQColor(colour).lighter(115));
            p.drawPolygon(
                QPolygonF({bar.topLeft(), bar.topRight(), bar.topRight() + off, bar.topLeft() + off}));
        }
        p.setBrush(vb::toQColor(colour));
        p.drawRect(bar);
    }
    p.setClipping(false);
}

bool SSGraphChart::pieGeometry(QPointF* centre, double* radius) const
{
    // For other kinds the outputs are left untouched, so callers must test the result before using
    // them.
    if (m_kind != KindPie)
        return false;
    const auto* pie = static_cast<const QPieSeries*>(m_series);
    const QRectF plot = m_chart->plotArea();
    *centre = m_chart->mapToScene(QPointF(plot.left() + plot.width() * pie->horizontalPosition(),
                                          plot.top() + plot.height() * pie->verticalPosition()));
    *radius = pie->pieSize() * std::min(plot.width(), plot.height()) / 2.0;
    // Centre and radius repeat the way Qt Charts lays out a pie, whose size is a share of the
    // plot's shorter side: 600 by 400 at 0.7 gives a radius of 140. A plot without area counts as
    // no pie.
    return *radius > 0;
}

void SSGraphChart::pieAngles(std::vector<double>& starts, std::vector<double>& spans) const
{
    const int n = PointCount();
    starts.assign(std::size_t(n), 0.0);
    spans.assign(std::size_t(n), 0.0);
    double sum = 0;
    for (double v : m_values)
        sum += std::abs(v);
    // When all values are zero the spans stay 0, and the painting code skips such slices.
    if (sum <= 0)
        return;
    // Values 1 and 3 without rotation give starts of 90 and 180 and spans of 90 and 270 degrees.
    double at = kPieStart + m_rotation;
    for (int i = 0; i < n; ++i) {
        starts[std::size_t(i)] = at;
        spans[std::size_t(i)] = std::abs(m_values[std::size_t(i)]) / sum * 360.0;
        at += spans[std::size_t(i)];
    }
}

void SSGraphChart::paintPieDepth(QPainter& p) const
{
    QPointF c;
    double r = 0;
    if (!m_view3D || !pieGeometry(&c, &r))
        return;
    std::vector<double> starts, spans;
    pieAngles(starts, spans);
    // Here the aspect is taken of the pie's radius, not of the plot: a radius of 140 at 15 per
    // cent gives a rim of 21 pixels.
    const int d = int(std::lround(r * m_aspect / 100.0));
    p.setPen(Qt::NoPen);
    // The rim: the slices drawn darker, layer under layer, below the face Qt Charts draws.
    for (int k = d; k >= 1; --k) {
        const QRectF box(c.x() - r, c.y() - r + k, 2 * r, 2 * r);
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (spans[i] <= 0)
                continue;
            // The lowest layer is darker and forms the rim's bottom edge; going from deep to
            // shallow lets each layer cover the one below. QPainter counts in sixteenths of a
            // degree: a slice starting at 90 and spanning 90 is drawn from -1440 over 1440, from 6
            // o'clock back to 3 o'clock.
            p.setBrush(shade(m_colours[i], k == d ? 190 : 150));
            // Clockwise from 12 o'clock to QPainter's counter-clockwise from 3 o'clock.
            p.drawPie(box, int(std::lround((90.0 - starts[i] - spans[i]) * 16)),
                      int(std::lround(spans[i] * 16)));
        }
    }
}

void SSGraphChart::paintPieMarks(QPainter& p) const
{
    QPointF c;
    double r = 0;
    if (!pieGeometry(&c, &r))
        return;
    std::vector<double> starts, spans;
    pieAngles(starts, spans);
    p.setFont(m_markLook.font);
    const QFontMetricsF metrics(m_markLook.font);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (spans[i] <= 0)
            continue;
        const double mid = (starts[i] + spans[i] / 2.0) * M_PI / 180.0;
        // Sine and cosine are swapped against the usual form because the angle runs clockwise from
        // 12 o'clock, and y is negated because it grows downwards: 90 degrees points right, 180
        // degrees down.
        const QPointF dir(std::sin(mid), -std::cos(mid));
        const QPointF rim = c + dir * r;
        const QPointF end = c + dir * (r + m_markLook.distance + 6);
        const QString text = MarkText(int(i));
        const QSizeF size(metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
        // The box grows away from the pie: in the right half it begins at the connector's end, in
        // the left half it finishes there.
        const double left = dir.x() >= 0 ? end.x() : end.x() - size.width();
        const QRectF box(left, end.y() - size.height() / 2, size.width(), size.height());
        if (m_markLook.connector) {
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(rim, end);
        }
        drawMarkBox(p, box, text, m_markLook);
    }
}

// --- events, output ---------------------------------------------------------------------------------------

void SSGraphChart::resizeEvent(QResizeEvent* event)
{
    // The base class fits the chart to the new size first; margins and the pie's height are then
    // worked out from that size.
    QChartView::resizeEvent(event);
    applyMargins();
    placePie();
    repaintLayers();
}

void SSGraphChart::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    int shift = 0;
    // The modifiers are packed into one number: Shift 1, Ctrl 2, Alt 4, so Shift with Alt gives 5.
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    const QPoint at = event->position().toPoint();
    // The move is the chart's: it must not reach the window, which hides the cross-hair.
    event->accept();
    emit OnMouseMove(shift, at.x(), at.y());
}

void SSGraphChart::mousePressEvent(QMouseEvent* event)
{
    QChartView::mousePressEvent(event);
    m_pressed = event->button() == Qt::LeftButton;
}

void SSGraphChart::mouseReleaseEvent(QMouseEvent* event)
{
    QChartView::mouseReleaseEvent(event);
    // A click needs a left press and a left release with the pointer still inside the control;
    // dragging out before letting go cancels it.
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // The flag is cleared before the signal goes out, so a slot never finds a press still pending.
    m_pressed = false;
    if (click)
        emit OnClick();
}
