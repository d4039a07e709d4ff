#include "core/FYFMAIN.h"

#include "components/controls/StatusBar.h"
#include "components/controls/Twips.h"
#include "components/controls/xToolbar.h"
#include "core/ErrorBox.h"
#include "core/ScreenCommands.h"
#include "core/ScreenForm.h"
#include "core/ScreenRegistry.h"
#include "platform/ModalService.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

// The workspace of the screens; paints the background picture at its top left corner over the
// workspace colour.
class MdiWorkspace final : public QMdiArea
{
public:
    using QMdiArea::QMdiArea;

    void setPicture(const QPixmap& picture)
    {
        m_picture = picture;
        // The area is a scroll area whose drawing happens on its viewport, so the repaint is
        // requested there.
        viewport()->update();
    }
    const QPixmap& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The base class fills in the workspace colour first; called later, it would cover the
        // picture.
        QMdiArea::paintEvent(event);
        if (m_picture.isNull())
            return;
        QPainter painter(viewport());
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

// One menu entry: the caption is read as UTF-8, while the screen name is plain Latin-1 and is what
// OpenScreen searches for.
struct MenuItem
{
    const char* caption;
    const char* screen;
};

// The position in the table is the index the click handler receives and the number in the action's
// object name. buildMenus also switches off an entry by position, so a reordering has to be
// followed there.
constexpr std::array<MenuItem, 5> kMenu01 = {{
    {"업무분류정보", "FCFI0101"},
    {"분류코드정보", "FCFI0102"},
    {"프로그램정보", "FCFI0103"},
    {"우편번호정보", "FCFI0104"},
    {"세무서정보", "FCFI0105"},
}};
constexpr std::array<MenuItem, 1> kMenu02 = {{{"사용업체정보", "FCFI0201"}}};
constexpr std::array<MenuItem, 2> kMenu03 = {{{"사용자정보", "FCFI0301"}, {"권한설정정보", "FCFI0302"}}};
// Runs parallel to kArrangeCodes: item 2, for example, picks code 0, the cascade.
constexpr std::array<const char*, 4> kArrangeItems = {"화면수직배열", "화면수평배열", "계단식배열",
                                                      "바둑판식배열"};
// Arrange code of each arrange item.
constexpr std::array<int, 4> kArrangeCodes = {2, 1, 0, 3};

// The toolbar's logo, 300 x 35: drawn here so the program carries no picture files.
QPixmap drawLogo()
{
    QPixmap logo(300, 35);
    // A new pixmap has undefined content; clearing it keeps the corners outside the rounded panel
    // transparent.
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 300, 0);
    fill.setColorAt(0.0, QColor(0x2F, 0x5D, 0x8C));
    fill.setColorAt(0.18, QColor(0xC9, 0xDB, 0xEE));
    fill.setColorAt(1.0, QColor(0xF4, 0xF7, 0xFB));
    QPainterPath panel;
    // The half-pixel inset centres the one-pixel outline on whole pixels: it runs from 0.5 to
    // 299.5 and so stays within the 300 pixels of width.
    panel.addRoundedRect(QRectF(0.5, 0.5, 299, 34), 6, 6);
    painter.fillPath(panel, fill);
    painter.setPen(QPen(QColor(0x7A, 0x93, 0xAD), 1));
    painter.drawPath(panel);
    // A small emblem at the left end: two interlocking rings.
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0xD0), 2));
    // With centres 8 apart and radius 6.5, the left ring ends at x 19.5 and the right one begins
    // at 14.5, which gives the overlap.
    painter.drawEllipse(QPointF(13, 17.5), 6.5, 6.5);
    painter.drawEllipse(QPointF(21, 17.5), 6.5, 6.5);
    return logo;
}

// The program's window icon (the logo's emblem), also given to the screens' sub-windows so that
// the toolkit's own icon does not show in the menu bar of a maximised screen.
QIcon drawIcon()
{
    QIcon icon;
    // Two sizes are drawn instead of scaling one, and all measures derive from the size: at 16 the
    // rings have radius 3.52 and centres at x 6.08 and 9.92.
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0x2F, 0x5D, 0x8C));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(0, 0, size, size), size / 5.0, size / 5.0);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, size / 12.0));
        const double r = size * 0.22;
        painter.drawEllipse(QPointF(size * 0.38, size * 0.5), r, r);
        painter.drawEllipse(QPointF(size * 0.62, size * 0.5), r, r);
        // Painting ends before the pixmap is handed to the icon, so that the icon takes a finished
        // picture that no painter still holds.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QString FYFMAIN::ProgramTitle()
{
    return QStringLiteral("기준정보 시스템");
}

FYFMAIN::FYFMAIN(QWidget* parent) : QMainWindow(parent)
{
    // This name is more than a label: MyToolBar1_ButtonClick compares panel 4 with it, and its
    // ending "MAIN" makes sbForm_SetTitle switch off buttons 0 to 9.
    setObjectName(QStringLiteral("FYFMAIN"));
    setWindowTitle(ProgramTitle());
    setAccessibleName(ProgramTitle());
    setWindowIcon(drawIcon());

    // SetPicture and Picture cast m_mdiArea to MdiWorkspace without a check, so the area has to be
    // created as that class.
    m_mdiArea = new MdiWorkspace(this);
    m_mdiArea->setObjectName(QStringLiteral("MdiArea"));
    m_mdiArea->setAccessibleName(QStringLiteral("MdiArea"));
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &FYFMAIN::onSubWindowActivated);

    m_toolBar = new xToolbar(this);
    m_toolBar->setMinimumHeight(twips::px(675));
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    connect(m_toolBar, &xToolbar::ButtonClick, this, &FYFMAIN::MyToolBar1_ButtonClick);
    buildToolbarPicture();

    m_stsBar = new StatusBar(this);
    setStatusBar(m_stsBar);
    buildStatusBar();

    buildMenus();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &FYFMAIN::Timer1_Timer);
    m_timer1->start();
}

FYFMAIN::~FYFMAIN()
{
    // Screens still open when the window goes (a test's end) leave without their protocol, and
    // the workspace's last signals must not reach a window half taken down.
    m_closing = true;
    disconnect(m_mdiArea, nullptr, this, nullptr);
}

void FYFMAIN::buildToolbarPicture()
{
    // The logo keeps to the toolbar's right end: an expanding spacer before it, the right
    // margin after it.
    auto* spacer = new QWidget(m_toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBar->addWidget(spacer);

    m_picBackImg = new QLabel(m_toolBar);
    m_picBackImg->setObjectName(QStringLiteral("picBackImg"));
    m_picBackImg->setAccessibleName(QStringLiteral("picBackImg"));
    m_picBackImg->setFixedSize(twips::px(4515), twips::px(525));
    m_picBackImg->setPixmap(drawLogo());
    m_toolBar->addWidget(m_picBackImg);

    // A child of the logo label, not of the toolbar, so the title lies on top of the logo and
    // moves with it.
    m_spnTitle = new QLabel(m_picBackImg);
    m_spnTitle->setObjectName(QStringLiteral("SpnTitle"));
    m_spnTitle->setGeometry(twips::rect(165, 90, 4200, 450));
    m_spnTitle->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("굴림"));
    font.setPointSizeF(15.75);
    font.setBold(true);
    m_spnTitle->setFont(font);
    QPalette palette = m_spnTitle->palette();
    palette.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    m_spnTitle->setPalette(palette);

    auto* margin = new QWidget(m_toolBar);
    margin->setFixedWidth(twips::px(180));
    m_toolBar->addWidget(margin);
}

void FYFMAIN::buildStatusBar()
{
    m_stsBar->setMinimumHeight(twips::px(435));
    QFont font(QStringLiteral("굴림체"));
    font.setPointSize(9);
    m_stsBar->setFont(font);
    m_stsBar->SetPanelWidth(1, 4120, 4000);
    m_stsBar->SetPanelWidth(2, 2120, 2000);
    m_stsBar->SetPanelWidth(3, 1560, 1440);
    m_stsBar->SetPanelWidth(4, 1560, 1440);
    m_stsBar->SetPanelWidth(5, 2120, 2000);
}

void FYFMAIN::buildMenus()
{
    // Adds one menu with an action per table entry. The tables differ in length and therefore in
    // type, hence the generic parameter; the handler comes as a member pointer and is called with
    // the entry's index. Entry 0 of mnusub01 gets the object name "mnusub01(0)".
    auto addScreenMenu = [this](const char* menuName, const char* caption, const char* itemName,
                                const auto& items, void (FYFMAIN::*handler)(int)) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(caption));
        menu->setObjectName(QString::fromLatin1(menuName));
        // A menu and its entry in the menu bar are separate objects; both get the name so that
        // either can be found by it.
        menu->menuAction()->setObjectName(QString::fromLatin1(menuName));
        for (int i = 0; i < int(items.size()); ++i) {
            QAction* action = menu->addAction(QString::fromUtf8(items[std::size_t(i)].caption));
            action->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(itemName)).arg(i));
            // The handler and index are captured by value because the connection outlives the
            // loop.
            connect(action, &QAction::triggered, this, [this, handler, i] { (this->*handler)(i); });
        }
        return menu;
    };
    QMenu* menu01 = addScreenMenu("mnumain01", "기초정보", "mnusub01", kMenu01, &FYFMAIN::mnusub01_Click);
    addScreenMenu("mnumain02", "사용업체정보", "mnusub02", kMenu02, &FYFMAIN::mnusub02_Click);
    addScreenMenu("mnumain03", "권한정보", "mnusub03", kMenu03, &FYFMAIN::mnusub03_Click);
    // The postal-code screen is kept but its item is switched off.
    menu01->actions().at(3)->setEnabled(false);

    QMenu* windows = menuBar()->addMenu(QStringLiteral("윈도우"));
    windows->setObjectName(QStringLiteral("mnuwin"));
    windows->menuAction()->setObjectName(QStringLiteral("mnuwin"));
    for (int i = 0; i < int(kArrangeItems.size()); ++i) {
        QAction* action = windows->addAction(QString::fromUtf8(kArrangeItems[std::size_t(i)]));
        action->setObjectName(QStringLiteral("mnuwinsub(%1)").arg(i));
        connect(action, &QAction::triggered, this, [this, i] { mnuwinsub_Click(i); });
    }
    m_windowList = windows->addMenu(QStringLiteral("작업업무목록"));
    m_windowList->setObjectName(QStringLiteral("mnuwinsub(4)"));
    m_windowList->menuAction()->setObjectName(QStringLiteral("mnuwinsub(4)"));
    // The list is rebuilt each time it is about to open, so no bookkeeping is needed when screens
    // open, close or change their titles.
    connect(m_windowList, &QMenu::aboutToShow, this, &FYFMAIN::fillWindowList);

    QAction* end = menuBar()->addAction(QStringLiteral("종료"));
    end->setObjectName(QStringLiteral("mnuend"));
    connect(end, &QAction::triggered, this, &FYFMAIN::mnuend_Click);
}

void FYFMAIN::fillWindowList()
{
    // Clearing also deletes the old actions, which the menu owns, and with them their connections.
    m_windowList->clear();
    const QMdiSubWindow* current = m_mdiArea->currentSubWindow();
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        QAction* action = m_windowList->addAction(sub->windowTitle());
        action->setCheckable(true);
        action->setChecked(sub == current);
        // The sub-window may be deleted after the list was filled; the guarded pointer is then
        // null and the click does nothing.
        connect(action, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub)
                m_mdiArea->setActiveSubWindow(sub);
        });
    }
}

QWidget* FYFMAIN::ActiveForm() const
{
    // The current sub-window stays current while a box or another program has the focus.
    return ScreenForm::fnScreen_Of(m_mdiArea->currentSubWindow());
}

ScreenForm* FYFMAIN::FindScreen(const QString& name) const
{
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList()) {
        ScreenForm* screen = ScreenForm::fnScreen_Of(sub);
        if (screen && !screen->IsUnloading() && screen->Name().compare(name, Qt::CaseInsensitive) == 0)
            return screen;
    }
    return nullptr;
}

void FYFMAIN::OpenScreen(const QString& name)
{
    platform::SetMousePointer(11);
    fnTryStep([&] {
        ScreenForm* screen = FindScreen(name);
        if (screen) {
            QMdiSubWindow* sub = screen->SubWindow();
            if (sub->isMinimized())
                sub->showMaximized();
            m_mdiArea->setActiveSubWindow(sub);
            sub->raise();
            return;
        }
        if (!m_screens)
            return;
        screen = m_screens->Create(name);
        if (!screen)
            return;
        QMdiSubWindow* sub = m_mdiArea->addSubWindow(ScreenForm::fnScreen_Frame(screen));
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setObjectName(screen->Name() + QStringLiteral("_Window"));
        sub->setWindowIcon(windowIcon());
        // Restored from maximised, the window comes back at the screen's normal size.
        sub->resize(sub->sizeHint());
        sub->showMaximized();
        m_mdiArea->setActiveSubWindow(sub);
    });
    platform::SetMousePointer(0);
}

void FYFMAIN::onSubWindowActivated(QMdiSubWindow* window)
{
    if (m_closing || !window)
        return;
    ScreenForm* screen = ScreenForm::fnScreen_Of(window);
    if (!screen || screen == m_lastActivated)
        return;
    m_lastActivated = screen;
    screen->Form_Activate();
}

void FYFMAIN::SetPicture(const QPixmap& picture)
{
    static_cast<MdiWorkspace*>(m_mdiArea)->setPicture(picture);
}

QPixmap FYFMAIN::Picture() const
{
    return static_cast<const MdiWorkspace*>(m_mdiArea)->picture();
}

// Builds the text from fixed field positions and takes only the separators and noon texts from the
// locale; the order stays year, month, day whatever the locale prefers. For 14:07:09 with ":" the
// time part is "02:07:09", followed by the afternoon text.
QString FYFMAIN::fnClock_Text(const QDateTime& now, const QLocale& locale)
{
    // The separators are the first character between the fields of the locale's short formats
    // (a blank run after it, as in "yy. M. d.", belongs to it).
    auto separatorOf = [](const QString& format, QChar fallback) {
        const qsizetype start = format.indexOf(QRegularExpression(QStringLiteral("[^A-Za-z]")));
        if (start < 0)
            return QString(fallback);
        qsizetype end = start + 1;
        // Blanks are taken along only after a visible separator: "yy. M. d." gives a point and a
        // blank. If the separator is itself a blank, just that one is returned, and the trim test
        // below then keeps the default.
        while (end < format.size() && format.at(end) == QLatin1Char(' ') &&
               format.at(start) != QLatin1Char(' '))
            ++end;
        return format.mid(start, end - start);
    };
    // The C locale (and a short format with a blank between its fields) keeps the format's own
    // "/" and ":".
    QString dateSep = QStringLiteral("/");
    QString timeSep = QStringLiteral(":");
    if (locale.language() != QLocale::C) {
        const QString dateFound = separatorOf(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
        // Letters and blanks before the first hour, minute or second field are cut off first.
        // Otherwise a format such as "AP h:mm" would give the blank after the noon mark instead of
        // ":".
        const QString timeFound = separatorOf(
            locale.timeFormat(QLocale::ShortFormat).remove(QRegularExpression(QStringLiteral("^[^Hhms]*"))),
            QLatin1Char(':'));
        if (!dateFound.trimmed().isEmpty())
            dateSep = dateFound;
        if (!timeFound.trimmed().isEmpty())
            timeSep = timeFound;
    }
    const QDate date = now.date();
    const QTime time = now.time();
    // Hours 0 and 12 both show as 12; 13 becomes 1.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    // Places 2 and 6, the separators, are used twice. All nine texts go in with a single call, so
    // a percent sign inside a locale text is not taken for another place.
    return QStringLiteral("%1%2%3%2%4  %5%6%7%6%8  %9")
        .arg(QString::number(date.year()).rightJustified(4, QLatin1Char('0')), dateSep, two(date.month()),
             two(date.day()), two(hour12), timeSep, two(time.minute()), two(time.second()),
             time.hour() < 12 ? locale.amText() : locale.pmText());
}

void FYFMAIN::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events also arrive when the window is shown again later; the title and panels must then
    // stay as the active screen set them.
    if (!m_activatedOnce) {
        m_activatedOnce = true;
        MDIForm_Activate();
        // Fills the clock panel at once instead of leaving it empty until the first timer interval
        // has passed.
        Timer1_Timer();
    }
}

void FYFMAIN::MDIForm_Activate()
{
    QFont font = m_spnTitle->font();
    font.setPointSize(16);
    m_spnTitle->setFont(font);
    m_spnTitle->setText(windowTitle());
    // Puts the window's object name into panel 4, which marks the state without an active screen
    // for the toolbar handler.
    sbForm_SetTitle(windowTitle(), objectName());
}

void FYFMAIN::Timer1_Timer()
{
    m_stsBar->SetPanelText(5, fnClock_Text(QDateTime::currentDateTime(), QLocale::system()));
}

void FYFMAIN::mnusub01_Click(int index)
{
    // An index outside the table is ignored without a message; the two handlers below do the same.
    if (index >= 0 && index < int(kMenu01.size()))
        OpenScreen(QString::fromLatin1(kMenu01[std::size_t(index)].screen));
}

void FYFMAIN::mnusub02_Click(int index)
{
    if (index >= 0 && index < int(kMenu02.size()))
        OpenScreen(QString::fromLatin1(kMenu02[std::size_t(index)].screen));
}

void FYFMAIN::mnusub03_Click(int index)
{
    if (index >= 0 && index < int(kMenu03.size()))
        OpenScreen(QString::fromLatin1(kMenu03[std::size_t(index)].screen));
}

void FYFMAIN::mnuwinsub_Click(int index)
{
    if (index < 0 || index >= int(kArrangeCodes.size()))
        return;
    platform::SetMousePointer(11);
    fnTryStep([&] { Arrange(kArrangeCodes[std::size_t(index)]); });
    platform::SetMousePointer(0);
}

void FYFMAIN::Arrange(int code)
{
    // Cascaded, the screens step down in their stacking order: every title bar shows and the
    // active screen stays on top.
    const QList<QMdiSubWindow*> all =
        m_mdiArea->subWindowList(code == 0 ? QMdiArea::StackingOrder : QMdiArea::CreationOrder);
    const QRect area = m_mdiArea->viewport()->rect();
    if (code == 3) {
        // Minimised screens in a row along the bottom edge.
        int x = 0;
        for (QMdiSubWindow* sub : all) {
            if (!sub->isMinimized())
                continue;
            sub->move(x, area.height() - sub->height());
            x += sub->width();
        }
        return;
    }
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* sub : all) {
        if (!sub->isMinimized() && !sub->isHidden())
            shown << sub;
    }
    if (shown.isEmpty())
        return;
    const auto count = int(shown.size());
    if (code == 0) {
        // Each screen at its normal size (its client area), one title bar lower and further right
        // than the one below it, kept inside the workspace; the offsets start again before they
        // would take more than a third of it.
        const int step = std::max(1, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, shown.first()));
        const int steps = std::max(1, std::min(area.width(), area.height()) / 3 / step + 1);
        for (int i = 0; i < count; ++i) {
            QMdiSubWindow* sub = shown.at(i);
            sub->showNormal();
            const int offset = (i % steps) * step;
            const QSize size =
                sub->sizeHint().boundedTo(QSize(area.width() - offset, area.height() - offset));
            sub->setGeometry(QRect(QPoint(offset, offset), size));
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* sub = shown.at(i);
        sub->showNormal();
        if (code == 1) {
            const int top = area.height() * i / count;
            sub->setGeometry(0, top, area.width(), area.height() * (i + 1) / count - top);
        } else {
            const int left = area.width() * i / count;
            sub->setGeometry(left, 0, area.width() * (i + 1) / count - left, area.height());
        }
    }
}

// Only asks for the end: closeEvent can still refuse when a screen stays open.
void FYFMAIN::mnuend_Click()
{
    close();
}

void FYFMAIN::Data_Exit()
{
    close();
}

void FYFMAIN::MyToolBar1_ButtonClick(int index)
{
    // While no screen is active every button ends the program.
    if (m_stsBar->PanelText(4) == objectName()) {
        Data_Exit();
        return;
    }
    // Sends the button index unchanged, so toolbar buttons and screen commands share one
    // numbering.
    sbBtn_Run(index);
}

void FYFMAIN::closeEvent(QCloseEvent* event)
{
    // Every open screen leaves through its own closing protocol first; the screens uncovered on
    // the way are not activated (no rights check while the program ends).
    m_closing = true;
    m_mdiArea->closeAllSubWindows();
    bool remaining = false;
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList()) {
        ScreenForm* screen = ScreenForm::fnScreen_Of(sub);
        if (!screen || !screen->IsUnloading())
            remaining = true;
    }
    if (remaining) {
        m_closing = false;
        event->ignore();
        return;
    }
    m_timer1->stop();
    event->accept();
}
