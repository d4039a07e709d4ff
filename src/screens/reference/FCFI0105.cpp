/*
 * Gives GridScreen the data of a two-column grid keyed and sorted by semu_code.
 */
#include "screens/reference/FCFI0105.h"

FCFI0105::FCFI0105(QWidget* parent) : GridScreen(Def(), parent) {}

const GridScreenDef& FCFI0105::Def()
{
    // The lambda runs once, on the first call; the static object then stays, so the reference
    // Def() returns is valid while the program runs.
    static const GridScreenDef def = [] {
        GridScreenDef d;
        d.name = QStringLiteral("FCFI0105");
        d.caption = QStringLiteral("세무서정보");
        d.table = QStringLiteral("Tcf02");
        d.columns = {
            {QStringLiteral("semu_code"), QStringLiteral("세무서코드"), QStringLiteral("C"), QString(), 44, 3,
             FLD_KEY},
            {QStringLiteral("semu_name"), QStringLiteral("세무서명"), QStringLiteral("C"), QString(), 44, 30,
             0},
        };
        // Counted from one, 2 is the last of the two columns.
        d.centredLast = 2;
        d.order = QStringLiteral(" order by semu_code");
        d.greyed = {{1, 5}, {8, 9}};
        d.queryOnActivate = true;
        d.exitReportsErrors = false;
        d.panel = QRect(120, 120, 15015, 9030);
        d.grid = QRect(105, 285, 14820, 8640);
        d.screenFont = true;
        return d;
    }();
    return def;
}
