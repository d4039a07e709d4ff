/*
 * Describes a one-grid screen as data: Def() fills a definition once and the constructor hands it
 * to GridScreen, which does the work.
 */
#include "screens/reference/FCFI0101.h"

// Def() is static, so it can be called here before the base class is constructed.
FCFI0101::FCFI0101(QWidget* parent) : GridScreen(Def(), parent) {}

const GridScreenDef& FCFI0101::Def()
{
    static const GridScreenDef def = [] {
        GridScreenDef d;
        d.name = QStringLiteral("FCFI0101");
        d.caption = QStringLiteral("업무분류정보");
        d.table = QStringLiteral("Tcfupmu");
        // Two columns; the first carries FLD_KEY and is also the column the order clause sorts by.
        d.columns = {
            {QStringLiteral("upmugu_code"), QStringLiteral("업무분류코드"), QStringLiteral("C"), QString(),
             44, 2, FLD_KEY},
            {QStringLiteral("upmu_name"), QStringLiteral("업무분류명"), QStringLiteral("C"), QString(), 44,
             30, 0},
        };
        d.centredLast = 2;
        d.order = QStringLiteral(" order by upmugu_code");
        d.greyed = {{1, 5}, {8, 9}};
        d.queryOnActivate = true;
        d.exitReportsErrors = true;
        d.panel = QRect(120, 120, 15015, 9090);
        d.grid = QRect(105, 285, 14820, 8700);
        d.screenFont = true;
        d.multiBlocks = true;
        d.buttonFaceGreyArea = true;
        return d;
    }();
    return def;
}
