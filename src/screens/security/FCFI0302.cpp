#include "screens/security/FCFI0302.h"

#include "components/controls/StatusBar.h"
#include "components/controls/Twips.h"
#include "components/controls/VbColor.h"
#include "components/controls/VbKeys.h"
#include "components/controls/btnButton.h"
#include "components/controls/cText.h"
#include "components/controls/fpSpread.h"
#include "components/controls/lTitle.h"
#include "components/controls/xPanel.h"
#include "components/db/EditorHold.h"
#include "components/db/SqlText.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/ErrorBox.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "core/UserRights.h"
#include "core/editing/Binding.h"
#include "core/editing/GridHelpers.h"
#include "core/editing/Lookups.h"
#include "core/editing/SaveDrivers.h"
#include "platform/ModalService.h"
#include "platform/RuntimeError.h"

#include <QFont>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QPalette>
#include <QPixmapCache>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTabBar>
#include <QTimer>

#include <optional>
#include <tuple>

namespace {

// The client area of the form and the place of the tab control, twips.
constexpr int kFormWidth = 15240;
constexpr int kFormHeight = 9300;
// Left, top, width and height. The right edge is 120 + 15000 = 15120 and the bottom 960 + 8175 =
// 9135, both inside the client area.
constexpr QRect kTab(120, 960, 15000, 8175);
// Height of the tab strip; the pages' controls are placed relative to the tab control.
constexpr int kTabHeight = 295;
// Input mode of the copy strip's boxes: English.
constexpr int kImeEnglish = 8;

// Texts of the screen.
QString fnCaption()
{
    return QStringLiteral("프로그램 권한 등록");
}
QString fnNoRefUser()
{
    return QStringLiteral("기준자가 설정되지 않았습니다");
}
QString fnNoNewUser()
{
    return QStringLiteral("신규자가 설정되지 않았습니다");
}
QString fnCopied()
{
    return QStringLiteral("복사되었습니다");
}
// The strip over the flag buttons (and the hidden frame of the same caption).
QString fnBatchCaption()
{
    return QStringLiteral("일괄권한수정");
}
// The copy strip and its button.
QString fnCopyCaption()
{
    return QStringLiteral("권한 복사");
}

// One list of a page: its frame's place, the list's size and its title.
struct ListPlace
{
    // Twips counted from the corner of the tab control, not of the page; buildPage takes the
    // strip's height off the y value.
    int frameX;
    int frameY;
    int listW;
    int listH;
    const char16_t* title;
};

// What differs between the two pages.
struct PageDef
{
    const char16_t* tab;
    ListPlace dept, emp, job, pgm;
    const char16_t* gridPanel;
    QRect grid; // within its panel
    const char16_t* heading1;
    const char16_t* heading2;
    // Length passed for the name column when sbSS_Init sets up the grid: 50 for program names, 30
    // for user names.
    int nameMaxLen;
    // Tops of >>, >, <, <<.
    std::array<int, 4> moveTops;
};

// The index is the page number that the rest of the class branches on: 0 works from a user, 1 from
// a program. Swapping the two entries would change the texts and places but not the SQL, which
// tests the number.
constexpr std::array<PageDef, 2> kPages = {{
    {u"사원별 등록",
     {255, 765, 2955, 2760, u"부       서"},
     {3450, 765, 2745, 2760, u"사       원"},
     {255, 4155, 2280, 3660, u"관 련 업 무"},
     {2790, 4155, 3390, 3660, u"권한이 없는 프로그램"},
     u"권한이 있는 프로그램",
     QRect(120, 300, 7320, 5235),
     u"프로그램ID",
     u"프 로 그 램 명",
     50,
     {4725, 5385, 6060, 6720}},
    {u"프로그램별 등록",
     {255, 4155, 2955, 3660, u"부       서"},
     {3450, 4155, 2730, 3660, u"권한이 없는 사원"},
     {255, 765, 2265, 2760, u"관 련 업 무"},
     {2790, 765, 3405, 2760, u"프 로 그 램"},
     u"권한이 있는 사원",
     QRect(105, 285, 7320, 5250),
     u"사용자코드",
     u"사  용  자  명",
     30,
     {5205, 5870, 6535, 7200}},
}};

QString fnText(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// The flag columns of the grids, in the order of cmd_FIUV(0..3).
constexpr std::array<const char16_t*, 4> kFlagHeadings = {u"입 력", u"삭 제", u"조 회", u"인 쇄"};

// The result carries its own quotes, so callers add none around it. The LIKE patterns write their
// quotes themselves and use fnSqlEscape instead.
QString q(const QString& value)
{
    return fnSqlQuote(value);
}

// Raises when there is no session rather than handing out null, so callers use the result without
// a test of their own.
DbConnection* sharedConnection()
{
    if (!gclsSession)
        raiseNotSet();
    return gclsSession->GetConnection();
}

QString fnDbError(const clsRecord& rec)
{
    const QString why = rec.LastError();
    return why.isEmpty() ? gsMsgDbStatement : why;
}

// The working copy, which the opening, 취소 and 확인 empty and fill again whole.
const QString kWorkTable = QStringLiteral("tcfpms1");

// Makes row the list's current entry without changing which entries are selected.
void setFocusRow(QListWidget* list, int row)
{
    // NoUpdate is what keeps the selection; the list's own setCurrentRow would select the row too.
    // The current row still changes, so currentRowChanged is raised and the list's reaction runs.
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::NoUpdate);
}

} // namespace

// A user picker of the copy strip: its two boxes and the texts of its popup.
struct FCFI0302::Picker
{
    // Also serves as the picker's identity: m_searching holds this pointer while a look-up of the
    // picker is under way.
    cText* name;
    cText* code;
    const char16_t* caption;
    const char16_t* col1;
    const char16_t* col2;
};

// One user action: the outermost one starts with no lock met.
class FCFI0302::Action
{
public:
    explicit Action(FCFI0302* screen) : m_screen(screen)
    {
        if (m_screen->m_actionDepth++ == 0)
            m_screen->m_actionStopped = false;
    }
    ~Action() { --m_screen->m_actionDepth; }
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

private:
    FCFI0302* m_screen;
};

FCFI0302::FCFI0302(QWidget* parent) : FCFI0302(nullptr, parent) {}

FCFI0302::FCFI0302(std::unique_ptr<EditorHold> hold, QWidget* parent)
    : ScreenForm(QStringLiteral("FCFI0302"), fnCaption(), parent), m_hold(std::move(hold))
{
    const Action loading(this);
    // The editor offers none of the toolbar's commands, not even the query the rights check
    // would leave for a user with the query flag: only exit stays.
    setGreyedRanges({{0, 9}});
    // Its commands are its own buttons; function keys reach no command.
    setKeyPreview(false);
    buildLayout();
    connectPickers();
    // The form's load event. The working copy is rebuilt only under the editor's own hold.
    sbHoldTake();
    sbWorkTableInit();
    sbSS_Init();
    m_tabs->setCurrentIndex(0);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int) {
        const Action action(this);
        fnTryStep([this] { sbPageChange(); });
    });
}

FCFI0302::~FCFI0302()
{
    // The style keeps the pixmaps it painted the editor's controls with under the palette of this
    // editor, which no later one shares: without this every opening would keep its own set.
    QPixmapCache::clear();
}

int FCFI0302::CurrentPage() const
{
    // The tab index is the page index, since buildLayout adds both in one loop. Before the tab
    // strip exists the answer is page 0.
    return m_tabs ? m_tabs->currentIndex() : 0;
}

// ---- layout --------------------------------------------------------------------------------

void FCFI0302::buildLayout()
{
    resize(twips::px(kFormWidth), twips::px(kFormHeight));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, vb::toQColor(vb::vbPanelGrey));
    setPalette(palette);
    setFont(QFont(QStringLiteral("굴림체"), 12));

    buildCopyStrip();

    // The tab control: the tab strip and the two pages below it.
    m_ssTab1 = new QWidget(this);
    m_ssTab1->setObjectName(QStringLiteral("SSTab1"));
    m_ssTab1->setAccessibleName(QStringLiteral("SSTab1"));
    m_ssTab1->setGeometry(twips::rect(kTab.x(), kTab.y(), kTab.width(), kTab.height()));
    const QFont tabFont(QStringLiteral("굴림체"), 9);
    m_tabs = new QTabBar(m_ssTab1);
    m_tabs->setObjectName(QStringLiteral("SSTab1Tabs"));
    m_tabs->setFont(tabFont);
    // Three tabs per row: each of the two tabs takes a third of the control's width.
    m_tabs->setExpanding(true);
    m_tabs->setDrawBase(true);
    m_tabs->setGeometry(0, 0, twips::px(kTab.width() * 2 / 3), twips::px(kTabHeight));
    m_pages = new QStackedWidget(m_ssTab1);
    m_pages->setObjectName(QStringLiteral("SSTab1Pages"));
    m_pages->setFrameShape(QFrame::Box);
    m_pages->setGeometry(0, twips::px(kTabHeight) - 1, twips::px(kTab.width()),
                         twips::px(kTab.height()) - twips::px(kTabHeight) + 1);
    for (int p = 0; p < 2; ++p) {
        m_tabs->addTab(fnText(kPages[std::size_t(p)].tab));
        buildPage(p);
    }
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);

    // Publish and discard, and the flag buttons over the page's strip 일괄권한수정.
    m_cmdEnter = new btnButton(QStringLiteral("확     인"), this);
    m_cmdEnter->setObjectName(QStringLiteral("cmdEnter"));
    m_cmdEnter->setGeometry(twips::rect(11805, 1605, 1515, 450));
    m_cmdEsc = new btnButton(QStringLiteral("취    소"), this);
    m_cmdEsc->setObjectName(QStringLiteral("cmdEsc"));
    m_cmdEsc->setGeometry(twips::rect(13440, 1590, 1515, 450));
    connect(m_cmdEnter, &btnButton::Click, this, [this] {
        const Action action(this);
        fnTryStep([this] { cmdEnter_Click(); });
    });
    connect(m_cmdEsc, &btnButton::Click, this, [this] {
        const Action action(this);
        fnTryStep([this] { cmdEsc_Click(); });
    });

    constexpr std::array<int, 5> lefts = {8970, 10440, 11910, 13380, 7500};
    for (int i = 0; i < 5; ++i) {
        const QString caption = i < 4 ? fnText(kFlagHeadings[std::size_t(i)]) : QStringLiteral("전체");
        auto* b = new btnButton(caption, this);
        b->setObjectName(QStringLiteral("cmd_FIUV(%1)").arg(i));
        b->setGeometry(twips::rect(lefts[std::size_t(i)], 2565, 1365, 450));
        connect(b, &btnButton::Click, this, [this, i] {
            const Action action(this);
            fnTryStep([this, i] { cmd_FIUV_Click(i); });
        });
        m_cmdFIUV[std::size_t(i)] = b;
    }

    buildHiddenFrames();

    // Tab order: the tab control and its page first, then 취소, 확인 and the flag buttons, the
    // copy strip last.
    setTabOrder(m_cmdEsc, m_cmdEnter);
    setTabOrder(m_cmdEnter, m_cmdFIUV[4]);
    for (std::size_t i = 0; i < 4; ++i)
        setTabOrder(m_cmdFIUV[i == 0 ? 4 : i - 1], m_cmdFIUV[i]);
    setTabOrder(m_cmdFIUV[3], m_txtWorkName);
    setTabOrder(m_txtWorkName, m_txtWorkId);
    setTabOrder(m_txtWorkId, m_txtWorkName1);
    setTabOrder(m_txtWorkName1, m_txtWorkId1);
    setTabOrder(m_txtWorkId1, m_btnCopy);
}

void FCFI0302::buildPage(int p)
{
    const PageDef& def = kPages[std::size_t(p)];
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SSTab1Page(%1)").arg(p));
    page->setAccessibleName(fnText(def.tab));
    m_pages->addWidget(page);
    // Page controls are placed in the tab control's coordinates.
    const auto at = [](int x, int y, int w, int h) { return twips::rect(x, y - kTabHeight, w, h); };

    const auto makeList = [&](const ListPlace& place, const QString& name, bool extended, int listTop) {
        auto* title = new lTitle(fnText(place.title), page);
        title->setObjectName(name + QStringLiteral("Title"));
        title->setGeometry(at(place.frameX, place.frameY - 330, place.listW + 150, 300));
        auto* frame = new xPanel(page);
        frame->setObjectName(name + QStringLiteral("Frame"));
        frame->setAccessibleName(name + QStringLiteral("Frame"));
        frame->setGeometry(at(place.frameX, place.frameY, place.listW + 150, place.listH + 270));
        auto* list = new QListWidget(frame);
        list->setObjectName(name);
        list->setFont(QFont(QStringLiteral("돋움체"), 9));
        list->setGeometry(twips::rect(75, listTop, place.listW, place.listH));
        list->setSelectionMode(extended ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
        title->setBuddy(list);
        return list;
    };
    const QString idx = QStringLiteral("(%1)").arg(p);
    m_lstdept[std::size_t(p)] = makeList(def.dept, QStringLiteral("lstdept") + idx, false, 180);
    m_lstempno[std::size_t(p)] = makeList(def.emp, QStringLiteral("lstempno") + idx, p == 1, 180);
    m_lstjob[std::size_t(p)] = makeList(def.job, QStringLiteral("lstjob") + idx, false, 180);
    m_lstpgm[std::size_t(p)] = makeList(def.pgm, QStringLiteral("lstpgm") + idx, p == 0, p == 0 ? 195 : 180);

    // A change of the selected entry, by the user or by the program, runs the list's reaction.
    const auto react = [this, p](QListWidget* list, void (FCFI0302::*reaction)(int)) {
        connect(list, &QListWidget::currentRowChanged, this, [this, p, reaction](int row) {
            if (row < 0)
                return;
            const Action action(this);
            fnTryStep([&] { (this->*reaction)(p); });
        });
    };
    react(m_lstdept[std::size_t(p)], &FCFI0302::lstdept_Click);
    react(m_lstempno[std::size_t(p)], &FCFI0302::lstempno_Click);
    react(m_lstjob[std::size_t(p)], &FCFI0302::lstjob_Click);
    react(m_lstpgm[std::size_t(p)], &FCFI0302::lstpgm_Click);

    auto* strip = new xPanel(page);
    strip->setObjectName(QStringLiteral("Frame2") + idx);
    strip->setCaption(fnBatchCaption());
    strip->setAccessibleName(fnBatchCaption());
    strip->setGeometry(at(7230, 1245, 7545, 1005));

    auto* panel = new xPanel(page);
    panel->setObjectName(QStringLiteral("SSPanel") + idx);
    panel->setCaption(fnText(def.gridPanel));
    panel->setAccessibleName(fnText(def.gridPanel));
    panel->setGeometry(at(7230, 2415, 7545, 5640));
    auto* grid = new fpSpread(panel);
    grid->setObjectName(QStringLiteral("SS") + idx);
    grid->setAccessibleName(QStringLiteral("SS") + idx);
    grid->setGeometry(twips::rect(def.grid.x(), def.grid.y(), def.grid.width(), def.grid.height()));
    // Whole rows, one or several, are selected; nothing is edited.
    grid->setOperationMode(5);
    grid->setProcessTab(false);
    connect(grid, &SpreadBase::KeyPress, this, [](int& keyAscii) { keyAscii = 0; });
    m_ss[std::size_t(p)] = grid;

    const std::array<QString, 4> captions = {QStringLiteral(">>"), QStringLiteral(">"), QStringLiteral("<"),
                                             QStringLiteral("<<")};
    const std::array<QString, 4> names = {QStringLiteral("cmdRightAll"), QStringLiteral("cmdRightOne"),
                                          QStringLiteral("cmdLeftOne"), QStringLiteral("cmdLeftAll")};
    const std::array<Move, 4> moves = {RightAll, RightOne, LeftOne, LeftAll};
    const std::array<std::array<btnButton*, 2>*, 4> targets = {&m_cmdRightAll, &m_cmdRightOne, &m_cmdLeftOne,
                                                               &m_cmdLeftAll};
    for (std::size_t k = 0; k < 4; ++k) {
        auto* b = new btnButton(captions[k], page);
        b->setObjectName(names[k] + idx);
        b->setGeometry(at(6495, def.moveTops[k], 495, 450));
        const Move move = moves[k];
        connect(b, &btnButton::Click, this, [this, move, p] {
            const Action action(this);
            fnTryStep([&] { sbMove(move, p); });
        });
        (*targets[k])[std::size_t(p)] = b;
    }
}

void FCFI0302::buildCopyStrip()
{
    auto* strip = new xPanel(this);
    strip->setObjectName(QStringLiteral("SSPanel3"));
    strip->setCaption(fnCopyCaption());
    strip->setAccessibleName(fnCopyCaption());
    strip->setGeometry(twips::rect(120, 0, 15015, 855));

    auto* title = new lTitle(QStringLiteral("권 한 복 사"), strip);
    title->setObjectName(QStringLiteral("lTitle9"));
    title->setGeometry(twips::rect(360, 345, 1695, 375));

    const QFont boxFont(QStringLiteral("굴림체"), 9);
    const auto box = [&](const QString& name, const QRect& r, int maxLen, bool lookup) {
        auto* t = new cText(strip);
        t->setObjectName(name);
        t->setGeometry(twips::rect(r.x(), r.y(), r.width(), r.height()));
        t->setMaxLength(maxLen);
        t->setisdicbtn(lookup);
        t->setBorderStyle(0);
        t->setIme(kImeEnglish);
        t->setFont(boxFont);
        return t;
    };
    auto* refLabel = new lTitle(QStringLiteral("기준권한"), strip);
    refLabel->setObjectName(QStringLiteral("SSPanel26"));
    refLabel->setGeometry(twips::rect(3360, 375, 1215, 300));
    m_txtWorkName = box(QStringLiteral("TXTWORK_NAME"), QRect(4605, 375, 1965, 300), 20, true);
    m_txtWorkId = box(QStringLiteral("TXTWORK_ID"), QRect(6585, 375, 1395, 330), 8, false);
    refLabel->setBuddy(m_txtWorkName);

    auto* newLabel = new lTitle(QStringLiteral("신규권한"), strip);
    newLabel->setObjectName(QStringLiteral("lTitle10"));
    newLabel->setGeometry(twips::rect(8160, 375, 1215, 300));
    m_txtWorkName1 = box(QStringLiteral("TXTWORK_NAME1"), QRect(9405, 375, 1965, 300), 20, true);
    m_txtWorkId1 = box(QStringLiteral("TXTWORK_ID1"), QRect(11385, 375, 1395, 330), 8, false);
    newLabel->setBuddy(m_txtWorkName1);

    m_btnCopy = new btnButton(fnCopyCaption(), strip);
    m_btnCopy->setObjectName(QStringLiteral("btnCOPY"));
    m_btnCopy->setGeometry(twips::rect(13200, 315, 1515, 450));
    connect(m_btnCopy, &btnButton::Click, this, [this] {
        const Action action(this);
        fnTryStep([this] { btnCOPY_Click(); });
    });
}

// Frames of the layout that have no behaviour and are never shown.
void FCFI0302::buildHiddenFrames()
{
    auto* privs = new xPanel(this);
    privs->setObjectName(QStringLiteral("FramePriv"));
    privs->setCaption(fnBatchCaption());
    privs->setAccessibleName(fnBatchCaption());
    const std::array<QString, 4> letters = {QStringLiteral("F"), QStringLiteral("I"), QStringLiteral("U"),
                                            QStringLiteral("V")};
    for (int set = 0; set < 2; ++set) {
        for (int i = 0; i < 4; ++i) {
            auto* b = new btnButton(letters[std::size_t(i)], privs);
            b->setObjectName(QStringLiteral("cmdPriv%1(%2)").arg(set + 1).arg(i));
            // Two rows of four: the last button, set 1 and i 3, lands at x 1620 and y 740, inside
            // the frame's 2300 by 1300.
            b->setGeometry(twips::rect(120 + i * 500, 240 + set * 500, 450, 450));
        }
    }
    privs->setGeometry(twips::rect(7230, 1245, 2300, 1300));
    privs->hide();

    auto* saup = new xPanel(this);
    saup->setObjectName(QStringLiteral("FrameSaup"));
    saup->setCaption(QStringLiteral("일괄사업장수정"));
    saup->setAccessibleName(QStringLiteral("일괄사업장수정"));
    const std::array<QString, 2> saupCaptions = {QStringLiteral("자기사업장"), QStringLiteral("전체사업장")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new btnButton(saupCaptions[std::size_t(i)], saup);
        b->setObjectName(QStringLiteral("cmdSaup_chk1(%1)").arg(i));
        b->setGeometry(twips::rect(120 + i * 1500, 240, 1400, 450));
    }
    saup->setGeometry(twips::rect(7230, 1245, 3200, 800));
    saup->hide();

    auto* command1 = new btnButton(QStringLiteral("Command1"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    // Placed 600 twips beyond the form's right and bottom edges, besides being hidden.
    command1->setGeometry(twips::rect(kFormWidth + 600, kFormHeight + 600, 1215, 450));
    command1->hide();
}

// ---- load, lists and grids -------------------------------------------------------------------

clsRecord& FCFI0302::record()
{
    if (!mclsRecord)
        raiseNotSet();
    return *mclsRecord;
}

// ---- the hold, the rights of the buttons, the statements of one action ---------------------

bool FCFI0302::HoldsWorkingCopy() const
{
    return m_hold && m_hold->IsHeld();
}

void FCFI0302::sbHoldTake()
{
    fnTryStep([this] {
        if (!m_hold)
            m_hold = EditorHold::create(sharedConnection(), Name());
        switch (m_hold->Take(gsUserID, QSysInfo::machineHostName())) {
        case EditorHold::Result::Taken:
            // Its holder row met a lock held elsewhere: the loading stops there.
            if (m_hold->ErrorLocked()) {
                m_actionStopped = true;
                sbShowError(m_hold->Error());
            }
            break;
        case EditorHold::Result::HeldElsewhere:
            m_holdShown = false;
            break;
        case EditorHold::Result::Failed:
            sbShowError(m_hold->Error());
            break;
        }
    });
}

// Once, at the first activation the rights check allows: a refused user sees only the refusal.
void FCFI0302::sbHoldShow()
{
    if (m_holdShown || !m_hold)
        return;
    m_holdShown = true;
    const EditorHold::Holder holder = m_hold->HeldBy();
    platform::MsgBox(gsMsgEditorHeld.arg(holder.userId, holder.workstation, holder.since),
                     platform::vbInformation, gsMsgTitle);
}

void FCFI0302::sbButtons_Enable(const UserFlags& flags)
{
    const bool mine = HoldsWorkingCopy();
    const bool save = mine && flags.allows({0});
    const bool remove = mine && flags.allows({0, 1});
    for (btnButton* b : m_cmdFIUV)
        b->setEnabled(save);
    for (std::size_t p = 0; p < 2; ++p) {
        m_cmdRightOne[p]->setEnabled(save);
        m_cmdRightAll[p]->setEnabled(save);
        m_cmdLeftOne[p]->setEnabled(remove);
        m_cmdLeftAll[p]->setEnabled(remove);
    }
    m_cmdEnter->setEnabled(save);
    m_btnCopy->setEnabled(save);
    m_cmdEsc->setEnabled(mine && flags.mayOpen());
}

bool FCFI0302::fnMayWrite(std::initializer_list<int> flags)
{
    // Another editor's working copy: this one only shows (its buttons are greyed).
    if (!HoldsWorkingCopy())
        return false;
    const UserFlags now = fnAuth_Flags(Name());
    if (!now.error.isEmpty()) {
        m_actionStopped = now.locked;
        sbShowError(now.error);
        return false;
    }
    if (now.allows(flags))
        return true;
    sbAuth_Refused();
    sbButtons_Enable(now);
    return false;
}

bool FCFI0302::fnOpen(clsRecord& rec, const QString& sql)
{
    if (m_actionStopped) {
        rec.MClose();
        return false;
    }
    if (rec.OpenResult(sql, 1, 3))
        return true;
    sbStopOnLock(rec);
    return false;
}

bool FCFI0302::fnExec(clsRecord& rec, const QString& sql, const QString& refilled)
{
    if (m_actionStopped)
        return false;
    if (rec.MExecuteRefill(sql, refilled))
        return true;
    sbStopOnLock(rec);
    return false;
}

void FCFI0302::sbStopOnLock(const clsRecord& rec)
{
    if (!rec.LastLocked())
        return;
    m_actionStopped = true;
    sbShowError(fnDbError(rec));
}

void FCFI0302::sbShowDbError(const clsRecord& rec)
{
    if (!m_actionStopped)
        sbShowError(fnDbError(rec));
}

bool FCFI0302::fnExecInTrans(clsRecord& rec, const QStringList& batches, const QString& refilled)
{
    if (m_actionStopped)
        return false;
    std::optional<platform::WaitPointer> wait;
    if (!refilled.isEmpty())
        wait.emplace();
    return fnSave_InTrans(rec, [&] {
        for (const QString& sql : batches) {
            if (!fnExec(rec, sql, refilled)) {
                wait.reset();
                sbShowDbError(rec);
                return true;
            }
        }
        return false;
    });
}

void FCFI0302::sbWorkTableInit()
{
    fnTryStep([this] {
        mclsRecord = std::make_unique<clsRecord>();
        mclsRecord->SetConnection(sharedConnection());
        // Another editor's working copy stays as that editor made it.
        if (!HoldsWorkingCopy())
            return;
        // All or nothing: a rebuild that fails half-way must not leave the working copy emptied
        // (a publish would then empty the live table); it stays as it was and the error shows.
        fnExecInTrans(*mclsRecord, {fnSQL_WorkTableInit()}, kWorkTable);
    });
}

void FCFI0302::sbSS_Init()
{
    for (int p = 0; p < 2; ++p) {
        const PageDef& def = kPages[std::size_t(p)];
        fpSpread* grid = m_ss[std::size_t(p)];
        fnTryStep([&] { grid->setMaxRows(1); });
        // Both members are handed to each sbSSField_Add, so they are started afresh for each grid.
        // After the loop they describe page 1.
        miFieldCnt = 0;
        mSSField.clear();
        // The order of these calls sets the columns: code 1, name 2, then the flags in 3 to 6.
        // sbSSFill copies fields by position, so the queries in fnSQL_SSDisplay must keep the same
        // order.
        fnTryStep([&] {
            sbSSField_Add(mSSField, grid, QString(), fnText(def.heading1), QStringLiteral("C"), QString(), 10,
                          10, 0, 0, miFieldCnt, QString());
        });
        fnTryStep([&] {
            sbSSField_Add(mSSField, grid, QString(), fnText(def.heading2), QStringLiteral("C"), QString(), 20,
                          def.nameMaxLen, 0, 0, miFieldCnt, QString());
        });
        for (const char16_t* heading : kFlagHeadings) {
            fnTryStep([&] {
                sbSSField_Add(mSSField, grid, QString(), fnText(heading), QStringLiteral("H"), QString(), 6,
                              1, 0, 0, miFieldCnt, QString());
            });
        }
        // The code and name columns stay in place when the grid scrolls sideways.
        fnTryStep([&] { grid->setColsFrozen(2); });
        fnTryStep([&] { sbSSClear(grid, 1, 1); });
    }
    // Comes last because selecting a category starts reactions that can write to the grids set up
    // above.
    sbJobList();
}

void FCFI0302::sbJobList()
{
    for (int p = 0; p < 2; ++p) {
        fnTryStep([&] {
            sbComboAdd(m_lstjob[std::size_t(p)], fnSQL_JobList());
            // Selecting the first entry runs lstjob_Click, so the page's program list is filled as
            // a side effect. An empty list is left without a current entry.
            if (m_lstjob[std::size_t(p)]->count() > 0)
                m_lstjob[std::size_t(p)]->setCurrentRow(0);
        });
    }
}

void FCFI0302::sbComboAdd(QListWidget* list, const QString& sql)
{
    fnTryStep([&] {
        clsRecord rec;
        rec.SetConnection(sharedConnection());
        const bool opened = fnOpen(rec, sql);
        list->clear();
        if (opened && rec.RecordCount() != 0) {
            while (!rec.Eof()) {
                auto* item = new QListWidgetItem(rec.GData(0));
                if (rec.FieldCount() > 1)
                    item->setData(kListCodeRole, rec.GData(1));
                list->addItem(item);
                if (!rec.MoveNext())
                    break;
            }
        } else {
            list->setCurrentRow(-1);
        }
        rec.MClose();
    });
}

QString FCFI0302::Combo_Getcode(const QString& text)
{
    // Unlike fnCurrentCode, an entry without a blank gives no code at all: "A1 Stock" yields "A1",
    // while "A1" alone yields an empty text. So does an entry that starts with a blank.
    const qsizetype p = text.indexOf(QLatin1Char(' '));
    if (p > 0)
        return fnTrimBlanks(text.left(p));
    return QString();
}

QString FCFI0302::fnCurrentCode(const QListWidget* list)
{
    return fnEntryCode(list ? list->currentItem() : nullptr);
}

// The code the entry was read with; an entry put in without one gives the text before its first
// blank.
QString FCFI0302::fnEntryCode(const QListWidgetItem* item)
{
    if (!item)
        return QString();
    const QVariant code = item->data(kListCodeRole);
    if (code.isValid())
        return code.toString();
    const QString text = item->text();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank);
}

// Team codes may be blank-padded to their width: the department is the entry's code trimmed.
QString FCFI0302::fnDeptCode(const QListWidgetItem* item)
{
    return fnTrimBlanks(fnEntryCode(item));
}

QString FCFI0302::fnRowCode(int page, long row) const
{
    const QStringList& codes = m_gridCodes[std::size_t(page)];
    return row >= 1 && row <= codes.size() ? codes.at(row - 1) : QString();
}

void FCFI0302::sbDeptList(int page)
{
    fnTryStep([&] {
        QListWidget* list = m_lstdept[std::size_t(page)];
        if (list->count() != 0)
            return;
        clsRecord& rec = record();
        if (fnOpen(rec, fnSQL_DeptList()))
            sbList_Fill(rec, list);
        rec.MClose();
    });
}

void FCFI0302::sbEmpList(int page)
{
    fnTryStep([&] {
        const QListWidget* dept = m_lstdept[std::size_t(page)];
        const QString deptCode = fnDeptCode(dept->currentItem());
        const QString program = page == 1 ? fnCurrentCode(m_lstpgm[1]) : QString();
        clsRecord rec;
        rec.SetConnection(sharedConnection());
        if (fnOpen(rec, fnSQL_EmpList(page, deptCode, program)))
            sbList_Fill(rec, m_lstempno[std::size_t(page)]);
    });
}

void FCFI0302::sbPgmList(int page)
{
    fnTryStep([&] {
        const QListWidget* job = m_lstjob[std::size_t(page)];
        const QString category = fnCurrentCode(job);
        const QString user = page == 0 ? fnCurrentCode(m_lstempno[0]) : QString();
        clsRecord rec;
        rec.SetConnection(sharedConnection());
        if (!fnOpen(rec, fnSQL_PgmList(page, category, user)))
            return;
        if (page == 1 && rec.RecordCount() == 0) {
            // An empty program list selects nothing, so its grid is emptied here.
            m_ss[1]->setMaxRows(1);
            sbSSClear(m_ss[1], 0, 1);
        }
        sbList_Fill(rec, m_lstpgm[std::size_t(page)]);
    });
}

void FCFI0302::sbSSDisplay(int page)
{
    fnTryStep([&] {
        const QString code = page == 0 ? fnCurrentCode(m_lstempno[0]) : fnCurrentCode(m_lstpgm[1]);
        clsRecord rec;
        rec.SetConnection(sharedConnection());
        if (!fnOpen(rec, fnSQL_SSDisplay(page, code)))
            return;
        fpSpread* grid = m_ss[std::size_t(page)];
        // A refill for the same user or program keeps the rows chosen (by their codes), so that
        // a flag button can be pressed again; the rows of another one start unselected, so that
        // no command acts on rows the user did not choose for it.
        QStringList chosen;
        if (code == m_gridKey[std::size_t(page)]) {
            for (long r = 1; r <= grid->MaxRows(); ++r) {
                grid->setRow(r);
                if (grid->SelModeSelected())
                    chosen << fnRowCode(page, r);
            }
        }
        m_gridKey[std::size_t(page)] = code;
        grid->ClearSelection();
        // The rows' codes as read, for the statements (the cell shows them as text).
        QStringList& codes = m_gridCodes[std::size_t(page)];
        codes.clear();
        while (!rec.Eof()) {
            codes << rec.GData(0);
            if (!rec.MoveNext())
                break;
        }
        rec.MoveFirst();
        sbSSFill(rec, grid);
        for (long r = 1; r <= grid->MaxRows() && !chosen.isEmpty(); ++r) {
            if (chosen.contains(fnRowCode(page, r))) {
                grid->setRow(r);
                grid->setSelModeSelected(true);
            }
        }
    });
}

void FCFI0302::sbSSFill(clsRecord& rec, fpSpread* grid)
{
    fnTryStep([&] {
        const long n = rec.RecordCount();
        grid->setReDraw(false);
        if (n != 0) {
            // Rows are sized before they are written. Clearing row 1 alone is enough, as the loop
            // below overwrites each column of each row it fills.
            grid->setMaxRows(n);
            sbSSClear(grid, 0, 1);
            long r = 1;
            while (!rec.Eof()) {
                // Fields count from 0 and grid columns from 1, so field 0, the code, lands in
                // column 1.
                for (long c = 0; c < grid->MaxCols(); ++c)
                    grid->SetText(c + 1, r, rec.GData(int(c)));
                ++r;
                if (!rec.MoveNext())
                    break;
            }
        } else {
            // An empty result still leaves one row, blanked, so MaxRows is 1 rather than 0 and
            // loops over the grid meet a row with an empty code.
            grid->setMaxRows(1);
            sbSSClear(grid, 0, 1);
        }
        grid->setReDraw(true);
    });
    // Repeated outside the step: if the fill raises half-way, the line inside is not reached and
    // the grid would stay frozen.
    grid->setReDraw(true);
}

// Blanks a block of cells that starts at the given column and runs from row 1 to the given row.
// The corners are set before block mode goes on, because text, colour and lock then apply to the
// whole block; it is turned off at the end so that later calls address single cells again.
void FCFI0302::sbSSClear(fpSpread* grid, int col, long rows)
{
    grid->setCol(col);
    grid->setCOL2(-1);
    grid->setRow(1);
    grid->setrow2(rows);
    grid->setBlockMode(true);
    grid->setText(QString());
    grid->setBackColor(vb::RGB(255, 255, 255));
    grid->setLock(false);
    grid->setBlockMode(false);
}

void FCFI0302::StartAction()
{
    const Action action(this);
    const UserFlags flags = fnAuth_Flags(Name());
    if (flags.locked) {
        m_actionStopped = true;
        sbShowError(flags.error);
    }
    sbButtons_Enable(flags);
    sbHoldShow();
    sbPageChange();
}

void FCFI0302::sbPageChange()
{
    // The order matters: the users are read for the current department, and the grid for the
    // current user or program. Selections carried over afterwards start the reactions again where
    // they change the current row.
    const int p = CurrentPage();
    sbDeptList(p);
    sbEmpList(p);
    sbSSDisplay(p);
    // The test compares the number of entries, and what is carried over is the row number, not the
    // code. Setting the row that is already current raises no signal and so no refill.
    const int other = 1 - p;
    // The department and category chosen on the other page carry over when both pages' lists
    // hold the same entries.
    if (m_lstdept[std::size_t(p)]->count() == m_lstdept[std::size_t(other)]->count())
        m_lstdept[std::size_t(p)]->setCurrentRow(m_lstdept[std::size_t(other)]->currentRow());
    if (m_lstjob[std::size_t(p)]->count() == m_lstjob[std::size_t(other)]->count())
        m_lstjob[std::size_t(p)]->setCurrentRow(m_lstjob[std::size_t(other)]->currentRow());
}

void FCFI0302::lstdept_Click(int page)
{
    sbEmpList(page);
    // Page 0's grid belongs to the chosen user, so it is refreshed by that list's reaction and not
    // from here.
    if (page == 1)
        sbSSDisplay(1);
}

void FCFI0302::lstempno_Click(int page)
{
    // On page 1 the users are candidates for a grant, and nothing else depends on which one is
    // current. Returning at once also matters to fnGetListStr, which makes each entry current in
    // turn while it collects the selected ones.
    if (page != 0)
        return;
    sbPgmList(0);
    sbSSDisplay(0);
}

void FCFI0302::lstjob_Click(int page)
{
    sbPgmList(page);
}

void FCFI0302::lstpgm_Click(int page)
{
    if (page != 1)
        return;
    const QListWidgetItem* item = m_lstpgm[1]->currentItem();
    const QString code = fnEntryCode(item);
    msPgmCode = item ? code + QLatin1Char(' ') : QString();
    sbEmpList(1);
    sbSSDisplay(1);
    // Page 0's grid stands on the program just chosen when its user holds it.
    fpSpread* grid0 = m_ss[0];
    for (long r = 1; r <= grid0->MaxRows(); ++r) {
        if (item && fnRowCode(0, r) == code) {
            grid0->setCol(1);
            grid0->setRow(r);
            grid0->setAction(0);
        }
    }
}

QString FCFI0302::fnGetListStr(QWidget* ctl, bool all)
{
    QStringList pieces;
    if (auto* list = qobject_cast<QListWidget*>(ctl)) {
        for (int i = 0; i < list->count(); ++i) {
            setFocusRow(list, i);
            QListWidgetItem* item = list->item(i);
            if (all || item->isSelected())
                pieces << q(fnEntryCode(item));
        }
    } else if (auto* grid = qobject_cast<fpSpread*>(ctl)) {
        // Every selected row counts, as for the flag buttons: with rows chosen apart (Ctrl+click)
        // the selected block would hold only the run around the last one, and a revoke would
        // leave rows the user sees chosen.
        const int page = grid == m_ss[1] ? 1 : 0;
        grid->setCol(1);
        for (long r = 1; r <= grid->MaxRows(); ++r) {
            grid->setRow(r);
            // A row without data (the one empty row of an empty grid) has no code.
            if ((all || grid->SelModeSelected()) && r <= m_gridCodes[std::size_t(page)].size())
                pieces << q(fnRowCode(page, r));
        }
    } else {
        raiseNotSupported();
    }
    return pieces.isEmpty() ? QStringLiteral("''") : pieces.join(QStringLiteral(", "));
}

// ---- flag buttons ----------------------------------------------------------------------------

void FCFI0302::cmd_FIUV_Click(int index)
{
    if (!fnMayWrite({0}))
        return;
    const int p = CurrentPage();
    fpSpread* grid = m_ss[std::size_t(p)];
    const QString listCode = p == 0 ? fnCurrentCode(m_lstempno[0]) : fnCurrentCode(m_lstpgm[1]);
    clsRecord& rec = record();
    bool reported = false;
    // A refused statement: a lock held elsewhere stops the press (true); any other refusal is
    // shown once per command, and the other rows go on.
    const auto stops = [&] {
        if (m_actionStopped)
            return true;
        if (!reported)
            sbShowDbError(rec);
        reported = true;
        return false;
    };
    // In one transaction, so that a press that meets a lock held elsewhere stops there and leaves
    // every row as it was; a row whose statement fails otherwise stays as it is and the others go on.
    fnSave_InTrans(rec, [&] {
        for (long r = 1; r <= grid->MaxRows(); ++r) {
            grid->setRow(r);
            if (!grid->SelModeSelected() || r > m_gridCodes[std::size_t(p)].size())
                continue;
            const QString program = p == 0 ? fnRowCode(p, r) : listCode;
            const QString user = p == 0 ? listCode : fnRowCode(p, r);
            QStringList values;
            if (fnOpen(rec, fnSQL_FlagRead(index, p, program, user))) {
                if (!rec.Eof()) {
                    for (int f = 0; f < rec.FieldCount(); ++f)
                        values << rec.GData(f);
                }
            } else if (stops()) {
                return true;
            }
            const QString setPiece = values.isEmpty() ? QString() : fnSQL_FlagSet(index, values);
            rec.MClose();
            if (setPiece.isEmpty())
                continue;
            // The refresh shows what the table holds.
            if (!fnExec(rec, fnSQL_FlagUpdate(p, setPiece, program, user)) && stops())
                return true;
        }
        return false;
    });
    // After a lock the refresh does not run either: the grid still shows what the table holds.
    sbSSDisplay(p);
}

// ---- grant and revoke ------------------------------------------------------------------------

void FCFI0302::sbMove(Move move, int page)
{
    // Page 0 grants programs to the user; page 1 grants the program to users.
    QListWidget* keyList = page == 0 ? m_lstempno[0] : m_lstpgm[1];
    QListWidget* groupList = page == 0 ? m_lstjob[0] : m_lstdept[1];
    if (!keyList->currentItem())
        return;
    const bool needsGroup = move == RightAll || move == LeftAll;
    if (needsGroup && !groupList->currentItem())
        return;
    if (!fnMayWrite(move == LeftOne || move == LeftAll ? std::initializer_list<int>{0, 1}
                                                       : std::initializer_list<int>{0}))
        return;
    const QString key = fnCurrentCode(keyList);
    const QString group = needsGroup ? fnCurrentCode(groupList) : QString();
    QString list;
    if (move == RightOne)
        list = fnGetListStr(page == 0 ? static_cast<QWidget*>(m_lstpgm[0]) : m_lstempno[1]);
    else if (move == LeftOne)
        list = fnGetListStr(m_ss[std::size_t(page)]);
    clsRecord& rec = record();
    if (!fnExec(rec, fnSQL_Move(move, page, key, group, list)))
        sbShowDbError(rec);
    if (page == 0)
        sbPgmList(page);
    else
        sbEmpList(page);
    sbSSDisplay(page);
}

// ---- publish, discard, copy ------------------------------------------------------------------

void FCFI0302::cmdEnter_Click()
{
    if (!fnMayWrite({0}))
        return;
    // All or nothing: a failure rolls both tables back and shows the database's error.
    fnExecInTrans(record(), {fnSQL_Publish()}, kWorkTable);
}

void FCFI0302::cmdEsc_Click()
{
    if (!fnMayWrite({}))
        return;
    // In a transaction, so that a failed rebuild never leaves the working copy emptied.
    fnExecInTrans(record(), {fnSQL_Discard()}, kWorkTable);
}

void FCFI0302::btnCOPY_Click()
{
    if (!fnMayWrite({0}))
        return;
    clsRecord rec;
    rec.SetConnection(sharedConnection());
    if (m_txtWorkId->Text().isEmpty()) {
        platform::MsgBox(fnNoRefUser(), platform::vbOKOnly);
        m_txtWorkId->SetFocus();
        return;
    }
    if (m_txtWorkId1->Text().isEmpty()) {
        platform::MsgBox(fnNoNewUser(), platform::vbOKOnly);
        m_txtWorkId1->SetFocus();
        return;
    }
    const QString refUser = fnTrimBlanks(m_txtWorkId->Text());
    const QString newUser = fnTrimBlanks(m_txtWorkId1->Text());
    // Only between users the register holds: rows for a code nobody has (a box of blanks gives
    // '') would pass to whoever is registered under it later.
    for (const auto& [user, box, refusal] : {std::tuple{refUser, m_txtWorkId, gsMsgCopyNoRef},
                                             std::tuple{newUser, m_txtWorkId1, gsMsgCopyNoNew}}) {
        if (!fnOpen(rec, fnSQL_UserExists(user))) {
            sbShowDbError(rec);
            return;
        }
        const bool known = !user.isEmpty() && !rec.Eof();
        rec.MClose();
        if (!known) {
            platform::MsgBox(refusal, platform::vbOKOnly);
            box->SetFocus();
            return;
        }
    }
    // Reported as copied only when both tables took the rows; otherwise neither keeps any.
    if (fnExecInTrans(rec, {fnSQL_Copy(false, refUser, newUser), fnSQL_Copy(true, refUser, newUser)}))
        platform::MsgBox(fnCopied(), platform::vbOKOnly);
}

// ---- user pickers ----------------------------------------------------------------------------

void FCFI0302::connectPickers()
{
    // The static entries hold just the texts. The boxes belong to one screen object, so they are
    // entered in a copy for each pass of the loop.
    static const Picker refPicker{nullptr, nullptr, u"기준자 찾기 ", u"기준자코드", u"기준자명"};
    static const Picker newPicker{nullptr, nullptr, u"신규자 찾기 ", u"신규자코드", u"신규자명"};
    for (int k = 0; k < 2; ++k) {
        Picker picker = k == 0 ? refPicker : newPicker;
        picker.name = k == 0 ? m_txtWorkName : m_txtWorkName1;
        picker.code = k == 0 ? m_txtWorkId : m_txtWorkId1;
        cText* name = picker.name;
        cText* code = picker.code;
        // Leaving the code box looks up its name. The handlers capture the picker by value, since
        // the loop's copy is gone by the time they run.
        connect(code, &cText::FocusLeft, this, [this, picker] {
            if (m_searching == picker.name)
                return;
            fnTryStep([&] {
                fnCode_GetName(picker.code, picker.name, QStringLiteral("TCFUSER"),
                               QStringLiteral("emp_code"), QStringLiteral("emp_kname"), 1);
            });
        });
        connect(code, &cText::KeyDown, this, [this, picker](int& keyCode, int) {
            if (keyCode == vbkeys::vbKeyReturn) {
                // The inner lambda may hold references to keyCode because sbPickerRun calls it
                // before it returns.
                sbPickerRun(picker, [&] { sbPickerEnterCode(picker, keyCode); });
            } else if (keyCode == vbkeys::vbKeyF9) {
                // Set to 0 before the popup opens, so the key counts as used whatever the search
                // does.
                keyCode = 0;
                sbPickerRun(picker, [&] { sbPickerFindEmployed(picker); });
            }
        });
        connect(name, &cText::KeyDown, this, [this, picker](int& keyCode, int) {
            if (keyCode == vbkeys::vbKeyReturn) {
                sbPickerRun(picker, [&] { sbPickerEnterName(picker, keyCode); });
            } else if (keyCode == vbkeys::vbKeyF9) {
                keyCode = 0;
                sbPickerRun(picker, [&] { sbPickerFindEmployed(picker); });
            }
        });
        connect(name, &cText::LookupPressed, this,
                [this, picker] { sbPickerRun(picker, [&] { sbPickerFindEmployed(picker); }); });
        connect(name, &cText::TextCommitted, this, [this, picker] {
            if (m_searching == picker.name)
                return;
            // A commit has no key event behind it, so a local variable takes the value that
            // sbPickerEnterName may change.
            int keyCode = vbkeys::vbKeyReturn;
            sbPickerRun(picker, [&] { sbPickerEnterName(picker, keyCode); });
        });
    }
}

// One look-up of a picker. Its popup takes the focus from the box, which must start no second
// look-up (the name box's commit, the code box's name for the code); nor must the commit that the
// same Enter raises right after the key.
void FCFI0302::sbPickerRun(const Picker& picker, const std::function<void()>& search)
{
    m_searching = picker.name;
    fnTryStep(search);
    // The mark is removed by a zero timer, which fires after control is back in the event loop.
    // Removing it directly would come too early for a commit raised by the same key event, and
    // that would search again.
    QTimer::singleShot(0, this, [this] { m_searching = nullptr; });
}

// Enter in a code box. A search that opened its popup keeps the key (keyCode 0): the popup's
// choice has moved the focus on, or the emptied box keeps it; a code found at once lets Enter
// move on as everywhere on the form.
void FCFI0302::sbPickerEnterCode(const Picker& picker, int& keyCode)
{
    cText* c = picker.code;
    cText* n = picker.name;
    // An emptied code also empties the name, so the pair does not show a name that belongs to no
    // code.
    if (fnTrimBlanks(c->Text()).isEmpty()) {
        n->setText(QString());
        return;
    }
    // Looks the name up from the code; a name box that is not blank afterwards is taken as found.
    fnCode_GetName(c, n, QStringLiteral("TCFUSER"), QStringLiteral("emp_code"), QStringLiteral("emp_kname"),
                   1, QStringLiteral(" 1 = 1 "));
    if (!fnTrimBlanks(n->Text()).isEmpty())
        return;
    keyCode = 0;
    // Offers the codes that begin with what was typed: "12" searches for '12%'. The leading 1 = 1
    // lets the condition follow with AND.
    fnCode_Find(fnText(picker.caption), QStringLiteral("TCFUSER"), QStringLiteral("EMP_code"),
                QStringLiteral("EMP_Kname"),
                QStringLiteral(" 1 = 1 ") + QStringLiteral(" AND EMP_CODE LIKE '") +
                    fnSqlEscape(fnTrimBlanks(c->Text())) + QStringLiteral("%' "),
                QStringLiteral("A"), c, fnText(picker.col1), 9, fnText(picker.col2), 27, n, 0,
                QStringLiteral("N"), QStringLiteral("C"), 0);
    // No name means that nothing was chosen, so the unmatched code is removed rather than left to
    // look valid.
    if (fnTrimBlanks(n->Text()).isEmpty()) {
        c->setText(QString());
        c->SetFocus();
    }
}

// The counterpart of sbPickerEnterCode with the boxes' roles exchanged: the name is the input, and
// a filled code box is the sign of success.
void FCFI0302::sbPickerEnterName(const Picker& picker, int& keyCode)
{
    cText* c = picker.code;
    cText* n = picker.name;
    if (fnTrimBlanks(n->Text()).isEmpty()) {
        c->setText(QString());
        return;
    }
    // The argument 2, where the code box passes 1, looks up the code from the name.
    fnCode_GetName(c, n, QStringLiteral("TCFUSER"), QStringLiteral("emp_code"), QStringLiteral("emp_kname"),
                   2, QStringLiteral(" 1 = 1 "));
    if (!fnTrimBlanks(c->Text()).isEmpty())
        return;
    keyCode = 0;
    fnCode_Find(fnText(picker.caption), QStringLiteral("TCFUSER"), QStringLiteral("EMP_code"),
                QStringLiteral("EMP_Kname"),
                QStringLiteral(" 1 = 1 ") + QStringLiteral(" AND EMP_KNAME LIKE '") +
                    fnSqlEscape(fnTrimBlanks(n->Text())) + QStringLiteral("%' "),
                QStringLiteral("A"), c, fnText(picker.col1), 9, fnText(picker.col2), 27, n, 0,
                QStringLiteral("E"), QStringLiteral("N"), 0);
    // Without a code the typed name stands for no user, so it is cleared and the focus returns to
    // it.
    if (fnTrimBlanks(c->Text()).isEmpty()) {
        n->setText(QString());
        n->SetFocus();
    }
}

void FCFI0302::sbPickerFindEmployed(const Picker& picker)
{
    // Ignores what the boxes hold and limits the popup by USE_OX = '0', as the pages' user lists
    // do. The searches started by Enter do not have this condition.
    fnCode_Find(fnText(picker.caption), QStringLiteral("TCFUSER"), QStringLiteral("EMP_code"),
                QStringLiteral("EMP_Kname"), QStringLiteral(" USE_OX = '0' "), QStringLiteral("A"),
                picker.code, fnText(picker.col1), 9, fnText(picker.col2), 27, picker.name, 0,
                QStringLiteral("E"), QStringLiteral("N"), 0);
}

// ---- keys and closing ------------------------------------------------------------------------

void FCFI0302::keyPressEvent(QKeyEvent* event)
{
    // Qt reports the main key as Key_Return and the one on the keypad as Key_Enter; both are
    // treated alike. A keyAscii of 0 afterwards means that sbKey_EnterTab used the key; otherwise
    // the base class still gets it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        int keyAscii = 13;
        fnTryStep([&] { sbKey_EnterTab(keyAscii, this); });
        if (keyAscii == 0) {
            event->accept();
            return;
        }
    }
    ScreenForm::keyPressEvent(event);
}

void FCFI0302::Data_Exit()
{
    // The hold ends with the editor.
    fnTryStep([this] { m_hold.reset(); });
    fnTryStep([this] { mclsRecord.reset(); });
    fnTryStep([] {
        if (!gfrmMain)
            raiseNotSet();
        gfrmMain->StsBar()->SetPanelText(1, QString());
    });
    ScreenForm::Data_Exit();
}
