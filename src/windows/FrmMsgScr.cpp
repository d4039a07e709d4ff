// The skinned message window and its entry point fnMsgScr_Show. Relies on the main window
// (gfrmMain) for centring and owning, and on the platform's modal service, pointer and beep.
#include "windows/FrmMsgScr.h"

#include "components/controls/VbColor.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "platform/ModalService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadialGradient>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

// Shows a message, a question or a wait window with a progress bar, one window at a time, drawn
// from pictures painted at run time. fnMsgScr_Show is the way in: sbContent_Set fills the labels
// and picks the buttons, then sbForm_InitPosition lays everything out from the label sizes, so the
// two must run in that order. A question blocks in a modal loop until a button stores its number
// in glMsgResult; a wait window returns at once and later calls update or unload it. The layout is
// computed in twips, and each placed control keeps its exact twips rectangle in the property
// "twips", which later steps read back instead of the rounded pixels.
int glMsgResult = 0;
// Which button Form_Activate prepares: 0 leaves focus and pointer alone, 2 means the second button
// of a pair, and other values mean the left or only button. It must be set before the window is
// shown, because Form_Activate reads it afterwards.
int glMsgDefault = 0;

namespace {

// The one registered window, null when none is open. unloadWindow clears it before the object is
// deleted, so a window waiting for its deletion no longer counts as open.
QPointer<FrmMsgScr> g_msgScr;

// The layout sizes below are in twips, 15 to a pixel, and each is a multiple of 15: 1335 is 89
// pixels, 4050 is 270. The skin painters divide some of them as integers, so a value that is no
// multiple would be cut short there but rounded in pxOf.
constexpr int kTwipsPerPixel = 15;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 435;
constexpr int kMinTextWidth = 4050;
constexpr int kFrameEnd = 150;    // 10-pixel ends of the window skin
constexpr int kFrameTop = 240;    // height of the skin's top row
constexpr int kFrameBottom = 750; // height of the skin's bottom row (buttons, logo)
constexpr int kTextEdge = 90;     // 6-pixel pieces of the text skin
constexpr int kBarHeight = 390;
constexpr int kBarEnd = 30;
constexpr int kLineHeight = 270;
constexpr int kProgrLabelWidth = 900;
constexpr int kBorderWidth = 90;   // the window's frame around its inner area, in twips
constexpr int kBorderHeight = 480; // frame and caption

// Shared by the bar's picture, the panel behind it and the cover on top, so that the covered part
// looks like an empty panel.
const QRgb kMaskGrey = qRgb(0xC0, 0xC0, 0xC0);

QString infoButtons()
{
    return QStringLiteral("버튼을 선택하십시오.");
}
QString infoWait()
{
    return QStringLiteral("잠시만 기다려 주십시오.");
}

// The order is the index of cmdCLOSE, and a button's result is its index plus one: 1 for the first
// caption, 4 for the last. Styles 1 and 2 use the first and second, style 3 the last two.
const char* const kButtonText[4] = {"확 인", "닫 기", "예", "아니오"};

int pxOf(int twipsValue)
{
    return int(std::lround(double(twipsValue) / kTwipsPerPixel));
}

// A pixel rectangle whose edges are the twips edges rounded, so stretched pieces meet exactly.
QRect pixelRect(int left, int top, int width, int height)
{
    // The width is the difference of the rounded edges, not the rounded width. With left 8 and
    // width 8 both edges round to pixel 1, so the piece is 0 wide; a width rounded by itself would
    // be 1 and would overlap the neighbour, which starts at 16 and so at pixel 1 too.
    const int l = pxOf(left);
    const int t = pxOf(top);
    return QRect(l, t, pxOf(left + width) - l, pxOf(top + height) - t);
}

QColor vbColour(long value)
{
    return vb::toQColor(value);
}

// The picture buttons: a raised face with the caption, darker while pressed, a dotted ring when
// focused.
class MsgButton final : public QAbstractButton
{
public:
    // The caption also becomes the accessible name, so the naming loop at the end of the FrmMsgScr
    // constructor, which fills empty names, leaves the buttons as they are.
    MsgButton(const QString& caption, QWidget* parent) : QAbstractButton(parent)
    {
        setText(caption);
        setAccessibleName(caption);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        QFont f(QStringLiteral("굴림"), 9);
        f.setBold(true);
        setFont(f);
    }

protected:
    // Enter and the keypad's Enter press the focused button, as Space does, as on every box of
    // the platform.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            if (!event->isAutoRepeat())
                click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Half a pixel inwards puts the one-pixel outline on pixel centres; on whole coordinates
        // antialiasing would smear it over two pixels.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        if (isDown()) {
            g.setColorAt(0, QColor(0x7d, 0x93, 0xb4));
            g.setColorAt(1, QColor(0xa9, 0xbb, 0xd4));
        } else {
            g.setColorAt(0, QColor(0xfb, 0xfc, 0xfe));
            g.setColorAt(0.5, QColor(0xdc, 0xe4, 0xf0));
            g.setColorAt(1, QColor(0xb4, 0xc3, 0xd9));
        }
        p.setPen(QPen(QColor(0x4a, 0x5d, 0x7e), 1));
        p.setBrush(g);
        p.drawRoundedRect(r, 5, 5);
        if (hasFocus()) {
            p.setPen(QPen(QColor(0x30, 0x40, 0x60), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 3, 3);
        }
        p.setPen(isDown() ? Qt::white : QColor(0x1c, 0x2a, 0x44));
        p.drawText(rect().translated(isDown() ? 1 : 0, isDown() ? 1 : 0), Qt::AlignCenter, text());
    }
};

// Cuts a picture into a 3 x 3 set of pieces at the given column and row edges.
void slice(const QImage& whole, const int cols[4], const int rows[4], QLabel* pieces[3][3])
{
    // Four edges bound three pieces, so each size is the distance to the next edge. The nine
    // labels must exist already, and the edges have to match the measures the picture was painted
    // with.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            pieces[r][c]->setPixmap(QPixmap::fromImage(
                whole.copy(cols[c], rows[r], cols[c + 1] - cols[c], rows[r + 1] - rows[r])));
}

// The window skin: a navy top band, the grey body and a lighter band for the buttons and logo.
QImage windowSkin()
{
    // The picture is 30 pixels wide and 16 + 10 + 50 = 76 high. The 10-pixel middle row and column
    // are the parts that stretch in both directions of the window; the constructor cuts at these
    // same places, so a change here needs one there.
    const int w = 30, top = kFrameTop / kTwipsPerPixel, mid = 10, bottom = kFrameBottom / kTwipsPerPixel;
    QImage img(w, top + mid + bottom, QImage::Format_ARGB32_Premultiplied);
    img.fill(vbColour(vb::vbPanelGrey));
    QPainter p(&img);
    QLinearGradient band(0, 0, 0, top);
    band.setColorAt(0, QColor(0x5b, 0x7c, 0xb0));
    band.setColorAt(1, QColor(0x2c, 0x46, 0x78));
    p.fillRect(0, 0, w, top, band);
    QLinearGradient foot(0, top + mid, 0, img.height());
    foot.setColorAt(0, QColor(0xd2, 0xd9, 0xe4));
    foot.setColorAt(1, QColor(0xb3, 0xbf, 0xd0));
    p.fillRect(0, top + mid, w, bottom, foot);
    p.setPen(QColor(0xa8, 0xb2, 0xc2));
    p.drawLine(0, top + mid, w, top + mid);
    p.setPen(QColor(0x2a, 0x3a, 0x58));
    // The border lies inside the outermost pieces. The corners keep their size and the edge pieces
    // stretch along the line, so it stays one pixel thick at any window size.
    p.drawRect(0, 0, w - 1, img.height() - 1);
    return img;
}

// The frame behind the text lines: a white panel with a soft blue-grey edge.
QImage textSkin()
{
    QImage img(18, 18, QImage::Format_ARGB32_Premultiplied);
    img.fill(vbColour(vb::vbPanelGrey));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8c, 0x9a, 0xb0), 1));
    p.setBrush(Qt::white);
    // The corner radius of 4 fits within the 6-pixel corner pieces, so the rounding is not
    // distorted when the middle pieces stretch.
    p.drawRoundedRect(QRectF(0.5, 0.5, 17, 17), 4, 4);
    return img;
}

// The progress bar: blue with a light top edge; the grey cover hides what is not done yet.
QImage barPicture()
{
    // 390 twips give 26 pixels, the height at which the bar is placed, so the gradient is
    // stretched in width alone. The rounded ends lie in the 2-pixel outer pieces.
    const int h = kBarHeight / kTwipsPerPixel;
    QImage img(30, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(kMaskGrey);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xa6, 0xc8, 0xf2));
    g.setColorAt(0.45, QColor(0x2f, 0x6f, 0xc8));
    g.setColorAt(1, QColor(0x1b, 0x47, 0x8e));
    p.setPen(QColor(0x1a, 0x33, 0x66));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 29, h - 1), 2, 2);
    return img;
}

// The logo of the lower right corner, 55 x 40 pixels.
QPixmap logoPicture()
{
    QImage img(55, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 40);
    g.setColorAt(0, QColor(0x3d, 0x63, 0x9e));
    g.setColorAt(1, QColor(0x1e, 0x36, 0x62));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 4, 51, 32), 6, 6);
    p.setBrush(QColor(0xf0, 0xa0, 0x30));
    p.drawEllipse(QRectF(6, 9, 9, 9));
    QFont f(QStringLiteral("굴림"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(16, 6, 36, 14), Qt::AlignCenter, QStringLiteral("기준"));
    p.drawText(QRectF(4, 20, 48, 14), Qt::AlignCenter, QStringLiteral("정보"));
    return QPixmap::fromImage(img);
}

QPainterPath shieldPath(const QRectF& r)
{
    // Runs clockwise from the top centre over the right shoulder to the tip at the bottom centre,
    // then up the left side with mirrored control points. The shoulders lie 12% of the height
    // below the top.
    QPainterPath path;
    path.moveTo(r.center().x(), r.top());
    path.cubicTo(r.center().x() + r.width() * 0.2, r.top() + r.height() * 0.08, r.right() - r.width() * 0.1,
                 r.top() + r.height() * 0.1, r.right(), r.top() + r.height() * 0.12);
    path.cubicTo(r.right(), r.top() + r.height() * 0.6, r.center().x() + r.width() * 0.25,
                 r.bottom() - r.height() * 0.1, r.center().x(), r.bottom());
    path.cubicTo(r.center().x() - r.width() * 0.25, r.bottom() - r.height() * 0.1, r.left(),
                 r.top() + r.height() * 0.6, r.left(), r.top() + r.height() * 0.12);
    path.cubicTo(r.left() + r.width() * 0.1, r.top() + r.height() * 0.1, r.center().x() - r.width() * 0.2,
                 r.top() + r.height() * 0.08, r.center().x(), r.top());
    return path;
}

void beepFor(int icon)
{
    // The platform has one beep; the message-beep types 64, 32, 48 and 16 all sound it.
    if (icon >= 1 && icon <= 4)
        platform::Beep();
}

QWidget* mainWindow()
{
    // Null without a main window; the message window then has no parent and is centred on the
    // primary screen instead.
    return gfrmMain ? static_cast<QWidget*>(gfrmMain) : nullptr;
}

// Unload: hides and destroys the window; the result says "closed without a button" unless a
// button set it.
void unloadWindow()
{
    // -1 means that the showing has no answer yet. A button has stored 1 to 4 before this runs,
    // and that value is kept.
    if (glMsgResult == -1)
        glMsgResult = 0;
    if (g_msgScr) {
        FrmMsgScr* window = g_msgScr.data();
        // Cleared before the window hides, so that code run by the hiding, and a showing that
        // follows before the deletion, finds no window and makes a new one.
        g_msgScr.clear();
        window->hide();
        // Deletion waits for the event loop because this can run inside the window's own click
        // handler, by way of cmdCLOSE_Click and done; deleting at once would destroy the object
        // whose methods are still on the stack.
        window->deleteLater();
    }
}

} // namespace

FrmMsgScr* gfrmMsgScr()
{
    return g_msgScr.data();
}

// Builds every control once, with all four buttons and the bar hidden; nothing is placed here.
// sbContent_Set and sbForm_InitPosition must run before the window is shown. The flags give a
// caption without a close button.
FrmMsgScr::FrmMsgScr(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmMsgScr"));
    setWindowTitle(QStringLiteral(" MessageBox..."));
    setAccessibleName(QStringLiteral("FrmMsgScr"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vbColour(vb::vbPanelGrey));
    setPalette(pal);
    setAutoFillBackground(true);

    // Stacking order is creation order: the skins first, the text and buttons above them.
    const QString rowsFrm[3] = {QStringLiteral("imgFrmBack_Top"), QStringLiteral("imgFrmBack_Mid"),
                                QStringLiteral("imgFrmBack_Btm")};
    const QString rowsTxt[3] = {QStringLiteral("imgTxtBack_Top"), QStringLiteral("imgTxtBack_Mid"),
                                QStringLiteral("imgTxtBack_Btm")};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            m_imgFrmBack[r][c] = new QLabel(this);
            m_imgFrmBack[r][c]->setObjectName(QStringLiteral("%1(%2)").arg(rowsFrm[r]).arg(c));
            m_imgFrmBack[r][c]->setScaledContents(true);
        }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            m_imgTxtBack[r][c] = new QLabel(this);
            m_imgTxtBack[r][c]->setObjectName(QStringLiteral("%1(%2)").arg(rowsTxt[r]).arg(c));
            m_imgTxtBack[r][c]->setScaledContents(true);
        }
    const int frmCols[4] = {0, 10, 20, 30};
    // The row edges come to 0, 16, 26 and 76, the rows painted by windowSkin.
    const int frmRows[4] = {0, kFrameTop / kTwipsPerPixel, kFrameTop / kTwipsPerPixel + 10,
                            kFrameTop / kTwipsPerPixel + 10 + kFrameBottom / kTwipsPerPixel};
    slice(windowSkin(), frmCols, frmRows, m_imgFrmBack);
    const int txtEdges[4] = {0, 6, 12, 18};
    slice(textSkin(), txtEdges, txtEdges, m_imgTxtBack);

    m_imgIcon = new QLabel(this);
    m_imgIcon->setObjectName(QStringLiteral("imgIcon"));
    m_imgText = new QLabel(this);
    m_imgText->setObjectName(QStringLiteral("imgText"));
    m_imgBottom = new QLabel(this);
    m_imgBottom->setObjectName(QStringLiteral("imgBottom"));
    m_imgBottom->setPixmap(logoPicture());

    m_lblTitle = makeLabel(QStringLiteral("lblTitle"), true, 9.75);
    m_lblTitle->setText(QStringLiteral("조회중입니다."));
    // The first text line is permanent: sbContent_Set deletes the others, keeps this one and
    // copies its palette to the lines it adds.
    m_lblText << makeLabel(QStringLiteral("lblText(0)"), false, 9);
    m_lblInfor = makeLabel(QStringLiteral("lblInfor"), true, 9);
    m_lblInfor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_picProgr = new QWidget(this);
    m_picProgr->setObjectName(QStringLiteral("picProgr"));
    m_picProgr->setAutoFillBackground(true);
    QPalette grey = m_picProgr->palette();
    grey.setColor(QPalette::Window, QColor(kMaskGrey));
    m_picProgr->setPalette(grey);
    const QImage bar = barPicture();
    const int barCols[4] = {0, 2, 28, 30};
    for (int i = 0; i < 3; ++i) {
        m_imgProgr[i] = new QLabel(m_picProgr);
        m_imgProgr[i]->setObjectName(QStringLiteral("imgProgr(%1)").arg(i));
        m_imgProgr[i]->setScaledContents(true);
        m_imgProgr[i]->setPixmap(
            QPixmap::fromImage(bar.copy(barCols[i], 0, barCols[i + 1] - barCols[i], bar.height())));
    }
    // The cover is created after the three bar pieces in the same parent, so it lies above them.
    // Progress is shown by moving it to the right, not by resizing the bar.
    m_shpProgr = new QWidget(m_picProgr);
    m_shpProgr->setObjectName(QStringLiteral("shpProgr"));
    m_shpProgr->setAutoFillBackground(true);
    m_shpProgr->setPalette(grey);
    m_lblProgr = makeLabel(QStringLiteral("lblProgr"), false, 9);
    m_lblProgr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblProgr->setText(QStringLiteral("0.0%"));
    m_picProgr->hide();
    m_lblProgr->hide();

    for (int i = 0; i < 4; ++i) {
        auto* button = new MsgButton(QString::fromUtf8(kButtonText[i]), this);
        button->setObjectName(QStringLiteral("cmdCLOSE(%1)").arg(i));
        button->hide();
        connect(button, &QAbstractButton::clicked, this, [this, i] { cmdCLOSE_Click(i); });
        m_cmdCLOSE[i] = button;
    }
    // Pictures and the bar have no text: they go by their control names.
    for (QWidget* control : findChildren<QWidget*>())
        if (control->accessibleName().isEmpty())
            control->setAccessibleName(control->objectName());
}

FrmMsgScr::~FrmMsgScr()
{
    // The comparison matters when an unloaded window is deleted late: by then g_msgScr may hold a
    // newer window, which must stay registered.
    if (g_msgScr == this)
        g_msgScr.clear();
}

QLabel* FrmMsgScr::makeLabel(const QString& name, bool bold, double pointSize)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    QFont f(QStringLiteral("굴림체"));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    label->setFont(f);
    // The skin pictures lie under the text, so the label must not paint a background of its own.
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    label->setContentsMargins(0, 0, 0, 0);
    return label;
}

void FrmMsgScr::sizeToText(QLabel* label)
{
    // Labels that size themselves to their text: the text's advance and the font's height.
    const QFontMetrics fm(label->font());
    // An empty line gets width 0 but keeps the height of the font. Left and top are carried over
    // from the stored rectangle; for a label not yet placed they are 0, since a missing property
    // reads as an empty rectangle.
    const int w = label->text().isEmpty() ? 0 : fm.horizontalAdvance(label->text());
    const QRect old = label->property("twips").toRect();
    place(label, old.left(), old.top(), w * kTwipsPerPixel, fm.height() * kTwipsPerPixel);
}

QLabel* FrmMsgScr::lblText(int index) const
{
    return index >= 0 && index < m_lblText.size() ? m_lblText.at(index) : nullptr;
}

QAbstractButton* FrmMsgScr::cmdCLOSE(int index) const
{
    return index >= 0 && index < 4 ? m_cmdCLOSE[index] : nullptr;
}

void FrmMsgScr::place(QWidget* control, int left, int top, int width, int height)
{
    // The unrounded rectangle is stored next to the pixel geometry so that positions derived from
    // it later do not add up rounding errors. A control moved by setGeometry alone would leave
    // this value stale for sizeToText, TwipsRect and fnCursor_Target.
    control->setProperty("twips", QRect(left, top, width, height));
    control->setGeometry(pixelRect(left, top, width, height));
}

QRect FrmMsgScr::TwipsRect(const QString& controlName) const
{
    // For the window itself the rectangle is the outer one on the screen, with frame and caption.
    // For a control it is relative to its parent, so the pieces of the bar count from picProgr. An
    // unknown name gives an empty rectangle.
    if (controlName == objectName())
        return property("twips").toRect();
    const auto* control = findChild<QWidget*>(controlName);
    return control ? control->property("twips").toRect() : QRect();
}

QPixmap FrmMsgScr::IconPicture(int icon)
{
    // 52 pixels are the 780 twips at which imgIcon is placed, so the picture is shown unscaled.
    QImage img(52, 52, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent); // the image list's mask colour shows the window through
    if (icon < 1 || icon > 4)
        return QPixmap::fromImage(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(icon == 4 ? 26 : 32);
    f.setBold(true);
    p.setFont(f);
    const QRectF area(3, 3, 46, 46);
    // Icons 1 and 2 are a blue disc, 3 and 4 a shield in orange or red.
    if (icon <= 2) {
        QRadialGradient g(area.center() - QPointF(8, 10), 34);
        g.setColorAt(0, QColor(0x8c, 0xbc, 0xff));
        g.setColorAt(1, QColor(0x12, 0x48, 0xb0));
        p.setPen(QPen(QColor(0x0c, 0x2c, 0x70), 1.5));
        p.setBrush(g);
        p.drawEllipse(area);
        p.setPen(Qt::white);
        p.drawText(area, Qt::AlignCenter, icon == 1 ? QStringLiteral("I") : QStringLiteral("?"));
    } else {
        QLinearGradient g(area.topLeft(), area.bottomLeft());
        if (icon == 3) {
            g.setColorAt(0, QColor(0xff, 0xc2, 0x4a));
            g.setColorAt(1, QColor(0xe0, 0x6c, 0x00));
            p.setPen(QPen(QColor(0x8a, 0x40, 0x00), 1.5));
        } else {
            g.setColorAt(0, QColor(0xff, 0x6a, 0x5a));
            g.setColorAt(1, QColor(0xb0, 0x0c, 0x0c));
            p.setPen(QPen(QColor(0x60, 0x00, 0x00), 1.5));
        }
        p.setBrush(g);
        p.drawPath(shieldPath(area));
        p.setPen(Qt::white);
        p.drawText(area.adjusted(0, -3, 0, -3), Qt::AlignCenter,
                   icon == 3 ? QStringLiteral("!") : QStringLiteral("X"));
    }
    return QPixmap::fromImage(img);
}

QPixmap FrmMsgScr::CaptionPicture(int icon)
{
    // 68 by 45 pixels match the 1020 by 675 twips of imgText. The Korean word takes the colour of
    // the title, so the two agree for each icon.
    QImage img(68, 45, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (icon < 1 || icon > 4)
        return QPixmap::fromImage(img);
    static const char* const korean[4] = {"알림", "물음", "경고", "오류"};
    static const char* const english[4] = {"Information", "Question", "Warning", "Error"};
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("굴림"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(vbColour(TitleColour(icon)));
    p.drawText(QRectF(0, 2, 68, 24), Qt::AlignCenter, QString::fromUtf8(korean[icon - 1]));
    f.setPixelSize(10);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawText(QRectF(0, 27, 68, 14), Qt::AlignCenter, QString::fromUtf8(english[icon - 1]));
    return QPixmap::fromImage(img);
}

long FrmMsgScr::TitleColour(int icon)
{
    // The values are Visual Basic colours with blue in the high byte and red in the low one:
    // 0x00C00000 is a dark blue, 0x000040C0 an orange brown, 0x000000FF red. Without an icon the
    // title is black.
    switch (icon) {
    case 1:
    case 2:
        return 0x00C00000;
    case 3:
        return 0x000040C0;
    case 4:
        return 0x000000FF;
    default:
        return 0;
    }
}

void FrmMsgScr::sbContent_Set(int style, int icon, const QString& title, const QString& text)
{
    // Back to the design state first: a second showing of an open window starts afresh.
    m_icon = 0;
    m_imgIcon->clear();
    m_imgText->clear();
    for (QAbstractButton* button : m_cmdCLOSE)
        button->hide();
    // Extra lines of the previous showing are destroyed, so the number of labels equals the number
    // of lines of the new text. sbForm_InitPosition derives the height from that number.
    while (m_lblText.size() > 1)
        delete m_lblText.takeLast();
    m_lblText.first()->clear();

    if (icon != 0) {
        m_icon = icon;
        m_imgIcon->setPixmap(IconPicture(icon));
        m_imgText->setPixmap(CaptionPicture(icon));
    }
    QPalette pal = m_lblTitle->palette();
    pal.setColor(QPalette::WindowText, vbColour(TitleColour(icon)));
    m_lblTitle->setPalette(pal);
    m_lblTitle->setText(title);
    m_lblTitle->setAccessibleName(title);

    // A blank text leaves the one empty label. Otherwise lines are parted at CR LF alone, so a
    // single line feed starts no new label; "A", an empty line and "B" make three labels, the
    // middle one 0 wide but still taking up its row.
    if (!text.trimmed().isEmpty()) {
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        for (int i = 0; i < lines.size(); ++i) {
            if (i >= m_lblText.size()) {
                QLabel* label = makeLabel(QStringLiteral("lblText(%1)").arg(i), false, 9);
                label->setPalette(m_lblText.first()->palette());
                m_lblText << label;
            }
            m_lblText[i]->setText(lines.at(i));
        }
    }
    for (QLabel* label : std::as_const(m_lblText)) {
        label->setAccessibleName(label->text().isEmpty() ? label->objectName() : label->text());
        sizeToText(label);
    }

    // Styles 0 and 4 fall to the default and show no button: such a window is closed by a call
    // with mode 1.
    switch (style) {
    case 1:
        m_cmdCLOSE[0]->show();
        break;
    case 2:
        m_cmdCLOSE[1]->show();
        break;
    case 3:
        m_cmdCLOSE[2]->show();
        m_cmdCLOSE[3]->show();
        break;
    default:
        break;
    }
    // The information line is set before the layout so that its right edge is placed by its
    // final width.
    m_lblInfor->setText(style >= 1 && style <= 3 ? infoButtons() : infoWait());
    m_lblInfor->setAccessibleName(m_lblInfor->text());
    sizeToText(m_lblInfor);
    m_lblProgr->setText(QStringLiteral("0.0%"));
    m_lblProgr->setAccessibleName(m_lblProgr->text());

    setProperty("msgStyle", style);
    setProperty("msgIcon", icon);
    setProperty("msgTitle", title);
    setProperty("msgText", text);
}

void FrmMsgScr::sbContent_Update(int style, const QString& title, const QString& text, float percent)
{
    // A blank title or text means "keep the present one", unlike in sbContent_Set, where it
    // empties the label.
    if (!title.trimmed().isEmpty()) {
        m_lblTitle->setText(title.trimmed());
        m_lblTitle->setAccessibleName(m_lblTitle->text());
    }
    if (!text.trimmed().isEmpty()) {
        // Only the labels the showing made: further lines are not shown, the layout stays.
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        for (int i = 0; i < m_lblText.size(); ++i) {
            m_lblText[i]->setText(i < lines.size() ? lines.at(i) : QString());
            m_lblText[i]->setAccessibleName(m_lblText[i]->text().isEmpty() ? m_lblText[i]->objectName()
                                                                           : m_lblText[i]->text());
            sizeToText(m_lblText[i]);
        }
    }
    if (style == 4) {
        // NaN has to go before the clamp, which would pass it through and leave lround without a
        // defined result.
        double pct = std::isnan(percent) ? 0.0 : double(percent);
        pct = std::clamp(pct, 0.0, 100.0);
        const QRect box = m_picProgr->property("twips").toRect();
        const QRect cover = m_shpProgr->property("twips").toRect();
        // The uncovered part grows from 30 twips at 0% to the full width at 100%. With a bar of
        // 4050: 0% gives 30, 50% gives 4020 / 100 * 50 + 30 = 2040, and 100% gives 4050. The cover
        // keeps its width; what passes the right edge is clipped by picProgr.
        const int left = int(std::lround(double(box.width() - kBarEnd) / 100.0 * pct + kBarEnd));
        place(m_shpProgr, left, cover.top(), cover.width(), cover.height());
        m_lblProgr->setText(QString::number(pct, 'f', 1) + QLatin1Char('%'));
        m_lblProgr->setAccessibleName(m_lblProgr->text());
    }
}

// Derives all positions from two measures: w, the widest text line but at least 4050, and h, which
// grows by 270 per line. It needs the label sizes that sbContent_Set left in "twips". The numbers
// in the comments below are for w = 4050 and h = 1140, the smallest window.
void FrmMsgScr::sbForm_InitPosition(int style)
{
    const int n = int(m_lblText.size());

    int w = kMinTextWidth;
    for (int i = 0; i < n; ++i) {
        QLabel* label = m_lblText[i];
        const QRect r = label->property("twips").toRect();
        w = std::max(w, r.width());
        place(label, 1290, 750 + kLineHeight * i, r.width(), r.height());
        // Text goes above the skin, and the buttons are raised at the very end, so that no line
        // label covers one of them.
        label->raise();
        label->show();
    }

    int h = 0;
    const bool progress = style == 4;
    if (progress)
        h = kLineHeight * n + 600;
    else
        h = kLineHeight * n - 210;
    // The minimum hides the difference between short texts: five lines give 270 * 5 - 210 = 1140,
    // so one to five lines share a height and a sixth makes it 1410. With the bar, two lines
    // already reach 270 * 2 + 600 = 1140.
    h = std::max(h, 1140);
    m_picProgr->setVisible(progress);
    m_lblProgr->setVisible(progress);

    // The progress bar and its percent text.
    place(m_picProgr, 1290, h + 480, w, kBarHeight);
    // The pieces and the cover are placed relative to picProgr, hence from 0. The cover starts at
    // 30, which is the place sbContent_Update computes for 0%.
    place(m_imgProgr[0], 0, 0, kBarEnd, kBarHeight);
    place(m_imgProgr[1], kBarEnd, 0, w - 2 * kBarEnd, kBarHeight);
    place(m_imgProgr[2], w - kBarEnd, 0, kBarEnd, kBarHeight);
    place(m_shpProgr, kBarEnd, 0, w - kBarEnd, kBarHeight);
    const QFontMetrics pfm(m_lblProgr->font());
    place(m_lblProgr, (w - kProgrLabelWidth) / 2 + 1290, h + 240, kProgrLabelWidth,
          pfm.height() * kTwipsPerPixel);

    // The window skin.
    const int fw = w + 1400;
    const int fh = h + 1200;
    place(m_imgFrmBack[0][0], 0, 0, kFrameEnd, kFrameTop);
    place(m_imgFrmBack[0][1], kFrameEnd, 0, fw, kFrameTop);
    place(m_imgFrmBack[0][2], fw + kFrameEnd, 0, kFrameEnd, kFrameTop);
    place(m_imgFrmBack[1][0], 0, kFrameTop, kFrameEnd, fh);
    place(m_imgFrmBack[1][1], kFrameEnd, kFrameTop, fw, fh);
    place(m_imgFrmBack[1][2], fw + kFrameEnd, kFrameTop, kFrameEnd, fh);
    place(m_imgFrmBack[2][0], 0, fh + kFrameTop, kFrameEnd, kFrameBottom);
    place(m_imgFrmBack[2][1], kFrameEnd, fh + kFrameTop, fw, kFrameBottom);
    place(m_imgFrmBack[2][2], fw + kFrameEnd, fh + kFrameTop, kFrameEnd, kFrameBottom);

    // The text skin.
    const int tw = w + 120;
    const int th = h + 240;
    place(m_imgTxtBack[0][0], 1140, 600, kTextEdge, kTextEdge);
    place(m_imgTxtBack[0][1], 1230, 600, tw, kTextEdge);
    place(m_imgTxtBack[0][2], tw + 1230, 600, kTextEdge, kTextEdge);
    place(m_imgTxtBack[1][0], 1140, 690, kTextEdge, th);
    place(m_imgTxtBack[1][1], 1230, 690, tw, th);
    place(m_imgTxtBack[1][2], tw + 1230, 690, kTextEdge, th);
    place(m_imgTxtBack[2][0], 1140, th + 690, kTextEdge, kTextEdge);
    place(m_imgTxtBack[2][1], 1230, th + 690, tw, kTextEdge);
    place(m_imgTxtBack[2][2], tw + 1230, th + 690, kTextEdge, kTextEdge);

    place(m_imgIcon, 220, 600, 780, 780);
    place(m_imgText, 90, 1500, 1020, 675);
    place(m_lblTitle, 1125, 240, tw + 180, 240);

    const QRect infor = m_lblInfor->property("twips").toRect();
    const int btmTop = fh + kFrameTop;
    // Aligns the right edge with that of the text panel: 1230 + 4170 + 90 = 5490 whatever the
    // width of the text. That is why sizeToText must have measured the label before.
    place(m_lblInfor, tw + 1230 - infor.width() + 90, btmTop - 285, infor.width(), infor.height());
    place(m_imgBottom, fw + kFrameEnd - 55 * kTwipsPerPixel, btmTop + 90, 55 * kTwipsPerPixel,
          40 * kTwipsPerPixel);

    // The window: its outer size holds the frame and caption around the skin.
    const int outerW = kFrameEnd + fw + kFrameEnd + kBorderWidth;
    const int outerH = kFrameTop + fh + kFrameBottom + kBorderHeight;
    const int innerW = outerW - kBorderWidth;
    setFixedSize(pxOf(innerW), pxOf(outerH - kBorderHeight));

    QRect owner;
    if (QWidget* main = mainWindow())
        owner = main->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        owner = screen->availableGeometry();
    // The owner's pixels are turned into twips so that the centring is done in one unit. A main
    // window 1024 pixels wide at 0 gives (15360 - 5840) / 2 = 4760, which is pixel 317.
    const int mainLeft = owner.left() * kTwipsPerPixel;
    const int mainTop = owner.top() * kTwipsPerPixel;
    const int mainW = owner.width() * kTwipsPerPixel;
    const int mainH = owner.height() * kTwipsPerPixel;
    const int left = (mainW - outerW) / 2 + mainLeft;
    const int top = (mainH - outerH) / 2 + mainTop;
    setProperty("twips", QRect(left, top, outerW, outerH));
    move(pxOf(left), pxOf(top));

    // The buttons: one centred, or a pair about the centre with 300 twips between them.
    const int bt = btmTop + 180;
    // For the smallest window c = (5750 - 1335) / 2 rounds to 2208. A pair is moved by d = 818
    // each way, to 1390 and 3026.
    const int c = int(std::lround((innerW - kButtonWidth) / 2.0));
    if (style == 3) {
        const int d = int(std::lround(kButtonWidth / 2.0 + 150));
        // Hidden buttons are placed too: 0, 1 and 2 share the left or only place, and
        // Form_Activate counts on that when it aims the pointer at cmdCLOSE(0).
        for (int i = 0; i < 3; ++i)
            place(m_cmdCLOSE[i], c - d, bt, kButtonWidth, kButtonHeight);
        place(m_cmdCLOSE[3], c + d, bt, kButtonWidth, kButtonHeight);
    } else {
        for (int i = 0; i < 3; ++i)
            place(m_cmdCLOSE[i], c, bt, kButtonWidth, kButtonHeight);
        place(m_cmdCLOSE[3], c, bt, kButtonWidth, kButtonHeight);
    }
    for (QAbstractButton* button : m_cmdCLOSE)
        button->raise();
}

void FrmMsgScr::cmdCLOSE_Click(int index)
{
    // Set before done(), because for a modeless window done() unloads at once and unloadWindow
    // would turn a pending -1 into 0.
    glMsgResult = index + 1;
    done(index + 1);
}

void FrmMsgScr::done(int result)
{
    // The base class hides the window and ends the modal loop first; unloading then drops the
    // registration.
    QDialog::done(result);
    // A modeless window closed from inside unloads itself; a modal one is unloaded by its caller
    // once the modal loop has returned.
    if (!m_modalShowing && g_msgScr == this)
        unloadWindow();
}

void FrmMsgScr::Form_Activate()
{
    // Button 3 is visible for style 3 alone, so a default of 2 picks the second button only for a
    // pair. With style 3, a default of 1 takes the other branch: the focus goes to button 2, the
    // first visible one, and the pointer to its place.
    if (glMsgDefault == 2 && m_cmdCLOSE[3]->isVisible()) {
        m_cmdCLOSE[3]->setFocus(Qt::ActiveWindowFocusReason);
        sbCursor_MoveTo(this, m_cmdCLOSE[3]);
    } else if (glMsgDefault != 0) {
        // cmdCLOSE(0) always stands where the left or only button stands; that button takes the
        // focus.
        for (int i = 0; i < 3; ++i)
            if (m_cmdCLOSE[i]->isVisible()) {
                m_cmdCLOSE[i]->setFocus(Qt::ActiveWindowFocusReason);
                break;
            }
        sbCursor_MoveTo(this, m_cmdCLOSE[0]);
    }
}

void FrmMsgScr::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Deferred to the next turn of the event loop, when the show has finished, so focus and screen
    // position apply to a visible window. With this as the context, the call is dropped if the
    // window is deleted first.
    QTimer::singleShot(0, this, &FrmMsgScr::Form_Activate);
}

void FrmMsgScr::keyPressEvent(QKeyEvent* event)
{
    // No cancel button and no control box: Escape does not close the window.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would answer Escape with reject(). Accepting the event also keeps it from
        // travelling on to a parent.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QPoint fnCursor_Target(QWidget* form, QWidget* control)
{
    // Controls placed by this window give their exact rectangle; for others it is computed from
    // the pixel geometry, so the function works for any form.
    auto twipsOf = [](const QWidget* w) {
        const QVariant v = w->property("twips");
        return v.isValid() ? v.toRect()
                           : QRect(w->x() * kTwipsPerPixel, w->y() * kTwipsPerPixel,
                                   w->width() * kTwipsPerPixel, w->height() * kTwipsPerPixel);
    };
    const QRect r = twipsOf(control);
    double left = r.left();
    double top = r.top();
    // Adds up the offsets of the containers between control and form. The form's own position is
    // left out, since mapToGlobal adds it.
    for (QWidget* container = control->parentWidget(); container && container != form;
         container = container->parentWidget()) {
        const QRect c = twipsOf(container);
        left += c.left();
        top += c.top();
    }
    // The point lies 87% across and 60% down the control. For a single button at 2208, 2760 in the
    // smallest window that is (2208 + 1161.45) / 15, pixel 225, and (2760 + 261) / 15, pixel 201.
    const int x = int(std::lround((left + r.width() / 100.0 * 87) / kTwipsPerPixel));
    const int y = int(std::lround((top + r.height() / 100.0 * 60) / kTwipsPerPixel));
    return form->mapToGlobal(QPoint(x, y));
}

void sbCursor_MoveTo(QWidget* form, QWidget* control)
{
    if (!form || !control)
        return;
    // Computed once before the glide; a window moved meanwhile does not change the target.
    const QPoint target = fnCursor_Target(form, control);
    QPointer<QWidget> guard(form);
    QPoint pos = QCursor::pos();
    // An eighth of the distance, rounded, so eight steps can miss the target: 100 pixels give
    // steps of 13 and end at 104. The last setPos after the loop corrects this.
    const int stepX = int(std::lround((target.x() - pos.x()) / 8.0));
    const int stepY = int(std::lround((target.y() - pos.y()) / 8.0));
    QElapsedTimer tick;
    tick.start();
    for (int i = 0; i < 8; ++i) {
        // Each step waits for more than 10 ms, so the glide takes about a tenth of a second.
        // Events run meanwhile to keep the window painted and usable, which means a click can
        // close it during the glide; hence the guard after each round.
        while (tick.elapsed() <= 10) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!guard)
                return; // the window unloaded while the pointer moved
            if (tick.elapsed() <= 10)
                QThread::msleep(1);
        }
        tick.restart();
        // Continues from the computed position, not from where the pointer is now, so mouse
        // movement by the user during the glide is overridden.
        pos += QPoint(stepX, stepY);
        QCursor::setPos(pos);
    }
    QCursor::setPos(target);
}

int fnMsgScr_Show(int mode, int style, int icon, const QString& title, const QString& text, float percent,
                  int defaultButton, int mousePointer)
{
    // Every call resets the result, updates and refused showings included, so a caller reading
    // glMsgResult must do so before the next call. The return value is 1 to 4 for a button, 0 for
    // no button or a call that does not wait, and -1 for a refused or failed call.
    glMsgResult = -1;
    try {
        if (mode == 1) {
            // Turns the -1 just set into 0, with or without an open window, and the next line puts
            // the pointer back to its default.
            unloadWindow();
            platform::SetMousePointer(0);
            return 0;
        }
        // A style outside 0..4 would show a window with no button to close it.
        if (mode == 0 && (style < 0 || style > 4))
            return -1;
        // One showing at a time: a second showing while a question waits would take its window
        // from under it.
        if (mode == 0 && g_msgScr && g_msgScr->ModalShowing())
            return -1;
        // 0 means "leave the pointer alone"; a pointer set here stays until another call changes
        // it.
        if (mousePointer != 0 && mousePointer != platform::MousePointer())
            platform::SetMousePointer(mousePointer);
        // An open wait window is used again, so a sequence of showings changes one window instead
        // of opening several.
        if (!g_msgScr)
            g_msgScr = new FrmMsgScr(mainWindow());
        FrmMsgScr* window = g_msgScr.data();

        if (mode == 0) {
            window->sbContent_Set(style, icon, title, text);
            // Styles 1 and 2 have a single button, so any default other than 0 becomes 1; a 2
            // makes sense for style 3 alone, which takes the value as given.
            if (style == 1 || style == 2)
                glMsgDefault = defaultButton != 0 ? 1 : 0;
            else if (style == 3)
                glMsgDefault = defaultButton;
            else
                glMsgDefault = 0;
            window->sbForm_InitPosition(style);

            if (style >= 1 && style <= 3) {
                beepFor(icon);
                // The modal loop runs other code, which may unload or delete the window; after the
                // loop it may be reached through the guard alone.
                QPointer<FrmMsgScr> guard(window);
                // Qt applies a changed modality when a window is next shown, so a visible one has
                // to be hidden first.
                if (window->isVisible())
                    window->hide(); // an open wait window turns into the question
                window->setWindowModality(Qt::ApplicationModal);
                // Must be set before the loop starts: it makes done() leave the unloading to this
                // function and makes a nested showing return -1.
                window->SetModalShowing(true);
                const int answer = platform::ExecModal(*window);
                if (guard)
                    guard->SetModalShowing(false);
                // Reached with -1 when the dialog ended without a button's handler; a loop result
                // outside 1 to 4 counts as closed without a button.
                if (glMsgResult == -1)
                    glMsgResult = answer >= 1 && answer <= 4 ? answer : 0;
                // A call with mode 1 during the loop may have unloaded this window already, and a
                // newer one may be registered; that one must not be unloaded here.
                if (guard && g_msgScr == guard) {
                    // The answer is kept aside so that nothing run while the window hides can
                    // change what is returned.
                    const int result = glMsgResult;
                    unloadWindow();
                    glMsgResult = result;
                }
                return glMsgResult;
            }
            window->setWindowModality(Qt::NonModal);
            window->SetModalShowing(false);
            window->show();
            // The caller goes on with its work and may not return to the event loop for a while,
            // so the window is painted now. Other pending events run here too, so the caller can
            // be re-entered.
            QCoreApplication::processEvents();
            return 0;
        }
        if (mode == 2) {
            window->sbContent_Update(style, title, text, percent);
            // An update does not show a hidden window; it just brings a visible one back to the
            // front.
            if (window->isVisible())
                window->raise();
            QCoreApplication::processEvents();
            return 0;
        }
        return 0;
    } catch (const std::exception&) {
        // A standard exception gives the same value as a refused showing, so the caller cannot
        // tell the two apart.
        return -1;
    }
}
