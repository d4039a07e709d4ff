#include "screens/reference/ScreenParts.h"

#include "components/controls/StatusBar.h"
#include "components/controls/Twips.h"
#include "components/controls/VbColor.h"
#include "components/controls/lTitle.h"
#include "components/controls/sSpread.h"
#include "components/controls/xPanel.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/ErrorBox.h"
#include "core/FYFMAIN.h"
#include "core/Globals.h"
#include "core/ScreenForm.h"
#include "core/editing/ColumnWidths.h"
#include "core/editing/SaveDrivers.h"
#include "platform/ModalService.h"
#include "platform/RuntimeError.h"

#include <QFont>
#include <QPalette>

namespace {

QRect px(const QRect& r)
{
    return twips::rect(r.x(), r.y(), r.width(), r.height());
}

} // namespace

namespace screenparts {

void sbForm_Look(QWidget* form, bool screenFont)
{
    form->resize(ScreenForm::ClientSize());
    form->setAutoFillBackground(true);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, vb::toQColor(vb::vbPanelGrey));
    form->setPalette(palette);
    if (screenFont)
        form->setFont(QFont(QStringLiteral("굴림체"), 9));
}

xPanel* fnPanel_Add(QWidget* parent, const QString& name, const QRect& rect)
{
    auto* panel = new xPanel(parent);
    panel->setObjectName(name);
    panel->setAccessibleName(name);
    panel->setGeometry(px(rect));
    return panel;
}

lTitle* fnTitle_Add(QWidget* parent, const QString& caption, const QRect& rect)
{
    auto* title = new lTitle(caption, parent);
    title->setObjectName(QStringLiteral("SSPanel6"));
    title->setGeometry(px(rect));
    return title;
}

sSpread* fnGrid_Add(QWidget* panel, const QRect& rect, bool multiBlocks, bool buttonFaceGreyArea)
{
    auto* ss = new sSpread(panel);
    ss->setObjectName(QStringLiteral("SS"));
    ss->setAccessibleName(QStringLiteral("SS"));
    ss->setGeometry(px(rect));
    ss->setEditModePermanent(true);
    ss->setEditModeReplace(true);
    ss->setNoBorder(true);
    ss->setSelBackColor(vb::vbYellow);
    ss->setShowToolbar(false);
    ss->setAllowMultiBlocks(multiBlocks);
    // The colour is read from the grid's palette once, here; a palette change later does not reach
    // the grey area.
    if (buttonFaceGreyArea)
        ss->setGrayAreaBackColor(vb::fromQColor(ss->palette().color(QPalette::Button)));
    return ss;
}

void sbRecord_Init(std::unique_ptr<clsRecord>& record)
{
    // Two steps, so that a missing session still leaves a component, only unbound. If the creation
    // itself fails, the pointer is not assigned and the second step raises and is skipped in turn.
    fnSkipStep([&] { record = std::make_unique<clsRecord>(); });
    fnSkipStep([&] {
        if (!gclsSession || !record)
            raiseNotSet();
        record->SetConnection(gclsSession->GetConnection());
    });
}

clsRecord& fnRecord(const std::unique_ptr<clsRecord>& record)
{
    if (!record)
        raiseNotSet();
    // The reference lasts only as long as the caller's pointer holds this component; do not keep
    // it across a reset.
    return *record;
}

void sbColumns_Add(std::vector<SSFieldInfo>& columns, sSpread* grid, const QString& table,
                   const std::vector<GridColumnDef>& defs, int& count)
{
    static const QStringList typed = {QStringLiteral("F"), QStringLiteral("D"), QStringLiteral("M"),
                                      QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("B")};
    count = 0;
    columns.clear();
    for (const GridColumnDef& c : defs) {
        // Only a text column's maxLen is a length (a number column's is its digits).
        const int maxLen = typed.contains(c.code) || fnBit_Check(c.flags, FLD_DISPLAY_ONLY)
                               ? c.maxLen
                               : fnColumn_MaxLen(table, c.name, c.maxLen);
        fnSkipStep([&] {
            sbSSField_Add(columns, grid, c.name, c.heading, c.code, c.format, c.width, maxLen, 0, c.flags,
                          count, QString());
        });
    }
}

void sbPanel1(const QString& text)
{
    if (!gfrmMain)
        raiseNotSet();
    gfrmMain->StsBar()->SetPanelText(1, text);
}

void sbDelete_Refused()
{
    platform::MsgBox(QStringLiteral("삭제할 자료가 없습니다."), platform::vbExclamation, fnTitleDelete());
}

void sbQuery_Failed(ScreenForm* screen, const clsRecord& record)
{
    const QString why = record.LastError();
    sbShowError(why.isEmpty() ? gsMsgDbQuery : why);
    QMetaObject::invokeMethod(screen, &ScreenForm::Unload, Qt::QueuedConnection);
}

} // namespace screenparts
