#include "screens/reference/GridScreen.h"

#include "components/controls/Twips.h"
#include "components/controls/cText.h"
#include "components/controls/lTitle.h"
#include "components/controls/sSpread.h"
#include "components/controls/xPanel.h"
#include "components/db/clsRecord.h"
#include "core/ErrorBox.h"
#include "core/Globals.h"
#include "core/editing/Binding.h"
#include "core/editing/GridHelpers.h"
#include "core/editing/SaveDrivers.h"
#include "core/editing/StatementBuilders.h"

using namespace screenparts;

namespace {

// Input mode of the search box: Hangul.
constexpr int kImeHangul = 10;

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
    // Button 8 is grey on these screens for every user: rows are deleted by their marks, which
    // only a user with the delete right can set.
    sbRowDeletes_Follow(m_ss);
    // The form's load event.
    sbSS_Init();
}

GridScreen::~GridScreen() = default;

void GridScreen::buildLayout()
{
    sbForm_Look(this, m_def.screenFont);

    if (m_def.search) {
        const GridSearchDef& search = *m_def.search;
        m_panel3 = fnPanel_Add(this, QStringLiteral("SSPanel3"), search.strip);
        m_panel6 = fnTitle_Add(m_panel3, search.caption, search.label);

        m_txtJuso1 = new cText(m_panel3);
        m_txtJuso1->setObjectName(QStringLiteral("TxtJuso1"));
        m_txtJuso1->setGeometry(
            twips::rect(search.box.x(), search.box.y(), search.box.width(), search.box.height()));
        m_txtJuso1->setIme(kImeHangul);
        m_txtJuso1->setBorderStyle(0);
        m_panel6->setBuddy(m_txtJuso1);
    }

    m_panel2 = fnPanel_Add(this, QStringLiteral("SSPanel2"), m_def.panel);
    m_ss = fnGrid_Add(m_panel2, m_def.grid, m_def.multiBlocks, m_def.buttonFaceGreyArea);

    // Tab order: the search box first where there is one, then the grid.
    QWidget* first = m_txtJuso1 ? static_cast<QWidget*>(m_txtJuso1) : m_ss;
    if (m_txtJuso1)
        setTabOrder(m_txtJuso1, m_ss);
    first->setFocus();
}

void GridScreen::sbSS_Init()
{
    // Set-up goes on past any step that fails.
    sbRecord_Init(m_clsRecord);
    fnSkipStep([&] { m_ss->setMaxRows(1); });
    sbColumns_Add(m_columns, m_ss, m_def.table, m_def.columns, m_fieldCnt);
    fnSkipStep([&] { sbScreenClear(m_ss, 1, 1); });
    if (m_def.centredLast > 0)
        fnSkipStep([&] { sbSSCellAlign(m_ss, 1, m_def.centredLast, 0, 0); });
}

clsRecord& GridScreen::record()
{
    return fnRecord(m_clsRecord);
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
        // The screen cannot show its table; it says why and closes.
        sbQuery_Failed(this, rec);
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
