#include "windows/SSGraphPaging.h"

#include "components/controls/VbColor.h"
#include "core/ErrorBox.h"
#include "windows/FrmSSGraph.h"
#include "windows/SSGraphGrouping.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Space between the plot and the bottom labels, and the least room between two labels, pixels.
constexpr double kLabelPad = 4;
constexpr double kLabelGap = 6;
// The most points a page takes, whether the window sets its size or not.
constexpr int kMostPerPage = 1000;

// The item at index of a pool, made when the pool is short of one.
SSGraphChartText* pooled(std::vector<SSGraphChartText*>& pool, std::size_t index, SSGraphChartText::Role role,
                         QGraphicsScene* scene)
{
    while (pool.size() <= index) {
        auto* item = new SSGraphChartText(role);
        item->setZValue(11);
        scene->addItem(item);
        pool.push_back(item);
    }
    return pool[index];
}

void hideFrom(std::vector<SSGraphChartText*>& pool, std::size_t used)
{
    for (std::size_t i = used; i < pool.size(); ++i)
        pool[i]->hide();
}

// The start of a text of that extent moved as little as needed to lie between low and high; at
// low when the text is longer than the room.
double keptBetween(double start, double extent, double low, double high)
{
    return std::clamp(start, low, std::max(low, high - extent));
}

} // namespace

// --- the texts of the page ------------------------------------------------------------------------

SSGraphChartText::SSGraphChartText(Role role) : m_role(role)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

void SSGraphChartText::setContent(const QString& text, const QFont& font, long colour,
                                  const SSGraphChart::MarkLook* look)
{
    const QFontMetricsF metrics(font);
    QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    if (look) {
        m_look = *look;
        size += QSizeF(6, 2);
    }
    if (text == m_text && font == m_font && colour == m_colour && size == m_size)
        return;
    prepareGeometryChange();
    m_text = text;
    m_font = font;
    m_colour = colour;
    m_size = size;
    update();
}

void SSGraphChartText::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setFont(m_font);
    if (m_role == Mark) {
        drawMarkBox(*painter, boundingRect(), m_text, m_look);
    } else {
        painter->setPen(vb::toQColor(m_colour));
        painter->drawText(boundingRect(), Qt::AlignCenter, m_text);
    }
    painter->restore();
}

void drawMarkBox(QPainter& p, const QRectF& box, const QString& text, const SSGraphChart::MarkLook& look)
{
    p.setPen(look.frame ? QPen(vb::toQColor(look.frameColour), 1) : QPen(Qt::NoPen));
    p.setBrush(look.transparent ? QBrush(Qt::NoBrush) : QBrush(vb::toQColor(look.back)));
    if (look.frame || !look.transparent)
        p.drawRect(box);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, text);
}

// --- the chart's page -------------------------------------------------------------------------------

void SSGraphChart::shownRange(int* first, int* last) const
{
    const int n = PointCount();
    // No more than the most points a page takes, before the page size is set too.
    int page = m_pointsPerPage > 0 ? m_pointsPerPage : std::min(n, kMostPerPage);
    if (page < 1)
        page = 1;
    *first = std::clamp(m_first, 0, std::max(0, n - 1));
    *last = std::clamp(m_first + page - 1, *first, std::max(0, n - 1));
}

void SSGraphChart::fillPage(int first, int last)
{
    if (m_kind != KindLine && m_kind != KindBar)
        return;
    if (m_pageSerial == m_serial && m_pageFirst == first && m_pageLast == last)
        return;
    m_pageSerial = m_serial;
    m_pageFirst = first;
    m_pageLast = last;
    const int n = PointCount();
    const int count = n == 0 ? 0 : last - first + 1;
    // The categories only count the page's places; the labels are ours.
    if (m_axisX->count() != count) {
        QStringList places;
        places.reserve(count);
        for (int j = 0; j < count; ++j)
            places.append(QString::number(j));
        m_axisX->clear();
        m_axisX->append(places);
    }
    if (count > 0)
        m_axisX->setRange(QStringLiteral("0"), QString::number(count - 1));
    if (m_kind == KindLine) {
        // The neighbours beyond the page's ends carry the line out to the plot's edges.
        QList<QPointF> points;
        for (int i = std::max(0, first - 1); i <= std::min(n - 1, last + 1) && n > 0; ++i)
            points.append(QPointF(i - first, m_values[std::size_t(i)]));
        static_cast<QLineSeries*>(m_series)->replace(points);
        applyLinePen();
    } else {
        QBarSet* set = static_cast<QBarSeries*>(m_series)->barSets().value(0);
        if (set) {
            set->remove(0, set->count());
            QList<qreal> values;
            for (int i = first; i < first + count; ++i)
                values.append(m_values[std::size_t(i)]);
            set->append(values);
        }
    }
}

void SSGraphChart::measureLabels()
{
    std::size_t longest = 0;
    std::size_t widest = 0;
    for (std::size_t i = 1; i < m_labels.size(); ++i) {
        if (m_labels[i].size() > m_labels[longest].size())
            longest = i;
        if (fnAnsiLen(m_labels[i]) > fnAnsiLen(m_labels[widest]))
            widest = i;
    }
    m_widestLabel = 0;
    if (m_labels.empty())
        return;
    const QFontMetricsF metrics(m_axisX->labelsFont());
    m_widestLabel =
        std::max(metrics.horizontalAdvance(m_labels[longest]), metrics.horizontalAdvance(m_labels[widest]));
}

int SSGraphChart::labelRoom() const
{
    const QFontMetricsF metrics(m_axisX->labelsFont());
    const double a = std::clamp(m_bottomAngle, 0, 90) * M_PI / 180.0;
    const double along = m_widestLabel * std::sin(a) + metrics.height() * std::cos(a);
    return int(std::ceil(along + 2 * kLabelPad));
}

void SSGraphChart::layoutTexts()
{
    QGraphicsScene* scene = m_chart->scene();
    if (!scene)
        return;
    const bool axes = m_kind == KindLine || m_kind == KindBar;
    const QRectF plot = m_chart->mapRectToScene(m_chart->plotArea());
    const QRectF control(m_chart->mapToScene(QPointF(0, 0)), m_chart->size());
    int first = 0;
    int last = -1;
    if (axes && PointCount() > 0)
        shownRange(&first, &last);
    const int count = last - first + 1;

    // Bottom labels: every k-th one, k the fewest places a label needs, each whole.
    std::size_t used = 0;
    if (count > 0 && plot.width() > 0) {
        const QFont font = m_axisX->labelsFont();
        const QFontMetricsF metrics(font);
        const long colour = vb::fromQColor(m_axisX->labelsBrush().color());
        const int angle = std::clamp(m_bottomAngle, 0, 90);
        const bool turned = angle != 0;
        double widest = 0;
        if (!turned)
            for (int i = first; i <= last; ++i)
                widest = std::max(widest, metrics.horizontalAdvance(m_labels[std::size_t(i)]));
        // Turned labels lie side by side: a label's height apart across them.
        const double need = (turned ? metrics.height() / std::sin(angle * M_PI / 180.0) : widest) + kLabelGap;
        const int k = std::max(1, int(std::ceil(need / (plot.width() / count))));
        const double top = plot.bottom() + kLabelPad;
        for (int i = first; i <= last; ++i) {
            if (i % k != 0)
                continue;
            SSGraphChartText* item = pooled(m_labelItems, used++, SSGraphChartText::Label, scene);
            item->setContent(m_labels[std::size_t(i)], font, colour, nullptr);
            const QSizeF size = item->size();
            const double x = ValueToScreen(i, 0).x();
            if (turned) {
                // Reads upwards and ends under its point.
                item->setTransformOriginPoint(size.width(), size.height() / 2);
                item->setRotation(-angle);
                item->setPos(x - size.width(),
                             top + size.height() / 2 * std::cos(angle * M_PI / 180.0) - size.height() / 2);
            } else {
                item->setRotation(0);
                const double left =
                    keptBetween(x - size.width() / 2, size.width(), control.left(), control.right());
                item->setPos(left, top);
            }
            item->show();
        }
    }
    hideFrom(m_labelItems, used);

    // Value marks of the page, above a value from 0 up, below one under 0: inside the control,
    // and above the bottom labels.
    used = 0;
    const double floor = std::max(control.top(), std::min(control.bottom(), plot.bottom()));
    if (count > 0 && m_marksVisible) {
        for (int i = first; i <= last; ++i) {
            const double v = m_values[std::size_t(i)];
            SSGraphChartText* item = pooled(m_markItems, used++, SSGraphChartText::Mark, scene);
            item->setContent(MarkText(i), m_markLook.font, 0, &m_markLook);
            const QSizeF size = item->size();
            const QPointF at = ValueToScreen(i, v);
            const double y =
                v >= 0 ? at.y() - m_markLook.distance - size.height() : at.y() + m_markLook.distance;
            const double left =
                keptBetween(at.x() - size.width() / 2, size.width(), control.left(), control.right());
            const double top = keptBetween(y, size.height(), control.top(), floor);
            item->setPos(left, top);
            item->show();
        }
    }
    hideFrom(m_markItems, used);
}

// --- the window's paging ----------------------------------------------------------------------------

void FrmSSGraph::sbGraph_SetPageSize(int& pageSize)
{
    if (pageSize < 1)
        pageSize = 1;
    pageSize = std::min(pageSize, std::min(int(mdPointCnt), kMostPerPage));
    if (m_cht->PointsPerPage() == pageSize)
        return;
    m_cht->setPointsPerPage(pageSize);
    sbScroll_Init(fnGraph_GetType(), pageSize);
    sbScroll_ShowPage();
}

void FrmSSGraph::sbScroll_Init(int kind, int pageSize)
{
    if (m_sclScroll->minimum() != 0)
        m_sclScroll->setMinimum(0);
    if (kind == KindPie) {
        for (int i : {6, 7, 8})
            m_cmdScroll[std::size_t(i)]->setEnabled(false);
        if (m_sclScroll->maximum() != 359)
            m_sclScroll->setMaximum(359);
        if (m_sclScroll->pageStep() != 45)
            m_sclScroll->setPageStep(45);
        if (m_sclScroll->value() != 0)
            m_sclScroll->setValue(0);
        return;
    }
    for (int i : {6, 7, 8})
        m_cmdScroll[std::size_t(i)]->setEnabled(true);
    if (mdPointCnt <= pageSize) {
        if (m_sclScroll->maximum() != 0)
            m_sclScroll->setMaximum(0);
    } else {
        const int max = int(mdPointCnt) - pageSize;
        if (m_sclScroll->maximum() != max)
            m_sclScroll->setMaximum(max);
        if (m_sclScroll->pageStep() != pageSize)
            m_sclScroll->setPageStep(pageSize);
    }
}

int FrmSSGraph::pointsPerPage() const
{
    return m_cht->PointsPerPage();
}

void FrmSSGraph::sbScroll_Move(int index)
{
    QScrollBar& s = *m_sclScroll;
    const int page = fnGraph_GetType() == KindPie ? 45 : pointsPerPage();
    switch (index) {
    case 0:
        if (s.value() != s.minimum())
            s.setValue(s.minimum());
        sbScroll_ShowPage();
        return;
    case 5:
        if (s.value() != s.maximum())
            s.setValue(s.maximum());
        sbScroll_ShowPage();
        return;
    case 1: {
        if (s.value() <= s.minimum())
            return;
        int step = page;
        if (s.value() - step < s.minimum())
            step = s.value();
        s.setValue(s.value() - step);
        break;
    }
    case 2:
        if (s.value() <= s.minimum())
            return;
        s.setValue(s.value() - 1);
        break;
    case 3:
        if (s.value() >= s.maximum())
            return;
        s.setValue(s.value() + 1);
        break;
    case 4: {
        if (s.value() >= s.maximum())
            return;
        int step = page;
        if (s.value() + step > s.maximum())
            step = s.maximum() - s.value();
        s.setValue(s.value() + step);
        break;
    }
    case 6: {
        if (pointsPerPage() <= 1)
            return;
        sbGraph_Clear();
        sbGraph_Draw(fnGraph_GetType());
        int p = pointsPerPage() - 1;
        sbGraph_SetPageSize(p);
        break;
    }
    case 7: {
        if (pointsPerPage() >= mdPointCnt)
            return;
        sbGraph_Clear();
        sbGraph_Draw(fnGraph_GetType());
        int p = pointsPerPage() + 1;
        sbGraph_SetPageSize(p);
        break;
    }
    default:
        return;
    }
    if (!m_tmeScroll->isActive()) {
        m_tmeScroll->setInterval(450);
        m_scrollTag = QString::number(index);
        m_tmeScroll->start();
    }
    sbScroll_ShowPage();
}

void FrmSSGraph::tmeScroll_Timer()
{
    if (m_tmeScroll->interval() != 60)
        m_tmeScroll->setInterval(60);
    bool ok = false;
    const int index = m_scrollTag.toInt(&ok);
    if (ok)
        sbScroll_Move(index);
}

void FrmSSGraph::cmdScroll_Click(int index)
{
    if (index != 8 && index != 9)
        return;
    sbGraph_Clear();
    sbGraph_Draw(fnGraph_GetType());
    if (fnGraph_GetType() == KindPie) {
        sbScroll_Init(KindPie, 0);
        sbScroll_ShowPage();
        return;
    }
    int pageSize = index == 8 ? int(mdPointCnt) : 15;
    sbGraph_SetPageSize(pageSize);
}

void FrmSSGraph::sbScroll_Apply(int value)
{
    fnSkipStep([&]() {
        if (fnGraph_GetType() == KindPie) {
            m_cht->setRotation(value);
        } else {
            m_cht->ScrollBottomAxis(value - miLastScroll);
            miLastScroll = value;
        }
    });
    fnSkipStep([&]() { sbScroll_ShowPage(); });
}

void FrmSSGraph::sbScroll_ShowPage()
{
    m_lblScroll[0]->setText(QString::number(m_sclScroll->value() + 1));
    m_lblScroll[1]->setText(QString::number(m_sclScroll->maximum() + 1));
    m_lblScroll[2]->setText(fnGraph_GetType() == KindPie ? QString() : QString::number(pointsPerPage()));
}
