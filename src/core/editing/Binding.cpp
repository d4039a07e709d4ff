#include "core/editing/Binding.h"

#include "components/codehelp/BoxText.h"
#include "components/controls/fpSpread.h"
#include "components/controls/sSpread.h"
#include "components/db/clsRecord.h"
#include "core/ErrorBox.h"
#include "core/editing/GridHelpers.h"
#include "core/editing/Lookups.h"
#include "platform/SendKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QWidget>

#include <cmath>

namespace {

// "Go on with the next statement" for the procedures whose handler shows the error box.
bool step(const std::function<void()>& statement)
{
    return fnTryStep(statement);
}

// The same, but one error number passes without a box.
bool stepPassing(int silentNumber, const std::function<void()>& statement)
{
    try {
        statement();
        return true;
    } catch (const RuntimeError& e) {
        // The silent number still gives false, so a caller cannot tell it from a failure that
        // showed a box.
        if (e.Number() != silentNumber)
            sbShowError(e.Description());
    } catch (...) {
        sbShowError(fnErrorText(std::current_exception()));
    }
    return false;
}

[[noreturn]] void raiseSubscript()
{
    throw RuntimeError(QStringLiteral("아래 첨자 사용이 잘못되었습니다."), 9);
}
[[noreturn]] void raiseTypeMismatch()
{
    throw RuntimeError(QStringLiteral("형식이 일치하지 않습니다."), 13);
}

// A check box's value as the database text reads: "" is 0, a number is rounded to a whole number
// as the platform's conversion does (halves to even), and only 1 ticks the box.
int checkValueOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        raiseTypeMismatch();
    return std::nearbyint(d) == 1.0 ? 1 : 0;
}

// True when the widget or one of its parents up to (not beyond) the form is a grid.
bool insideGrid(QWidget* widget, QWidget* form)
{
    // The grid test comes before the form test, so a form that is itself a grid counts as well. A
    // null widget gives false; with a null form the walk goes up to the top-level parent.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<SpreadBase*>(w))
            return true;
        if (w == form)
            break;
    }
    return false;
}

// Copies the chosen item of each combo name cell to its code cell, the column before it.
void followCombos(fpSpread* grid, long row)
{
    const long cols = grid->MaxCols();
    for (long c = 1; c <= cols; ++c) {
        grid->setCol(c);
        grid->setRow(row);
        if (grid->CellType() != SS_CELL_TYPE_COMBOBOX)
            continue;
        // With a combo in column 3, the selection is read from column 4 and set on column 3; the
        // extra increment then makes column 5 the next one looked at.
        grid->setCol(c + 1);
        const int index = grid->TypeComboBoxCurSel();
        grid->setCol(c);
        grid->setTypeComboBoxCurSel(index);
        ++c;
    }
}

void writeRow(clsRecord& record, fpSpread* grid, long row)
{
    // Grid columns count from 1 and result fields from 0, so column 1 takes field 0. The combos
    // follow last because they read selections from cells this loop writes.
    const long cols = grid->MaxCols();
    for (long c = 1; c <= cols; ++c)
        step([&] { grid->SetText(c, row, record.GData(int(c - 1))); });
    step([&] { followCombos(grid, row); });
}

} // namespace

void sbSendKeys(const QString& keys, bool wait)
{
    platform::SendKeys(keys, wait);
}

void sbList_Fill(clsRecord& record, QListWidget* list)
{
    step([&] {
        if (!list)
            codehelp::sbRaiseNoObject();
        list->clear();
    });
    while (!record.Eof()) {
        step([&] {
            if (!list)
                codehelp::sbRaiseNoObject();
            auto* item = new QListWidgetItem(record.GData(0));
            if (record.FieldCount() > 1)
                item->setData(kListCodeRole, record.GData(1));
            list->addItem(item);
        });
        if (!record.MoveNext() && !record.Eof())
            break; // a result that cannot move on would never end the loop
    }
    step([&] {
        if (list && list->count() >= 1)
            list->setCurrentRow(0);
    });
}

void sbData_ToControls(clsRecord& record, std::vector<FieldInfo>& fields)
{
    if (record.RecordCount() == 0)
        return;
    for (int i = 0; i < int(fields.size()); ++i) {
        FieldInfo& field = fields[std::size_t(i)];
        const QString v = record.GData(i);
        stepPassing(ERR_MASK_REFUSED, [&] {
            QWidget* control = field.control;
            if (!control)
                codehelp::sbRaiseNoObject();
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                sbCombo_SelectText(combo, v.trimmed());
                // The combo is matched on trimmed text, but the stored value keeps the blanks as
                // loaded. In all three branches the value is stored after the control took it, so
                // a refused value leaves the earlier one in place.
                field.value = v;
            } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
                const int n = checkValueOf(v);
                check->setChecked(n == 1);
                // Stores the normalised digit, not the database text: an empty field is recorded
                // as "0".
                field.value = QString::number(n);
            } else {
                // Text boxes; a masked box takes the text with its mask lifted.
                codehelp::sbBoxSetText(control, v);
                field.value = v;
            }
        });
    }
    sbKey_Enable(fields, false);
}

void sbDataSSFill2(clsRecord& record, QWidget* grid, const std::vector<SSFieldInfo>& columns,
                   std::optional<long> rowLimit, std::optional<long> startRow)
{
    // Stays 0 when the count raises an error, so a failed count is handled like an empty result.
    long n = 0;
    step([&] { n = record.RecordCount(); });
    if (n == 0) {
        // The spreadsheet grid's clearing keeps its row count; the one empty row is set here.
        if (auto* empty = qobject_cast<fpSpread*>(grid))
            step([&] { empty->setMaxRows(1); });
        step([&] { sbScreenClear(grid, 1, 1); });
        step([&] { sbSSRowHeadClear(grid); });
        return;
    }

    auto* fp = qobject_cast<fpSpread*>(grid);
    if (!fp) {
        step([&] {
            auto* own = qobject_cast<sSpread*>(grid);
            if (!own) {
                if (!grid)
                    codehelp::sbRaiseNoObject();
                codehelp::sbRaiseNoMember();
            }
            own->sbDataSSFill2(record, rowLimit.value_or(0), startRow.value_or(0));
        });
        step([&] { sbSSRowHeadClear(grid); });
        step([&] { sbSS_LockByField(grid, columns); });
        return;
    }

    // With startRow 5 and 3 records the grid needs 5 + 3 - 1 = 7 rows, and the fill below writes
    // rows 5 to 7.
    const long rows = startRow ? *startRow + n - 1 : n;
    step([&] { fp->setMaxRows(rows); });
    step([&] { fp->setReDraw(false); });
    long r = 0;
    // The cursor position decides the grid row: at position 101 r starts at 100, so a limit of 50
    // writes rows 101 to 150. The row count set above stops the loop at the end of the result.
    if (rowLimit && !startRow) {
        // A page of a longer result: go on from its current row.
        step([&] { r = record.AbsolutePosition() - 1; });
        long handled = 0;
        while (handled < *rowLimit && r < fp->MaxRows()) {
            ++handled;
            ++r;
            if (r >= 1)
                writeRow(record, fp, r);
            step([&] { record.MoveNext(); });
        }
    } else {
        step([&] { sbScreenClear(grid, 0, fp->DataRowCnt()); });
        step([&] { fp->setMaxRows(rows); });
        r = startRow ? *startRow - 1 : 0;
        while (!record.Eof()) {
            ++r;
            writeRow(record, fp, r);
            if (!record.MoveNext() && !record.Eof())
                break;
        }
    }
    step([&] { sbSSRowHeadClear(grid); });
    // Cuts the grid to the last row reached. After a page this drops the rows reserved for the
    // whole result; after a full fill that began with the cursor past the first record, it drops
    // the unused tail.
    step([&] { fp->setMaxRows(r); });
    step([&] { sbSSRowHeadClear(grid); });
    step([&] { fp->setReDraw(true); });
}

void sbSS_LockByField(QWidget* grid, const std::vector<SSFieldInfo>& columns)
{
    SpreadBase* spread = codehelp::fnGridOf(grid);
    auto flagsOf = [&](long entry) {
        // A grid with more columns than descriptions ends here with error 9, which reaches the
        // caller; columns handled before it keep their new lock state.
        if (entry < 0 || entry >= long(columns.size()))
            raiseSubscript();
        return columns[std::size_t(entry)].flags;
    };
    auto apply = [&](long col, int flags) {
        // Locking wins over display-only: flags 5 (key plus display-only) lock the column, 4 alone
        // leaves it untouched and 0 unlocks it.
        if (fnBit_Check(flags, FLD_KEY) || fnBit_Check(flags, FLD_ALWAYS_LOCKED))
            sbSSCellLock(grid, int(col));
        else if (!fnBit_Check(flags, FLD_DISPLAY_ONLY))
            sbSSCellUnLock(grid, int(col));
    };
    for (long c = 1; c <= spread->MaxCols(); ++c) {
        spread->setCol(c);
        spread->setRow(1);
        if (spread->CellType() == SS_CELL_TYPE_COMBOBOX) {
            // The code column of a combo pair follows its name partner.
            apply(c, flagsOf(c));
            ++c;
        } else {
            apply(c, flagsOf(c - 1));
        }
    }
}

void sbInput_Clear(std::vector<FieldInfo>& fields)
{
    // One try surrounds the whole loop, unlike the stepwise fills, so the keys are enabled only
    // after all controls were emptied. The stored field values are not touched.
    try {
        for (FieldInfo& field : fields) {
            QWidget* control = field.control;
            if (!control)
                codehelp::sbRaiseNoObject();
            if (auto* combo = qobject_cast<QComboBox*>(control))
                combo->setCurrentIndex(-1);
            else if (auto* check = qobject_cast<QCheckBox*>(control))
                check->setChecked(false);
            else
                codehelp::sbBoxClear(control);
        }
        sbKey_Enable(fields, true);
    } catch (...) {
        sbShowError(fnErrorText(std::current_exception()));
    }
}

void sbKey_EnterTab(int& keyAscii, QWidget* form)
{
    if (keyAscii != 13)
        return;
    // The form's own focus widget is preferred; the application-wide one is the fallback for a
    // null form or a form without one.
    QWidget* active = form ? form->focusWidget() : nullptr;
    if (!active)
        active = QApplication::focusWidget();
    if (insideGrid(active, form))
        return;
    // Zeroing the key through the reference tells the calling key handler that Enter has been used
    // up.
    keyAscii = 0;
    sbSendKeys(QStringLiteral("{TAB}"), false);
}

void sbKey_Enable(const std::vector<FieldInfo>& fields, bool value)
{
    for (const FieldInfo& field : fields) {
        if (!fnBit_Check(field.flags, FLD_KEY))
            continue;
        step([&] {
            if (!field.control)
                codehelp::sbRaiseNoObject();
            field.control->setEnabled(value);
        });
        // The companion has a step of its own, so it is still switched when the key control is
        // missing or fails.
        if (field.companion)
            step([&] { field.companion->setEnabled(value); });
    }
}
