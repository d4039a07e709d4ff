/*
 * Supplies the table, columns and layout of a header and detail screen; the constructor passes
 * them to HeaderDetailScreen, which does the rest.
 */
#include "screens/reference/FCFI0102.h"

FCFI0102::FCFI0102(QWidget* parent) : HeaderDetailScreen(Def(), parent) {}

const HeaderDetailDef& FCFI0102::Def()
{
    // Filled on the first call and shared, unchanged, by later calls and instances.
    static const HeaderDetailDef def = [] {
        HeaderDetailDef d;
        d.name = QStringLiteral("FCFI0102");
        d.caption = QStringLiteral("분류코드정보");
        d.table = QStringLiteral("Tcf01");
        d.columns = {
            {QStringLiteral("bulru_code"), QStringLiteral("분류코드"), QStringLiteral("C"), QString(), 44, 2,
             FLD_KEY},
            {QStringLiteral("bulru_name"), QStringLiteral("분 류 명"), QStringLiteral("C"), QString(), 44, 30,
             0},
        };
        // The codes carry the category in upmugu_code, the header's own key.
        d.filterColumn = QStringLiteral("tcf01.upmugu_code");
        // The column is qualified with the table name, as in filterColumn, and the leading blank
        // keeps it apart from the text it follows.
        d.order = QStringLiteral(" order by tcf01.bulru_code");
        d.centredFirst = 1;
        d.centredLast = 2;
        d.codeCombo = QRect(3975, 360, 390, 300);
        d.panel = QRect(120, 1080, 15015, 8115);
        d.grid = QRect(105, 285, 14820, 7710);
        return d;
    }();
    return def;
}
