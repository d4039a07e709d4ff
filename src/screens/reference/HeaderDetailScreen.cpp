#include "screens/reference/HeaderDetailScreen.h"

#include "components/controls/Twips.h"
#include "components/controls/lTitle.h"
#include "components/controls/sSpread.h"
#include "components/controls/xPanel.h"
#include "components/db/SqlText.h"
#include "components/db/clsRecord.h"
#include "core/ErrorBox.h"
#include "core/Globals.h"
#include "core/editing/Binding.h"
#include "core/editing/GridHelpers.h"
#include "core/editing/Lookups.h"
#include "core/editing/SaveDrivers.h"
#include "core/editing/StatementBuilders.h"
#include "platform/ModalService.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

using namespace screenparts;

namespace {

// The header strip, twips: SSPanel3 within the form, its caption label and the name combo
// within the strip.
const QRect kStrip(120, 120, 15015, 855);
const QRect kTitle(195, 375, 1515, 320);
const QRect kNameCombo(1770, 375, 2175, 300);

QString fnStripCaption()
{
    return QStringLiteral("업  무  명");
}

// The header's table and its key column, as the navigation statements write them.
QString fnHeaderTable()
{
    return QStringLiteral("Tcfupmu");
}
QString fnHeaderKey()
{
    return QStringLiteral("upmugu_code");
}

} // namespace

HeaderDetailScreen::HeaderDetailScreen(const HeaderDetailDef& def, QWidget* parent)
    : ScreenForm(def.name, def.caption, parent), m_def(def)
{
    // Print (9) is offered but does nothing; find (1) is not offered.
    setGreyedRanges({{1, 1}, {9, 9}});
    buildLayout();
    sbRowDeletes_Follow(m_ss);
    // The form's load event.
    sbRecord_Init(m_clsRecord);
    sbKeyField_Init();
    sbSS_Init();
    Combo_Init();
    m_mode = fnModeInsert();
}

HeaderDetailScreen::~HeaderDetailScreen() = default;

void HeaderDetailScreen::buildLayout()
{
    sbForm_Look(this, false);

    m_panel3 = fnPanel_Add(this, QStringLiteral("SSPanel3"), kStrip);
    m_panel6 = fnTitle_Add(m_panel3, fnStripCaption(), kTitle);

    m_cboName = new QComboBox(m_panel3);
    m_cboName->setObjectName(QStringLiteral("CboUpmugu_Code1"));
    m_cboName->setGeometry(
        twips::rect(kNameCombo.x(), kNameCombo.y(), kNameCombo.width(), kNameCombo.height()));
    m_cboName->setEditable(true);
    // A typed name never becomes a category of its own; it only picks one (nameTyped).
    m_cboName->setInsertPolicy(QComboBox::NoInsert);
    m_cboName->setCompleter(nullptr);
    m_panel6->setBuddy(m_cboName);

    m_cboCode = new QComboBox(m_panel3);
    m_cboCode->setObjectName(QStringLiteral("CboUpmugu_Code"));
    m_cboCode->setAccessibleName(QStringLiteral("CboUpmugu_Code"));
    m_cboCode->setGeometry(twips::rect(m_def.codeCombo.x(), m_def.codeCombo.y(), m_def.codeCombo.width(),
                                       m_def.codeCombo.height()));
    m_cboCode->setVisible(false);

    // Whichever of the pair is set, the other follows item by item.
    connect(m_cboCode, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_cboName->currentIndex() != index)
            m_cboName->setCurrentIndex(index);
    });
    connect(m_cboName, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_cboCode->currentIndex() != index)
            m_cboCode->setCurrentIndex(index);
    });
    // Only the user's typing: a name set from code (two categories may share it) must not
    // choose again.
    connect(m_cboName->lineEdit(), &QLineEdit::textEdited, this, &HeaderDetailScreen::nameTyped);
    // Leaving the box (or Enter in it) settles what it shows, by the screen's rule alone: the
    // combo's own choice there takes the first name that matches in any letter case, also one
    // that two categories share.
    disconnect(m_cboName->lineEdit(), &QLineEdit::editingFinished, m_cboName, nullptr);
    disconnect(m_cboName->lineEdit(), &QLineEdit::returnPressed, m_cboName, nullptr);
    connect(m_cboName->lineEdit(), &QLineEdit::editingFinished, this, &HeaderDetailScreen::sbName_Settle);

    m_panel2 = fnPanel_Add(this, QStringLiteral("SSPanel2"), m_def.panel);
    m_ss = fnGrid_Add(m_panel2, m_def.grid, true, true);

    // Tab order: the name combo, the grid, then the (hidden) code combo.
    setTabOrder(m_cboName, m_ss);
    setTabOrder(m_ss, m_cboCode);
    m_cboName->setFocus();
}

int HeaderDetailScreen::fnNamed(const QString& text) const
{
    int found = -1;
    for (int i = 0; i < m_cboName->count(); ++i) {
        if (m_cboName->itemText(i) != text)
            continue;
        if (found >= 0)
            return -1; // two categories share the name: it names neither
        found = i;
    }
    return found;
}

void HeaderDetailScreen::nameTyped(const QString& text)
{
    // A typed text that names one entry chooses that entry, so the code follows; any other text
    // leaves the code as it was.
    const int index = fnNamed(text);
    if (index >= 0 && index != m_cboName->currentIndex())
        m_cboName->setCurrentIndex(index);
}

void HeaderDetailScreen::sbName_Settle()
{
    // The box never shows a name other than that of the category whose code is in use: a text
    // that names one category chooses it, any other text (part of a name, say) gives way to the
    // name of the category in use, or to nothing when none is chosen.
    nameTyped(m_cboName->currentText());
    const int index = m_cboName->currentIndex();
    const QString shown = index >= 0 ? m_cboName->itemText(index) : QString();
    if (m_cboName->currentText() != shown)
        m_cboName->setEditText(shown);
}

void HeaderDetailScreen::sbKeyField_Init()
{
    fnTryStep([&] {
        int index = 0;
        m_keys.clear();
        sbField_Add(m_keys, m_cboCode, fnHeaderKey(), FLD_KEY, index, QString(), m_cboName);
    });
    if (!m_def.detailKey.isEmpty()) {
        fnTryStep([&] {
            int index = 0;
            m_detailKeys.clear();
            sbField_Add(m_detailKeys, m_cboCode, m_def.detailKey, FLD_KEY, index, QString(), m_cboName);
        });
    }
}

void HeaderDetailScreen::sbSS_Init()
{
    // Set-up goes on past any step that fails.
    fnSkipStep([&] { m_ss->setMaxRows(1); });
    sbColumns_Add(m_columns, m_ss, m_def.table, m_def.columns, m_fieldCnt);
    fnSkipStep([&] { m_ss->setColsFrozen(0); });
    fnSkipStep([&] { sbScreenClear(m_ss, 1, 1); });
    if (m_def.centredLast > 0)
        fnSkipStep([&] { sbSSCellAlign(m_ss, m_def.centredFirst, m_def.centredLast, 0, 0); });
}

clsRecord& HeaderDetailScreen::record()
{
    return fnRecord(m_clsRecord);
}

std::vector<FieldInfo>& HeaderDetailScreen::detailKeys()
{
    return m_def.detailKey.isEmpty() ? m_keys : m_detailKeys;
}

QString HeaderDetailScreen::fnCombo_SQL()
{
    return QStringLiteral("select upmugu_code, upmu_name from tcfupmu\norder by upmugu_code");
}

void HeaderDetailScreen::Combo_Init()
{
    sbCombo_Fill2(m_cboCode, m_cboName, fnCombo_SQL());
}

QString HeaderDetailScreen::fnQuery_SQL(const QString& mode) const
{
    const QChar lf(u'\n');
    const QString column = QStringLiteral("tcfupmu.") + fnHeaderKey();
    const QString code = m_cboCode->currentText();
    QString sql =
        fnSQL_SelectField(fnHeaderTable(), m_keys) + QStringLiteral("  from ") + fnHeaderTable() + lf;
    if (mode == QLatin1String("V"))
        sql += QStringLiteral(" where ") + column + QStringLiteral(" like '") + fnSqlEscape(code) +
               QStringLiteral("%'") + lf;
    else if (mode == QLatin1String("N"))
        sql += QStringLiteral(" where ") + column + QStringLiteral(" > ") + fnSqlQuote(code) + lf;
    else if (mode == QLatin1String("P"))
        sql += QStringLiteral(" where ") + column + QStringLiteral(" < ") + fnSqlQuote(code) + lf;
    sql += QStringLiteral(" order by ") + column;
    if (mode == QLatin1String("P"))
        sql += QStringLiteral(" desc");
    return sql;
}

QString HeaderDetailScreen::fnSSQuery_SQL() const
{
    const QChar lf(u'\n');
    return fnSQL_SelectSS(m_def.table, m_columns) + QStringLiteral("  from ") + m_def.table + lf +
           QStringLiteral(" where ") + m_def.filterColumn + QStringLiteral(" = ") +
           fnSqlQuote(m_cboCode->currentText()) + lf + m_def.order;
}

void HeaderDetailScreen::fnDataQuery(const QString& mode)
{
    clsRecord* rec = nullptr;
    bool opened = false;
    fnTryStep([&] {
        rec = &record();
        opened = rec->OpenResult(fnQuery_SQL(mode), 1, 3);
    });
    if (!rec)
        return;
    if (!opened) {
        sbQuery_Failed(this, *rec);
        return;
    }
    bool found = false;
    fnTryStep([&] { found = !rec->Eof(); });
    if (found) {
        fnTryStep([&] { sbPanel1(gsMsgFound); });
        if (mode == QLatin1String("F"))
            fnTryStep([&] { rec->MoveFirst(); });
        else if (mode == QLatin1String("L"))
            fnTryStep([&] { rec->MoveLast(); });
        // The code combo selects the found code, the name follows; both are then disabled.
        fnTryStep([&] { sbData_ToControls(*rec, m_keys); });
        // A category added since the lists were filled (on the business-category screen, say) is
        // not among them: filled again, they take it, and its code is there for the detail query.
        if (m_cboCode->currentIndex() < 0) {
            fnTryStep([&] { Combo_Init(); });
            fnTryStep([&] { sbData_ToControls(*rec, m_keys); });
        }
        fnTryStep([&] { rec->MClose(); });
        fnTryStep([&] { fnDataSSQuery(); });
    } else {
        // The combos and the grid keep what they showed.
        fnTryStep([&] { sbPanel1(gsMsgNoData); });
        fnTryStep([&] { rec->MClose(); });
        m_mode = fnModeInsert();
    }
}

void HeaderDetailScreen::fnDataSSQuery()
{
    clsRecord* rec = nullptr;
    bool opened = false;
    fnTryStep([&] {
        rec = &record();
        opened = rec->OpenResult(fnSSQuery_SQL(), 1, 3);
    });
    if (!rec)
        return;
    if (!opened) {
        sbQuery_Failed(this, *rec);
        return;
    }
    bool rows = false;
    fnTryStep([&] { rows = !rec->Eof(); });
    if (rows) {
        fnTryStep([&] { sbDataSSFill2(*rec, m_ss, m_columns); });
        if (m_def.activateAfterRows)
            fnTryStep([&] { sbSSActiveCell(m_ss, 2); });
        m_mode = fnModeQuery();
    } else {
        fnTryStep([&] { sbScreenClear(m_ss, 1, 1); });
        m_mode = fnModeInsert();
        // New keys are typed into the empty row.
        if (m_def.unlockKeyWhenEmpty)
            fnTryStep([&] { sbSSCellUnLock(m_ss, 1); });
    }
    fnTryStep([&] { rec->MClose(); });
}

void HeaderDetailScreen::Data_query()
{
    fnDataQuery(QStringLiteral("V"));
}

void HeaderDetailScreen::Data_top()
{
    fnDataQuery(QStringLiteral("F"));
}

void HeaderDetailScreen::Data_previous()
{
    fnDataQuery(QStringLiteral("P"));
}

void HeaderDetailScreen::Data_next()
{
    fnDataQuery(QStringLiteral("N"));
}

void HeaderDetailScreen::Data_bottom()
{
    fnDataQuery(QStringLiteral("L"));
}

void HeaderDetailScreen::Data_insert()
{
    sbInput_Clear(m_keys);
    sbScreenClear(m_ss, 1, 1);
    // Its answer is not used: a refused user sees the refusal again and keeps only exit.
    fnAuthCheck();
    m_mode = fnModeInsert();
}

void HeaderDetailScreen::Data_save()
{
    // F5 or the toolbar while the user is still typing in the name box: the save is for the
    // category the box then shows.
    sbName_Settle();
    clsRecord& rec = record();
    const bool committed = fnSave_InTrans(
        rec, [&] { return fnDataSS_Save2(m_def.table, detailKeys(), m_columns, m_ss, rec, 1, 0, 0); });
    if (committed)
        Data_query();
}

void HeaderDetailScreen::Data_del()
{
    if (!fnDelete_Allowed())
        return;
    if (m_mode != fnModeQuery()) {
        screenparts::sbDelete_Refused();
        return;
    }
    clsRecord& rec = record();
    // Only the category code is in the condition: all its detail rows go, the category stays.
    const bool committed = fnSave_InTrans(
        rec, [&] { return fnData_Save(fnModeDelete(), m_def.table, detailKeys(), rec, 1, 0); });
    if (!committed)
        return;
    Data_next();
    if (m_mode == fnModeInsert())
        Data_bottom();
}

void HeaderDetailScreen::Data_print() {}

void HeaderDetailScreen::Data_Exit()
{
    m_clsRecord.reset();
    ScreenForm::Data_Exit();
}

bool HeaderDetailScreen::eventFilter(QObject* watched, QEvent* event)
{
    const bool handled = ScreenForm::eventFilter(watched, event);
    if (!m_def.enterMovesOn || event->type() != QEvent::KeyPress)
        return handled;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return handled;
    // Enter outside the grid becomes a Tab; inside the grid it stays the grid's.
    int keyAscii = 13;
    sbKey_EnterTab(keyAscii, this);
    return handled || keyAscii == 0;
}
