#include "core/editing/FieldInfo.h"

#include "components/controls/MaskEdBox.h"
#include "components/controls/SpreadBase.h"
#include "components/controls/VbColor.h"
#include "components/controls/cText.h"
#include "components/controls/fpSpread.h"
#include "components/controls/sSpread.h"
#include "core/ErrorBox.h"
#include "core/editing/GridHelpers.h"
#include "platform/RuntimeError.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {

void setTag(QWidget* control, const QString& tag)
{
    if (!control)
        throw RuntimeError(QStringLiteral("Object variable not set"), 91);
    // The maker's text box and the masked box keep a Tag of their own; every widget also carries
    // it as a property, so a reader that does not know the control's kind finds it.
    if (auto* t = qobject_cast<cText*>(control))
        t->setTag(tag);
    else if (auto* m = qobject_cast<MaskEdBox*>(control))
        m->setTag(tag);
    if (!qobject_cast<cText*>(control))
        control->setProperty("Tag", tag);
}

// The display-only colour; the maker's text box has its own back colour, every other control
// takes it through its palette.
void setBackColor(QWidget* control, long vbColour)
{
    if (auto* t = qobject_cast<cText*>(control)) {
        t->setBackColor(vbColour);
        return;
    }
    if (auto* m = qobject_cast<MaskEdBox*>(control)) {
        m->setBackColor(vbColour);
        return;
    }
    QPalette palette = control->palette();
    const QColor colour = vb::toQColor(vbColour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

} // namespace

bool fnBit_Check(int flags, int bit)
{
    bool result = false;
    fnTryStep([&] {
        // Take the largest power of two out of the flags until it is the bit or nothing of the
        // flags is left above the bit; for flags 0..511 this is the bitwise test.
        int rest = flags;
        for (;;) {
            if (rest == bit) {
                result = true;
                return;
            }
            if (rest < bit)
                return;
            int p = 256;
            while (p > rest)
                p /= 2;
            if (p == 0)
                return; // a negative bit: no power of two is left to take
            if (p == bit) {
                result = true;
                return;
            }
            rest -= p;
        }
    });
    return result;
}

void sbField_Add(std::vector<FieldInfo>& fields, QWidget* control, const QString& name, int flags, int& index,
                 const QString& expression, QWidget* companion)
{
    fnTryStep([&] {
        fields.resize(std::size_t(index) + 1);
        FieldInfo& f = fields[std::size_t(index)];
        f.control = control;
        f.name = name;
        f.flags = flags;
        f.expression = expression;
        f.companion = companion;
    });
    fnTryStep([&] { setTag(control, QString::number(index)); });
    fnTryStep([&] {
        if (!fnBit_Check(flags, FLD_DISPLAY_ONLY))
            return;
        setBackColor(control, vb::vbYellow);
        if (companion)
            setBackColor(companion, vb::vbYellow);
    });
    ++index;
}

void sbSSField_Add(std::vector<SSFieldInfo>& columns, QWidget* grid, const QString& name,
                   const QString& heading, const QString& typeCode, const QString& format, int width,
                   int maxLen, int decimals, int flags, int& index, const QString& expression)
{
    fnTryStep([&] {
        columns.resize(std::size_t(index) + 1);
        SSFieldInfo& c = columns[std::size_t(index)];
        c.flags = flags;
        c.name = name;
        c.expression = expression;
    });
    ++index;
    const int col = index;

    fnTryStep([&] {
        if (fnSSGrid(grid)->MaxCols() < col)
            fnSSGrid(grid)->setMaxCols(col);
    });
    fnTryStep([&] {
        SpreadBase* s = fnSSGrid(grid);
        s->setCol(col);
        s->setRow(0);
        s->setText(heading.trimmed());
    });
    fnTryStep([&] {
        int w = width;
        sbSSCellWidth(grid, col, 0, w);
    });
    fnTryStep([&] {
        if (typeCode == QLatin1String("F"))
            sbSSCellFloat(grid, col, format, maxLen, decimals);
        else if (typeCode == QLatin1String("D"))
            sbSSCellDate(grid, col);
        else if (typeCode == QLatin1String("M"))
            sbSSCellCombo(grid, col);
        else if (typeCode == QLatin1String("H"))
            sbSSCellCheck(grid, col);
        else if (typeCode == QLatin1String("S"))
            sbSSCellMask(grid, col, format);
        else if (typeCode == QLatin1String("B"))
            sbSSCellButton(grid, col, format);
    });
    // Only a text column takes a maximum length; a number column's maxLen is its digits.
    fnTryStep([&] {
        SpreadBase* s = fnSSGrid(grid);
        s->setCol(col);
        s->setRow(1);
        if (maxLen != 0 && s->CellType() == SS_CELL_TYPE_EDIT)
            sbSSCellLength(grid, col, maxLen);
    });
    fnTryStep([&] {
        if (qobject_cast<fpSpread*>(grid))
            return;
        auto* maker = qobject_cast<sSpread*>(grid);
        if (!maker)
            raiseNotSupported();
        maker->SetFieldProperty(col - 1, flags);
    });
}

namespace {

// The registration both popup kinds share; only the target differs.
void sbFindCol_Store(std::vector<FindColInfo>& columns, const QString& field, const QString& alignment,
                     const QString& caption, int width, int secondNumber, int& index,
                     std::variant<QWidget*, int> target, int order, const QString& expression, bool keyFlag)
{
    fnTryStep([&] {
        columns.resize(std::size_t(index) + 1);
        FindColInfo& c = columns[std::size_t(index)];
        c.field = field;
        c.alignment = alignment;
        c.caption = caption;
        c.width = width;
        c.secondNumber = secondNumber;
        c.target = target;
        c.keyFlag = keyFlag;
        c.expression = expression;
        c.order = order;
    });
    ++index;
}

} // namespace

void sbFindCol_Add(std::vector<FindColInfo>& columns, const QString& field, const QString& alignment,
                   const QString& caption, int width, int secondNumber, int& index, QWidget* control,
                   int order, const QString& expression, bool keyFlag)
{
    sbFindCol_Store(columns, field, alignment, caption, width, secondNumber, index, control, order,
                    expression, keyFlag);
}

void sbFindCol_AddSS(std::vector<FindColInfo>& columns, const QString& field, const QString& alignment,
                     const QString& caption, int width, int secondNumber, int& index, int gridColumn,
                     int order, const QString& expression, bool keyFlag)
{
    // A column 0 means no target: nothing is written back for it.
    sbFindCol_Store(columns, field, alignment, caption, width, secondNumber, index, gridColumn, order,
                    expression, gridColumn != 0 && keyFlag);
}
