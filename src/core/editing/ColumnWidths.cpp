#include "core/editing/ColumnWidths.h"

#include "components/controls/MaskEdBox.h"
#include "components/controls/cText.h"

#include <QLineEdit>

const std::vector<ColumnWidth>& fnColumn_Widths()
{
    static const std::vector<ColumnWidth> widths = {
        {"tcfupmu", "upmugu_code", 2},   {"tcfupmu", "upmu_name", 30}, {"tcfupmu", "ins_scode", 8},
        {"tcfupmu", "up_scode", 8},      {"tcf01", "upmugu_code", 2},  {"tcf01", "bulru_code", 2},
        {"tcf01", "bulru_name", 30},     {"tcf01", "ins_scode", 8},    {"tcf01", "up_scode", 8},
        {"tcfprg", "prg_gubun", 2},      {"tcfprg", "prg_code", 10},   {"tcfprg", "Prg_name", 50},
        {"tcfprg", "create_date", 10},   {"tcfprg", "edit_date", 10},  {"tcfprg", "unload_date", 10},
        {"tcfprg", "tlx", 40},           {"tcfprg", "ins_scode", 8},   {"tcfprg", "up_scode", 8},
        {"tcfzip", "postcode", 7},       {"tcfzip", "juso1", 100},     {"tcfzip", "juso2", 100},
        {"tcfzip", "zipcode", 7},        {"tcfzip", "sido", 20},       {"tcfzip", "gugun", 20},
        {"tcfzip", "dong", 30},          {"tcfzip", "bunji", 30},      {"tcfzip", "ins_scode", 8},
        {"tcfzip", "up_scode", 8},       {"tcf02", "semu_code", 3},    {"tcf02", "semu_name", 30},
        {"tcf02", "ins_scode", 8},       {"tcf02", "up_scode", 8},     {"tcf03", "Saup_No", 12},
        {"tcf03", "Saup_Name", 50},      {"tcf03", "Daepyo", 20},      {"tcf03", "Bupin_No", 14},
        {"tcf03", "PostCode", 7},        {"tcf03", "Juso1", 100},      {"tcf03", "Juso2", 100},
        {"tcf03", "Uptae", 30},          {"tcf03", "Upjong", 30},      {"tcf03", "Tel_No", 15},
        {"tcf03", "Fax_No", 15},         {"tcf03", "Semu_Code", 3},    {"tcf03", "down_loc", 100},
        {"tcf03", "web_loc", 100},       {"tcf03", "img_loc", 100},    {"tcf03", "ins_scode", 8},
        {"tcf03", "up_scode", 8},        {"tcfuser", "emp_code", 8},   {"tcfuser", "emp_kname", 20},
        {"tcfuser", "password", 12},     {"tcfuser", "team_code", 30}, {"tcfuser", "grade", 1},
        {"tcfuser", "TEL_NO", 15},       {"tcfuser", "DAY_gubun", 1},  {"tcfuser", "TEAM", 1},
        {"tcfuser", "WORK_GUBN", 1},     {"tcfuser", "use_ox", 1},     {"tcfuser", "OUT_DATE", 10},
        {"tcfuser", "UP_PRIV", 1},       {"tcfuser", "Lang_Chk", 1},   {"tcfuser", "ins_scode", 8},
        {"tcfuser", "up_scode", 8},      {"thu02", "team_code", 30},   {"thu02", "team_name", 30},
        {"tcf011", "upmugu_code", 2},    {"tcf011", "bulru_code", 2},  {"tcf011", "class_code", 10},
        {"tcf011", "class_name", 30},    {"tcfpms", "emp_code", 8},    {"tcfpms", "prg_code", 10},
        {"tcfpms", "pms_save", 1},       {"tcfpms", "pms_del", 1},     {"tcfpms", "pms_qry", 1},
        {"tcfpms", "pms_print", 1},      {"tcfpms1", "emp_code", 8},   {"tcfpms1", "prg_code", 10},
        {"tcfpms1", "pms_save", 1},      {"tcfpms1", "pms_del", 1},    {"tcfpms1", "pms_qry", 1},
        {"tcfpms1", "pms_print", 1},     {"tcfhold", "hold_name", 20}, {"tcfhold", "emp_code", 8},
        {"tcfhold", "work_station", 64},
    };
    return widths;
}

int fnColumn_Width(const QString& table, const QString& column)
{
    for (const ColumnWidth& w : fnColumn_Widths()) {
        if (table.compare(QLatin1String(w.table), Qt::CaseInsensitive) == 0 &&
            column.compare(QLatin1String(w.column), Qt::CaseInsensitive) == 0)
            return w.width;
    }
    return 0;
}

int fnColumn_MaxLen(const QString& table, const QString& column, int maxLen)
{
    const int width = fnColumn_Width(table, column);
    if (width == 0)
        return maxLen;
    return maxLen > 0 && maxLen < width ? maxLen : width;
}

void sbField_FitWidths(std::vector<FieldInfo>& fields, const QString& table)
{
    for (const FieldInfo& f : fields) {
        if (fnBit_Check(f.flags, FLD_DISPLAY_ONLY))
            continue;
        if (auto* text = qobject_cast<cText*>(f.control))
            text->setMaxLength(fnColumn_MaxLen(table, f.name, text->MaxLength()));
        else if (auto* masked = qobject_cast<MaskEdBox*>(f.control))
            masked->setMaxLength(fnColumn_MaxLen(table, f.name, masked->MaxLength()));
        else if (auto* line = qobject_cast<QLineEdit*>(f.control))
            line->setMaxLength(
                fnColumn_MaxLen(table, f.name, line->maxLength() == 32767 ? 0 : line->maxLength()));
    }
}
