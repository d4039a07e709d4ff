#include "windows/FrmSSGraph.h"

#include "components/controls/SpreadBase.h"
#include "components/controls/Twips.h"
#include "components/controls/VbColor.h"
#include "components/controls/fpSpread.h"
#include "components/controls/xPanel.h"
#include "core/ErrorBox.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "platform/ModalService.h"
#include "windows/FrmMsgScr.h"
#include "windows/SSGraphChart.h"
#include "windows/SSGraphEditor.h"
#include "windows/SSGraphGrouping.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The window's own texts.
const QString kCaptionAtLoad = QStringLiteral(" Graph...");
const QString kNo = QStringLiteral("NO");
const QString kRatioHead = QStringLiteral("비율(%)");
const QString kCountSuffix = QStringLiteral(" 건");
const QString kBy = QStringLiteral(" 별 ");
const QString kKg = QStringLiteral("(kg)");
const QString kEtc = QStringLiteral("기타");
const QString kNoteEtc = QStringLiteral("비율이 1% 이하인 값은 기타로 표시");
const QString kNoteHidden = QStringLiteral("0 이거나 0 보다 작은값은 표시 않됨");
const QString kNotePrefix = QStringLiteral("※ [주] : ");
const QString kLeftTitleAtLoad = QStringLiteral("중량(㎏)");
const QString kSwatchRefused = QStringLiteral("색지정을 할 수 없습니다.");
const QString kSwatchHidden = QStringLiteral("그래프에서 표시되지 않은 영역의 색은 흑색이며,");
const QString kSwatchEtc = QStringLiteral("그래프에서 기타로 표시되는 영역의 색은 백색이며,");
const QString kSwatchNoOther = QStringLiteral("다른색으로 지정을 할 수 없습니다.");
const QString kColourTitle = QStringLiteral("그래프 색");
const QString kCrLf = QStringLiteral("\r\n");

// The position in this list is the button index that sbScroll_Move and cmdScroll_Click switch on,
// so tips, glyphs and those cases must keep the same order.
const std::array<QString, 10> kScrollTips = {
    QStringLiteral(" 페이지 처음으로 이동 "),     QStringLiteral(" 왼쪽으로 한페이지 이동 "),
    QStringLiteral(" 왼쪽으로 한칸 이동 "),       QStringLiteral(" 오른쪽으로 한칸 이동 "),
    QStringLiteral(" 오른쪽으로 한페이지 이동 "), QStringLiteral(" 페이지 끝으로 이동 "),
    QStringLiteral(" 오른쪽 크기 축소 "),         QStringLiteral(" 오른쪽 크기 확대 "),
    QStringLiteral(" 그래프 모두 보기 "),         QStringLiteral(" 그래프 다시 그리기 "),
};
// Glyphs of the paging buttons (the strip's pictures in the old layout).
const std::array<QString, 10> kScrollGlyphs = {
    QStringLiteral("|◀"), QStringLiteral("◀◀"), QStringLiteral("◀"),  QStringLiteral("▶"),
    QStringLiteral("▶▶"), QStringLiteral("▶|"), QStringLiteral("－"), QStringLiteral("＋"),
    QStringLiteral("□"),  QStringLiteral("◎"),
};
// Same order as the three labels that sbScroll_ShowPage fills: position, last position, points per
// view.
const std::array<QString, 3> kPageTips = {QStringLiteral(" 현제 페이지 "), QStringLiteral(" 총 페이지 수 "),
                                          QStringLiteral(" 한 화면 표시 그래프 개수 ")};
// The order is that of the option buttons: fnGraph_GetType reads index 0 as line, 1 as bar and 2
// as pie.
const std::array<QString, 3> kTypeCaptions = {QStringLiteral("선형"), QStringLiteral("막대"),
                                              QStringLiteral("원형")};
const std::array<QString, 3> kTypeTips = {QStringLiteral(" 선형(Line) 타입 그래프 보기 "),
                                          QStringLiteral(" 막대(Bar) 타입 그래프 보기 "),
                                          QStringLiteral(" 원형(Pie) 타입 그래프 보기 ")};

// Mark texts of cboValueType with the chart's mark-style codes.
struct ValueType
{
    const char16_t* text;
    int style;
};
// sbCombo_Init adds these rows in order, so a list index is a row number here and the style code
// has to be looked up: index 2 gives style 6, index 3 gives style 2. Moving a row also changes
// what presetValueType in kKinds selects.
const std::array<ValueType, 7> kValueTypes = {{
    {u"Y값", 0},
    {u"Y비율", 1},
    {u"Y비율 Y합계", 6},
    {u"X값", 2},
    {u"X값 Y값", 4},
    {u"X값 Y비율", 3},
    {u"X값 Y비율 Y합계", 7},
}};

// Decimals of cboValueRatio with the series' value and percent formats.
struct ValueFormat
{
    const char16_t* text;
    const char16_t* value;
    const char16_t* percent;
};
// List index and row number are the same here too. sbCombo_Init starts on row 2, two decimals, and
// value and percent formats change together.
const std::array<ValueFormat, 5> kValueFormats = {{
    {u"0", u"###,###,###,##0", u"0%"},
    {u"0.0", u"###,###,###,##0.0", u"0.0%"},
    {u"0.00", u"###,###,###,##0.00", u"0.00%"},
    {u"0.000", u"###,###,###,##0.000", u"0.000%"},
    {u"0.0000", u"###,###,###,##0.0000", u"0.0000%"},
}};

// What differs between the three chart kinds: the frame of the plot, the value marks, and the
// automatic option presets (-1: not touched).
struct KindDef
{
    int kind;
    bool axes;             // left-axis range and coloured walls (line and bar)
    // sbGraph_Draw reads this flag, but sbGraph_ShowValue runs right after it and decides the
    // maximum by the series kind instead, so both places have to agree.
    bool raiseWithMarks;   // marks raise the left-axis maximum by 4 per cent
    bool marksTransparent; // mark background
    bool marksFrame;       // black frame around the mark
    bool connector;        // line from the point to its mark
    int distance;          // of the mark from the point, pixels
    int preset3D;
    // A row number of kValueTypes, not a mark-style code. It is the one preset for which -1 leaves
    // the control alone; the other three are only compared with 0, so -1 there would tick the box.
    int presetValueType;
    int presetViewValue;
    int presetViewCross;
};
// The pie must stay the last row, because kindDef falls back on index 2. As an example of the
// presets, the bar row turns 3D on, selects the first mark text, shows the values and switches the
// cross-hair on.
const std::array<KindDef, 3> kKinds = {{
    {FrmSSGraph::KindLine, true, true, true, false, false, 14, 0, -1, 0, 1},
    {FrmSSGraph::KindBar, true, false, true, false, false, 4, 1, 0, 1, 1},
    {FrmSSGraph::KindPie, false, false, false, true, true, 8, 1, 4, 1, 0},
}};

const KindDef& kindDef(int kind)
{
    for (const KindDef& d : kKinds)
        if (d.kind == kind)
            return d;
    return kKinds[2]; // any other kind is framed like the pie
}

// Colour values hold red in the lowest byte, then green, then blue: 0x000000FF is pure red and
// 0x00FF8080 a light blue.
constexpr long kWall = 0x00FF8080;
constexpr long kWallOutline = 0x00C00000;
constexpr long kHighlight = 0x00C0C0FF;
constexpr long kRed = 0x000000FF;
constexpr long kBlack = 0;
constexpr long kCrossRed = 0x000000FF;
constexpr long kCrossBack = 0x00C0FFFF;
constexpr long kCrossGrey = 0x00808080;
constexpr long kStartLine = 0x008080FF;
constexpr long kNavy = vb::RGB(0, 0, 100);

// Works on its own copy, so the caller's title keeps its line breaks. Only complete CR LF pairs
// go; a lone CR or LF stays.
QString withoutCrLf(QString text)
{
    return text.remove(kCrLf);
}

// CDec / CLng of a padded number text ("1,234" included); 0 when it is none.
double decimalOf(const QString& text)
{
    QString plain = text;
    plain.remove(u',');
    double v = 0;
    return fnIsNumeric(plain, &v) ? v : 0.0;
}

// A label draws its text in the WindowText role. The palette is copied first, so its other roles
// keep their colours.
void setLabelColour(QLabel* label, long vbColour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, vb::toQColor(vbColour));
    label->setPalette(p);
}

// The fill flag is needed as well as the colour: a child widget does not paint its own background
// by default, and the parent would show through.
void setBack(QWidget* w, long vbColour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, vb::toQColor(vbColour));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A line is a borderless frame filled with one colour. It has no size yet: the cross-hair code
// later makes it one pixel thick, placeStartLine three. It starts hidden.
QFrame* lineFrame(QWidget* parent, const QString& name, long colour)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setAccessibleName(name);
    line->setFrameShape(QFrame::NoFrame);
    setBack(line, colour);
    // Drawn lines: the mouse goes through them to the chart.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->hide();
    return line;
}

int tw(int twipsValue)
{
    return twips::px(twipsValue);
}

// Counts 15 twips to a pixel, so a frame 1000 pixels wide compares as 15000 with the limits
// written in twips.
long toTw(int pixels)
{
    return long(pixels) * 15;
}

} // namespace

// The order of the three calls matters. The handlers connect to controls that buildControls
// creates, and Form_Load then fills the lists and ticks the automatic box with the handlers in
// place, so the presets reach the chart before there is any data.
FrmSSGraph::FrmSSGraph(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("FrmSSGraph"));
    setWindowTitle(kCaptionAtLoad);
    setAccessibleName(QStringLiteral("FrmSSGraph"));
    setBack(this, vb::vbPanelGrey);
    setFont(QFont(QStringLiteral("굴림체"), 9));
    resize(tw(14880), tw(9495));
    buildControls();
    connectHandlers();
    Form_Load();
}

FrmSSGraph::~FrmSSGraph()
{
    // The controls go after the window's own part is gone: none of their signals (the grid's
    // header resizes while it is taken down) and none of their events may reach it any more.
    m_tmeScroll->stop();
    for (QObject* child : findChildren<QObject*>()) {
        disconnect(child, nullptr, this, nullptr);
        child->removeEventFilter(this);
    }
}

// --- layout ------------------------------------------------------------------------------------------

void FrmSSGraph::buildControls()
{
    // Gives a control the same object name and accessible name. Value labels, check boxes and
    // option buttons below get an object name only, which leaves their visible text as the
    // accessible name.
    const auto name = [](QWidget* w, const QString& n) {
        w->setObjectName(n);
        w->setAccessibleName(n);
    };

    m_xPanel2 = new xPanel(this);
    name(m_xPanel2, QStringLiteral("xPanel2"));
    m_xPanel2->setGeometry(twips::rect(45, 45, 4380, 9120));
    m_ssTxt = new fpSpread(m_xPanel2);
    m_ssTxt->setObjectName(QStringLiteral("SS_TXT"));
    m_ssTxt->setGeometry(twips::rect(90, 270, 4200, 2100));
    m_ssTxt->setOperationMode(1);
    // The columns are swatch, label, ratio and value. Row 0 holds the headers, so data row r
    // belongs to array index r - 1.
    m_ssTxt->setMaxCols(4);
    m_ssTxt->setMaxRows(0);
    m_ssTxt->setMouseTracking(true);
    // Narrow columns cut their numbers rather than end them in dots.
    m_ssTxt->setTextElideMode(Qt::ElideNone);
    // A selected cell would cover its swatch or the cross-hair's row colour.
    m_ssTxt->setSelectionMode(QAbstractItemView::NoSelection);
    for (long c : {3L, 4L}) {
        // Row -1 stands for the whole column. There are no rows yet, so the alignment is set on
        // the column and not on single cells.
        m_ssTxt->setCol(c);
        m_ssTxt->setRow(-1);
        m_ssTxt->setTypeHAlign(SS_CELL_H_ALIGN_RIGHT);
    }
    // The headers of the swatch and label columns read as one cell with the X caption.
    m_lblXHead = new QLabel(m_ssTxt->horizontalHeader());
    m_lblXHead->setObjectName(QStringLiteral("lblXHead"));
    m_lblXHead->setAlignment(Qt::AlignCenter);
    m_lblXHead->setAutoFillBackground(true);
    m_lblXHead->setBackgroundRole(QPalette::Button);
    m_lblXHead->setFrameShape(QFrame::StyledPanel);
    // The label lies over the header. Without this attribute it would take the mouse, and the
    // column borders below it could not be dragged.
    m_lblXHead->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lblNoHead = new QLabel(m_ssTxt);
    m_lblNoHead->setObjectName(QStringLiteral("lblNoHead"));
    m_lblNoHead->setText(kNo);
    m_lblNoHead->setAccessibleName(kNo);
    m_lblNoHead->setAlignment(Qt::AlignCenter);
    m_lblNoHead->setAutoFillBackground(true);
    m_lblNoHead->setBackgroundRole(QPalette::Button);
    m_lblNoHead->setFrameShape(QFrame::StyledPanel);
    m_lblNoHead->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The two header labels belong to no layout, so they have to be placed again whenever a column
    // is resized or the header's own geometry changes.
    connect(m_ssTxt->horizontalHeader(), &QHeaderView::sectionResized, this, [this]() { placeXHead(); });
    connect(m_ssTxt->horizontalHeader(), &QHeaderView::geometriesChanged, this, [this]() { placeXHead(); });
    m_picSum = new QFrame(m_xPanel2);
    name(m_picSum, QStringLiteral("picSS_SUM"));
    m_picSum->setFrameShape(QFrame::Panel);
    m_picSum->setFrameShadow(QFrame::Sunken);
    m_picSum->setGeometry(twips::rect(90, 2355, 4200, 330));
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(m_picSum);
        const QString n = QStringLiteral("lblSS_SUM(%1)").arg(i);
        label->setObjectName(n);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(i == 0 ? twips::rect(525, 90, 1545, 195) : twips::rect(2130, 90, 1770, 195));
        m_lblSum[std::size_t(i)] = label;
    }
    m_cmdReload = new QToolButton(m_picSum);
    name(m_cmdReload, QStringLiteral("cmdSS_Reload"));
    m_cmdReload->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_cmdReload->setToolTip(QStringLiteral(" 새로 고침 "));
    m_cmdReload->setGeometry(twips::rect(3930, 0, 270, 330));

    m_xPanel1 = new xPanel(this);
    name(m_xPanel1, QStringLiteral("xPanel1"));
    m_xPanel1->setGeometry(twips::rect(4455, 45, 9690, 6405));
    m_cht = new SSGraphChart(m_xPanel1);
    name(m_cht, QStringLiteral("chtGraph"));
    m_cht->setGeometry(twips::rect(60, 240, 9570, 5790));
    m_cht->setBackColour(vb::vbPanelGrey);
    m_cht->setWallColour(kWall, kWallOutline);
    m_cht->setLeftTitle(kLeftTitleAtLoad);
    // The chart stays hidden until sbGraph_Draw has given it a series and shows it.
    m_cht->hide();
    m_lblRemPie = new QLabel(m_xPanel1);
    m_lblRemPie->setObjectName(QStringLiteral("lblRemPie"));
    setLabelColour(m_lblRemPie, 0x00FF0000);
    m_lblRemPie->move(tw(90), tw(6120));
    m_lblRemPie->hide();

    // The cross-hair and the pie's start line lie over the chart.
    m_lneX = lineFrame(m_cht, QStringLiteral("lneX"), kCrossRed);
    m_lneY = lineFrame(m_cht, QStringLiteral("lneY"), kCrossRed);
    m_lneStart = lineFrame(m_cht, QStringLiteral("lneStart"), kStartLine);
    // The box and the three lines are children of the chart, so the mouse coordinates the chart
    // reports can be used for their positions without conversion. The box must let the mouse
    // through as well, since it sits close to the pointer.
    m_fmeCross = new QFrame(m_cht);
    name(m_fmeCross, QStringLiteral("fmeViewCross"));
    setBack(m_fmeCross, kCrossBack);
    m_fmeCross->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_fmeCross->hide();
    for (int i = 0; i < 2; ++i) {
        auto* shape = new QFrame(m_fmeCross);
        name(shape, QStringLiteral("shpViewCross(%1)").arg(i));
        shape->setFrameShape(QFrame::Box);
        QPalette p = shape->palette();
        p.setColor(QPalette::WindowText, vb::toQColor(kCrossGrey));
        shape->setPalette(p);
        m_shpCross[std::size_t(i)] = shape;
        auto* label = new QLabel(m_fmeCross);
        label->setObjectName(QStringLiteral("lblViewCross(%1)").arg(i));
        label->setFont(QFont(QStringLiteral("굴림체"), 9));
        m_lblCross[std::size_t(i)] = label;
    }

    m_picScroll = new QFrame(this);
    name(m_picScroll, QStringLiteral("picScroll"));
    m_picScroll->setGeometry(twips::rect(4455, 6435, 9690, 390));
    for (int i = 0; i < 3; ++i) {
        auto* img = new QFrame(m_picScroll);
        name(img, QStringLiteral("imgScroll(%1)").arg(i));
        setBack(img, 0x00D0D0D0);
        img->setMouseTracking(true);
        m_imgScroll[std::size_t(i)] = img;
    }
    m_imgScroll[0]->setGeometry(twips::rect(0, 0, 90, 390));
    m_imgScroll[1]->setGeometry(twips::rect(90, 0, 9510, 390));
    m_imgScroll[2]->setGeometry(twips::rect(9600, 0, 90, 390));
    const auto button = [&](QWidget* parent, const QString& n, const QString& text, const QString& tip) {
        auto* b = new QPushButton(text, parent);
        b->setObjectName(n);
        b->setAccessibleName(n);
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::TabFocus);
        b->setMouseTracking(true);
        return b;
    };
    m_cmdSaveJPG = button(m_picScroll, QStringLiteral("cmdSaveJPG"), QStringLiteral("JPG"),
                          QStringLiteral(" 그림파일로 저장하기 "));
    m_cmdSaveJPG->setGeometry(twips::rect(45, 30, 480, 330));
    m_cmdPrint = button(m_picScroll, QStringLiteral("cmdPrint"), QStringLiteral("인쇄"),
                        QStringLiteral(" 프린트로 출력하기 "));
    m_cmdPrint->setGeometry(twips::rect(540, 30, 480, 330));
    m_fmeScroll = new QFrame(m_picScroll);
    name(m_fmeScroll, QStringLiteral("fmeScroll"));
    for (int i = 0; i < 10; ++i) {
        // Buttons 3 to 9 live in their own frame, which Form_Resize moves as one piece to the
        // right end of the bar. Buttons 0 to 2 stay at the left, before the three labels.
        QWidget* parent = i >= 3 ? static_cast<QWidget*>(m_fmeScroll) : m_picScroll;
        QPushButton* b = button(parent, QStringLiteral("cmdScroll(%1)").arg(i), kScrollGlyphs[std::size_t(i)],
                                kScrollTips[std::size_t(i)]);
        b->resize(tw(330), tw(330));
        m_cmdScroll[std::size_t(i)] = b;
    }
    // Lefts of 1080, 1410 and 1740 twips: the third button ends at 2070, just before the first
    // label at 2100.
    for (int i = 0; i < 3; ++i)
        m_cmdScroll[std::size_t(i)]->move(tw(1080 + 330 * i), tw(30));
    // Positions count from the frame's left edge: button 3 starts at 300 and button 9 at 2280.
    // Form_Resize relies on the empty 300 twips in front when it sizes the scroll bar.
    for (int i = 3; i < 10; ++i)
        m_cmdScroll[std::size_t(i)]->move(tw(300 + 330 * (i - 3)), tw(30));
    const std::array<int, 3> labelLeft = {2100, 2760, 3420};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(m_picScroll);
        label->setObjectName(QStringLiteral("lblScroll(%1)").arg(i));
        label->setToolTip(kPageTips[std::size_t(i)]);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setGeometry(twips::rect(labelLeft[std::size_t(i)], 30, 630, 330));
        label->setMouseTracking(true);
        m_lblScroll[std::size_t(i)] = label;
    }
    m_sclScroll = new QScrollBar(Qt::Horizontal, m_picScroll);
    name(m_sclScroll, QStringLiteral("sclScroll"));
    m_sclScroll->setGeometry(twips::rect(4110, 30, 3000, 330));
    m_sclScroll->setSingleStep(1);
    m_sclScroll->setRange(0, 0);
    m_fmeScroll->raise();

    m_picOption = new QFrame(this);
    name(m_picOption, QStringLiteral("picOption"));
    m_picOption->setGeometry(twips::rect(3870, 6885, 10275, 540));
    for (int i = 0; i < 2; ++i) {
        auto* img = new QFrame(m_picOption);
        name(img, QStringLiteral("imgOption(%1)").arg(i));
        setBack(img, 0x00D0D0D0);
        img->setMouseTracking(true);
        m_imgOption[std::size_t(i)] = img;
    }
    m_imgOption[0]->setGeometry(twips::rect(0, 0, 90, 540));
    m_imgOption[1]->setGeometry(twips::rect(90, 0, 10095, 540));
    m_picOptionIn = new QFrame(m_picOption);
    name(m_picOptionIn, QStringLiteral("picOptionIn"));
    setBack(m_picOptionIn, 0x00D0D0D0);
    m_picOptionIn->setGeometry(twips::rect(10185, 0, 90, 540));
    m_picOptionIn->setMouseTracking(true);
    const auto check = [&](const QString& n, const QString& caption, const QString& tip, int left,
                           int width) {
        auto* c = new QCheckBox(caption, m_picOption);
        c->setObjectName(n);
        c->setToolTip(tip);
        c->setGeometry(twips::rect(left, 120, width, 300));
        c->setMouseTracking(true);
        return c;
    };
    m_chk3D = check(QStringLiteral("chkView3D"), QStringLiteral("입체"),
                    QStringLiteral(" 입체(3D) 모양의 그래프 보기 "), 150, 750);
    m_chkValue = check(QStringLiteral("chkViewValue"), QStringLiteral("값"),
                       QStringLiteral(" X축 항목의 그래프별 값 보기 "), 930, 600);
    m_cboType = new QComboBox(m_picOption);
    name(m_cboType, QStringLiteral("cboValueType"));
    m_cboType->setGeometry(twips::rect(1530, 105, 1800, 330));
    m_cboRatio = new QComboBox(m_picOption);
    name(m_cboRatio, QStringLiteral("cboValueRatio"));
    m_cboRatio->setGeometry(twips::rect(3360, 105, 1000, 330));
    m_chkCross = check(QStringLiteral("chkViewCross"), QStringLiteral("십자선"),
                       QStringLiteral(" 그래프 X, Y 라인 보기 "), 4440, 950);
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(kTypeCaptions[std::size_t(i)], m_picOption);
        o->setObjectName(QStringLiteral("optType(%1)").arg(i));
        o->setToolTip(kTypeTips[std::size_t(i)]);
        o->setGeometry(twips::rect(5430 + 780 * i, 120, 780, 300));
        o->setMouseTracking(true);
        m_optType[std::size_t(i)] = o;
    }
    // Bar is the starting kind. It is checked before connectHandlers runs, so no toggled handler
    // tries to draw a chart without data.
    m_optType[1]->setChecked(true);
    m_chkAuto = check(QStringLiteral("chkViewAuto"), QStringLiteral("자동"),
                      QStringLiteral(" 그래프 타입별 자동 설정하기 "), 7770, 680);
    m_cmdShowEdit = new QPushButton(m_picOption);
    name(m_cmdShowEdit, QStringLiteral("cmdShowEdit"));
    m_cmdShowEdit->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_cmdShowEdit->setToolTip(QStringLiteral(" 그래프 고급 설정 "));
    m_cmdShowEdit->setGeometry(twips::rect(8460, 105, 330, 330));
    m_cmdShowEdit->hide();
    m_cmdClose = new QPushButton(QStringLiteral("닫기"), m_picOption);
    name(m_cmdClose, QStringLiteral("cmdCLOSE"));
    m_cmdClose->setGeometry(twips::rect(8820, 60, 1335, 435));
    m_cmdClose->setMouseTracking(true);
    // These frames are the background of their bars and overlap the controls. They have to stay at
    // the bottom of the stacking order, or they would cover the buttons and take their clicks.
    for (QFrame* img : m_imgOption)
        img->lower();
    for (QFrame* img : m_imgScroll)
        img->lower();

    m_tmeScroll = new QTimer(this);
    m_tmeScroll->setObjectName(QStringLiteral("tmeScroll"));
    // The wait before a held paging button starts to repeat. tmeScroll_Timer shortens it to 60 ms
    // after the first tick, and releasing the button puts 450 back.
    m_tmeScroll->setInterval(450);
    // Without tracking, Qt reports mouse moves only while a button is down. The setting is not
    // inherited by child widgets, which is why many controls above turn it on for themselves.
    setMouseTracking(true);
}

void FrmSSGraph::connectHandlers()
{
    connect(m_cmdReload, &QToolButton::clicked, this, [this]() { cmdSS_Reload_Click(); });
    // Moving and resizing the page start on the mouse press, seen by the event filter, so that
    // holding a button can repeat. The clicked signal is left for buttons 8 and 9; cmdScroll_Click
    // ignores the others.
    for (int i = 0; i < 10; ++i) {
        m_cmdScroll[std::size_t(i)]->installEventFilter(this);
        connect(m_cmdScroll[std::size_t(i)], &QPushButton::clicked, this,
                [this, i]() { cmdScroll_Click(i); });
    }
    connect(m_tmeScroll, &QTimer::timeout, this, [this]() { tmeScroll_Timer(); });
    // Every change of the value arrives here, whether dragged or set by code. Methods that page
    // therefore only set the value and leave moving the chart to sbScroll_Apply.
    connect(m_sclScroll, &QScrollBar::valueChanged, this, [this](int value) {
        if (crossShown())
            sbCross_Visible(false);
        sbScroll_Apply(value);
    });
    connect(m_sclScroll, &QScrollBar::sliderMoved, this, [this]() {
        if (crossShown())
            sbCross_Visible(false);
        focusChart();
    });
    connect(m_cmdPrint, &QPushButton::clicked, this, [this]() { cmdPrint_Click(); });
    connect(m_cmdSaveJPG, &QPushButton::clicked, this, [this]() { cmdSaveJPG_Click(); });

    // The height of the pie's start line depends on the 3D box, so the line is placed again after
    // the change. The other kinds have no such line.
    connect(m_chk3D, &QCheckBox::toggled, this, [this](bool on) {
        sbGraph_Set3D(on);
        if (fnGraph_GetType() == KindPie)
            placeStartLine();
        else
            m_lneStart->hide();
        focusChart();
    });
    connect(m_chkValue, &QCheckBox::toggled, this, [this](bool on) {
        sbGraph_ShowValue(on);
        focusChart();
    });
    connect(m_cboType, &QComboBox::currentIndexChanged, this, [this](int index) {
        sbGraph_SetValueType(index);
        if (crossShown())
            sbCross_Visible(false);
        focusChart();
    });
    connect(m_cboRatio, &QComboBox::currentIndexChanged, this, [this](int index) {
        sbGraph_SetValueFormat(index);
        if (crossShown())
            sbCross_Visible(false);
        focusChart();
    });
    connect(m_chkAuto, &QCheckBox::toggled, this, [this](bool on) {
        sbGraph_AutoOption(on);
        if (crossShown())
            sbCross_Visible(false);
        focusChart();
    });
    // Ticking the box shows nothing yet: the cross-hair appears with the next mouse move over the
    // chart. On the pie this handler leaves at once, even when the presets untick the box, so the
    // option button handler below hides a cross-hair left from another kind.
    connect(m_chkCross, &QCheckBox::toggled, this, [this](bool on) {
        if (fnGraph_GetType() == KindPie)
            return;
        if (!on)
            sbCross_Visible(false);
        focusChart();
    });
    // Choosing a kind toggles two buttons, the old one off and the new one on. Reacting to the
    // second only keeps the chart from being drawn twice.
    for (int i = 0; i < 3; ++i)
        connect(m_optType[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            // The new series must exist before the automatic presets run, because sbGraph_Set3D
            // and sbGraph_ShowValue ask the chart which kind its series is.
            sbGraph_Clear();
            sbGraph_Draw(fnGraph_GetType());
            sbGraph_AutoOption(m_chkAuto->isChecked());
            if (i == 2) {
                if (crossShown())
                    sbCross_Visible(false);
                m_chkCross->setEnabled(false);
                placeStartLine();
                sbScroll_Init(fnGraph_GetType(), 0);
            } else {
                m_chkCross->setEnabled(true);
                m_lneStart->hide();
                // Coming from the pie the bar still runs to 359. With 40 points and 15 per view
                // this brings its maximum back to 25.
                sbScroll_Init(fnGraph_GetType(), m_cht->PointsPerPage());
            }
            sbScroll_ShowPage();
            focusChart();
        });
    connect(m_cht, &SSGraphChart::OnMouseMove, this,
            [this](int shift, int x, int y) { chtGraph_OnMouseMove(shift, x, y); });
    connect(m_cht, &SSGraphChart::OnClick, this, [this]() { chtGraph_OnClick(); });
    connect(m_ssTxt, &SpreadBase::Click, this, [this](int col, int row) { SS_TXT_Click(col, row); });
    connect(m_ssTxt, &SpreadBase::MouseMove, this, [this](int, int, int, int) {
        if (crossShown())
            sbCross_Visible(false);
    });
    connect(m_cmdClose, &QPushButton::clicked, this, [this]() { sbSet_SSGraph_Close(); });
    m_cmdClose->installEventFilter(this);
    m_cmdShowEdit->installEventFilter(this);
    connect(m_cmdShowEdit, &QPushButton::clicked, this, [this]() { cmdShowEdit_Click(); });

    // The window and these controls hide the cross-hair when the mouse moves over them.
    QList<QWidget*> hiders = {m_cmdPrint, m_cmdSaveJPG, m_cmdClose,     m_picOptionIn,  m_chk3D,
                              m_chkValue, m_chkCross,   m_lblScroll[0], m_lblScroll[1], m_lblScroll[2]};
    for (QFrame* f : m_imgOption)
        hiders << f;
    for (QFrame* f : m_imgScroll)
        hiders << f;
    for (QRadioButton* o : m_optType)
        hiders << o;
    hiders << this;
    // The close button was registered once already. Qt keeps a single registration of the same
    // filter, so its events still pass through eventFilter once.
    for (QWidget* w : hiders)
        w->installEventFilter(this);
}

void FrmSSGraph::Form_Load()
{
    m_xPanel2->move(tw(45), tw(45));
    m_xPanel1->move(tw(4455), tw(45));
    m_ssTxt->move(tw(90), tw(270));
    m_cht->move(tw(60), tw(240));
    // Seven buttons of 330 twips make 2310. The extra 330 below cover the 300 twips in front of
    // button 3 and leave 30 behind button 9.
    int buttons = 0;
    for (int i = 3; i <= 9; ++i)
        buttons += m_cmdScroll[std::size_t(i)]->width();
    m_fmeScroll->resize(buttons + tw(330), m_picScroll->height());
    // Yellow, with red and green full. A line chart uses this one colour for all of its points and
    // swatches.
    mlLineColor = 0x0000FFFF;
    sbCombo_Init();
    // Must follow sbCombo_Init: the presets select a mark text by index, which does nothing while
    // the list is empty.
    m_chkAuto->setChecked(true);
}

// Clearing a filled list reports index -1, and adding the first entry reports index 0. The
// handlers take both, because sbGraph_SetValueType and sbGraph_SetValueFormat ignore an index
// outside their tables.
void FrmSSGraph::sbCombo_Init()
{
    m_cboType->clear();
    for (const ValueType& t : kValueTypes)
        m_cboType->addItem(QString::fromUtf16(t.text));
    m_cboType->setCurrentIndex(0);
    m_cboRatio->clear();
    for (const ValueFormat& f : kValueFormats)
        m_cboRatio->addItem(QString::fromUtf16(f.text));
    m_cboRatio->setCurrentIndex(2);
}

// --- public operations ---------------------------------------------------------------------------------

void FrmSSGraph::sbDisp_SS_Graph_Init(SpreadBase& grid, long xCol, long yCol, const QString& title,
                                      const QString& xCaption, const QString& yCaption, bool sort,
                                      const QString&)
{
    // Every statement of the fill goes on after a failing one.
    fnSkipStep([&]() {
        // Moves the cursor to the lowest header row: with two header rows that is SpreadHeader +
        // 1. The two title steps below change only the column, so they depend on this row.
        grid.setRow(grid.ColHeaderRows() > 1 ? SpreadHeader + grid.ColHeaderRows() - 1 : SpreadHeader);
    });
    fnSkipStep([&]() {
        if (!xCaption.isEmpty()) {
            msXTitle = xCaption;
        } else {
            grid.setCol(xCol);
            msXTitle = grid.Text();
        }
    });
    // Joins the column's header and the caller's caption, without doubling them when they are
    // equal. Header "중량" with caption "(kg)" gives "중량 (kg)", while an empty caption leaves the
    // header alone.
    fnSkipStep([&]() {
        grid.setCol(yCol);
        const QString head = grid.Text();
        if (yCaption.isEmpty())
            msYTitle = head;
        else if (yCaption == head)
            msYTitle = yCaption;
        else
            msYTitle = head + u' ' + yCaption;
    });

    SSGraphGroups groups;
    // Returns labels and sums as two parallel arrays. Since a failing step is skipped, the rest of
    // the method also has to cope with empty arrays.
    fnSkipStep([&]() { sbGraph_Group(grid, xCol, yCol, groups); });
    // The grouping reads through the cursor: it ends on the last row's Y cell.
    fnSkipStep([&]() {
        grid.setCol(yCol);
        grid.setRow(grid.MaxRows());
    });
    msGraphX = std::move(groups.labels);
    mdGraphY = std::move(groups.sums);
    // Titles that name a business or a customer ("업체", "거래처") keep the grouping's order even when
    // sorting is asked for. Both arrays go into the sort together, because index i has to mean the
    // same group in each.
    fnSkipStep([&]() {
        if (sort && !msXTitle.contains(QStringLiteral("업체")) &&
            !msXTitle.contains(QStringLiteral("거래처")))
            fnArray_Sort(msGraphX, mdGraphY, false);
    });
    mdSumY = 0;
    for (double v : mdGraphY)
        mdSumY += v;
    // Ratios and colours get the length of the labels, so one index serves all four arrays.
    const std::size_t n = msGraphX.size();
    mdGraphRatio.assign(n, 0.0);
    mlGraphColor.assign(n, 0);
    // Both limits start at 0 so that the axis includes zero: sums of 5 and 8 give the range 0 to
    // 8, and sums that are all negative give a maximum of 0.
    mdMaxY = 0;
    mdMinY = 0;
    // Stays 0 until the table is complete. A redraw in between would add no points.
    mdPointCnt = 0;
    miMaxXLen = 0;

    fnSkipStep([&]() { cmdSS_Reload_Click(); });
    m_ssTxt->setReDraw(false);
    m_ssTxt->SetText(0, 0, kNo);
    m_lblNoHead->setText(kNo);
    m_ssTxt->SetText(1, 0, msXTitle);
    m_lblXHead->setText(msXTitle);
    m_ssTxt->SetText(3, 0, kRatioHead);
    m_ssTxt->SetText(4, 0, msYTitle);
    // New rows take the layout's row height, the grid's default.
    m_ssTxt->setMaxRows(0);
    m_ssTxt->setMaxRows(long(n));

    // Colours are drawn anew for each fill. Red and green lie between 50 and 249 and blue between
    // 0 and 99, so a group can get neither the black nor the white with which the pie marks hidden
    // and merged rows.
    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
    for (std::size_t i = 0; i < n; ++i) {
        const long r = long(i) + 1;
        const int red = int(200 * random.generateDouble()) + 50;
        const int green = int(200 * random.generateDouble()) + 50;
        const int blue = int(100 * random.generateDouble());
        mlGraphColor[i] = vb::RGB(red, green, blue);
        m_ssTxt->SetText(2, r, msGraphX[i]);
        mdMaxY = std::max(mdMaxY, mdGraphY[i]);
        mdMinY = std::min(mdMinY, mdGraphY[i]);
        miMaxXLen = std::max(miMaxXLen, fnAnsiLen(msGraphX[i]));
        // The test avoids a division by zero when the sums cancel out. Sums of 30, 50 and 120 add
        // up to 200 and give 15, 25 and 60 per cent.
        mdGraphRatio[i] = mdSumY == 0 ? 0.0 : mdGraphY[i] / mdSumY * 100.0;
        m_ssTxt->SetText(3, r, fnFormatNumber(mdGraphRatio[i], 2, false) + u'%');
        m_ssTxt->setCol(3);
        m_ssTxt->setRow(r);
        m_ssTxt->setForeColor(mdGraphRatio[i] < 0 ? kRed : kBlack);
        m_ssTxt->SetText(4, r, fnFormatNumber(mdGraphY[i], 2, true));
    }
    m_lblSum[0]->setText(fnFormatNumber(double(n), 0, true) + kCountSuffix);
    setLabelColour(m_lblSum[0], kNavy);
    m_lblSum[1]->setText(fnFormatNumber(mdSumY, 2, true));
    setLabelColour(m_lblSum[1], mdSumY >= 0 ? kNavy : kRed);
    m_ssTxt->setReDraw(true);
    mdPointCnt = double(n);

    setWindowTitle(QStringLiteral("Graph [") + title + u']');
    // The chart title leaves out the unit: "품명" and "중량(kg)" become "품명 별 중량". The table header
    // and the left axis keep the full text.
    QString y = msYTitle;
    if (y.contains(kKg))
        y = y.left(y.indexOf(kKg));
    m_cht->setTitleLine(msXTitle + kBy + withoutCrLf(y));

    fnSkipStep([&]() {
        sbGraph_Clear();
        sbGraph_Draw(fnGraph_GetType());
        // A variable is needed because sbGraph_SetPageSize writes the clamped size back into it:
        // 15 becomes 8 when there are 8 points.
        int pageSize = 15;
        sbGraph_SetPageSize(pageSize);
        // sbGraph_SetPageSize returns early when the page size stays the same, although the number
        // of points may be new. Going from 20 to 40 points at 15 per view, this call moves the
        // scroll maximum from 5 to 25.
        sbScroll_Init(fnGraph_GetType(), 15);
        sbScroll_ShowPage();
    });

    m_lblCross[0]->setText(QStringLiteral("X: ()"));
    m_lblCross[1]->setText(QStringLiteral("Y: ()"));
    m_lblCross[0]->adjustSize();
    m_lblCross[1]->adjustSize();
    m_shpCross[0]->resize(m_lblCross[0]->width() + tw(90), m_shpCross[0]->height());
    m_shpCross[1]->resize(m_shpCross[0]->width(), m_shpCross[1]->height());
    m_fmeCross->resize(m_shpCross[0]->width(), m_fmeCross->height());

    // Owned by the main window: shown over it.
    if (gfrmMain && parentWidget() != gfrmMain)
        setParent(gfrmMain, Qt::Window);
    fnSkipStep([&]() {
        // A minimised or maximised window would not take the size and position set below, so it
        // goes back to normal first.
        if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
            setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        // The frame's size is known once the window exists on the screen.
        if (!testAttribute(Qt::WA_WState_Created))
            create();
        // The difference between frame and client size is what borders and title bar need. It is
        // taken off the wanted outer size because resize sets the client area only.
        const QSize outer = frameGeometry().size();
        const QSize extra = outer - size();
        if (toTw(outer.width()) != 15000 || toTw(outer.height()) != 10000)
            resize(tw(15000) - extra.width(), tw(9945) - extra.height());
        else
            Form_Resize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect s = screen->geometry();
            // Read again because the resize above may have changed the frame. On a screen 1920
            // pixels wide, a frame of 1000 is placed 460 from the left.
            const QSize f = frameGeometry().size();
            move(s.left() + (s.width() - f.width()) / 2, s.top() + (s.height() - f.height()) / 2);
        }
    });

    show();
}

// Hides the window but keeps it for the next sbDisp_SS_Graph_Init. The point count is not reset;
// methods that index the arrays compare with the array sizes, so a late click or redraw finds
// nothing to use.
void FrmSSGraph::sbSet_SSGraph_Close()
{
    msGraphX.clear();
    mdGraphY.clear();
    mdGraphRatio.clear();
    mlGraphColor.clear();
    m_cmdShowEdit->hide();
    hide();
}

// --- drawing -----------------------------------------------------------------------------------------------

int FrmSSGraph::fnGraph_GetType() const
{
    if (m_optType[0]->isChecked())
        return KindLine;
    if (m_optType[1]->isChecked())
        return KindBar;
    if (m_optType[2]->isChecked())
        return KindPie;
    return KindLine;
}

void FrmSSGraph::sbGraph_Clear()
{
    m_cht->RemoveAllSeries();
    // The redrawn chart's bottom axis starts at the first point again, whatever the pie did with
    // the scroll bar meanwhile.
    miLastScroll = 0;
    // A changed value runs sbScroll_Apply. Because miLastScroll is already 0, the axis shift is 0
    // - 0; in the other order the new chart would be pushed sideways by the old position.
    m_sclScroll->setValue(0);
}

void FrmSSGraph::sbGraph_Draw(int kind)
{
    const KindDef& def = kindDef(kind);
    // The series has to come first, since the option methods called below ask the chart for its
    // series kind.
    m_cht->AddSeries(kind);
    m_cht->setBackColour(vb::vbPanelGrey);
    // Labels turn upright as soon as the longest one measures 5 or more by fnAnsiLen, a length
    // recorded during the fill.
    m_cht->setBottomLabelsAngle(miMaxXLen >= 5 ? 90 : 0);
    m_cht->setLeftTitle(withoutCrLf(msYTitle));
    if (def.axes) {
        // Leaves room for the marks above the highest point: a maximum of 200 becomes 208.
        const double top = def.raiseWithMarks && m_chkValue->isChecked() ? mdMaxY + mdMaxY * 0.04 : mdMaxY;
        // The minimum set here is the lasting one: sbGraph_ShowValue reads it back with LeftMin
        // and replaces only the maximum.
        m_cht->setLeftAxisRange(mdMinY, top);
        m_cht->setWallColour(kWall, kWallOutline);
    } else {
        m_cht->setWallColour(vb::vbPanelGrey, vb::vbPanelGrey);
    }
    // The options are applied anew for every series, because the controls' handlers run only on a
    // change and would leave a new series at its defaults.
    sbGraph_Set3D(m_chk3D->isChecked());
    sbGraph_ShowValue(m_chkValue->isChecked());
    sbGraph_SetValueType(m_cboType->currentIndex());
    sbGraph_SetValueFormat(m_cboRatio->currentIndex());
    SSGraphChart::MarkLook look;
    look.transparent = def.marksTransparent;
    look.back = vb::vbWhite;
    look.frame = def.marksFrame;
    look.frameColour = kBlack;
    look.connector = def.connector;
    look.distance = def.distance;
    look.font = QFont(QStringLiteral("굴림체"), 9);
    m_cht->setMarkLook(look);
    if (kind == KindBar)
        m_cht->setCirclePen(false, 0);
    else if (kind == KindPie)
        m_cht->setCirclePen(true, kWall);
    sbGraph_FillSeries(kind);
    m_cht->show();
}

void FrmSSGraph::sbGraph_FillSeries(int kind)
{
    // Points and swatches are rebuilt together from the arrays, so table and chart show the same
    // colours. SS_TXT_Click calls this method alone after a colour change, which leaves the scroll
    // position as it was.
    m_cht->ClearPoints();
    m_ssTxt->setReDraw(false);
    m_ssTxt->setCol(1);
    std::vector<long> hidden;
    std::vector<long> others;
    double otherSum = 0;
    // The count is held to the array's length, because sbSet_SSGraph_Close empties the arrays but
    // leaves mdPointCnt. Negative counts become 0 before the unsigned conversion, which would
    // otherwise make them huge.
    const long n = long(std::min<std::size_t>(std::size_t(std::max(0.0, mdPointCnt)), msGraphX.size()));
    const auto swatch = [this](long row, long colour) {
        m_ssTxt->setCol(1);
        m_ssTxt->setRow(row);
        m_ssTxt->setBackColor(colour);
    };
    for (long i = 0; i < n; ++i) {
        const long r = i + 1;
        const std::size_t k = std::size_t(i);
        switch (kind) {
        case KindLine:
            m_cht->AddPoint(mdGraphY[k], msGraphX[k], mlLineColor);
            swatch(r, mlLineColor);
            break;
        case KindBar:
            m_cht->AddPoint(mdGraphY[k], msGraphX[k], mlGraphColor[k]);
            swatch(r, mlGraphColor[k]);
            break;
        case KindPie:
            // Sorts the rows into three cases. With ratios of 60, 38.8, 0.7, 0.5 and 0, the first
            // two become slices, the next two are merged into one of 1.2 per cent, and the last is
            // hidden. Written as "not above 0", the test also catches a ratio that is not a
            // number.
            if (!(mdGraphRatio[k] > 0)) {
                hidden.push_back(r);
            } else if (mdGraphRatio[k] <= 1) {
                others.push_back(r);
                otherSum += mdGraphY[k];
            } else {
                m_cht->AddPoint(mdGraphY[k], msGraphX[k], mlGraphColor[k]);
                swatch(r, mlGraphColor[k]);
            }
            break;
        default:
            break;
        }
    }
    if (kind == KindLine || kind == KindBar) {
        m_lblRemPie->hide();
    } else if (kind == KindPie) {
        QString note;
        // The merged slice is added after the loop, once its sum is complete, and comes last in
        // the pie. Its rows get the same white as the slice, and the note under the chart explains
        // it.
        if (!others.empty()) {
            m_cht->AddPoint(otherSum, kEtc, vb::vbWhite);
            for (long r : others)
                swatch(r, vb::vbWhite);
            note = kNoteEtc;
        }
        // Rows without a slice get a black swatch. When both cases occur, the two notes are joined
        // by a comma into one line.
        if (!hidden.empty()) {
            for (long r : hidden)
                swatch(r, kBlack);
            if (!note.isEmpty())
                note += QStringLiteral(", ");
            note += kNoteHidden;
        }
        if (note.isEmpty()) {
            m_lblRemPie->hide();
        } else {
            m_lblRemPie->setText(kNotePrefix + note);
            m_lblRemPie->adjustSize();
            placeRemPie();
            m_lblRemPie->show();
        }
    }
    m_cht->RefreshSeries();
    // Must come after the note has been shown or hidden, because the chart gives up height for a
    // visible note.
    chartHeight();
    m_ssTxt->setReDraw(true);
}

// Centres the note at the bottom of the panel. It uses the label's current size, so a new text
// needs adjustSize first.
void FrmSSGraph::placeRemPie()
{
    m_lblRemPie->move((m_xPanel1->width() - m_lblRemPie->width()) / 2,
                      m_xPanel1->height() - m_lblRemPie->height() - tw(75));
}

// Takes the height from the panel, less 20 pixels, less the note and one pixel. A panel of 427
// gives 407, and with a note 12 pixels high 394. isVisibleTo is used so that the note counts even
// while the window itself is hidden.
void FrmSSGraph::chartHeight()
{
    int h = m_xPanel1->height() - tw(300);
    if (m_lblRemPie->isVisibleTo(m_xPanel1))
        h -= m_lblRemPie->height() + 1;
    m_cht->resize(m_cht->width(), std::max(1, h));
    // The pie's start line keeps pointing at the pie of the resized chart.
    if (m_lneStart->isVisibleTo(m_cht))
        placeStartLine();
}

// --- options
// ---------------------------------------------------------------------------------------------------

void FrmSSGraph::sbGraph_Set3D(bool on)
{
    m_cht->setView3D(on);
    m_cht->setAspect(15);
    // Line pen and point symbols apply to line series only, and each view has its own settings for
    // them.
    if (m_cht->SeriesKind() != KindLine)
        return;
    if (on) {
        m_cht->setLinePen(true, 0, 0x00808080);
        m_cht->setPointer(false, 3, 3, true, 0x00808080);
    } else {
        m_cht->setLinePen(false, 2, 0x00808080);
        m_cht->setPointer(true, 3, 3, true, 0x00808080);
    }
}

void FrmSSGraph::sbGraph_ShowValue(bool on)
{
    m_cht->setMarksVisible(on);
    // Repeats the 4 per cent for marks on a line chart, so ticking the box raises a maximum of 50
    // to 52 at once and unticking it lowers it again. Both mark lists can be used only while marks
    // are shown.
    const double top = m_cht->SeriesKind() == KindLine && on ? mdMaxY * 0.04 + mdMaxY : mdMaxY;
    m_cht->setLeftAxisRange(m_cht->LeftMin(), top);
    m_cboType->setEnabled(on);
    m_cboRatio->setEnabled(on);
}

void FrmSSGraph::sbGraph_SetValueType(int)
{
    // The list's own selection is what counts.
    const int index = m_cboType->currentIndex();
    if (index < 0 || index >= int(kValueTypes.size()))
        return;
    m_cht->setMarkStyle(kValueTypes[std::size_t(index)].style);
}

void FrmSSGraph::sbGraph_SetValueFormat(int)
{
    const int index = m_cboRatio->currentIndex();
    if (index < 0 || index >= int(kValueFormats.size()))
        return;
    m_cht->setValueFormat(QString::fromUtf16(kValueFormats[std::size_t(index)].value));
    m_cht->setPercentFormat(QString::fromUtf16(kValueFormats[std::size_t(index)].percent));
}

void FrmSSGraph::sbGraph_AutoOption(bool on)
{
    // Switching the automatic mode off changes nothing; the options stay as the last preset or the
    // user left them.
    if (!on)
        return;
    const KindDef& def = kindDef(fnGraph_GetType());
    // Each assignment runs that control's own handler when the value changes.
    m_chk3D->setChecked(def.preset3D != 0);
    if (def.presetValueType >= 0)
        m_cboType->setCurrentIndex(def.presetValueType);
    m_chkValue->setChecked(def.presetViewValue != 0);
    m_chkCross->setChecked(def.presetViewCross != 0);
}

void FrmSSGraph::placeStartLine()
{
    const int h = m_cht->height();
    const int w = m_cht->width();
    // In the 3D view the line sits 420 twips above the middle. It starts at three quarters of the
    // width and runs to the right edge: for a chart 638 wide, from 477 for 161 pixels.
    const int y = m_chk3D->isChecked() ? h / 2 - tw(420) : h / 2;
    const int x = w / 4 * 3;
    m_lneStart->setGeometry(x, y - 1, w - x, 3);
    m_lneStart->show();
    m_lneStart->raise();
}

// --- cross-hair
// ----------------------------------------------------------------------------------------------

bool FrmSSGraph::crossShown() const
{
    // isVisibleTo asks whether the lines are switched on within the chart, so the answer holds
    // while the window itself is hidden.
    return m_lneX->isVisibleTo(m_cht) || m_lneY->isVisibleTo(m_cht);
}

void FrmSSGraph::chtGraph_OnMouseMove(int, int x, int y)
{
    if (!m_chkCross->isChecked() || fnGraph_GetType() == KindPie)
        return;
    // The cross-hair is switched on by the first move over the chart after it was hidden; later
    // moves only shift it.
    if (!m_lneX->isVisibleTo(m_cht) || !m_lneY->isVisibleTo(m_cht))
        sbCross_Visible(true);
    m_lneX->setGeometry(x, 0, 1, m_cht->height());
    m_lneY->setGeometry(0, y, m_cht->width(), 1);
    // The axis numbers its points from 0, so 1 is added to match the table's row numbers.
    QString xText = fnFormatNumber(m_cht->XScreenToValue(x) + 1, 0, true);
    QString yText = fnFormatNumber(m_cht->YScreenToValue(y), 0, true);
    sbCross_ShowValue(xText, yText);
    int left = x + tw(150);
    int top = y + tw(150);
    // The value box goes right of and below the pointer and changes sides where it would not fit.
    // In a chart 638 wide with a box of 120, a pointer at 600 would need 730, so the box starts at
    // 470.
    if (m_cht->width() < left + m_fmeCross->width())
        left = x - m_fmeCross->width() - tw(150);
    if (m_cht->height() < top + m_fmeCross->height())
        top = y - m_fmeCross->height() - tw(150);
    m_fmeCross->move(left, top);
    m_fmeCross->raise();
}

void FrmSSGraph::sbCross_ShowValue(QString& xText, QString& yText)
{
    // The chart reports many moves over the same values. Leaving here saves relabelling and
    // recolouring the table for each of them.
    if (decimalOf(xText) == mvLastCrossX && decimalOf(yText) == mvLastCrossY)
        return;
    const double xv = decimalOf(xText);
    // Positions beside the data count as the nearest point: 0 becomes 1, and 41 of 40 becomes 40.
    if (xv < 1)
        xText = QStringLiteral("1");
    if (xv > mdPointCnt)
        xText = QString::number(long(mdPointCnt));
    // A row number counted from 1. The check against the array covers a window whose data has been
    // released, and the arrays are read below with n - 1.
    const long n = long(decimalOf(xText));
    if (n < 1 || std::size_t(n) > msGraphX.size())
        return;
    // The shorter number is padded with blanks so that both end in the same column, as in "    7"
    // over "1,234". This works because the labels use a fixed-width font.
    if (xText.size() < yText.size())
        xText = QString(yText.size() - xText.size(), u' ') + xText;
    else if (yText.size() < xText.size())
        yText = QString(xText.size() - yText.size(), u' ') + yText;
    m_lblCross[0]->setText(QStringLiteral("X: ") + xText + QStringLiteral(" (") +
                           msGraphX[std::size_t(n - 1)] + u')');
    m_lblCross[1]->setText(QStringLiteral("Y: ") + yText + QStringLiteral(" (") +
                           fnFormatNumber(mdGraphY[std::size_t(n - 1)], 2, true) + u')');
    for (QLabel* label : m_lblCross)
        label->adjustSize();
    const int w =
        m_lblCross[0]->width() - m_lblCross[1]->width() > 0 ? m_lblCross[0]->width() : m_lblCross[1]->width();
    const int rowH = m_lblCross[0]->height() + 4;
    m_shpCross[0]->setGeometry(0, 0, w + tw(90), rowH);
    m_shpCross[1]->setGeometry(0, rowH - 1, m_shpCross[0]->width(), rowH);
    m_lblCross[0]->move(tw(45), 2);
    m_lblCross[1]->move(tw(45), rowH + 1);
    m_fmeCross->resize(m_shpCross[0]->width(), 2 * rowH - 1);
    mvLastCrossY = decimalOf(yText);

    m_ssTxt->setReDraw(false);
    // mvLastCrossX still holds the previous row here, so that row can be turned white before the
    // new one is coloured; it is updated at the very end. 0 means no row was marked before.
    if (mvLastCrossX != 0)
        blockBackColour(2, -1, long(mvLastCrossX), long(mvLastCrossX), vb::vbWhite);
    blockBackColour(2, -1, n, n, kHighlight);
    const int v = fnSS_VisibleRows(*m_ssTxt, 1);
    const long t = m_ssTxt->TopRow();
    // Scrolls the table just far enough to show the row. With 10 visible rows from row 5, row 20
    // moves the top to 11; a row above the top becomes the top itself.
    if (n > t + v - 1)
        m_ssTxt->setTopRow(n - v + 1);
    if (n < t)
        m_ssTxt->setTopRow(n);
    m_ssTxt->setReDraw(true);
    mvLastCrossX = double(n);
}

// Colours a block of cells through the grid's cursor; -1 as second column or row means the last
// one. Block mode has to be switched off again, or the next cell setting would apply to the whole
// block.
void FrmSSGraph::blockBackColour(long col1, long col2, long row1, long row2, long colour)
{
    m_ssTxt->setCol(col1);
    m_ssTxt->setCOL2(col2);
    m_ssTxt->setRow(row1);
    m_ssTxt->setrow2(row2);
    m_ssTxt->setBlockMode(true);
    m_ssTxt->setBackColor(colour);
    m_ssTxt->setBlockMode(false);
}

void FrmSSGraph::sbCross_Visible(bool on)
{
    if (on)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
    m_lneX->setVisible(on);
    m_lneY->setVisible(on);
    m_fmeCross->setVisible(on);
    if (on) {
        m_lneX->raise();
        m_lneY->raise();
        m_fmeCross->raise();
        return;
    }
    m_ssTxt->setReDraw(false);
    // Turns all rows white from column 2 on, whichever was marked. Column 1 is left out because it
    // holds the swatches.
    blockBackColour(2, -1, 1, -1, vb::vbWhite);
    m_ssTxt->setReDraw(true);
}

void FrmSSGraph::chtGraph_OnClick()
{
    if (fnGraph_GetType() == KindPie || !m_chkCross->isChecked())
        return;
    // The point is read back from the caption, between "X:" and the first " (": "X:  7 (label)"
    // gives 7. The untouched caption "X: ()" gives 0, which is raised to 1 below.
    const QString caption = m_lblCross[0]->text();
    const qsizetype p = caption.indexOf(QStringLiteral(" ("));
    if (p < 0)
        return;
    long n = long(decimalOf(caption.mid(2, p - 2).trimmed()));
    const int v = fnSS_VisibleRows(*m_ssTxt, 1);
    const long rows = m_ssTxt->MaxRows();
    // Keeps the last page full: with 40 rows and 10 visible, a click on point 35 puts row 31 on
    // top. A table shorter than the view ends at row 1.
    if (rows - n < v)
        n = rows - v + 1;
    if (n < 1)
        n = 1;
    if (m_ssTxt->TopRow() != n)
        m_ssTxt->setTopRow(n);
}

// --- colour, print, save -----------------------------------------------------------------------------------

void FrmSSGraph::SS_TXT_Click(int col, int row)
{
    // Only clicks on a swatch count, not those on the header. Comparing with the array's size also
    // turns away clicks after the data was released.
    if (col != 1 || row < 1 || std::size_t(row) > mdGraphY.size())
        return;
    const std::size_t k = std::size_t(row - 1);
    if (fnGraph_GetType() == KindPie) {
        QString first;
        // Rows without a slice of their own cannot take a colour: zero sums and sums with the
        // opposite sign of the total are hidden, those up to 1 per cent are merged. Both tests
        // must match the cases in sbGraph_FillSeries.
        if (mdGraphY[k] == 0 || (mdGraphY[k] < 0 && mdSumY > 0) || (mdGraphY[k] > 0 && mdSumY < 0))
            first = kSwatchHidden;
        else if (mdGraphRatio[k] <= 1)
            first = kSwatchEtc;
        if (!first.isEmpty()) {
            fnMsgScr_Show(0, 1, 1, kSwatchRefused, first + kCrLf + kSwatchNoOther, 0, 1, 0);
            return;
        }
    }
    // The line has one colour for all points, so any swatch changes the whole line. Bar and pie
    // share the colours by group, and a choice made in one shows in the other.
    const long current = m_cht->SeriesKind() == KindLine ? mlLineColor : mlGraphColor[k];
    const QColor chosen = platform::GetColor(this, vb::toQColor(current), kColourTitle);
    if (!chosen.isValid())
        return;
    if (m_cht->SeriesKind() == KindLine)
        mlLineColor = vb::fromQColor(chosen);
    else
        mlGraphColor[k] = vb::fromQColor(chosen);
    sbGraph_FillSeries(fnGraph_GetType());
}

// Puts row heights and column widths back to their design values, undoing what was dragged. The
// fill calls it too, when the window may still be hidden; the table then does not take the focus.
void FrmSSGraph::cmdSS_Reload_Click()
{
    m_ssTxt->setReDraw(false);
    m_ssTxt->setRowHeight(0, 21.077);
    m_ssTxt->setColWidth(0, 4);
    m_ssTxt->setColWidth(1, 2.5);
    m_ssTxt->setColWidth(2, 10.62);
    m_ssTxt->setColWidth(3, 6);
    m_ssTxt->setColWidth(4, 9);
    for (long r = 1; r <= m_ssTxt->MaxRows(); ++r)
        m_ssTxt->setRowHeight(r, 10.22);
    m_ssTxt->setReDraw(true);
    placeXHead();
    if (isVisible())
        m_ssTxt->setFocus(Qt::OtherFocusReason);
}

void FrmSSGraph::placeXHead()
{
    const QHeaderView* header = m_ssTxt->horizontalHeader();
    if (m_ssTxt->MaxCols() < 2) {
        m_lblXHead->hide();
        return;
    }
    // Grid columns 1 and 2 are header sections 0 and 1, and the label spans both. The viewport
    // position takes horizontal scrolling into account.
    m_lblXHead->setGeometry(header->sectionViewportPosition(0), 0,
                            header->sectionSize(0) + header->sectionSize(1), header->height());
    m_lblXHead->show();
    // The corner: left of the column headers, above the row numbers.
    const QHeaderView* rows = m_ssTxt->verticalHeader();
    // This label is a child of the grid and not of the header, so its position is made from the
    // two headers' places within the grid.
    m_lblNoHead->setGeometry(rows->x(), header->y(), rows->width(), header->height());
    m_lblNoHead->show();
    m_lblNoHead->raise();
}

void FrmSSGraph::cmdShowEdit_Click()
{
    // The editor works on the chart itself by reference, so its changes need no copying back. It
    // lives on the stack, which is enough because ExecModal returns only when it is finished.
    SSGraphEditor editor(*m_cht, this);
    platform::ExecModal(editor);
    focusChart();
}

void FrmSSGraph::focusChart(bool onlyWhenVisible)
{
    // With onlyWhenVisible set, a hidden window leaves the focus alone. With false the focus is
    // requested in either case.
    if (!onlyWhenVisible || isVisible())
        m_cht->setFocus(Qt::OtherFocusReason);
}

// --- window events -----------------------------------------------------------------------------------------

bool FrmSSGraph::Form_QueryUnload(bool fromCloseBox)
{
    // The data is released for both kinds of close. The result only tells closeEvent whether the
    // window has to stay for a later showing.
    sbSet_SSGraph_Close();
    return fromCloseBox;
}

void FrmSSGraph::closeEvent(QCloseEvent* event)
{
    // The user's close only hides the window; a close by the program goes ahead after the same
    // release.
    if (Form_QueryUnload(event->spontaneous()))
        event->ignore();
    else
        event->accept();
}

void FrmSSGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FrmSSGraph::Form_Resize()
{
    const QSize outer = frameGeometry().size();
    // Below 680 x 440 pixels, measured with the frame, the controls keep their last places. Above
    // it each step builds on the ones before: grid after its panel, sum line after the grid,
    // scroll bar after the chart panel.
    if (toTw(outer.width()) < 10200 || toTw(outer.height()) < 6600)
        return;
    const int W = width();
    const int H = height();
    fnSkipStep([&]() { m_xPanel2->resize(m_xPanel2->width(), H - tw(90)); });
    fnSkipStep([&]() {
        // fnSS_FitHeight works in twips and is given the panel's height and that of the sum line,
        // so the result is converted back to pixels.
        const int h = tw(int(fnSS_FitHeight(*m_ssTxt, toTw(m_xPanel2->height()), toTw(m_picSum->height()))));
        // A height below 0 cannot be set: the grid keeps its height.
        if (h >= 0 && h != m_ssTxt->height())
            m_ssTxt->resize(m_ssTxt->width(), h);
    });
    fnSkipStep([&]() { m_picSum->move(m_picSum->x(), m_ssTxt->y() + m_ssTxt->height() - 1); });
    fnSkipStep([&]() {
        // The 120 twips are the margins: 45 left, 30 between the panels and 45 right.
        m_xPanel1->resize(W - m_xPanel2->width() - tw(120),
                          H - m_picOption->height() - m_picScroll->height() - tw(105));
    });
    fnSkipStep([&]() {
        m_picScroll->setGeometry(m_xPanel1->x(), m_xPanel1->y() + m_xPanel1->height() - 1, m_xPanel1->width(),
                                 m_picScroll->height());
    });
    const int scrollW = m_picScroll->width();
    fnSkipStep([&]() {
        m_imgScroll[1]->resize(scrollW - tw(180), m_imgScroll[1]->height());
        m_imgScroll[2]->move(scrollW - tw(90), m_imgScroll[2]->y());
    });
    fnSkipStep([&]() {
        // The bar's right end lies 210 twips past the button frame's width, the frame itself 45
        // from the edge. So the bar ends 45 twips before button 3, using the empty 300 in front of
        // it. A narrow window gives 0, not a negative width.
        m_sclScroll->resize(std::max(0, scrollW - m_sclScroll->x() - m_fmeScroll->width() + tw(210)),
                            m_sclScroll->height());
    });
    fnSkipStep([&]() { m_fmeScroll->move(scrollW - m_fmeScroll->width() - tw(45), m_fmeScroll->y()); });
    fnSkipStep([&]() {
        m_cht->resize(m_xPanel1->width() - tw(120), m_cht->height());
        // The width is set here and the height by chartHeight, which also moves the pie's start
        // line along.
        chartHeight();
    });
    fnSkipStep([&]() {
        m_picOption->setGeometry(m_xPanel1->x(), H - m_picOption->height() - tw(45), m_xPanel1->width(),
                                 m_picOption->height());
    });
    const int optionW = m_picOption->width();
    fnSkipStep([&]() {
        m_imgOption[1]->resize(optionW - tw(180), m_imgOption[1]->height());
        m_picOptionIn->move(optionW - tw(90), m_picOptionIn->y());
    });
    fnSkipStep([&]() { placeRemPie(); });
    fnSkipStep([&]() { m_cmdClose->move(optionW - m_cmdClose->width() - tw(45), m_cmdClose->y()); });
    // Stands directly left of the close button, so it can be placed only after that one has moved.
    fnSkipStep(
        [&]() { m_cmdShowEdit->move(m_cmdClose->x() - m_cmdShowEdit->width() - 1, m_cmdShowEdit->y()); });
    // The lines were sized for the old chart, so the cross-hair is hidden until the next mouse
    // move draws it anew.
    fnSkipStep([&]() {
        if (crossShown())
            sbCross_Visible(false);
    });
}

bool FrmSSGraph::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 10; ++i) {
        if (watched != m_cmdScroll[std::size_t(i)])
            continue;
        // A disabled button (6, 7 and 8 on the pie) still passes its mouse through here.
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            m_cmdScroll[std::size_t(i)]->isEnabled()) {
            sbScroll_Move(i);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Releasing the button ends the repeat and prepares the long first wait for the next
            // press. The event still goes on to the button, so clicked follows for buttons 8 and
            // 9.
            m_tmeScroll->stop();
            m_tmeScroll->setInterval(450);
            m_scrollTag.clear();
            focusChart(false);
        } else if (event->type() == QEvent::MouseMove && crossShown()) {
            sbCross_Visible(false);
        }
        return QWidget::eventFilter(watched, event);
    }
    // F1 on the close button shows or hides the button for the advanced settings. Once shown it
    // takes the focus, and the branch below hides it as soon as it loses the focus again.
    if (watched == m_cmdClose && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1)
            m_cmdShowEdit->setVisible(!m_cmdShowEdit->isVisibleTo(m_picOption));
        if (m_cmdShowEdit->isVisibleTo(m_picOption))
            m_cmdShowEdit->setFocus(Qt::OtherFocusReason);
    } else if (watched == m_cmdShowEdit && event->type() == QEvent::FocusOut) {
        m_cmdShowEdit->hide();
    } else if (event->type() == QEvent::MouseMove && crossShown()) {
        sbCross_Visible(false);
    }
    return QWidget::eventFilter(watched, event);
}
