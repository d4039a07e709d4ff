#include "screens/reference/FCFI0104.h"

FCFI0104::FCFI0104(QWidget* parent) : GridScreen(Def(), parent) {}

const GridScreenDef& FCFI0104::Def()
{
    static const GridScreenDef def = [] {
        GridScreenDef d;
        d.name = QStringLiteral("FCFI0104");
        d.caption = QStringLiteral("우편번호관리");
        d.table = QStringLiteral("Tcfzip");
        d.columns = {
            {QStringLiteral("postcode"), QStringLiteral("우편번호"), QStringLiteral("S"),
             QStringLiteral("999.999"), 8, 7, FLD_KEY},
            {QStringLiteral("juso1"), QStringLiteral("시군도 시군구 읍면동"), QStringLiteral("C"), QString(),
             40, 100, 0},
            {QStringLiteral("juso2"), QStringLiteral("지 역 명"), QStringLiteral("C"), QString(), 40, 100, 0},
        };
        d.centredLast = 1;
        d.search =
            GridSearchDef{QRect(120, 120, 15015, 855), QRect(195, 375, 1515, 320),
                          QStringLiteral("지  역  명"), QRect(1770, 375, 3105, 320), QStringLiteral("juso1")};
        d.order = QStringLiteral(" order by postcode");
        // The screen has no delete, so its button goes grey with the other commands it lacks.
        d.greyed = {{1, 5}, {8, 9}};
        // Read only on the query command, once the search text is typed.
        d.queryOnActivate = false;
        d.exitReportsErrors = false;
        d.panel = QRect(120, 1065, 15015, 8100);
        d.grid = QRect(105, 285, 14820, 7710);
        d.multiBlocks = true;
        d.buttonFaceGreyArea = true;
        return d;
    }();
    return def;
}
