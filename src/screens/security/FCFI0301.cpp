#include "screens/security/FCFI0301.h"

#include "components/codehelp/BoxText.h"
#include "components/controls/Twips.h"
#include "components/controls/VbKeys.h"
#include "components/controls/sSpread.h"
#include "components/controls/xPanel.h"
#include "components/db/SqlText.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/ErrorBox.h"
#include "core/Globals.h"
#include "core/editing/Binding.h"
#include "core/editing/GridHelpers.h"
#include "core/editing/Lookups.h"
#include "core/editing/SaveDrivers.h"
#include "core/editing/StatementBuilders.h"
#include "platform/ModalService.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QResizeEvent>

namespace {

// Grid columns the rules refer to.
constexpr int kColPassword = 3;
// These numbers are positions in the column list of Def, counted from 1: team_code is its fourth
// entry. Moving or inserting a column there means renumbering here.
constexpr int kColTeamCode = 4;
constexpr int kColTeamName = 5;
constexpr int kColGrade = 6;
constexpr int kColDayGubun = 9;
constexpr int kColWorkGubn = 12;
constexpr int kColWorkName = 13;
constexpr int kColUseOx = 14;
constexpr int kColOutDate = 15;
constexpr int kColUpPriv = 16;

// The save command, whose right the rotation needs.
constexpr std::size_t kCmdSave = 7;

// Layout margins of the resize rule, twips.
constexpr int kPanelMargin = 45;
// The grid's top (870) plus 120 left free under it; a panel 9045 high gives a grid of 8055.
constexpr int kGridBelow = 990;

const QString kCrLf = QStringLiteral("\r\n");

// The administrator account; an empty setting never makes everyone the administrator.
QString fnAdminID()
{
    return gsAdminID.isEmpty() ? QStringLiteral("ADMIN") : gsAdminID;
}

// The order of year, month and day in the locale's short date format, as the letters y, M, d.
QString fnDateOrder(const QLocale& locale)
{
    // Each letter counts at its first appearance only: "M/d/yy" gives "Mdy", "yyyy-MM-dd" gives
    // "yMd".
    QString order;
    for (const QChar ch : locale.dateFormat(QLocale::ShortFormat)) {
        const QChar letter = ch == QLatin1Char('m') ? QLatin1Char('M') : ch;
        if ((letter == QLatin1Char('y') || letter == QLatin1Char('M') || letter == QLatin1Char('d')) &&
            !order.contains(letter))
            order += letter;
    }
    // A format that lacks one of the three falls back to year, month, day, so callers can index
    // three letters without a check.
    return order.size() == 3 ? order : QStringLiteral("yMd");
}

} // namespace

FCFI0301::FCFI0301(QWidget* parent) : GridScreen(Def(), parent)
{
    // Comes first: the later steps and the connections use the grid and the button set up here.
    buildControls();
    // The rest of the form's load, after the grid and its columns.
    sbSS_Init();
    // Needs the record component that sbSS_Init creates; without it each list raises instead of
    // being filled.
    sbSSCombo_Init();
    sbFindCol_Init();

    sSpread* ss = SS();
    // Connected last, so cells written during set-up do not run the rules below.
    connect(ss, &SpreadBase::Change, this, &FCFI0301::SS_Change);
    connect(ss, &SpreadBase::Click, this, &FCFI0301::SS_Click);
    connect(ss, &SpreadBase::ComboCloseUp, this, &FCFI0301::SS_ComboCloseUp);
    // The key code travels as a reference, so the handler has to run inside the emit; a queued
    // call could not carry it.
    connect(ss, &SpreadBase::KeyDown, this, &FCFI0301::SS_KeyDown, Qt::DirectConnection);
    connect(m_cmdDnChange, &QPushButton::clicked, this, &FCFI0301::CMDDN_Change_Click);
}

// Defined here and not in the header, because the unique_ptr member needs the complete clsRecord
// type to delete it.
FCFI0301::~FCFI0301() = default;

// Static, since the constructor passes the result to the base class before this object's own
// members exist.
const GridScreenDef& FCFI0301::Def()
{
    // Built at the first call and shared by every instance afterwards.
    static const GridScreenDef def = [] {
        GridScreenDef d;
        d.name = QStringLiteral("FCFI0301");
        d.caption = QStringLiteral("사용자정보");
        d.table = QStringLiteral("Tcfuser");
        const QString text = QStringLiteral("C");
        const QString combo = QStringLiteral("M");
        const QString check = QStringLiteral("H");
        // The order is binding. Each class code is followed directly by its name (6 and 7, 9 and
        // 10, 12 and 13), which the handlers rely on when they use the column next door. The
        // prefixes a, c, d and e are the join aliases of fnQuery_SQL; the prefixed names are
        // display only, as they come from the joined tables.
        d.columns = {
            {QStringLiteral("emp_code"), QStringLiteral("사용자코드"), text, QString(), 20, 8, FLD_KEY},
            {QStringLiteral("emp_kname"), QStringLiteral("사용자명"), text, QString(), 20, 20, 0},
            {QStringLiteral("password"), QStringLiteral("패스워드"), text, QString(), 12, 12, 0},
            {QStringLiteral("team_code"), QStringLiteral("부서코드"), text, QString(), 8, 30, 0},
            {QStringLiteral("a.team_name"), QStringLiteral("부 서 명"), text, QString(), 20, 30,
             FLD_DISPLAY_ONLY},
            {QStringLiteral("grade"), QStringLiteral("직급"), combo, QString(), 9, 1, 0},
            {QStringLiteral("e.CLASS_NAME"), QStringLiteral("직급"), combo, QString(), 9, 10,
             FLD_DISPLAY_ONLY},
            {QStringLiteral("TEL_NO"), QStringLiteral("전화번호"), text, QString(), 15, 15, 0},
            {QStringLiteral("DAY_gubun"), QStringLiteral("주야구분"), combo, QString(), 9, 1, 0},
            {QStringLiteral("C.CLASS_NAME"), QStringLiteral("주야구분"), combo, QString(), 9, 10,
             FLD_DISPLAY_ONLY},
            {QStringLiteral("TEAM"), QStringLiteral("TEAM"), text, QString(), 4, 1, 0},
            {QStringLiteral("WORK_GUBN"), QStringLiteral("작업자구분"), combo, QString(), 9, 1, 0},
            {QStringLiteral("d.CLASS_NAME"), QStringLiteral("작업자구분"), combo, QString(), 9, 10,
             FLD_DISPLAY_ONLY},
            {QStringLiteral("use_ox"), QStringLiteral("퇴사여부"), check, QString(), 4, 1, 0},
            {QStringLiteral("OUT_DATE"), QStringLiteral("퇴사일자"), text, QString(), 9, 10, 0},
            {QStringLiteral("UP_PRIV"), QStringLiteral("수정권한"), check, QString(), 4, 1, 0},
            {QStringLiteral("Lang_Chk"), QStringLiteral("베트남어"), check, QString(), 4, 1, 0},
        };
        d.centredLast = 3;
        // The user register offers query, insert, save and exit only.
        d.greyed = {{1, 5}, {8, 9}};
        d.queryOnActivate = true;
        d.exitReportsErrors = false;
        d.panel = QRect(120, 120, 15015, 9045);
        d.grid = QRect(105, 870, 14820, 8070);
        d.screenFont = true;
        d.multiBlocks = true;
        d.buttonFaceGreyArea = true;
        return d;
    }();
    return def;
}

QRadioButton* FCFI0301::optUSE(int index) const
{
    // An index outside 0 to 2 gives null, so callers must check before use.
    if (index < 0 || index >= int(m_optUse.size()))
        return nullptr;
    return m_optUse[std::size_t(index)];
}

void FCFI0301::buildControls()
{
    xPanel* panel = SSPanel2();
    panel->setCaption(QString());

    m_cmdDnChange = new QPushButton(QStringLiteral("주.야 변경"), panel);
    m_cmdDnChange->setObjectName(QStringLiteral("CMDDN_Change"));
    m_cmdDnChange->setAccessibleName(m_cmdDnChange->text());
    m_cmdDnChange->setGeometry(twips::rect(10020, 360, 1725, 375));

    m_frame1 = new QGroupBox(panel);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setAccessibleName(QStringLiteral("Frame1"));
    m_frame1->setGeometry(twips::rect(11880, 270, 2940, 465));

    const std::array<QString, 3> captions = {QStringLiteral("재직자"), QStringLiteral("퇴직자"),
                                             QStringLiteral("전  체")};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(captions[std::size_t(i)], m_frame1);
        option->setObjectName(QStringLiteral("optUSE(%1)").arg(i));
        option->setAccessibleName(option->text());
        // The buttons start at 90, 1035 and 1980; the last ends at 2850, inside the frame's 2940.
        option->setGeometry(twips::rect(90 + 945 * i, 180, 870, 240));
        m_optUse[std::size_t(i)] = option;
    }
    // Radio buttons under one parent exclude each other, so one filter holds from the start:
    // USE_OX '0'. The buttons are not connected to a handler here; a new choice counts when the
    // query text is next built.
    m_optUse[0]->setChecked(true);

    // Tab order: the grid, the filter, the rotation button.
    setTabOrder(SS(), m_optUse[0]);
    // Each call puts its second widget right after its first, so the chain has to be built from
    // front to back.
    setTabOrder(m_optUse[0], m_optUse[1]);
    setTabOrder(m_optUse[1], m_optUse[2]);
    setTabOrder(m_optUse[2], m_cmdDnChange);

    // Enter in the last row adds a row through the screen's own key rule, not the grid's.
    SS()->setEnterMaxRowsAdd(false);
}

void FCFI0301::sbSS_Init()
{
    sSpread* ss = SS();
    // Set-up goes on past any step that fails, without a message.
    fnSkipStep([&] {
        // The combo lists get a component of their own, apart from the one record() returns for
        // the rotation. It is stored before the session check, so without a session it exists but
        // is unbound.
        m_clsRecordCbo = std::make_unique<clsRecord>();
        if (!gclsSession)
            codehelp::sbRaiseNoObject();
        m_clsRecordCbo->SetConnection(gclsSession->GetConnection());
    });
    fnSkipStep([&] { sbSSCellAlign(ss, kColWorkName, kColWorkName, 0, 0); });
    // The codes stay in the grid as hidden columns: the name columns beside them are what the user
    // sees, and the handlers write the matching code.
    for (const int col : {kColTeamCode, kColGrade, kColDayGubun, kColWorkGubn})
        fnSkipStep([&] { sbSSCellHidden(ss, col); });
    fnSkipStep([&] {
        // The password is kept as typed; wherever its column shows, it shows masked.
        ss->sbSSCellPassword(kColPassword);
        if (gsWorkGubn == QLatin1String("1")) {
            sbSSCellHidden(ss, kColPassword);
        } else {
            // Both sides are upper-cased, so "admin" matches the account "ADMIN". Only that
            // account sees the edit-right column in this branch.
            const bool admin = gsUserID.toUpper() == fnAdminID().toUpper();
            sbSSCellHidden(ss, kColUpPriv, !admin);
        }
    });
}

QString FCFI0301::fnComboSQL(int codeColumn)
{
    // The class groups here must equal those in the joins of fnQuery_SQL: 10/30 for the grade,
    // 30/17 for day/night, 30/29 for the worker type. Otherwise a name read with a row could be
    // absent from its list.
    switch (codeColumn) {
    case kColGrade:
        return QStringLiteral(" SELECT CLASS_CODE,  CLASS_NAME ") + kCrLf +
               QStringLiteral(" FROM TCF011 WHERE UPMUGU_CODE = '10' ") + kCrLf +
               QStringLiteral(" AND BULRU_CODE = '30' ") + kCrLf;
    case kColDayGubun:
        return QStringLiteral(" SELECT CLASS_CODE, CLASS_NAME ") + kCrLf +
               QStringLiteral(" FROM TCF011 WHERE UPMUGU_CODE = '30' ") + kCrLf +
               QStringLiteral(" AND BULRU_CODE = '17' ") + kCrLf;
    case kColWorkGubn:
        return QStringLiteral(" SELECT CLASS_CODE, CLASS_NAME ") + kCrLf +
               QStringLiteral(" FROM TCF011 WHERE UPMUGU_CODE = '30' ") + kCrLf +
               QStringLiteral(" AND BULRU_CODE = '29' ") + kCrLf;
    default:
        // Any other column has no list and gets an empty text.
        return QString();
    }
}

void FCFI0301::sbSSCombo_Init()
{
    for (const int col : {kColGrade, kColDayGubun, kColWorkGubn}) {
        fnTryStep([&] {
            if (!m_clsRecordCbo)
                codehelp::sbRaiseNoObject();
            // Despite its name, the variable goes in holding the query text.
            QString codes = fnComboSQL(col);
            QString names;
            sbSSCombo_Fill(SS(), col, codes, names, m_clsRecordCbo.get());
        });
    }
}

void FCFI0301::sbFindCol_Init()
{
    fnTryStep([&] {
        // Emptied first, so a second call would not register the columns twice.
        m_findCol.clear();
        int index = 0;
        // Each popup column is registered with the grid column it belongs to: the code with 4, the
        // name with 5.
        sbFindCol_AddSS(m_findCol, QStringLiteral("team_code"), QStringLiteral("C"),
                        QStringLiteral("부서코드"), 8, 30, index, kColTeamCode, 1, QString(), true);
        sbFindCol_AddSS(m_findCol, QStringLiteral("team_name"), QStringLiteral("C"), QStringLiteral("부서명"),
                        20, 30, index, kColTeamName, 2, QString(), true);
    });
}

QString FCFI0301::fnQuery_SQL() const
{
    // Outer joins keep a user whose department or class code has no match; the name is then null.
    // The class group conditions stand in the ON clauses for the same reason: in the WHERE clause
    // they would drop those users.
    QString sql = fnSQL_SelectSS(Definition().table, Columns()) + QStringLiteral("  from ") +
                  Definition().table + QStringLiteral(" left outer join thu02 a") + QLatin1Char('\n');
    for (const char* line : {" on tcfuser.team_code = a.team_code ",
                             " left outer join tcf011 c on isnull(tcfuser.day_gubun, '') = c.class_code ",
                             " and c.upmugu_code = '30' and c.bulru_code = '17'",
                             " left outer join tcf011 d on isnull(tcfuser.work_gubn, '') = d.class_code ",
                             " and d.upmugu_code = '30' and d.bulru_code = '29'",
                             " left outer join tcf011 e on isnull(tcfuser.grade, '') = e.class_code ",
                             " and e.upmugu_code = '10' and e.bulru_code = '30'"})
        sql += QLatin1String(line) + kCrLf;
    // The filter as the buttons stand now; the administrator account is never listed.
    const QString notAdmin = QStringLiteral("EMP_CODE <> ") + fnSqlQuote(fnAdminID());
    // With the third button, or with none checked, there is no USE_OX condition. A row whose
    // USE_OX is null equals neither '0' nor '1', so it is listed only then.
    if (m_optUse[0] && m_optUse[0]->isChecked())
        sql += QStringLiteral(" WHERE USE_OX = '0' ") + kCrLf + QStringLiteral(" AND ") + notAdmin;
    else if (m_optUse[1] && m_optUse[1]->isChecked())
        sql += QStringLiteral(" WHERE USE_OX = '1' ") + kCrLf + QStringLiteral(" AND ") + notAdmin;
    else
        sql += QStringLiteral(" WHERE ") + notAdmin;
    return sql;
}

void FCFI0301::Data_query()
{
    // The pointer goes back to normal however the query ends.
    struct Pointer
    {
        // Tied to a local object, so the reset also happens when the base query leaves by an
        // exception.
        Pointer() { platform::SetMousePointer(11); }
        ~Pointer() { platform::SetMousePointer(0); }
    } pointer;
    GridScreen::Data_query();
}

void FCFI0301::Data_insert()
{
    // Must run first: it clears the grid and renews the rights that the two steps below depend on.
    GridScreen::Data_insert();
    // The rights have just been checked again.
    sbDayNight_Enable();
    // The cleared grid gets its combo lists again.
    sbSSCombo_Init();
}

void FCFI0301::Data_Exit()
{
    // Released before the base call, because that call closes the screen.
    m_clsRecordCbo.reset();
    GridScreen::Data_Exit();
}

// ---- the day/night rotation ------------------------------------------------------------------

void FCFI0301::StartAction()
{
    // Set before the base class goes on to the query, so the button already reflects the rights
    // while the rows load.
    sbDayNight_Enable();
    GridScreen::StartAction();
}

// The button takes a snapshot of the global right and does not follow later changes by itself, so
// this has to be called again after each rights check, as StartAction and Data_insert do.
void FCFI0301::sbDayNight_Enable()
{
    // The rotation rewrites every user's row: only a user who may save here may run it.
    m_cmdDnChange->setEnabled(gbBtnEnabled[kCmdSave]);
}

QString FCFI0301::fnDayNightSQL()
{
    // Every user's code moves on N -> V -> D -> N; any other code, or none, stays as it is.
    QString sql;
    // One CASE reads the old value of each row, so a row moves exactly one step; three updates in
    // sequence would carry an N on to V and then to D. ISNULL turns a missing code into '', which
    // matches no branch, and ELSE leaves it null. There is no WHERE clause: users outside the
    // current filter rotate too.
    for (const char* line :
         {" SET NOCOUNT ON ", "  Update TCFUSER ",
          " SET DAY_GUBUN = CASE WHEN ISNULL(DAY_GUBUN, '') = 'N' THEN 'V' ",
          "       WHEN  ISNULL(DAY_GUBUN, '') =  'D' THEN 'N' ",
          "       WHEN  ISNULL(DAY_GUBUN, '') =  'V' THEN 'D' ", "       ELSE DAY_GUBUN ", "           End "})
        sql += QLatin1String(line) + QLatin1Char('\n');
    return sql;
}

void FCFI0301::CMDDN_Change_Click()
{
    fnTryStep([&] {
        clsRecord& rec = record();
        QString refused;
        const bool rotated = fnSave_InTrans(rec, [&] {
            if (rec.MExecute(fnDayNightSQL()))
                return false;
            refused = rec.LastError();
            if (refused.isEmpty())
                refused = gsMsgDbUpdate;
            return true;
        });
        // A refused rotation is rolled back by now; the user must not take it for done.
        if (!refused.isEmpty())
            sbShowError(refused);
        else if (rotated)
            sbDayNight_Follow();
    });
}

void FCFI0301::sbDayNight_Follow()
{
    // The grid is not read again, so unsaved edits stay; but its rows read from the table take
    // the rotated codes, or a later save of such a row would write the old code back.
    sSpread* ss = SS();
    // TypeComboBoxList reads the column chosen by setCol, so each list needs its own setCol first.
    // The lists are tab-separated and run in parallel: the name for codes[2] is names[2].
    ss->setCol(kColDayGubun);
    const QStringList codes = ss->TypeComboBoxList().split(QLatin1Char('\t'));
    ss->setCol(kColDayGubun + 1);
    const QStringList names = ss->TypeComboBoxList().split(QLatin1Char('\t'));
    // Rows count from 1; row 0 is the heading.
    for (long r = 1; r <= ss->MaxRows(); ++r) {
        // A row typed in but not yet saved was not touched by the update, so it keeps its code.
        if (!ss->RowFromDatabase(r))
            continue;
        // The mapping below repeats the CASE of fnDayNightSQL and must change with it. A row with
        // "D" gets "N" here, just as in the table; an empty or unknown code is passed over.
        const QString code = ss->GetText(kColDayGubun, r).trimmed();
        QString next;
        if (code == QLatin1String("N"))
            next = QStringLiteral("V");
        else if (code == QLatin1String("D"))
            next = QStringLiteral("N");
        else if (code == QLatin1String("V"))
            next = QStringLiteral("D");
        else
            continue;
        // If the list lacks the new code, the position is -1: the code is still written and the
        // name is emptied, so that no outdated name stands beside it.
        const qsizetype at = codes.indexOf(next);
        ss->SetText(kColDayGubun, r, next);
        ss->SetText(kColDayGubun + 1, r, at >= 0 && at < names.size() ? names.at(at) : QString());
    }
}

// ---- the grid's rules ------------------------------------------------------------------------

std::optional<QDate> FCFI0301::fnDate_Parse(const QString& text, const QLocale& locale)
{
    // A run of separators counts as one, so "2024. 3. 5" splits into 2024, 3 and 5.
    static const QRegularExpression separators(QStringLiteral("[-/. ]+"));
    QString trimmed = text.trimmed();
    // A closing separator, as in "2024. 3. 5.", belongs to the last field.
    while (!trimmed.isEmpty() && separators.match(trimmed.right(1)).hasMatch())
        trimmed.chop(1);
    const QStringList parts = trimmed.split(separators, Qt::SkipEmptyParts);
    // Digits without separators, such as "20240305", form a single field and are refused.
    if (parts.size() != 3)
        return std::nullopt;
    for (const QString& p : parts) {
        // At most four digits a field, which also keeps toInt below from overflowing.
        if (p.isEmpty() || p.size() > 4)
            return std::nullopt;
        // Only the digits 0 to 9 pass; a sign, a letter or a digit of another script makes the
        // text no date.
        for (const QChar ch : p)
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return std::nullopt;
    }
    // A four-digit first field is the year; otherwise the fields follow the locale's order.
    const QString order = parts.at(0).size() == 4 ? QStringLiteral("yMd") : fnDateOrder(locale);
    // Each of the three is set in the loop, because the order holds every letter once. With the
    // order "Mdy", "3/5/24" gives month 3, day 5, year 2024; with "dMy" the same text is 3 May.
    int year = -1;
    int month = -1;
    int day = -1;
    for (int i = 0; i < 3; ++i) {
        const QString& p = parts.at(i);
        const int value = p.toInt();
        switch (order.at(i).unicode()) {
        case u'y':
            // Four digits are taken as they stand. One or two digits fall in 1930 to 2029: 29
            // becomes 2029 and 30 becomes 1930. Three digits are refused.
            if (p.size() == 4)
                year = value;
            else if (p.size() <= 2)
                year = value < 30 ? 2000 + value : 1900 + value;
            else
                return std::nullopt;
            break;
        case u'M':
            if (p.size() > 2)
                return std::nullopt;
            month = value;
            break;
        default:
            if (p.size() > 2)
                return std::nullopt;
            day = value;
            break;
        }
    }
    const QDate date(year, month, day);
    // QDate rejects days that do not exist, such as 30 February. The year limit catches four-digit
    // input like "0024", which would otherwise pass as the year 24.
    if (!date.isValid() || year < 100)
        return std::nullopt;
    return date;
}

QString FCFI0301::fnDate_Format(const QDate& date, const QLocale& locale)
{
    // The separator is the first character between the fields of the locale's short format;
    // the C locale, and a format with blanks between its fields, keep "/".
    QChar separator(u'/');
    // The order is year first in every locale, only the separator varies. With "-", "/" or "." the
    // result can be read back by fnDate_Parse, whose four-digit first field settles the order.
    if (locale.language() != QLocale::C) {
        const QString format = locale.dateFormat(QLocale::ShortFormat);
        // The first character that is not a letter: "d.M.yy" gives ".", so 5 March 2024 becomes
        // "2024.03.05".
        const qsizetype at = format.indexOf(QRegularExpression(QStringLiteral("[^A-Za-z]")));
        if (at >= 0 && format.at(at) != QLatin1Char(' '))
            separator = format.at(at);
    }
    auto digits = [](int value, int width) {
        // Pads with zeros and never cuts: 5 at width 2 gives "05".
        return QString::number(value).rightJustified(width, QLatin1Char('0'));
    };
    return digits(date.year(), 4) + separator + digits(date.month(), 2) + separator + digits(date.day(), 2);
}

void FCFI0301::sbComboPair(int col, int partner)
{
    // The grid has put its cursor on the edited cell.
    sSpread* ss = SS();
    // Copies the list position, not the text. This works because the code and name lists have the
    // same order. Only the column is set; the row is the current one, and the grid is left on the
    // partner column.
    ss->setCol(col);
    const int index = ss->ComboCurSel();
    ss->setCol(partner);
    ss->setComboCurSel(index);
}

void FCFI0301::sbWorkType_Rule(long row)
{
    sSpread* ss = SS();
    // With a name and code "0" the code becomes "1". With the name cleared, "1" becomes "0", but
    // another code such as "2" stays. Running the rule again on its own result changes nothing.
    if (!ss->GetText(kColWorkName, row).isEmpty()) {
        if (ss->GetText(kColWorkGubn, row) != QLatin1String("1"))
            ss->SetText(kColWorkGubn, row, QStringLiteral("1"));
    } else {
        ss->SetText(kColWorkName, row, QString());
        if (ss->GetText(kColWorkGubn, row) == QLatin1String("1"))
            ss->SetText(kColWorkGubn, row, QStringLiteral("0"));
    }
}

void FCFI0301::SS_Change(int col, int row)
{
    sSpread* ss = SS();
    switch (col) {
    case kColGrade:
    case kColDayGubun:
        // Code edited: its name stands one column to the right.
        sbComboPair(col, col + 1);
        break;
    case kColGrade + 1:
    case kColDayGubun + 1:
        // Name edited: its code stands one column to the left.
        sbComboPair(col, col - 1);
        break;
    case kColWorkGubn:
        sbComboPair(col, col + 1);
        break;
    case kColWorkName:
        // The worker-type code is "1" with a name and "0" without one, whatever the name's list
        // position: here the worker-type rule takes the place of the pair rule.
        sbWorkType_Rule(row);
        break;
    case kColOutDate: {
        ss->setCol(kColOutDate);
        ss->setRow(row);
        const QLocale locale;
        // An emptied cell takes the failure path too: it has no fields, so it yields no date and
        // the resigned flag goes back to "0". A valid date is rewritten in the uniform format and
        // leaves the flag as it is.
        const std::optional<QDate> date = fnDate_Parse(ss->Text(), locale);
        if (date) {
            ss->SetText(kColOutDate, row, fnDate_Format(*date, locale));
        } else {
            ss->SetText(kColOutDate, row, QString());
            ss->SetText(kColUseOx, row, QStringLiteral("0"));
        }
        break;
    }
    default:
        break;
    }
}

void FCFI0301::SS_Click(int col, int row)
{
    sSpread* ss = SS();
    if (row == 0) {
        // The corner above the row headings is no column to sort by.
        if (col < 1)
            return;
        // One flag serves every column: each click turns the order round.
        const int order = m_sortFlag == 0 ? 1 : 2;
        // A first click on column 2 sorts with order 1; a next click on column 5 then uses order
        // 2, although that column was not sorted before.
        m_sortFlag = m_sortFlag == 0 ? 1 : 0;
        ss->SortRows(0, order, col);
        return;
    }
    // Among the data rows only the resigned column reacts to a click.
    if (col != kColUseOx || row < 1)
        return;
    // Flag and date change together: clearing the flag clears the date. A cell that is still empty
    // counts as not set, so its first click sets "1" and today's date.
    if (ss->GetText(kColUseOx, row) == QLatin1String("1")) {
        ss->SetText(kColUseOx, row, QStringLiteral("0"));
        ss->SetText(kColOutDate, row, QString());
    } else {
        ss->SetText(kColUseOx, row, QStringLiteral("1"));
        // Always with "/", whatever the system's separator.
        ss->SetText(kColOutDate, row, QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    }
    sbSendKeys(QStringLiteral("{right}"), false);
}

void FCFI0301::SS_ComboCloseUp(int col, int row, int /*selChange*/)
{
    // SS_Change may have applied the rule to the same choice already; a repeat is harmless because
    // the code is written only where it differs.
    if (col == kColWorkName)
        sbWorkType_Rule(row);
}

void FCFI0301::sbDeptPopup(long row)
{
    sSpread* ss = SS();
    // Puts the grid on the department name of this row before the popup starts, whichever of the
    // two department columns the key was pressed in.
    ss->setCol(kColTeamName);
    ss->setRow(row);
    // The condition "1 = 1" is true for every row and lets further conditions be appended with
    // AND.
    fnCode_FindSS(m_findCol, ss, QStringLiteral("자료찾기"), QStringLiteral("THU02"),
                  QStringLiteral(" FROM thu02 ") + kCrLf + QStringLiteral(" where 1 = 1 ") + kCrLf,
                  QStringLiteral("A"), row, 1, 1, QStringLiteral("H"), 1);
    // Without a department code afterwards there is nothing to save, and the row's mark stays as
    // it was.
    if (ss->GetText(kColTeamCode, row).trimmed().isEmpty())
        return;
    // Column 0 holds the row's mark. A row read from the table gets "U" unless it is marked "I"; a
    // row not from the table gets "I" only if it has no mark yet.
    const QString mark = ss->GetText(0, row).trimmed();
    if (ss->RowFromDatabase(row)) {
        if (mark != QLatin1String("I"))
            ss->SetText(0, row, QStringLiteral("U"));
    } else if (mark.isEmpty()) {
        // A row that is not in the table yet must be inserted: an update would write nothing.
        ss->SetText(0, row, QStringLiteral("I"));
    }
}

void FCFI0301::SS_KeyDown(int& keyCode, int /*shift*/)
{
    sSpread* ss = SS();
    const long col = ss->ActiveCol();
    const long row = ss->ActiveRow();
    // Row 0 is excluded, as it is the heading and not a user.
    if ((col == kColTeamName || col == kColTeamCode) &&
        (keyCode == vbkeys::vbKeyReturn || keyCode == vbkeys::vbKeyF9) && row >= 1)
        sbDeptPopup(row);
    // Enter in the very last cell adds one row. The grid's own rule for this is switched off in
    // buildControls; with both active, one key press could add two.
    if (keyCode == vbkeys::vbKeyReturn && col == ss->MaxCols() && row == ss->MaxRows()) {
        ss->setMaxRows(ss->MaxRows() + 1);
        sbSSCellUnLock2(ss, kColTeamName);
    }
}

void FCFI0301::resizeEvent(QResizeEvent* event)
{
    GridScreen::resizeEvent(event);
    xPanel* panel = SSPanel2();
    // Layout waits until buildControls has made the frame.
    if (!panel || !m_frame1)
        return;
    // A form too small for the margins leaves the controls as they were.
    const int panelWidth = twips::fromPx(width()) - 2 * kPanelMargin;
    const int panelHeight = twips::fromPx(height()) - 2 * kPanelMargin;
    // Keeps the filter frame 90 twips from the panel's right edge. A form 15240 wide gives a panel
    // of 15150, a frame 2940 wide starts at 12120, and the grid becomes 14970 wide.
    const int frameLeft = panelWidth - twips::fromPx(m_frame1->width()) - 90;
    const int gridWidth = panelWidth - 180;
    const int gridHeight = panelHeight - kGridBelow;
    // Tested before the first control is moved, so the layout is applied as a whole or not at all.
    if (panelWidth < 0 || panelHeight < 0 || gridWidth < 0 || gridHeight < 0)
        return;
    panel->setGeometry(twips::rect(kPanelMargin, kPanelMargin, panelWidth, panelHeight));
    // Only the horizontal position changes; the height at which the frame stands is kept.
    m_frame1->move(twips::px(frameLeft), m_frame1->y());
    // The grid keeps its top left corner and only its size follows the form.
    SS()->resize(twips::px(gridWidth), twips::px(gridHeight));
}
