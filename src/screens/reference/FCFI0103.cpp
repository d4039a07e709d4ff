/*
 * Describes the program grid under a category header: Def() builds the definition once, and the
 * constructor passes it to HeaderDetailScreen, whose behaviour it adjusts through the flags set
 * near the end.
 */
#include "screens/reference/FCFI0103.h"

FCFI0103::FCFI0103(QWidget* parent) : HeaderDetailScreen(Def(), parent) {}

const HeaderDetailDef& FCFI0103::Def()
{
    static const HeaderDetailDef def = [] {
        HeaderDetailDef d;
        d.name = QStringLiteral("FCFI0103");
        d.caption = QStringLiteral("프로그램정보");
        d.table = QStringLiteral("Tcfprg");
        d.columns = {
            {QStringLiteral("prg_code"), QStringLiteral("프로그램ID"), QStringLiteral("C"), QString(), 10, 10,
             FLD_KEY},
            {QStringLiteral("Prg_name"), QStringLiteral("프로그램명"), QStringLiteral("C"), QString(), 28, 50,
             0},
            {QStringLiteral("create_date"), QStringLiteral("생성일자"), QStringLiteral("D"), QString(), 10,
             10, 0},
            {QStringLiteral("edit_date"), QStringLiteral("수정일자"), QStringLiteral("D"), QString(), 10, 10,
             0},
            {QStringLiteral("unload_date"), QStringLiteral("폐기일자"), QStringLiteral("D"), QString(), 10,
             10, 0},
            {QStringLiteral("tlx"), QStringLiteral("비    고"), QStringLiteral("C"), QString(), 48, 40, 0},
        };
        // The programs carry the category in prg_gubun.
        d.detailKey = QStringLiteral("prg_gubun");
        // The same column as detailKey, here qualified with the table name; the two must be
        // changed together.
        d.filterColumn = QStringLiteral("tcfprg.prg_gubun");
        d.order = QStringLiteral(" order by tcfprg.prg_code");
        // Counted from one, columns 3 to 5 are the dates create_date, edit_date and unload_date; a
        // column added before them shifts both limits.
        d.centredFirst = 3;
        d.centredLast = 5;
        d.activateAfterRows = true;
        d.unlockKeyWhenEmpty = true;
        d.enterMovesOn = true;
        d.codeCombo = QRect(3975, 375, 1020, 300);
        d.panel = QRect(120, 1110, 15015, 8040);
        d.grid = QRect(105, 285, 14820, 7650);
        return d;
    }();
    return def;
}
