// The statistics chart window, opened the way a caller opens it: from a spreadsheet grid the test
// fills, through sbDisp_SS_Graph_Init. Mouse and keys go to the window's controls; the message
// window's showings, the colour and the file dialogs are answered by the scripted responder.
#include "components/controls/SpreadModel.h"
#include "components/controls/VbColor.h"
#include "components/controls/fpSpread.h"
#include "components/controls/xPanel.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "platform/ModalService.h"
#include "windows/FrmSSGraph.h"
#include "windows/SSGraphChart.h"
#include "windows/SSGraphEditor.h"
#include "windows/SSGraphGrouping.h"
#include "windows/SSGraphOutput.h"
#include "windows/SSGraphPaging.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPixmapCache>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <memory>

namespace {

using Rows = QList<QStringList>; // X text, Y text (and more columns when given)

// The source grid: a header row and the given rows, X in column 1, Y in column 2.
std::unique_ptr<fpSpread> sourceGrid(const Rows& rows, const QStringList& heads = {QStringLiteral("품목"),
                                                                                   QStringLiteral("중량")})
{
    // A row longer than the heads widens the grid: two heads and a row of three texts give three
    // columns.
    auto grid = std::make_unique<fpSpread>();
    int cols = int(heads.size());
    for (const QStringList& r : rows)
        cols = std::max(cols, int(r.size()));
    grid->setMaxCols(cols);
    grid->setMaxRows(long(rows.size()));
    // Cells count from 1 and row 0 is the column header, hence the c + 1 and r + 1 against the
    // 0-based lists.
    for (int c = 0; c < heads.size(); ++c)
        grid->SetText(c + 1, 0, heads.at(c));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            grid->SetText(c + 1, r + 1, rows.at(r).at(c));
    return grid;
}

// One message-window showing as the handler saw it.
struct Shown
{
    // All four come from properties of the dialog. One that is not set reads as 0 or as an empty
    // text, so a wrong dialog shows up as a failed comparison.
    int style = 0;
    int icon = 0;
    QString title;
    QString text;
};

// The file dialog's arguments as the window passed them.
class Responder : public platform::ScriptedResponder
{
public:
    // These hold the latest call only. The answer still comes from the base class, so a queued
    // file name is handed back as usual.
    QString folder;
    QString fileName;
    QString title;
    QString filter;
    QString saveFileName(QWidget* parent, const QString& t, const QString& f, const QString& name,
                         const QString& flt) override
    {
        title = t;
        folder = f;
        fileName = name;
        filter = flt;
        return ScriptedResponder::saveFileName(parent, t, f, name, flt);
    }
};

// Members are built in this order and destroyed in reverse, so the responder is there for the
// window's whole life. The queued handlers keep a pointer to the fixture, which therefore has to
// stay where it was built until they have run.
struct Fixture
{
    Responder responder;
    std::vector<Shown> shown;
    FrmSSGraph window;

    Fixture() { sbMsg_Load(QStringLiteral("0")); }

    // Answers the next message-window showing with a button, recording what it showed.
    void answer(int button)
    {
        // The handler runs later, when the window opens the message, so answer() must come before
        // the click that leads to it. Each call serves one showing: a question followed by a
        // notice needs two calls, in that order.
        responder.queueDialog([this, button](QDialog& d) {
            shown.push_back({d.property("msgStyle").toInt(), d.property("msgIcon").toInt(),
                             d.property("msgTitle").toString(), d.property("msgText").toString()});
            return button;
        });
    }

    // Opens the window through the same call a caller uses, with X in column 1 and Y in column 2,
    // and waits until it is on screen, since the mouse clicks and geometry checks that follow need
    // a shown window. A failed QVERIFY in here leaves only fill(); the calling test is marked as
    // failed but runs on.
    void fill(SpreadBase& grid, bool sort = false, const QString& xCaption = QString(),
              const QString& yCaption = QString())
    {
        window.sbDisp_SS_Graph_Init(grid, 1, 2, QStringLiteral("시험"), xCaption, yCaption, sort);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

QStringList labelsOf(const FrmSSGraph& w)
{
    // Copied into a Qt list because QCOMPARE wants both sides to be of one type, and the expected
    // values are Qt lists.
    QStringList out;
    for (const QString& s : w.GraphX())
        out << s;
    return out;
}

QList<double> sumsOf(const FrmSSGraph& w)
{
    QList<double> out;
    for (double v : w.GraphY())
        out << v;
    return out;
}

// numbered(3) gives P001 with 101, P002 with 102 and P003 with 103. The values rise with the row,
// so the last row is the maximum. Three digits are a minimum width, so row 33000 is P33000.
Rows numbered(int n, double base = 100)
{
    Rows rows;
    for (int i = 1; i <= n; ++i)
        rows << QStringList{QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), QString::number(base + i)};
    return rows;
}

// The grouping and the sort in their plain form: labels searched one by one, pairs exchanged.
void referenceGroups(const SpreadBase& grid, long xCol, long yCol, std::vector<QString>& labels,
                     std::vector<double>& sums)
{
    // Counts the rows that pass the number and span test, including those then dropped as totals.
    // The first one escapes the total test, so a 합계 row at the very top becomes a group like the
    // rest.
    long counted = 0;
    for (long r = 1; r <= grid.MaxRows(); ++r) {
        QString y = grid.GetText(yCol, r);
        // The thousands separators must go before the number test: "1,234.5" is read as 1234.5.
        y.remove(u',');
        if (!fnIsNumeric(y) || !fnCell_IsSpanAnchor(grid, yCol, r))
            continue;
        ++counted;
        if (counted > 1) {
            bool total = false;
            // Every column is searched, not just the label's: a 누계 in column 3 is enough to drop
            // the row.
            for (long c = 1; c <= grid.MaxCols(); ++c) {
                QString t = grid.GetText(c, r);
                // The blanks are cut from a copy used for this test alone. "소계 " counts as a
                // total, while a label keeps its blanks when it is grouped below.
                while (t.endsWith(u' '))
                    t.chop(1);
                if (t.endsWith(u'계'))
                    total = true;
            }
            if (total)
                continue;
        }
        const QString x = grid.GetText(xCol, r);
        double v = 0;
        fnIsNumeric(y, &v);
        bool found = false;
        // The match is exact, so "ab", "ab " and "AB" are three groups. New labels go to the end,
        // which leaves the groups in order of first appearance, the order the sort starts from.
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (labels[i] == x) {
                sums[i] += v;
                found = true;
                break;
            }
        if (!found) {
            labels.push_back(x);
            sums.push_back(v);
        }
    }
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // This sort does not keep equal labels in order. From {b, B, a} the first pass exchanges b
    // with a and gives {a, B, b}, so B now stands before b. The window's faster sort has to end in
    // this same order, ties included, which is why the loops must not be swapped for a library
    // sort.
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (collator.compare(labels[i], labels[j]) > 0) {
                // Each sum travels with its label, or the two lists would no longer match by
                // index.
                std::swap(labels[i], labels[j]);
                std::swap(sums[i], sums[j]);
            }
}

// Turns a point's index and a height on the value axis into viewport pixels, the coordinates that
// the mouse calls on chart.viewport() expect.
QPoint pointPixel(const SSGraphChart& chart, int index, double y)
{
    return chart.mapFromScene(chart.ValueToScreen(index, y));
}

// The bottom labels or the value marks the chart shows, as drawn in its scene, left to right.
QList<const SSGraphChartText*> shownTexts(const SSGraphChart& chart, SSGraphChartText::Role role)
{
    QList<const SSGraphChartText*> out;
    for (const QGraphicsItem* item : chart.scene()->items())
        if (item->type() == SSGraphChartText::Type && item->isVisible() &&
            static_cast<const SSGraphChartText*>(item)->role() == role)
            out << static_cast<const SSGraphChartText*>(item);
    std::sort(out.begin(), out.end(), [](const SSGraphChartText* a, const SSGraphChartText* b) {
        return a->sceneBoundingRect().left() < b->sceneBoundingRect().left();
    });
    return out;
}

// The chart control's own area in its scene.
QRectF controlArea(const SSGraphChart& chart)
{
    return QRectF(chart.chart()->mapToScene(QPointF(0, 0)), chart.chart()->size());
}

// A page of a given resolution that keeps every text written on it with its box in the page's
// pixels; everything else drawn on it is dropped.
class TextPage : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QRectF box;
    };

    TextPage(QSize pixels, int dpi) : m_pixels(pixels), m_dpi(dpi) {}
    ~TextPage() override = default;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<Text>& texts() const { return m_engine.texts; }
    // The box of a text written once; an empty box when it was written never or more often.
    QRectF box(const QString& text) const
    {
        QRectF found;
        int count = 0;
        for (const Text& t : texts())
            if (t.text == text) {
                found = t.box;
                ++count;
            }
        return count == 1 ? found : QRectF();
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_pixels.width();
        case PdmHeight:
            return m_pixels.height();
        case PdmWidthMM:
            return int(m_pixels.width() * 25.4 / m_dpi);
        case PdmHeightMM:
            return int(m_pixels.height() * 25.4 / m_dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            const QRectF local(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            texts.append({item.text(), painter()->combinedTransform().mapRect(local)});
        }
        Type type() const override { return QPaintEngine::User; }
        QList<Text> texts;
    };

    QSize m_pixels;
    int m_dpi;
    mutable Engine m_engine;
};

} // namespace

class TestChartWindow : public QObject
{
    Q_OBJECT

private slots:
    void grouping_data();
    void grouping();
    void spansAndHeaders();
    void captions_data();
    void captions();
    void resultGridAndTotals();
    void pieRules_data();
    void pieRules();
    void labelAngle_data();
    void labelAngle();
    void labelsThinnedWhole_data();
    void labelsThinnedWhole();
    void marksInsideWindow_data();
    void marksInsideWindow();
    void emptyAfterFull();
    void sizeRules();
    void closeAndHiddenEditor();
    void ownedByMainWindow();
    void openAndCloseRepeatedly();
    void geometry_data();
    void geometry();
    void numberTexts_data();
    void numberTexts();
    void sortMatchesExchangeSort();

    void pagingSteps_data();
    void pagingSteps();
    void pagingLimitsAndRepeat();
    void pageSizeButtons();
    void pieTurning();
    void pagingAfterPie();
    void pagingBeyondShortRange();
    void valueMarksAndPresets();
    void pieHidesCrossHair();
    void crossHair();
    void swatchClicks();
    void saveJpeg();
    void print();
    void printKeepsProportions();
};

// --- grouping -------------------------------------------------------------------------------------

void TestChartWindow::grouping_data()
{
    // The values of a row follow the order of these columns and must have exactly these types. The
    // test then fetches them by name, so a renamed column needs the same change in its QFETCH.
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("sort");
    QTest::addColumn<QString>("xCaption");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<double>>("sums");

    const QString a = QStringLiteral("가");
    const QString b = QStringLiteral("나");
    // 합계 is the first counted row and stays, with 30. "소계 " ends in 계 once its blank is cut, and
    // the 나 row carries 누계 in a third column, so both are left out and 나 never becomes a group.
    QTest::newRow("total row first is a group, later skipped")
        << Rows{{QStringLiteral("합계"), QStringLiteral("30")},
                {a, QStringLiteral("10")},
                {QStringLiteral("소계 "), QStringLiteral("10")},
                {b, QStringLiteral("20"), QStringLiteral(" 누계  ")}}
        << false << QString() << QStringList{QStringLiteral("합계"), a} << QList<double>{30, 10};
    // Rows 1 and 4 share the label "ab" and add up to 1 + 8 = 9. The other two differ by a blank
    // or by case and stay alone with 2 and 4.
    QTest::newRow("trailing blank and letter case form groups")
        << Rows{{QStringLiteral("ab"), QStringLiteral("1")},
                {QStringLiteral("ab "), QStringLiteral("2")},
                {QStringLiteral("AB"), QStringLiteral("4")},
                {QStringLiteral("ab"), QStringLiteral("8")}}
        << false << QString()
        << QStringList{QStringLiteral("ab"), QStringLiteral("ab "), QStringLiteral("AB")}
        << QList<double>{9, 2, 4};
    // An empty text, "12x" and a lone comma add nothing, so 가 keeps 1234.5. Blanks around the
    // number and an exponent are accepted: " -1e3 " is -1000.
    QTest::newRow("thousands, empty and non-numeric Y")
        << Rows{{a, QStringLiteral("1,234.5")},
                {a, QString()},
                {a, QStringLiteral("12x")},
                {b, QStringLiteral(" -1e3 ")},
                {b, QStringLiteral(",")}}
        << false << QString() << QStringList{a, b} << QList<double>{1234.5, -1000};
    // An order by character code would put "C" before "a". The sums 3, 1, 2 show that the values
    // moved along with their labels.
    QTest::newRow("sorted without regard to case")
        << Rows{{QStringLiteral("b"), QStringLiteral("1")},
                {QStringLiteral("C"), QStringLiteral("2")},
                {QStringLiteral("a"), QStringLiteral("3")}}
        << true << QString() << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("C")}
        << QList<double>{3, 1, 2};
    // Sorting is asked for, yet an X caption holding 거래처 leaves the rows in source order. The word
    // stands in the middle of this caption, so it is not the whole text that is compared.
    QTest::newRow("거래처 keeps the order")
        << Rows{{QStringLiteral("b"), QStringLiteral("1")}, {QStringLiteral("a"), QStringLiteral("3")}}
        << true << QStringLiteral("주요 거래처별") << QStringList{QStringLiteral("b"), QStringLiteral("a")}
        << QList<double>{1, 3};
    // The second word with this effect, here at the end of the caption.
    QTest::newRow("업체 keeps the order")
        << Rows{{QStringLiteral("b"), QStringLiteral("1")}, {QStringLiteral("a"), QStringLiteral("3")}}
        << true << QStringLiteral("협력업체") << QStringList{QStringLiteral("b"), QStringLiteral("a")}
        << QList<double>{1, 3};
}

void TestChartWindow::grouping()
{
    QFETCH(Rows, rows);
    QFETCH(bool, sort);
    QFETCH(QString, xCaption);
    QFETCH(QStringList, labels);
    QFETCH(QList<double>, sums);
    Fixture f;
    auto grid = sourceGrid(rows);
    f.fill(*grid, sort, xCaption);
    QCOMPARE(labelsOf(f.window), labels);
    QCOMPARE(sumsOf(f.window), sums);
    // PointCnt() is a double and MaxRows() a long, and QCOMPARE needs equal types, hence the
    // casts.
    QCOMPARE(f.window.PointCnt(), double(labels.size()));
    QCOMPARE(f.window.SS_TXT()->MaxRows(), long(labels.size()));
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(f.window.SS_TXT()->GetText(2, i + 1), labels.at(i));
}

void TestChartWindow::spansAndHeaders()
{
    Fixture f;
    auto grid = sourceGrid({{QStringLiteral("가"), QStringLiteral("1")},
                            {QStringLiteral("가"), QStringLiteral("2")},
                            {QStringLiteral("나"), QStringLiteral("4")},
                            {QStringLiteral("나"), QStringLiteral("8")}});
    // A span coming down from row 1 over row 2's Y cell; one staying within row 3.
    grid->AddCellSpan(2, 1, 1, 2);
    // Row 2's Y cell lies under the span that starts in row 1, so its 2 is not counted and 가 stays
    // at 1 instead of 3. Row 3's Y cell is itself the start of its span and counts: 나 is 4 + 8 =
    // 12.
    grid->AddCellSpan(2, 3, 2, 1);
    // The span in row 3 reaches into column 3, which sourceGrid did not create for two heads.
    grid->setMaxCols(3);
    // With two header rows the titles must come from row 0. The upper row has the same text over
    // both columns, so reading it by mistake would show at once.
    grid->setColHeaderRows(2);
    grid->SetText(1, SpreadHeader, QStringLiteral("위"));
    grid->SetText(2, SpreadHeader, QStringLiteral("위"));
    grid->SetText(1, 0, QStringLiteral("품명"));
    grid->SetText(2, 0, QStringLiteral("수량"));
    f.fill(*grid);
    QCOMPARE(labelsOf(f.window), (QStringList{QStringLiteral("가"), QStringLiteral("나")}));
    QCOMPARE(sumsOf(f.window), (QList<double>{1, 12}));
    QCOMPARE(f.window.XTitle(), QStringLiteral("품명"));
    QCOMPARE(f.window.YTitle(), QStringLiteral("수량"));
}

void TestChartWindow::captions_data()
{
    QTest::addColumn<QString>("yHead");
    QTest::addColumn<QString>("xCaption");
    QTest::addColumn<QString>("yCaption");
    QTest::addColumn<QString>("xTitle");
    QTest::addColumn<QString>("yTitle");
    QTest::addColumn<QString>("header");

    // Without captions both titles come from the grid's own header cells, and the chart's heading
    // joins them with 별.
    QTest::newRow("header texts") << QStringLiteral("중량") << QString() << QString()
                                  << QStringLiteral("품목") << QStringLiteral("중량")
                                  << QStringLiteral("품목 별 중량");
    // An X caption replaces the header text, so 제품 stands in for 품목. A Y caption equal to the
    // header is not added a second time.
    QTest::newRow("caption equal to the header")
        << QStringLiteral("중량") << QStringLiteral("제품") << QStringLiteral("중량")
        << QStringLiteral("제품") << QStringLiteral("중량") << QStringLiteral("제품 별 중량");
    // A Y caption that differs is added behind the header text with a blank: "중량 (kg)". The
    // heading loses only the "(kg)", so that blank is left at its end and belongs to the expected
    // text.
    QTest::newRow("caption appended, (kg) cut")
        << QStringLiteral("중량") << QString() << QStringLiteral("(kg)") << QStringLiteral("품목")
        << QStringLiteral("중량 (kg)") << QStringLiteral("품목 별 중량 ");
    // Only "(kg)" is cut from the heading; another unit in brackets stays.
    QTest::newRow("other unit kept") << QStringLiteral("금액(원)") << QString() << QString()
                                     << QStringLiteral("품목") << QStringLiteral("금액(원)")
                                     << QStringLiteral("품목 별 금액(원)");
    // The axis title keeps its line break and its unit. The heading loses both, so "총\r\n중량(kg)"
    // becomes 총중량.
    QTest::newRow("line breaks removed from the header")
        << QStringLiteral("총\r\n중량(kg)") << QString() << QString() << QStringLiteral("품목")
        << QStringLiteral("총\r\n중량(kg)") << QStringLiteral("품목 별 총중량");
}

void TestChartWindow::captions()
{
    QFETCH(QString, yHead);
    QFETCH(QString, xCaption);
    QFETCH(QString, yCaption);
    QFETCH(QString, xTitle);
    QFETCH(QString, yTitle);
    QFETCH(QString, header);
    Fixture f;
    auto grid = sourceGrid({{QStringLiteral("가"), QStringLiteral("1")}}, {QStringLiteral("품목"), yHead});
    f.fill(*grid, false, xCaption, yCaption);
    QCOMPARE(f.window.XTitle(), xTitle);
    QCOMPARE(f.window.YTitle(), yTitle);
    QCOMPARE(f.window.chtGraph()->TitleLine(), header);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Graph [시험]"));
    // The X title is read from column 1, although the labels themselves stand in column 2. Column
    // 3 holds the shares and column 4 the sums.
    QCOMPARE(f.window.SS_TXT()->GetText(1, 0), xTitle);
    QCOMPARE(f.window.SS_TXT()->GetText(4, 0), yTitle);
    QCOMPARE(f.window.SS_TXT()->GetText(3, 0), QStringLiteral("비율(%)"));
}

void TestChartWindow::resultGridAndTotals()
{
    Fixture f;
    auto grid = sourceGrid({{QStringLiteral("가"), QStringLiteral("1500")},
                            {QStringLiteral("나"), QStringLiteral("-500")},
                            {QStringLiteral("다"), QStringLiteral("-2000")}});
    f.fill(*grid);
    fpSpread& ss = *f.window.SS_TXT();
    // The total is 1500 - 500 - 2000 = -1000, so the shares carry the opposite sign of their
    // values: 1500 is -150% and -500 is 50%.
    QCOMPARE(ss.GetText(3, 1), QStringLiteral("-150.00%"));
    QCOMPARE(ss.GetText(3, 2), QStringLiteral("50.00%"));
    QCOMPARE(ss.GetText(4, 1), QStringLiteral("1,500.00"));
    QCOMPARE(ss.GetText(4, 3), QStringLiteral("-2,000.00"));
    // The row-number column's header reads "NO", over the grid's corner.
    const auto* noHead = ss.findChild<QLabel*>(QStringLiteral("lblNoHead"));
    QVERIFY(noHead && noHead->isVisible());
    QCOMPARE(noHead->text(), QStringLiteral("NO"));
    QCOMPARE(noHead->geometry().right(), ss.verticalHeader()->geometry().right());
    QCOMPARE(noHead->geometry().bottom(), ss.horizontalHeader()->geometry().bottom());
    // setCol and setRow choose the cell that ForeColor() and BackColor() then read. Red is the
    // lowest byte of a colour, so 0xFF is pure red. It goes by the share and not by the sum: row 2
    // has a negative sum but a positive share and stays black.
    ss.setCol(3);
    ss.setRow(1);
    QCOMPARE(ss.ForeColor(), 0x000000FFL);
    ss.setRow(2);
    QCOMPARE(ss.ForeColor(), 0L);
    QCOMPARE(f.window.lblSS_SUM(0)->text(), QStringLiteral("3 건"));
    QCOMPARE(f.window.lblSS_SUM(1)->text(), QStringLiteral("-1,000.00"));
    // The total is below 0 and is written in red, while the count beside it keeps its dark blue.
    QCOMPARE(f.window.lblSS_SUM(1)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(f.window.lblSS_SUM(0)->palette().color(QPalette::WindowText), QColor(0, 0, 100));
    QCOMPARE(f.window.MaxY(), 1500.0);
    QCOMPARE(f.window.MinY(), -2000.0);
    // Bar chart (the start kind): one point per group, each in its group's colour.
    QCOMPARE(f.window.chtGraph()->SeriesKind(), 1);
    QCOMPARE(f.window.chtGraph()->PointCount(), 3);
    for (int i = 0; i < 3; ++i) {
        ss.setCol(1);
        ss.setRow(i + 1);
        QCOMPARE(ss.BackColor(), f.window.GraphColor()[std::size_t(i)]);
        QCOMPARE(f.window.chtGraph()->PointColour(i), f.window.GraphColor()[std::size_t(i)]);
        // The group colours are checked by range, not by value: red, the lowest byte, from 50 to
        // 249 and blue, the third byte, at most 99.
        const long c = f.window.GraphColor()[std::size_t(i)];
        QVERIFY((c & 0xFF) >= 50 && (c & 0xFF) <= 249);
        QVERIFY(((c >> 16) & 0xFF) <= 99);
    }
    // The value axis runs exactly from the smallest to the largest sum, with nothing added for the
    // marks of a bar chart.
    QCOMPARE(f.window.chtGraph()->LeftMax(), 1500.0);
    QCOMPARE(f.window.chtGraph()->LeftMin(), -2000.0);
    QVERIFY(f.window.chtGraph()->isVisible());
}

void TestChartWindow::pieRules_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<double>>("drawn");  // slice values in order ("기타" last)
    QTest::addColumn<QList<long>>("swatches"); // -1: the group's own colour
    QTest::addColumn<QString>("note");

    const QString etc = QStringLiteral("비율이 1% 이하인 값은 기타로 표시");
    const QString hidden = QStringLiteral("0 이거나 0 보다 작은값은 표시 않됨");
    // With a total of 0 there are no shares, so no slice is drawn and both swatches are black.
    QTest::newRow("all zero") << QStringList{QStringLiteral("0"), QStringLiteral("0")} << QList<double>{}
                              << QList<long>{0, 0} << QStringLiteral("※ [주] : ") + hidden;
    // 1 of 100 is exactly 1%, and the limit itself still belongs to 기타. That slice comes last
    // although its row is first in the grid, and its swatch turns white.
    QTest::newRow("ratio exactly 1 goes to 기타")
        << QStringList{QStringLiteral("1"), QStringLiteral("99")} << QList<double>{99, 1}
        << QList<long>{0xFFFFFF, -1} << QStringLiteral("※ [주] : ") + etc;
    // 1.01 of 100 lies just above the limit: the slice keeps its place and its colour, and no note
    // is shown.
    QTest::newRow("ratio 1.01 is its own slice")
        << QStringList{QStringLiteral("1.01"), QStringLiteral("98.99")} << QList<double>{1.01, 98.99}
        << QList<long>{-1, -1} << QString();
    // The total is -230, so -300 is 130.4% and -30 is 13.0%, while 100 comes out at -43.5%. It is
    // the share's sign that decides, which is why the positive value is the hidden one.
    QTest::newRow("negative total: negatives drawn, positives black")
        << QStringList{QStringLiteral("-300"), QStringLiteral("100"), QStringLiteral("-30")}
        << QList<double>{-300, -30} << QList<long>{-1, 0, -1} << QStringLiteral("※ [주] : ") + hidden;
    // The 0 is hidden and 0.5% goes to 기타, so both notes appear, the one about 기타 first.
    QTest::newRow("both notes") << QStringList{QStringLiteral("0"), QStringLiteral("0.5"),
                                               QStringLiteral("99.5")}
                                << QList<double>{99.5, 0.5} << QList<long>{0, 0xFFFFFF, -1}
                                << QStringLiteral("※ [주] : ") + etc + QStringLiteral(", ") + hidden;
}

void TestChartWindow::pieRules()
{
    QFETCH(QStringList, values);
    QFETCH(QList<double>, drawn);
    QFETCH(QList<long>, swatches);
    QFETCH(QString, note);
    Fixture f;
    Rows rows;
    for (int i = 0; i < values.size(); ++i)
        rows << QStringList{QStringLiteral("G%1").arg(i), values.at(i)};
    auto grid = sourceGrid(rows);
    f.fill(*grid);
    // optType(2) is the pie. Its index is not the series kind, which is 5; the line and the bar
    // chart have 0 and 1 for both.
    QTest::mouseClick(f.window.optType(2), Qt::LeftButton);
    QVERIFY(f.window.optType(2)->isChecked());
    SSGraphChart& chart = *f.window.chtGraph();
    QCOMPARE(chart.SeriesKind(), 5);
    QList<double> got;
    for (int i = 0; i < chart.PointCount(); ++i)
        got << chart.PointValue(i);
    QCOMPARE(got, drawn);
    // A white swatch among the expected ones means that some group went to 기타, so the last slice
    // has to be the white collecting one.
    if (swatches.contains(0xFFFFFF)) {
        QCOMPARE(chart.PointLabel(chart.PointCount() - 1), QStringLiteral("기타"));
        QCOMPARE(chart.PointColour(chart.PointCount() - 1), 0xFFFFFFL);
    }
    fpSpread& ss = *f.window.SS_TXT();
    // No share can be worked out from a total of 0; the grid then shows 0.00%.
    if (f.window.SumY() == 0)
        QCOMPARE(ss.GetText(3, 1), QStringLiteral("0.00%"));
    for (int i = 0; i < swatches.size(); ++i) {
        ss.setCol(1);
        ss.setRow(i + 1);
        QCOMPARE(ss.BackColor(), swatches.at(i) < 0 ? f.window.GraphColor()[std::size_t(i)] : swatches.at(i));
    }
    // A note takes its own height and one more pixel from the chart. Without one the chart ends 20
    // pixels short of the panel, so a leftover note height would show here.
    QCOMPARE(f.window.lblRemPie()->isVisible(), !note.isEmpty());
    if (!note.isEmpty()) {
        QCOMPARE(f.window.lblRemPie()->text(), note);
        QCOMPARE(chart.height(), f.window.xPanel1()->height() - 20 - f.window.lblRemPie()->height() - 1);
    } else {
        QCOMPARE(chart.height(), f.window.xPanel1()->height() - 20);
    }
}

void TestChartWindow::labelAngle_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("angle");
    // A Hangul syllable counts as 2 bytes and a Latin letter as 1: 가나 is 4 and its labels lie
    // flat, 가나a is 5 and they are turned upright.
    QTest::newRow("4 bytes") << QStringLiteral("가나") << 0;
    QTest::newRow("5 bytes") << QStringLiteral("가나a") << 90;
}

void TestChartWindow::labelAngle()
{
    QFETCH(QString, label);
    QFETCH(int, angle);
    Fixture f;
    auto grid = sourceGrid({{QStringLiteral("a"), QStringLiteral("1")}, {label, QStringLiteral("2")}});
    f.fill(*grid);
    // The length kept is that of the longest label; the "a" beside it has just 1 byte.
    QCOMPARE(f.window.MaxXLen(), fnAnsiLen(label));
    QCOMPARE(f.window.chtGraph()->BottomLabelsAngle(), angle);
}

// A crowded page shows every k-th label, each whole, none over another; a page with room for
// every label shows them all. Turned labels are thinned by their height.
void TestChartWindow::labelsThinnedWhole_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("thinned");
    QTest::newRow("15 of 40, all shown") << QStringLiteral("P") << 40 << 15 << 0 << false;
    QTest::newRow("60 on a page") << QStringLiteral("P") << 60 << 60 << 0 << true;
    QTest::newRow("60 on a page, paged on by 3") << QStringLiteral("P") << 90 << 60 << 3 << true;
    QTest::newRow("60 turned labels") << QStringLiteral("품목번호") << 60 << 60 << 0 << true;
    QTest::newRow("300 turned labels") << QStringLiteral("품목번호") << 300 << 300 << 0 << true;
}

void TestChartWindow::labelsThinnedWhole()
{
    QFETCH(QString, stem);
    QFETCH(int, points);
    QFETCH(int, pageSize);
    QFETCH(int, start);
    QFETCH(bool, thinned);
    Fixture f;
    Rows rows;
    for (int i = 1; i <= points; ++i)
        rows << QStringList{stem + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), QString::number(i)};
    auto grid = sourceGrid(rows);
    f.fill(*grid);
    f.window.sbGraph_SetPageSize(pageSize);
    f.window.sclScroll()->setValue(start);
    QCoreApplication::processEvents();
    const SSGraphChart& chart = *f.window.chtGraph();
    const QList<const SSGraphChartText*> labels = shownTexts(chart, SSGraphChartText::Label);
    QVERIFY(labels.size() >= 2);
    // Each shown label is a point's whole label, in point order every k-th one of the page.
    QList<int> indexes;
    for (const SSGraphChartText* label : labels) {
        const auto at = std::find(f.window.GraphX().begin(), f.window.GraphX().end(), label->text());
        QVERIFY2(at != f.window.GraphX().end(), qPrintable(label->text()));
        indexes << int(at - f.window.GraphX().begin());
    }
    const int k = indexes.at(1) - indexes.at(0);
    QCOMPARE(k > 1, thinned);
    for (int j = 0; j < indexes.size(); ++j)
        QCOMPARE(indexes.at(j), indexes.at(0) + j * k);
    QVERIFY(indexes.first() >= start && indexes.first() < start + k);
    QVERIFY(indexes.last() < start + pageSize && indexes.last() + k >= start + pageSize);
    // Each one under its own point, inside the control, apart from the next.
    const QRectF area = controlArea(chart);
    for (int j = 0; j < labels.size(); ++j) {
        const QRectF box = labels.at(j)->sceneBoundingRect();
        QVERIFY(area.contains(box));
        QVERIFY(std::abs(box.center().x() - chart.ValueToScreen(indexes.at(j), 0).x()) <=
                box.width() / 2 + 1);
        QVERIFY(box.top() >= chart.chart()->mapRectToScene(chart.PlotArea()).bottom());
        if (j > 0)
            QVERIFY(labels.at(j - 1)->sceneBoundingRect().right() < box.left());
    }
}

// The marks of negative values and of the first and last points stand whole inside the chart
// control, above the bottom labels, on a line and on a bar chart.
void TestChartWindow::marksInsideWindow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("values");
    const QStringList negative{QStringLiteral("-800"), QStringLiteral("-50"), QStringLiteral("300"),
                               QStringLiteral("-790"), QStringLiteral("20")};
    const QStringList ends{QStringLiteral("123456789"), QStringLiteral("5"), QStringLiteral("5"),
                           QStringLiteral("5"), QStringLiteral("123456789")};
    QTest::newRow("negative values, bar") << 1 << negative;
    QTest::newRow("negative values, line") << 0 << negative;
    QTest::newRow("first and last points, bar") << 1 << ends;
    QTest::newRow("first and last points, line") << 0 << ends;
}

void TestChartWindow::marksInsideWindow()
{
    QFETCH(int, kind);
    QFETCH(QStringList, values);
    Fixture f;
    Rows rows;
    for (int i = 0; i < values.size(); ++i)
        rows << QStringList{QStringLiteral("P%1").arg(i + 1), values.at(i)};
    auto grid = sourceGrid(rows);
    f.fill(*grid);
    QTest::mouseClick(f.window.optType(kind == 0 ? 0 : 1), Qt::LeftButton);
    f.window.chkViewValue()->setChecked(true);
    QCoreApplication::processEvents();
    const SSGraphChart& chart = *f.window.chtGraph();
    const QList<const SSGraphChartText*> marks = shownTexts(chart, SSGraphChartText::Mark);
    QCOMPARE(marks.size(), values.size());
    const QRectF area = controlArea(chart);
    const QList<const SSGraphChartText*> labels = shownTexts(chart, SSGraphChartText::Label);
    for (int i = 0; i < marks.size(); ++i) {
        QCOMPARE(marks.at(i)->text(), chart.MarkText(i));
        const QRectF box = marks.at(i)->sceneBoundingRect();
        QVERIFY2(area.contains(box), qPrintable(marks.at(i)->text()));
        for (const SSGraphChartText* label : labels)
            QVERIFY(!box.intersects(label->sceneBoundingRect()));
    }
}

void TestChartWindow::emptyAfterFull()
{
    Fixture f;
    auto full = sourceGrid(numbered(5));
    f.fill(*full);
    QCOMPARE(f.window.PointCnt(), 5.0);
    // 없음 is not a number, so the only row is skipped and the second fill has no group at all.
    // Everything the five groups left behind has to go.
    auto empty = sourceGrid({{QStringLiteral("가"), QStringLiteral("없음")}});
    f.fill(*empty);
    QCOMPARE(f.window.PointCnt(), 0.0);
    QCOMPARE(f.window.SS_TXT()->MaxRows(), 0L);
    QCOMPARE(f.window.lblSS_SUM(0)->text(), QStringLiteral("0 건"));
    QCOMPARE(f.window.lblSS_SUM(1)->text(), QStringLiteral("0.00"));
    // The series itself remains and is merely empty, so code that asks for the first series still
    // finds one.
    QCOMPARE(f.window.chtGraph()->SeriesCount(), 1);
    QCOMPARE(f.window.chtGraph()->PointCount(), 0);
    QCOMPARE(f.window.chtGraph()->PointsPerPage(), 0);
}

void TestChartWindow::sizeRules()
{
    Fixture f;
    auto grid = sourceGrid(numbered(3));
    f.fill(*grid);
    // Offscreen windows have no frame: the outer size is the inner one, 15000 x 9945 twips.
    QCOMPARE(f.window.frameGeometry().size(), QSize(1000, 663));
    const QRect panel = f.window.xPanel1()->geometry();
    QCOMPARE(f.window.picScroll()->x(), panel.x());
    QCOMPARE(f.window.picOption()->width(), panel.width());
    // right() is the last pixel inside a rectangle, x + width - 1. The button therefore ends 3
    // pixels before the edge, and the other 1 comes from that rule.
    QCOMPARE(f.window.cmdCLOSE()->geometry().right(), f.window.picOption()->width() - 3 - 1);
    // Below 10200 x 6600 twips nothing moves.
    f.window.resize(600, 500);
    // The limits are 680 x 440 pixels. 600 is too narrow although 500 is high enough, so one side
    // below its limit is enough to leave the layout alone. The wait gives pending events a turn
    // before the check.
    QTest::qWait(0);
    QCOMPARE(f.window.xPanel1()->geometry(), panel);
    // 900 x 500 passes both limits, and the panel takes the width that xPanel2 leaves, less 8
    // pixels.
    f.window.resize(900, 500);
    QCOMPARE(f.window.xPanel1()->width(), 900 - f.window.xPanel2()->width() - 8);
    // A fill puts the size back.
    f.fill(*grid);
    QCOMPARE(f.window.frameGeometry().size(), QSize(1000, 663));
}

void TestChartWindow::closeAndHiddenEditor()
{
    Fixture f;
    auto grid = sourceGrid(numbered(3));
    f.fill(*grid);
    QPushButton* close = f.window.cmdCLOSE();
    QPushButton* edit = f.window.cmdShowEdit();
    f.window.activateWindow();
    close->setFocus();
    // Focus takes hold only in an active window, and activation may arrive later than the call, so
    // F1 must wait for it.
    QVERIFY(QTest::qWaitFor([&]() { return close->hasFocus(); }));
    QTest::keyClick(close, Qt::Key_F1);
    QVERIFY(edit->isVisible());
    QVERIFY(edit->hasFocus());
    // Its editor changes the chart's settings on OK.
    f.responder.queueDialog([](QDialog& d) {
        // The handler is queued before the click because the editor opens within it. A dialog of
        // another kind is rejected unchanged, and the title check below then fails.
        auto* editor = qobject_cast<SSGraphEditor*>(&d);
        if (!editor)
            return int(QDialog::Rejected);
        editor->TxtTitle()->setText(QStringLiteral("새 제목"));
        editor->SpnAspect()->setValue(30);
        editor->accept();
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(f.window.chtGraph()->TitleLine(), QStringLiteral("새 제목"));
    QCOMPARE(f.window.chtGraph()->Aspect(), 30);
    // The focus passes to the chart once the editor has closed, and losing it is what hides the
    // edit button again.
    QVERIFY(f.window.chtGraph()->hasFocus());
    QVERIFY(!edit->isVisible());
    // F1 twice turns it over twice.
    close->setFocus();
    QTest::keyClick(close, Qt::Key_F1);
    QVERIFY(edit->hasFocus());
    // Taking the focus away hides the button, so the second F1 has to bring it out once more.
    close->setFocus();
    QVERIFY(!edit->isVisible());
    QTest::keyClick(close, Qt::Key_F1);
    QVERIFY(edit->isVisible());
    // Leaving it hides it again.
    f.window.chtGraph()->setFocus();
    QVERIFY(!edit->isVisible());
    // The close box only hides the window and releases the groups.
    QVERIFY(f.window.isVisible());
    // True is the answer to a close by the user. The window is hidden but not destroyed, so the
    // same object can be filled again below.
    QVERIFY(f.window.Form_QueryUnload(true));
    QVERIFY(!f.window.isVisible());
    QVERIFY(f.window.GraphX().empty());
    // The count outlives the groups: after the release PointCnt() still says 3 while GraphX() is
    // empty, so it must not be used as the length of the lists.
    QCOMPARE(f.window.PointCnt(), 3.0);
    // Shown again by the next fill; the close button hides it.
    f.fill(*grid);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!f.window.isVisible());
    // A close by the program goes ahead after the same release.
    f.fill(*grid);
    QVERIFY(f.window.close());
    QVERIFY(f.window.GraphX().empty());
}

void TestChartWindow::ownedByMainWindow()
{
    sbMsg_Load(QStringLiteral("0"));
    platform::ScriptedResponder responder;
    auto main = std::make_unique<FYFMAIN>();
    // Set before the window is made and filled, as the window is to become a child of this main
    // window.
    gfrmMain = main.get();
    // The window is on the heap and not in a Fixture because its parent deletes it; as a member it
    // would be destroyed twice. The QPointer turns null at that moment, which the last check
    // relies on.
    QPointer<FrmSSGraph> window = new FrmSSGraph;
    auto grid = sourceGrid(numbered(3));
    window->sbDisp_SS_Graph_Init(*grid, 1, 2, QStringLiteral("시험"), QString(), QString(), false);
    QCOMPARE(window->parentWidget(), main.get());
    QVERIFY(window->isWindow());
    QVERIFY(window->isVisible());
    // The chart window shows although its parent has never been shown.
    QVERIFY(!main->isVisible());
    // Cleared before the main window goes, so that the global does not point to a destroyed object
    // in the tests that follow.
    gfrmMain = nullptr;
    // The main window takes it along when it goes.
    main.reset();
    QVERIFY(window.isNull());
}

// Opened, used and closed by the program again and again: nothing of a closed window runs on (the
// sanitizer build reports any use of it), and the process's memory stays where the first window
// left it.
void TestChartWindow::openAndCloseRepeatedly()
{
    sbMsg_Load(QStringLiteral("0"));
    platform::ScriptedResponder responder;
    auto grid = sourceGrid(numbered(40));
    const auto openAndClose = [&]() {
        auto* window = new FrmSSGraph;
        window->sbDisp_SS_Graph_Init(*grid, 1, 2, QStringLiteral("시험"), QString(), QString(), false);
        QCoreApplication::processEvents();
        QTest::mouseClick(window->cmdScroll(4), Qt::LeftButton);
        window->resize(window->size() + QSize(40, 20));
        QCoreApplication::processEvents();
        QVERIFY(window->close());
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // The heap in use; the style's cache of drawn button faces (up to 10 MB) belongs to no window.
    const auto heapInUse = []() {
        QPixmapCache::clear();
        const struct mallinfo2 m = mallinfo2();
        return m.uordblks + m.hblkhd;
    };
    openAndClose();
    const std::size_t first = heapInUse();
    for (int i = 0; i < 100; ++i)
        openAndClose();
    const std::size_t after = heapInUse();
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator keeps its own books: the heap is measured in the plain build");
#endif
    const double grownMb = (double(after) - double(first)) / (1024.0 * 1024.0);
    QVERIFY2(grownMb < 2.0, qPrintable(QStringLiteral("%1 MB more after 100 windows").arg(grownMb)));
}

void TestChartWindow::geometry_data()
{
    // All lengths are in twips. The first four columns belong to fnSS_FitHeightTwips and the last
    // three to fnSS_VisibleRowsTwips; they share a row only to save a second table.
    QTest::addColumn<long>("top");
    QTest::addColumn<long>("bottom");
    QTest::addColumn<long>("strip");
    QTest::addColumn<long>("fit");
    QTest::addColumn<long>("height");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("visible");
    // space 1185: 1185/15*0.637/10.22 = 4.924 -> 5 rows -> 1203.3 -> 1203 twips
    QTest::newRow("five rows") << 270L << 2100L << 450L << 1203L << 1203L << 1 << 3;
    // space 2166.8 twips: 9.0 rows exactly rounds to 9 -> 2166 twips
    QTest::newRow("grid at its first place") << 270L << 9120L << 330L << 8423L << 2100L << 1 << 7;
    // A row is 15 / 0.637 * 10.22 = 240.659 twips: 602 twips are 2.5014 rows, 601 are 2.4973.
    QTest::newRow("just above half a row") << 0L << 797L << 0L << 722L << 602L << 3 << 0;
    // One twip less tips the rounding: 2 rows give 2 x 240.659 = 481 twips, where the row above
    // gets 3 rows and 722.
    QTest::newRow("just below half a row") << 0L << 796L << 0L << 481L << 601L << 3 << -1;
    // The space here is -495 twips, or -2.06 rows, which rounds to -2 rows and -481 twips. Neither
    // function holds its result at 0, so a caller has to be ready for negative ones.
    QTest::newRow("negative space") << 270L << 300L << 330L << -481L << 0L << 2 << -2;
}

void TestChartWindow::geometry()
{
    QFETCH(long, top);
    QFETCH(long, bottom);
    QFETCH(long, strip);
    QFETCH(long, fit);
    QFETCH(long, height);
    QFETCH(int, n);
    QFETCH(int, visible);
    // Both are plain calculations, so this test needs no window.
    QCOMPARE(fnSS_FitHeightTwips(top, bottom, strip), fit);
    QCOMPARE(fnSS_VisibleRowsTwips(height, n), visible);
}

void TestChartWindow::numberTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<QString>("text");
    // Halves go away from 0, as the number reads in decimal.
    QTest::newRow("exact half") << 0.125 << 2 << false << QStringLiteral("0.13");
    // The double nearest to 1.005 lies slightly below it, so rounding the stored value would give
    // 1.00. The expected 1.01 follows the number as it is written in decimal.
    QTest::newRow("typed half") << 1.005 << 2 << false << QStringLiteral("1.01");
    // Away from 0 means -3 here; rounding to the even digit or upwards would both give -2.
    QTest::newRow("negative half") << -2.5 << 0 << true << QStringLiteral("-3");
    QTest::newRow("half of the first place") << 0.5 << 0 << true << QStringLiteral("1");
    QTest::newRow("below half") << 0.0049 << 2 << false << QStringLiteral("0.00");
    // The rounding carries through every digit, so the separators must be set after it: 999999.996
    // becomes seven digits with two commas.
    QTest::newRow("carry into thousands") << 999999.996 << 2 << true << QStringLiteral("1,000,000.00");
    // A negative number that rounds to nothing loses its sign; "-0.00" would be wrong.
    QTest::newRow("negative to zero") << -0.001 << 2 << true << QStringLiteral("0.00");
    QTest::newRow("zero") << 0.0 << 0 << true << QStringLiteral("0");
    QTest::newRow("grouped") << 1234567.891 << 2 << true << QStringLiteral("1,234,567.89");
    QTest::newRow("large") << 12345678901234.0 << 0 << true << QStringLiteral("12,345,678,901,234");
    QTest::newRow("small ratio") << 0.03 << 2 << false << QStringLiteral("0.03");
    QTest::newRow("four places") << 2.71828 << 4 << true << QStringLiteral("2.7183");
}

void TestChartWindow::numberTexts()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, grouped);
    QFETCH(QString, text);
    QCOMPARE(fnFormatNumber(value, decimals, grouped), text);
}

void TestChartWindow::sortMatchesExchangeSort()
{
    // Random labels with case variants and trailing blanks, many of them comparing equal.
    QRandomGenerator random(20261219);
    // The generator has a fixed seed, so every run builds the same rows and a mismatch can be
    // repeated.
    Rows rows;
    const QStringList stems = {QStringLiteral("abc"),  QStringLiteral("Abc"),  QStringLiteral("ABC"),
                               QStringLiteral("abc "), QStringLiteral("가나"), QStringLiteral("b"),
                               QStringLiteral("B"),    QStringLiteral("b  ")};
    for (int i = 0; i < 3000; ++i) {
        QString label = stems.at(int(random.bounded(stems.size())));
        if (random.bounded(3) == 0)
            label += QString::number(random.bounded(40));
        // Upper-casing comes after the number is added and so makes pairs such as abc7 and ABC7,
        // which are separate groups but equal to the sort. Such ties are what this test is after.
        if (random.bounded(5) == 0)
            label = label.toUpper();
        rows << QStringList{label, QString::number(random.bounded(1000))};
    }
    // Index 50 is grid row 51, well past the first counted row, so both groupings have to leave
    // this total out.
    rows[50] = QStringList{QStringLiteral("합계"), QStringLiteral("5")};
    auto grid = sourceGrid(rows);
    std::vector<QString> labels;
    std::vector<double> sums;
    referenceGroups(*grid, 1, 2, labels, sums);
    // Guards the test itself: with only a few groups the comparison would prove little about the
    // order of ties.
    QVERIFY(labels.size() > 100);

    SSGraphGroups groups;
    // Grouping and sorting are called directly here, without a window. The reference does both in
    // one go, so the comparison has to wait until after the sort.
    sbGraph_Group(*grid, 1, 2, groups);
    QVERIFY(fnArray_Sort(groups.labels, groups.sums, false));
    QCOMPARE(groups.labels, labels);
    QCOMPARE(groups.sums, sums);

    // Descending input, where every pass of the exchange sort walks a long chain.
    std::vector<QString> down;
    std::vector<double> values;
    for (int i = 300; i > 0; --i) {
        // The division gives up to three neighbours one number, and even ones get a K: 299, 298
        // and 297 become k099, k099K and k099. Equal labels thus carry different values, and a
        // wrong order of ties shows in the values even where the labels look the same.
        down.push_back(QStringLiteral("k%1").arg(i / 3, 3, 10, QLatin1Char('0')) +
                       (i % 2 ? QString() : QStringLiteral("K")));
        values.push_back(i);
    }
    std::vector<QString> expectLabels = down;
    std::vector<double> expectValues = values;
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The plain sort is written out again because referenceGroups starts from a grid, while this
    // part starts from finished lists.
    for (std::size_t i = 0; i < expectLabels.size(); ++i)
        for (std::size_t j = i + 1; j < expectLabels.size(); ++j)
            if (collator.compare(expectLabels[i], expectLabels[j]) > 0) {
                std::swap(expectLabels[i], expectLabels[j]);
                std::swap(expectValues[i], expectValues[j]);
            }
    QVERIFY(fnArray_Sort(down, values, false));
    QCOMPARE(down, expectLabels);
    QCOMPARE(values, expectValues);
}

// --- paging ---------------------------------------------------------------------------------------

void TestChartWindow::pagingSteps_data()
{
    QTest::addColumn<int>("start");
    // Buttons 0 to 5 are first, page back, one back, one on, page on and last.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("expected");
    // 40 points, 15 per page: Max 25.
    QTest::newRow("page back from 3") << 3 << 1 << 0;
    // A full page on would be 21 + 15 = 36; the step is held at 25. In the same way a page back
    // from 3 stops at 0 and not at -12.
    QTest::newRow("page on from Max - 4") << 21 << 4 << 25;
    QTest::newRow("one back") << 3 << 2 << 2;
    QTest::newRow("one on") << 3 << 3 << 4;
    QTest::newRow("page on") << 3 << 4 << 18;
    QTest::newRow("first") << 3 << 0 << 0;
    QTest::newRow("last") << 3 << 5 << 25;
}

void TestChartWindow::pagingSteps()
{
    QFETCH(int, start);
    QFETCH(int, button);
    QFETCH(int, expected);
    Fixture f;
    auto grid = sourceGrid(numbered(40));
    f.fill(*grid);
    QScrollBar& s = *f.window.sclScroll();
    QCOMPARE(f.window.chtGraph()->PointsPerPage(), 15);
    // 40 points less the 15 shown leave 25 as the last start position. The position is the 0-based
    // index of the first point shown.
    QCOMPARE(s.maximum(), 25);
    QCOMPARE(s.pageStep(), 15);
    s.setValue(start);
    QCOMPARE(f.window.chtGraph()->FirstShown(), start);
    QTest::mouseClick(f.window.cmdScroll(button), Qt::LeftButton);
    QCOMPARE(s.value(), expected);
    QCOMPARE(f.window.chtGraph()->FirstShown(), expected);
    // The labels count from 1: the current position, the number of positions (25 + 1 = 26) and the
    // points per page.
    QCOMPARE(f.window.lblScroll(0)->text(), QString::number(expected + 1));
    QCOMPARE(f.window.lblScroll(1)->text(), QStringLiteral("26"));
    QCOMPARE(f.window.lblScroll(2)->text(), QStringLiteral("15"));
    // A click is a press and a release, so the repeat that the press may have started has to be
    // off again.
    QVERIFY(!f.window.tmeScroll()->isActive());
}

void TestChartWindow::pagingLimitsAndRepeat()
{
    Fixture f;
    auto grid = sourceGrid(numbered(40));
    f.fill(*grid);
    QScrollBar& s = *f.window.sclScroll();
    // At the limits the steps do nothing: no label is written, no repeat starts.
    const std::array<std::pair<int, int>, 4> limits = {{{0, 1}, {0, 2}, {25, 3}, {25, 4}}};
    for (const auto& [at, button] : limits) {
        s.setValue(at);
        // The marker is set after setValue(), which may write the label itself. If it is still
        // there after the press, the button wrote nothing.
        f.window.lblScroll(0)->setText(QStringLiteral("x"));
        QTest::mousePress(f.window.cmdScroll(button), Qt::LeftButton);
        QCOMPARE(s.value(), at);
        QCOMPARE(f.window.lblScroll(0)->text(), QStringLiteral("x"));
        QVERIFY(!f.window.tmeScroll()->isActive());
        // Released within the loop so that the next round does not start with a button still held.
        QTest::mouseRelease(f.window.cmdScroll(button), Qt::LeftButton);
    }
    // First and last rewrite the labels even in place, and never repeat.
    for (const auto& [at, button] : std::array<std::pair<int, int>, 2>{{{0, 0}, {25, 5}}}) {
        s.setValue(at);
        f.window.lblScroll(0)->setText(QStringLiteral("x"));
        QTest::mousePress(f.window.cmdScroll(button), Qt::LeftButton);
        // At position 0 the label becomes 1, at position 25 it becomes 26. The marker has to be
        // gone although the bar did not move.
        QCOMPARE(f.window.lblScroll(0)->text(), QString::number(at + 1));
        QVERIFY(!f.window.tmeScroll()->isActive());
        QTest::mouseRelease(f.window.cmdScroll(button), Qt::LeftButton);
    }
    // Held button 3: one step at once, the timer armed at 450 ms, then 60 ms per tick.
    s.setValue(0);
    QTest::mousePress(f.window.cmdScroll(3), Qt::LeftButton);
    QCOMPARE(s.value(), 1);
    QVERIFY(f.window.tmeScroll()->isActive());
    QCOMPARE(f.window.tmeScroll()->interval(), 450);
    // The tag remembers which button is held, so that the timer knows which step to repeat.
    QCOMPARE(f.window.ScrollTag(), QStringLiteral("3"));
    // The tick is called by hand, which checks the step and the change from 450 to 60 ms without
    // depending on the clock.
    f.window.tmeScroll_Timer();
    QCOMPARE(s.value(), 2);
    QCOMPARE(f.window.tmeScroll()->interval(), 60);
    // The real timer goes on repeating while the button is held.
    QTRY_VERIFY_WITH_TIMEOUT(s.value() >= 4, 2000);
    // Releasing any mouse button over a paging button ends it.
    QTest::mouseRelease(f.window.cmdScroll(0), Qt::RightButton);
    QVERIFY(!f.window.tmeScroll()->isActive());
    // Stopping also puts the long first interval back and empties the tag, so the next press
    // starts as the first one did.
    QCOMPARE(f.window.tmeScroll()->interval(), 450);
    QVERIFY(f.window.ScrollTag().isEmpty());
    const int stopped = s.value();
    // 150 ms hold two ticks of 60 ms, so a timer still running would have moved the bar.
    QTest::qWait(150);
    QCOMPARE(s.value(), stopped);
    // The right button does not step.
    QTest::mousePress(f.window.cmdScroll(3), Qt::RightButton);
    QCOMPARE(s.value(), stopped);
    QTest::mouseRelease(f.window.cmdScroll(3), Qt::RightButton);
}

void TestChartWindow::pageSizeButtons()
{
    Fixture f;
    auto grid = sourceGrid(numbered(3));
    f.fill(*grid);
    SSGraphChart& chart = *f.window.chtGraph();
    QCOMPARE(chart.PointsPerPage(), 3); // 15 clamped to the number of points
    // Button 7 at as many points per page as points: nothing.
    QTest::mouseClick(f.window.cmdScroll(7), Qt::LeftButton);
    QCOMPARE(chart.PointsPerPage(), 3);
    // Button 6 takes one point off the page per click and stops at 1, so a page is never empty.
    for (int expected : {2, 1, 1}) {
        QTest::mouseClick(f.window.cmdScroll(6), Qt::LeftButton);
        QCOMPARE(chart.PointsPerPage(), expected);
    }
    // 3 points at 1 per page leave start positions 0 to 2.
    QCOMPARE(f.window.sclScroll()->maximum(), 2);
    QTest::mouseClick(f.window.cmdScroll(7), Qt::LeftButton);
    QCOMPARE(chart.PointsPerPage(), 2);
    QCOMPARE(f.window.lblScroll(2)->text(), QStringLiteral("2"));

    auto many = sourceGrid(numbered(40));
    f.fill(*many);
    // Button 8 puts all 40 points on one page, which leaves nothing to scroll.
    QTest::mouseClick(f.window.cmdScroll(8), Qt::LeftButton);
    QCOMPARE(chart.PointsPerPage(), 40);
    QCOMPARE(f.window.sclScroll()->maximum(), 0);
    // Button 9 returns to the 15 points of a fresh chart, and the range is 40 - 15 = 25 again.
    QTest::mouseClick(f.window.cmdScroll(9), Qt::LeftButton);
    QCOMPARE(chart.PointsPerPage(), 15);
    QCOMPARE(f.window.sclScroll()->maximum(), 25);
}

void TestChartWindow::pieTurning()
{
    Fixture f;
    auto grid = sourceGrid(numbered(5));
    f.fill(*grid);
    QTest::mouseClick(f.window.optType(2), Qt::LeftButton);
    QScrollBar& s = *f.window.sclScroll();
    // On the pie the same scroll bar sets the angle, 0 to 359 degrees, and a page is an eighth of
    // a turn.
    QCOMPARE(s.maximum(), 359);
    QCOMPARE(s.pageStep(), 45);
    for (int i : {6, 7, 8})
        QVERIFY(!f.window.cmdScroll(i)->isEnabled());
    QVERIFY(!f.window.chkViewCross()->isEnabled());
    QVERIFY(f.window.lneStart()->isVisible());
    // The start line points at the start of the first slice, at the pie's centre height, flat
    // and in the 3D view.
    const auto* pie = qobject_cast<QPieSeries*>(f.window.chtGraph()->chart()->series().value(0));
    QVERIFY(pie);
    // Qt counts pie angles clockwise from the top, so 90 degrees points to the right, where the
    // start line lies.
    QCOMPARE(pie->slices().value(0)->startAngle(), 90.0);
    // The window made larger and smaller again: the line follows the chart.
    const QSize size = f.window.size();
    // Each size is worked out from the first one and not from the one before: unchanged twice,
    // then 200 larger, then 100 smaller.
    for (const auto& [view3D, grow] :
         std::array<std::pair<bool, int>, 4>{{{true, 0}, {false, 0}, {false, 200}, {true, -100}}}) {
        f.window.chkView3D()->setChecked(view3D);
        f.window.resize(size + QSize(grow, grow));
        // Lets the pending layout work run before the positions are read.
        QCoreApplication::processEvents();
        const QRect line = f.window.lneStart()->geometry();
        const QPointF centre = f.window.chtGraph()->PieCentre();
        // The pie's centre can fall between pixels while the line sits on whole ones, hence the
        // tolerance of 1.
        QVERIFY2(std::abs(centre.y() - line.center().y()) <= 1.0, qPrintable(QString::number(centre.y())));
        QVERIFY(centre.x() < line.left());
        // The line runs to the last pixel of the chart, which is width - 1.
        QCOMPARE(line.right(), f.window.chtGraph()->width() - 1);
    }
    f.window.resize(size);
    // Filled again with a note under the pie: the shorter chart keeps its line on the pie.
    auto noted = sourceGrid(
        {{QStringLiteral("가"), QStringLiteral("100")}, {QStringLiteral("나"), QStringLiteral("0")}});
    f.fill(*noted);
    QVERIFY(f.window.lblRemPie()->isVisible());
    QVERIFY2(std::abs(f.window.chtGraph()->PieCentre().y() - f.window.lneStart()->geometry().center().y()) <=
                 1.0,
             qPrintable(QString::number(f.window.chtGraph()->PieCentre().y())));
    f.fill(*grid);
    s.setValue(350);
    QCOMPARE(f.window.chtGraph()->Rotation(), 350);
    // 350 + 45 would be 395; the angle stops at 359 and does not run round to 35.
    QTest::mouseClick(f.window.cmdScroll(4), Qt::LeftButton);
    QCOMPARE(s.value(), 359);
    QCOMPARE(f.window.chtGraph()->Rotation(), 359);
    // The labels count from 1 here too, so 359 shows as 360 of 360. The third label is empty
    // because a pie has no page size.
    QCOMPARE(f.window.lblScroll(0)->text(), QStringLiteral("360"));
    QCOMPARE(f.window.lblScroll(1)->text(), QStringLiteral("360"));
    QCOMPARE(f.window.lblScroll(2)->text(), QString());
    // A page back is 359 - 45 = 314.
    QTest::mouseClick(f.window.cmdScroll(1), Qt::LeftButton);
    QCOMPARE(s.value(), 314);
    // The disabled page-size buttons do nothing on the pie, even under the mouse.
    const int pageBefore = f.window.chtGraph()->PointsPerPage();
    for (int i : {6, 7, 8}) {
        // Pressed and released in two steps, so the timer can be checked while the button is down.
        QTest::mousePress(f.window.cmdScroll(i), Qt::LeftButton);
        QCOMPARE(f.window.chtGraph()->PointsPerPage(), pageBefore);
        QVERIFY(!f.window.tmeScroll()->isActive());
        QTest::mouseRelease(f.window.cmdScroll(i), Qt::LeftButton);
    }
    QCOMPARE(s.value(), 314);
    // Redraw leaves the page size alone and starts the rotation again.
    const int page = f.window.chtGraph()->PointsPerPage();
    // On the bar chart this button resets the page to 15; on the pie the page size must survive
    // for the return to the bars.
    QTest::mouseClick(f.window.cmdScroll(9), Qt::LeftButton);
    QCOMPARE(s.value(), 0);
    QCOMPARE(f.window.chtGraph()->Rotation(), 0);
    QCOMPARE(f.window.chtGraph()->PointsPerPage(), page);
}

void TestChartWindow::pagingAfterPie()
{
    // A bar chart paged on, then the pie and straight back: the redrawn chart starts at point 1
    // and pages from there, in step with the scroll bar.
    Fixture f;
    auto grid = sourceGrid(numbered(40));
    f.fill(*grid);
    QScrollBar& s = *f.window.sclScroll();
    s.setValue(5);
    QCOMPARE(f.window.chtGraph()->FirstShown(), 5);
    QTest::mouseClick(f.window.optType(2), Qt::LeftButton);
    QTest::mouseClick(f.window.optType(1), Qt::LeftButton);
    // In between, the scroll bar held the pie's angle, which means nothing to a bar chart. Bar and
    // chart both start from 0, or the next step would count from the wrong point.
    QCOMPARE(s.value(), 0);
    QCOMPARE(f.window.chtGraph()->FirstShown(), 0);
    QTest::mouseClick(f.window.cmdScroll(3), Qt::LeftButton);
    QCOMPARE(s.value(), 1);
    QCOMPARE(f.window.chtGraph()->FirstShown(), 1);
    QCOMPARE(f.window.lblScroll(0)->text(), QStringLiteral("2"));
}

void TestChartWindow::pagingBeyondShortRange()
{
    // More points than a 16-bit position reaches: the last page is the last 15 points.
    Fixture f;
    auto grid = sourceGrid(numbered(33000));
    f.fill(*grid);
    QScrollBar& s = *f.window.sclScroll();
    // 33000 - 15 = 32985, beyond the 32767 that a signed 16-bit number can hold.
    QCOMPARE(s.maximum(), 32985);
    QTest::mouseClick(f.window.cmdScroll(5), Qt::LeftButton);
    QCOMPARE(f.window.chtGraph()->FirstShown(), 32985);
    // One step back from the end is still above that limit, so the stepping has to work there as
    // well as the jump to the end.
    QTest::mouseClick(f.window.cmdScroll(2), Qt::LeftButton);
    QCOMPARE(f.window.chtGraph()->FirstShown(), 32984);
    QTest::mouseClick(f.window.cmdScroll(0), Qt::LeftButton);
    QCOMPARE(f.window.chtGraph()->FirstShown(), 0);
}

// --- options --------------------------------------------------------------------------------------

void TestChartWindow::valueMarksAndPresets()
{
    Fixture f;
    auto grid = sourceGrid(numbered(5, 1000)); // max 1005
    f.fill(*grid);
    SSGraphChart& chart = *f.window.chtGraph();
    // Bar presets at load: 3D, marks on with "Y값", cross-hair on.
    QVERIFY(f.window.chkViewAuto()->isChecked());
    QVERIFY(f.window.chkView3D()->isChecked());
    QVERIFY(f.window.chkViewValue()->isChecked());
    QVERIFY(f.window.chkViewCross()->isChecked());
    // Index 0 of this list is "Y값". Index 2 of the ratio list gives two decimals, as the mark
    // 1,001.00 shows.
    QCOMPARE(f.window.cboValueType()->currentIndex(), 0);
    QCOMPARE(f.window.cboValueRatio()->currentIndex(), 2);
    QVERIFY(chart.View3D());
    QCOMPARE(chart.Aspect(), 15);
    QCOMPARE(chart.LeftMax(), 1005.0);
    QCOMPARE(chart.MarkText(0), QStringLiteral("1,001.00"));

    // Line: the presets turn 3D and the marks off and leave the mark list as it is.
    f.window.cboValueType()->setCurrentIndex(5);
    // The list was put on entry 5 beforehand, so the check below can tell a preset that leaves it
    // alone from one that resets it.
    QTest::mouseClick(f.window.optType(0), Qt::LeftButton);
    QCOMPARE(chart.SeriesKind(), 0);
    QVERIFY(!f.window.chkView3D()->isChecked());
    QVERIFY(!f.window.chkViewValue()->isChecked());
    QCOMPARE(f.window.cboValueType()->currentIndex(), 5);
    // With the marks off there is nothing to format, so both lists are greyed but keep their
    // choice.
    QVERIFY(!f.window.cboValueType()->isEnabled());
    QVERIFY(!f.window.cboValueRatio()->isEnabled());
    QVERIFY(chart.PointerVisible());
    QCOMPARE(chart.LeftMax(), 1005.0);
    // Marks on a line chart raise the axis maximum by 4 per cent.
    QTest::mouseClick(f.window.chkViewValue(), Qt::LeftButton);
    // 1005 x 1.04 = 1045.2. QCOMPARE allows doubles a tiny relative difference, so the window may
    // work the product out in another way.
    QCOMPARE(chart.LeftMax(), 1005.0 * 1.04);
    QVERIFY(f.window.cboValueType()->isEnabled());
    QCOMPARE(chart.MarkStyle(), 3);
    // Entry 5 shows the label and the share. The sums add up to 5 x 1000 + 15 = 5015, and 1001 of
    // that is 19.96%.
    QCOMPARE(chart.MarkText(0), QStringLiteral("P001 19.96%"));
    f.window.cboValueRatio()->setCurrentIndex(0);
    // Entry 0 of the ratio list drops the decimals, which rounds 19.96 to 20.
    QCOMPARE(chart.MarkText(0), QStringLiteral("P001 20%"));
    QTest::mouseClick(f.window.chkView3D(), Qt::LeftButton);
    // In the 3D view a line chart shows its pen and loses the point markers of the flat view.
    QVERIFY(chart.LinePenVisible());
    QVERIFY(!chart.PointerVisible());

    // Presets off: choosing a kind changes no option.
    QTest::mouseClick(f.window.chkViewAuto(), Qt::LeftButton);
    QVERIFY(!f.window.chkViewAuto()->isChecked());
    QTest::mouseClick(f.window.optType(2), Qt::LeftButton);
    QVERIFY(f.window.chkView3D()->isChecked());
    QCOMPARE(f.window.cboValueType()->currentIndex(), 5);
    // The extra 4 per cent belongs to a line with marks. The pie does not take it over, although
    // the marks are still on.
    QCOMPARE(chart.LeftMax(), 1005.0);
    // Presets on again with the pie: "X값 Y값", 3D, marks, no cross-hair.
    QTest::mouseClick(f.window.chkViewAuto(), Qt::LeftButton);
    QCOMPARE(f.window.cboValueType()->currentIndex(), 4);
    QVERIFY(!f.window.chkViewCross()->isChecked());
    // The value has no decimals here, while the bar's mark at the start, with ratio entry 2, had
    // two.
    QCOMPARE(chart.MarkText(0), QStringLiteral("P001 1,001"));
}

void TestChartWindow::pieHidesCrossHair()
{
    Fixture f;
    auto grid = sourceGrid(numbered(5));
    f.fill(*grid);
    QTest::mouseClick(f.window.chkViewAuto(), Qt::LeftButton); // presets off: the cross-hair stays ticked
    SSGraphChart& chart = *f.window.chtGraph();
    // The height 50 lies inside the axis, whose maximum is 105, so the pointer is over the plot
    // and the cross-hair has to show.
    QTest::mouseMove(chart.viewport(), pointPixel(chart, 2, 50));
    QVERIFY(f.window.lneX()->isVisible());
    QTest::mouseClick(f.window.optType(2), Qt::LeftButton);
    QVERIFY(!f.window.lneX()->isVisible());
    QVERIFY(!f.window.fmeViewCross()->isVisible());
    QVERIFY(!f.window.chkViewCross()->isEnabled());
    // The box is greyed but keeps its tick, so going back to the bars brings the cross-hair back
    // without another click.
    QVERIFY(f.window.chkViewCross()->isChecked());
    // Moved by a few pixels because a move to the same place may give no event, and the check
    // would then pass without testing anything.
    QTest::mouseMove(chart.viewport(), pointPixel(chart, 2, 50) + QPoint(3, 3));
    QVERIFY(!f.window.lneX()->isVisible());
    QTest::mouseClick(f.window.optType(1), Qt::LeftButton);
    QVERIFY(f.window.chkViewCross()->isEnabled());
    QVERIFY(!f.window.lneStart()->isVisible());
    QTest::mouseMove(chart.viewport(), pointPixel(chart, 2, 50));
    QVERIFY(f.window.lneX()->isVisible());
    // A move over another control hides it.
    QTest::mouseMove(f.window.cmdPrint(), QPoint(3, 3));
    QVERIFY(!f.window.lneX()->isVisible());
}

void TestChartWindow::crossHair()
{
    Fixture f;
    // 80 points near 15,000 so that the Y text at the plot's top half has six characters.
    auto grid = sourceGrid(numbered(80, 15000));
    f.fill(*grid);
    SSGraphChart& chart = *f.window.chtGraph();
    fpSpread& ss = *f.window.SS_TXT();
    const QRectF plot = chart.PlotArea();
    // A height on the value axis is the same for every point, so with y fixed the moves along the
    // chart change only the point.
    const int y = chart.mapFromScene(chart.ValueToScreen(0, 13500)).y();
    // Left of the first point: point 1, padded to the Y text's length.
    QTest::mouseMove(chart.viewport(), QPoint(int(plot.left()) - 3, y));
    QVERIFY(f.window.lneX()->isVisible());
    QVERIFY(f.window.fmeViewCross()->isVisible());
    // The lines follow the pointer and not the point, so the vertical one stands 3 pixels outside
    // the plot.
    QCOMPARE(f.window.lneX()->x(), int(plot.left()) - 3);
    QCOMPARE(f.window.lneY()->y(), y);
    QVERIFY(f.window.lblViewCross(1)->text().startsWith(QStringLiteral("Y: 13,")));
    // The number is padded to six characters, the length of a text like 13,500, so that both lines
    // of the frame align.
    QCOMPARE(f.window.lblViewCross(0)->text(), QStringLiteral("X:      1 (P001)"));
    // The number after "Y:" is the height under the pointer; the one in brackets is the point's
    // own sum.
    QVERIFY(f.window.lblViewCross(1)->text().endsWith(QStringLiteral(" (15,001.00)")));
    ss.setCol(2);
    ss.setRow(1);
    QCOMPARE(ss.BackColor(), 0x00C0C0FFL);
    // Within the same point at the same height nothing is written again.
    const QPoint second(pointPixel(chart, 1, 0).x(), y);
    QTest::mouseMove(chart.viewport(), second);
    ss.setRow(2);
    QCOMPARE(ss.BackColor(), 0x00C0C0FFL);
    // The row is whitened by hand as a marker: had the window written the highlight again, the
    // colour would be back after the next move.
    ss.setBackColor(0x00FFFFFF);
    QTest::mouseMove(chart.viewport(), second + QPoint(1, 0));
    QCOMPARE(ss.BackColor(), 0x00FFFFFFL);
    // The line still follows the pointer by that one pixel; only the texts and the highlight are
    // left alone.
    QCOMPARE(f.window.lneX()->x(), second.x() + 1);
    // Right of the last point shown on the last page: the last point.
    f.window.sclScroll()->setValue(f.window.sclScroll()->maximum());
    // Scrolling puts other points under a resting pointer, so the old cross-hair is hidden until
    // the next move.
    QVERIFY(!f.window.lneX()->isVisible());
    QTest::mouseMove(chart.viewport(), QPoint(int(plot.right()) + 2, y));
    QVERIFY(f.window.lblViewCross(0)->text().endsWith(QStringLiteral("80 (P080)")));
    // The highlight moves with the point, so a row marked earlier has to be white again.
    ss.setRow(1);
    QCOMPARE(ss.BackColor(), 0x00FFFFFFL);
    ss.setRow(80);
    QCOMPARE(ss.BackColor(), 0x00C0C0FFL);
    // The highlighted row came into view at the bottom of the grid.
    const int v = fnSS_VisibleRows(ss, 1);
    // Makes sure that row 80 really had to be scrolled in. The first row in view is then 80 - v +
    // 1: with 20 rows in view it would be 61.
    QVERIFY(v > 2 && v < 80);
    QCOMPARE(ss.TopRow(), 80L - v + 1);
    // A point above the rows shown comes in at the top.
    f.window.sclScroll()->setValue(0);
    QTest::mouseMove(chart.viewport(), pointPixel(chart, 2, 13500));
    QVERIFY(f.window.lblViewCross(0)->text().contains(QStringLiteral("3 (P003)")));
    // Index 2 is row 3. It lies above the rows shown and so becomes the top one, whereas row 80
    // came in from below and stopped at the bottom.
    QCOMPARE(ss.TopRow(), 3L);
    // A click on the chart moves the shown point's row to the top, as far as a full page allows.
    ss.setTopRow(1);
    QTest::mouseClick(chart.viewport(), Qt::LeftButton, Qt::NoModifier, pointPixel(chart, 2, 13500));
    QCOMPARE(ss.TopRow(), 3L);
    // The value frame stays inside the chart near its right edge.
    QTest::mouseMove(chart.viewport(), QPoint(chart.width() - 5, y));
    // The frame stands beside the pointer, and 5 pixels before the edge it would not fit on the
    // right.
    QVERIFY(f.window.fmeViewCross()->geometry().right() < chart.width());
    // Clearing the tick hides everything and whitens the rows.
    QTest::mouseClick(f.window.chkViewCross(), Qt::LeftButton);
    QVERIFY(!f.window.lneX()->isVisible());
    ss.setRow(3);
    QCOMPARE(ss.BackColor(), 0x00FFFFFFL);
}

void TestChartWindow::swatchClicks()
{
    Fixture f;
    auto grid = sourceGrid({{QStringLiteral("가"), QStringLiteral("0")},
                            {QStringLiteral("나"), QStringLiteral("1")},
                            {QStringLiteral("다"), QStringLiteral("99")}});
    f.fill(*grid);
    fpSpread& ss = *f.window.SS_TXT();
    // Turns the 1-based cell into the model's 0-based index and clicks its centre. The cell has to
    // be in view, as it is in these short grids.
    const auto clickCell = [&](long col, long row) {
        const QRect r = ss.visualRect(ss.model()->index(int(row - 1), int(col - 1)));
        QTest::mouseClick(ss.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    };
    // Bar: a chosen colour goes to that group; a cancelled dialog changes nothing.
    f.responder.queueColor(QColor(10, 20, 30));
    clickCell(1, 3);
    // Row 3 of the grid is index 2 in the list of group colours.
    QCOMPARE(f.window.GraphColor()[2], vb::RGB(10, 20, 30));
    ss.setCol(1);
    ss.setRow(3);
    QCOMPARE(ss.BackColor(), vb::RGB(10, 20, 30));
    const long before = f.window.GraphColor()[1];
    // No colour is queued for this click, so the responder answers as a cancelled dialog.
    clickCell(1, 2);
    QCOMPARE(f.window.GraphColor()[1], before);
    // Column 2 holds the label and is not a swatch, so a click there must not change a colour.
    clickCell(2, 2);
    QCOMPARE(f.window.GraphColor()[1], before);
    // On the bar chart not even the group with sum 0 is refused; that rule belongs to the pie.
    QVERIFY(f.shown.empty());

    // Pie: sum 0 and a share of exactly 1 are refused with their own first lines.
    QTest::mouseClick(f.window.optType(2), Qt::LeftButton);
    // The sums are 0, 1 and 99 of 100: row 1 is hidden and row 2, at exactly 1%, is part of 기타.
    // Neither has a slice of its own to colour.
    f.answer(1);
    clickCell(1, 1);
    f.answer(1);
    clickCell(1, 2);
    QCOMPARE(f.shown.size(), std::size_t(2));
    QCOMPARE(f.shown[0].title, QStringLiteral("색지정을 할 수 없습니다."));
    QCOMPARE(f.shown[0].style, 1);
    QCOMPARE(f.shown[0].icon, 1);
    QCOMPARE(f.shown[0].text, QStringLiteral("그래프에서 표시되지 않은 영역의 색은 흑색이며,\r\n"
                                             "다른색으로 지정을 할 수 없습니다."));
    QCOMPARE(f.shown[1].text, QStringLiteral("그래프에서 기타로 표시되는 영역의 색은 백색이며,\r\n"
                                             "다른색으로 지정을 할 수 없습니다."));

    // Line: the colour is the line's, on every swatch.
    QTest::mouseClick(f.window.optType(0), Qt::LeftButton);
    f.responder.queueColor(QColor(200, 0, 0));
    clickCell(1, 1);
    QCOMPARE(f.window.LineColor(), vb::RGB(200, 0, 0));
    // The column is still 1 from above, so only the row has to change.
    for (long r = 1; r <= 3; ++r) {
        ss.setRow(r);
        QCOMPARE(ss.BackColor(), vb::RGB(200, 0, 0));
    }
    QCOMPARE(f.window.chtGraph()->PointColour(2), vb::RGB(200, 0, 0));

    // Total 0: every non-zero row is refused with the second text.
    auto zero = sourceGrid(
        {{QStringLiteral("가"), QStringLiteral("5")}, {QStringLiteral("나"), QStringLiteral("-5")}});
    // 5 and -5 cancel out, so no share can be worked out. The text about hidden values is kept for
    // a sum of 0; this row has 5 and gets the one about 기타.
    f.fill(*zero);
    QTest::mouseClick(f.window.optType(2), Qt::LeftButton);
    f.shown.clear();
    f.answer(1);
    clickCell(1, 1);
    QCOMPARE(f.shown.size(), std::size_t(1));
    QVERIFY(f.shown[0].text.startsWith(QStringLiteral("그래프에서 기타로")));
}

// --- output ---------------------------------------------------------------------------------------

void TestChartWindow::saveJpeg()
{
    Fixture f;
    QTemporaryDir dir;
    auto grid = sourceGrid(numbered(5));
    f.fill(*grid);
    const QString header = f.window.chtGraph()->TitleLine();

    // Cancelled: nothing saved, nothing shown.
    f.window.cmdSaveJPG()->click();
    // The suggested name is the day as eight digits, a blank and the chart's heading. It has no
    // extension, since saving adds one.
    QCOMPARE(f.responder.fileName, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + u' ' + header);
    QCOMPARE(f.responder.title, QStringLiteral("파일로 저장하기"));
    // Before the first save the dialog starts in the program's own folder; later it uses the last
    // one chosen.
    QCOMPARE(f.responder.folder, QCoreApplication::applicationDirPath() + u'/');
    QVERIFY(f.shown.empty());

    // Saved, with the default extension, at the chart's size.
    const QString path = dir.filePath(QStringLiteral("차트"));
    // The name is queued without an extension, so the file checked below proves that .jpg was
    // added. The notice has to name the finished path, not the one typed in.
    f.responder.queueFileName(path);
    f.answer(1);
    f.window.cmdSaveJPG()->click();
    QVERIFY(QFile::exists(path + QStringLiteral(".jpg")));
    QCOMPARE(QImageReader(path + QStringLiteral(".jpg")).size(), f.window.chtGraph()->size());
    QCOMPARE(f.shown.size(), std::size_t(1));
    QCOMPARE(f.shown[0].title, gsMsgSaveOk);
    QCOMPARE(f.shown[0].text,
             QStringLiteral("아래 경로로 저장하였습니다.\r\n\r\n경로 : ") + path + QStringLiteral(".jpg"));
    // Kept with a trailing slash, in the form in which the folder is handed to the dialog.
    QCOMPARE(f.window.LastSaveDir(), dir.path() + u'/');

    // Overwrite declined: the file stays as it was, nothing more is shown; the folder is kept.
    QFile::resize(path + QStringLiteral(".jpg"), 3);
    const QString other = QDir(dir.filePath(QStringLiteral("sub"))).absolutePath();
    QDir().mkpath(other);
    // The copy is only 3 bytes long, too short for any picture, so its size tells afterwards
    // whether it was written again.
    QFile::copy(path + QStringLiteral(".jpg"), other + QStringLiteral("/a.jpg"));
    f.shown.clear();
    f.responder.queueFileName(other + QStringLiteral("/a.jpg"));
    // In the overwrite question 4 is no and 3 is yes; 1 closes a plain notice.
    f.answer(4);
    f.window.cmdSaveJPG()->click();
    QCOMPARE(f.shown.size(), std::size_t(1));
    QCOMPARE(f.shown[0].style, 3);
    QCOMPARE(f.shown[0].icon, 2);
    QCOMPARE(f.shown[0].title, QStringLiteral("파일이 이미 존재합니다."));
    QCOMPARE(QFileInfo(other + QStringLiteral("/a.jpg")).size(), 3);
    // The folder is remembered as soon as it is chosen, even though nothing was saved there.
    QCOMPARE(f.window.LastSaveDir(), other + u'/');

    // Yes replaces it.
    f.shown.clear();
    f.responder.queueFileName(other + QStringLiteral("/a.jpg"));
    // Two windows follow each other, the question and then the notice of success, so both answers
    // are queued in that order.
    f.answer(3);
    f.answer(1);
    f.window.cmdSaveJPG()->click();
    QVERIFY(QFileInfo(other + QStringLiteral("/a.jpg")).size() > 3);
    QCOMPARE(f.shown.size(), std::size_t(2));

    // A target that cannot be replaced (held by something else) gives the error notice.
    const QString busy = dir.filePath(QStringLiteral("busy.jpg"));
    // A folder carries the name of the target. It exists, so the overwrite question comes first,
    // but a file cannot take its place. The folder inside keeps it from being empty.
    QDir().mkpath(busy + QStringLiteral("/inside"));
    f.shown.clear();
    f.responder.queueFileName(busy);
    f.answer(3);
    f.answer(1);
    f.window.cmdSaveJPG()->click();
    QCOMPARE(f.shown.size(), std::size_t(2));
    // The first showing is the overwrite question, the second the error.
    QCOMPARE(f.shown[1].title, QStringLiteral("오류가 발생했습니다."));
    QCOMPARE(f.shown[1].icon, 3);
    QVERIFY(f.shown[1].text.endsWith(QStringLiteral("\r\n파일이 사용중이면 닫아주십시오.")));

    // A folder that is not there: the error is reported, without the file-in-use line.
    f.shown.clear();
    f.responder.queueFileName(dir.filePath(QStringLiteral("없는폴더/a.jpg")));
    // One answer is enough: nothing exists at that path, so no overwrite question comes before the
    // error.
    f.answer(1);
    f.window.cmdSaveJPG()->click();
    QCOMPARE(f.shown.size(), std::size_t(1));
    QCOMPARE(f.shown[0].title, QStringLiteral("오류가 발생했습니다."));
    QVERIFY(!f.shown[0].text.contains(QStringLiteral("사용중")));

    // A name without a file part: the cancel notice.
    f.shown.clear();
    // Only a blank follows the slash, so no file name is left. Unlike a cancelled dialog, which
    // stays silent, this brings up a notice.
    f.responder.queueFileName(dir.path() + QStringLiteral("/ "));
    f.answer(1);
    f.window.cmdSaveJPG()->click();
    QCOMPARE(f.shown.size(), std::size_t(1));
    QCOMPARE(f.shown[0].title, QStringLiteral("작업을 취소하셨습니다."));
    QCOMPARE(f.shown[0].text, QStringLiteral("작업이 취소되거나 파일명이 정상적으로 입력되지 않았습니다."));
}

void TestChartWindow::print()
{
    Fixture f;
    auto grid = sourceGrid(numbered(5));
    f.fill(*grid);
    // The test machine has no printer: the window says so and stays usable.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        // Queued first, because the notice opens within the click below.
        f.answer(1);
        f.window.cmdPrint()->click();
        QCOMPARE(f.shown.size(), std::size_t(1));
        QCOMPARE(f.shown[0].title, QStringLiteral("프린트로 출력할 수 없습니다."));
        // A step on is a harmless way to see that the window still takes clicks after the notice.
        QTest::mouseClick(f.window.cmdScroll(3), Qt::LeftButton);
        QCOMPARE(f.window.sclScroll()->value(), 0); // 5 points fit on a page
        QVERIFY(f.window.isVisible());
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    // Writing to a file needs no printer, so this half runs on every machine and must finish
    // without a message.
    f.window.setPrinterOutputFile(pdf);
    f.shown.clear();
    f.window.cmdPrint()->click();
    QVERIFY(f.shown.empty());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A PDF file starts with these characters. The size check after it rules out a file that has
    // little more than its header.
    QVERIFY(file.read(5).startsWith("%PDF"));
    QVERIFY(file.size() > 1000);
}

// The printed page at 1200 dpi holds the chart as the screen shows it: every text as large beside
// the chart as on the screen, and texts apart on the screen apart on paper.
void TestChartWindow::printKeepsProportions()
{
    Fixture f;
    auto grid = sourceGrid(numbered(5, 1000));
    f.fill(*grid);
    QCoreApplication::processEvents();
    SSGraphChart& chart = *f.window.chtGraph();
    const QSize view = chart.viewport()->size();
    TextPage screen(view, chart.logicalDpiX());
    {
        QPainter painter(&screen);
        chart.render(&painter, QRectF(QPointF(0, 0), view), QRect(QPoint(0, 0), view));
    }
    TextPage paper(QSize(8 * 1200, 10 * 1200), 1200);
    QVERIFY(fnGraph_DrawPage(chart, paper, 15));

    // The page's scale, from the places of the first and the last mark.
    const QString firstMark = chart.MarkText(0);
    const QString lastMark = chart.MarkText(4);
    QVERIFY(!screen.box(firstMark).isEmpty() && !paper.box(lastMark).isEmpty());
    const double scale = (paper.box(lastMark).center().x() - paper.box(firstMark).center().x()) /
                         (screen.box(lastMark).center().x() - screen.box(firstMark).center().x());
    QVERIFY2(scale > 5, qPrintable(QString::number(scale))); // the chart fills the page's width
    // Every text of the screen is on paper at that scale.
    int compared = 0;
    for (const TextPage::Text& t : screen.texts()) {
        const QRectF onScreen = screen.box(t.text);
        const QRectF onPaper = paper.box(t.text);
        if (onScreen.isEmpty() || t.text.trimmed().isEmpty())
            continue;
        QVERIFY2(!onPaper.isEmpty(), qPrintable(t.text));
        const double size = onPaper.height() / onScreen.height() / scale;
        QVERIFY2(size > 0.8 && size < 1.25, qPrintable(QStringLiteral("%1: %2").arg(t.text).arg(size)));
        ++compared;
    }
    QVERIFY(compared >= 10);
    // What stands apart on the screen stands apart on paper: no mark or label over another.
    const QList<TextPage::Text>& written = screen.texts();
    for (int i = 0; i < written.size(); ++i)
        for (int j = i + 1; j < written.size(); ++j) {
            const QString a = written.at(i).text;
            const QString b = written.at(j).text;
            if (screen.box(a).isEmpty() || screen.box(b).isEmpty() || screen.box(a).intersects(screen.box(b)))
                continue;
            QVERIFY2(!paper.box(a).intersects(paper.box(b)), qPrintable(a + QStringLiteral(" / ") + b));
        }
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestChartWindow)
#include "tst_chart.moc"
