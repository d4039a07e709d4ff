// SSGraphChart: the chart control of the statistics window (chtGraph) over Qt Charts. It holds
// one series of kind 0 line, 1 bar or 5 pie, with one value, label and colour per point, and
// offers what the window asks of a chart: points per page and a bottom axis that scrolls by
// whole points, the pie's rotation, value marks in seven styles with value and percent formats,
// left-axis range and title, the title's first line and mapping mouse positions to values (its
// printing and JPEG export: SSGraphOutput).
//
// Qt Charts draws the axes, grids, title, the line and the pie slices. Ours are the coloured bars
// (one colour per bar), the value marks (their background, frame, connector and distance per
// kind), the bottom axis's labels, and the depth look of the 3D view: walls, bar faces, the line's
// ribbon and the pie's rim, all at the chart's 3D aspect (depth in per cent of the plot area).
//
// Qt's series and category axis hold only the page shown (SSGraphPaging.cpp), so that drawing and
// paging cost the same whatever the number of points. The bottom labels and the value marks of a
// line or bar chart are items of the chart's scene (SSGraphChartText): every k-th label when the
// page's labels do not all fit, each whole, and every mark kept inside the control.
#pragma once

#include <QChartView>
#include <QFont>
#include <QString>

#include <vector>

class QAbstractSeries;
class QBarCategoryAxis;
class QValueAxis;
class SSGraphChartLayer;
class SSGraphChartText;

class SSGraphChart : public QChartView
{
    Q_OBJECT

public:
    enum Kind : int
    {
        KindLine = 0,
        KindBar = 1,
        KindPie = 5
    };

    // How the value marks of the series look.
    struct MarkLook
    {
        bool transparent = true;
        long back = 0x00FFFFFF;
        bool frame = false;
        long frameColour = 0;
        bool connector = false;
        int distance = 4;
        QFont font;
    };

    explicit SSGraphChart(QWidget* parent = nullptr);
    ~SSGraphChart() override;

    // --- the series ----------------------------------------------------------------------------
    void RemoveAllSeries();
    void AddSeries(int kind);
    int SeriesCount() const { return m_kind < 0 ? 0 : 1; }
    // Kind of series 0; -1 without a series.
    int SeriesKind() const { return m_kind; }
    void ClearPoints();
    void AddPoint(double value, const QString& label, long colour);
    // Hands the points added since ClearPoints to the drawing (once per fill, not per point).
    void RefreshSeries();
    int PointCount() const { return int(m_values.size()); }
    double PointValue(int index) const;
    QString PointLabel(int index) const;
    long PointColour(int index) const;

    // --- look ----------------------------------------------------------------------------------
    void setBackColour(long vbColour);
    long BackColour() const { return m_backColour; }
    void setWallColour(long vbColour, long outlineColour);
    long WallColour() const { return m_wallColour; }
    void setTitleLine(const QString& text);
    QString TitleLine() const;
    void setBottomLabelsAngle(int degrees);
    int BottomLabelsAngle() const { return m_bottomAngle; }
    void setLeftAxisRange(double minimum, double maximum);
    double LeftMax() const { return m_leftMax; }
    double LeftMin() const { return m_leftMin; }
    void setLeftTitle(const QString& title);
    QString LeftTitle() const;

    void setView3D(bool on);
    bool View3D() const { return m_view3D; }
    void setAspect(int percent);
    int Aspect() const { return m_aspect; }
    // Depth of the 3D look in pixels (0 in the flat view).
    int DepthPx() const;

    void setMarksVisible(bool on);
    bool MarksVisible() const { return m_marksVisible; }
    void setMarkStyle(int style);
    int MarkStyle() const { return m_markStyle; }
    // "###,###,###,##0.00" and "0.00%" style formats.
    void setValueFormat(const QString& format);
    QString ValueFormat() const { return m_valueFormat; }
    void setPercentFormat(const QString& format);
    QString PercentFormat() const { return m_percentFormat; }
    void setMarkLook(const MarkLook& look);
    // The text the mark of point index shows.
    QString MarkText(int index) const;

    // Line series: the outline of the line (its 3D ribbon) and the point markers.
    void setLinePen(bool visible, int style, long colour);
    bool LinePenVisible() const { return m_linePenVisible; }
    void setPointer(bool visible, int width, int height, bool outlineVisible, long outlineColour);
    bool PointerVisible() const { return m_pointerVisible; }
    // Pie series: the circle's outline.
    void setCirclePen(bool visible, long colour);

    // --- paging --------------------------------------------------------------------------------
    // Points one page shows (0: all).
    int PointsPerPage() const { return m_pointsPerPage; }
    void setPointsPerPage(int points);
    // Moves the bottom axis by delta points, without limit checking.
    void ScrollBottomAxis(int delta);
    // Index of the first point of the page shown.
    int FirstShown() const { return m_first; }
    void setRotation(int degrees);
    int Rotation() const { return m_rotation; }

    // --- mapping, output -------------------------------------------------------------------------
    // Values of the bottom and left axes at a mouse position in pixels of the control.
    double XScreenToValue(int x) const;
    double YScreenToValue(int y) const;
    // Pixel position of a point (x the point's index) in the control.
    QPointF ValueToScreen(double x, double y) const;
    QRectF PlotArea() const;
    // Centre of the pie in pixels of the control; a null point without a pie.
    QPointF PieCentre() const;

signals:
    void OnClick();
    void OnMouseMove(int shift, int x, int y);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class SSGraphChartLayer;

    void applyRanges();
    void applyMargins();
    // The pie's centre at the height of the window's start line.
    void placePie();
    void applyLinePen();
    void repaintLayers();
    void paintUnder(QPainter& painter) const;
    void paintOver(QPainter& painter) const;
    void paintBars(QPainter& painter) const;
    void paintPieMarks(QPainter& painter) const;
    void paintPieDepth(QPainter& painter) const;
    // Centre and radius of the pie in scene coordinates.
    bool pieGeometry(QPointF* centre, double* radius) const;
    // Start angle (clockwise from 12 o'clock) and span of each point's slice; 0 span when not drawn.
    void pieAngles(std::vector<double>& starts, std::vector<double>& spans) const;
    double seriesTotal() const;
    // The page shown: its first and last point, kept within the points.
    void shownRange(int* first, int* last) const;
    // Hands the page's points to Qt's series and axis, when the page or the points changed.
    void fillPage(int first, int last);
    // The widest bottom label of all points, cheaply: the labels longest in characters and in
    // bytes of the Korean code page are measured.
    void measureLabels();
    // Room under the plot for the bottom labels, in pixels.
    int labelRoom() const;
    // Places the bottom labels and the value marks of the page as items of the scene.
    void layoutTexts();

    QChart* m_chart = nullptr;
    QAbstractSeries* m_series = nullptr;
    QBarCategoryAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    SSGraphChartLayer* m_under = nullptr;
    SSGraphChartLayer* m_over = nullptr;
    int m_kind = -1;
    std::vector<double> m_values;
    std::vector<QString> m_labels;
    std::vector<long> m_colours;
    double m_total = 0;
    long m_backColour = 0x00E0E0E0;
    long m_wallColour = 0x00FF8080;
    long m_wallOutline = 0x00C00000;
    int m_bottomAngle = 0;
    double m_leftMin = 0;
    double m_leftMax = 1;
    bool m_view3D = false;
    int m_aspect = 15;
    bool m_marksVisible = false;
    int m_markStyle = 0;
    QString m_valueFormat = QStringLiteral("###,###,###,##0.00");
    QString m_percentFormat = QStringLiteral("0.00%");
    MarkLook m_markLook;
    bool m_linePenVisible = false;
    int m_linePenStyle = 2;
    long m_linePenColour = 0x00808080;
    bool m_pointerVisible = true;
    int m_pointerWidth = 3;
    int m_pointerHeight = 3;
    bool m_pointerOutline = true;
    long m_pointerOutlineColour = 0x00808080;
    bool m_circlePen = true;
    long m_circlePenColour = 0x00FF8080;
    int m_pointsPerPage = 0;
    int m_first = 0;
    // The bottom axis's span in point indexes (half a point beyond the first and last shown).
    double m_xMin = -0.5;
    double m_xMax = 0.5;
    int m_rotation = 0;
    bool m_pressed = false;
    // What Qt's series and axis hold: the page from m_pageFirst to m_pageLast of fill m_serial.
    int m_serial = 0;
    int m_pageSerial = -1;
    int m_pageFirst = -1;
    int m_pageLast = -1;
    double m_widestLabel = 0;
    std::vector<SSGraphChartText*> m_labelItems;
    std::vector<SSGraphChartText*> m_markItems;
};
