#include "screens/reference/GridScreen.h"

#include "components/controls/StatusBar.h"
#include "components/controls/Twips.h"
#include "components/controls/VbColor.h"
#include "components/controls/cText.h"
#include "components/controls/lTitle.h"
#include "components/controls/sSpread.h"
#include "components/controls/xPanel.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/ErrorBox.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "core/editing/Binding.h"
#include "core/editing/GridHelpers.h"
#include "core/editing/SaveDrivers.h"
#include "core/editing/StatementBuilders.h"
#include "platform/RuntimeError.h"

#include <QFont>
#include <QPalette>

namespace {

// The client area of every one-grid form, twips.
constexpr int kFormWidth = 15240;
constexpr int kFormHeight = 9300;
// Input mode of the search box: Hangul.
constexpr int kImeHangul = 10;

[[noreturn]] void raiseNotSet()
{
    throw RuntimeError(QStringLiteral("Object variable or With block variable not set"), 91);
}

void sbPanel1(const QString& text)
{
    if (!gfrmMain)
        raiseNotSet();
    gfrmMain->StsBar()->SetPanelText(1, text);
}

QString fnFoundText(long rows)
{
    return QString::number(rows) + QStringLiteral(" 건의 자료가 조회되었습니다.");
}

} // namespace

GridScreen::GridScreen(const GridScreenDef& def, QWidget* parent)
    : ScreenForm(def.name, def.caption, parent), m_def(def)
{
    setGreyedRanges(m_def.greyed);
    buildLayout();
    // The form's load event.
    sbSS_Init();
}

GridScreen::~GridScreen() = default;

void GridScreen::buildLayout()
{
    resize(twips::px(kFormWidth), twips::px(kFormHeight));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, vb::toQColor(vb::vbPanelGrey));
    setPalette(palette);
    if (m_def.screenFont)
        setFont(QFont(QStringLiteral("굴림체"), 9));

    if (m_def.search) {
        const GridSearchDef& search = *m_def.search;
        m_panel3 = new xPanel(this);
        m_panel3->setObjectName(QStringLiteral("SSPanel3"));
        m_panel3->setAccessibleName(QStringLiteral("SSPanel3"));
        m_panel3->setGeometry(
            twips::rect(search.strip.x(), search.strip.y(), search.strip.width(), search.strip.height()));

        m_panel6 = new lTitle(search.caption, m_panel3);
        m_panel6->setObjectName(QStringLiteral("SSPanel6"));
        m_panel6->setGeometry(
            twips::rect(search.label.x(), search.label.y(), search.label.width(), search.label.height()));

        m_txtJuso1 = new cText(m_panel3);
        m_txtJuso1->setObjectName(QStringLiteral("TxtJuso1"));
        m_txtJuso1->setGeometry(
            twips::rect(search.box.x(), search.box.y(), search.box.width(), search.box.height()));
        m_txtJuso1->setIme(kImeHangul);
        m_txtJuso1->setBorderStyle(0);
        m_panel6->setBuddy(m_txtJuso1);
    }

    m_panel2 = new xPanel(this);
    m_panel2->setObjectName(QStringLiteral("SSPanel2"));
    m_panel2->setAccessibleName(QStringLiteral("SSPanel2"));
    m_panel2->setGeometry(
        twips::rect(m_def.panel.x(), m_def.panel.y(), m_def.panel.width(), m_def.panel.height()));

    m_ss = new sSpread(m_panel2);
    m_ss->setObjectName(QStringLiteral("SS"));
    m_ss->setAccessibleName(QStringLiteral("SS"));
    m_ss->setGeometry(twips::rect(m_def.grid.x(), m_def.grid.y(), m_def.grid.width(), m_def.grid.height()));
    m_ss->setEditModePermanent(true);
    m_ss->setEditModeReplace(true);
    m_ss->setNoBorder(true);
    m_ss->setSelBackColor(vb::vbYellow);
    m_ss->setShowToolbar(false);
    m_ss->setAllowMultiBlocks(m_def.multiBlocks);
    if (m_def.buttonFaceGreyArea)
        m_ss->setGrayAreaBackColor(vb::fromQColor(m_ss->palette().color(QPalette::Button)));

    // Tab order: the search box first where there is one, then the grid.
    QWidget* first = m_txtJuso1 ? static_cast<QWidget*>(m_txtJuso1) : m_ss;
    if (m_txtJuso1)
        setTabOrder(m_txtJuso1, m_ss);
    first->setFocus();
}

void GridScreen::sbSS_Init()
{
    // Set-up goes on past any step that fails.
    fnSkipStep([&] { m_clsRecord = std::make_unique<clsRecord>(); });
    fnSkipStep([&] {
        if (!gclsSession)
            raiseNotSet();
        m_clsRecord->SetConnection(gclsSession->GetConnection());
    });
    fnSkipStep([&] { m_ss->setMaxRows(1); });
    m_fieldCnt = 0;
    m_columns.clear();
    for (const GridColumnDef& c : m_def.columns) {
        fnSkipStep([&] {
            sbSSField_Add(m_columns, m_ss, c.name, c.heading, c.code, c.format, c.width, c.maxLen, 0, c.flags,
                          m_fieldCnt, QString());
        });
    }
    fnSkipStep([&] { sbScreenClear(m_ss, 1, 1); });
    if (m_def.centredLast > 0)
        fnSkipStep([&] { sbSSCellAlign(m_ss, 1, m_def.centredLast, 0, 0); });
}

clsRecord& GridScreen::record()
{
    if (!m_clsRecord)
        raiseNotSet();
    return *m_clsRecord;
}

void GridScreen::StartAction()
{
    if (m_def.queryOnActivate)
        Data_query();
}

QString GridScreen::fnQuery_SQL() const
{
    const QChar lf(u'\n');
    QString sql = fnSQL_SelectSS(m_def.table, m_columns) + QStringLiteral("  from ") + m_def.table + lf;
    if (m_def.search && m_txtJuso1) {
        // The box's text as a quoted literal; its own % and _ keep their wildcard meaning.
        sql += QStringLiteral(" where ") + m_def.search->column + QStringLiteral(" like '%") +
               fnReplace(m_txtJuso1->Text(), QStringLiteral("'"), QStringLiteral("''")) +
               QStringLiteral("%'") + lf;
    }
    return sql + m_def.order;
}

void GridScreen::Data_query()
{
    clsRecord& rec = record();
    if (!rec.OpenResult(fnQuery_SQL(), 1, 3)) {
        // The screen cannot show its table; say why before it closes.
        const QString why = rec.LastError();
        sbShowError(why.isEmpty() ? QStringLiteral("The query could not be opened.") : why);
        // Closed once the running handler (the activation, a command) has returned.
        QMetaObject::invokeMethod(this, &ScreenForm::Unload, Qt::QueuedConnection);
        return;
    }
    if (!rec.Eof()) {
        sbDataSSFill2(rec, m_ss, m_columns);
        sbPanel1(fnFoundText(m_ss->MaxRows()));
    } else {
        Data_insert();
        sbPanel1(gsMsgNoData);
    }
    rec.MClose();
}

void GridScreen::Data_insert()
{
    sbScreenClear(m_ss, 1, 1);
    sbSSRowHeadClear(m_ss);
    // Its answer is not used: a refused user sees the refusal again and the screen stays open
    // (with only exit left enabled).
    fnAuthCheck();
}

void GridScreen::Data_save()
{
    clsRecord& rec = record();
    const bool committed =
        fnSave_InTrans(rec, [&] { return fnDataSS_Save(m_def.table, m_columns, m_ss, rec, 1, 0); });
    if (committed)
        Data_query();
}

void GridScreen::Data_print() {}

void GridScreen::Data_Exit()
{
    if (m_def.exitReportsErrors) {
        fnTryStep([&] { m_clsRecord.reset(); });
        fnTryStep([&] { ScreenForm::Data_Exit(); });
        return;
    }
    m_clsRecord.reset();
    ScreenForm::Data_Exit();
}
