/*
 * Turns what a control or grid cell shows into the text a statement stores, the text its where
 * item compares with, and an emptiness mark. Control reads depend on the widget's class;
 * fnCellPiece also depends on the grid's current row, which sbGridSetRow must set first. The
 * pieces hold plain text, since quoting and escaping belong to the statement builders. fnReadCell
 * sets both row and column itself, and fnIsNumber decides what may stand unquoted.
 */
#include "core/editing/RecordValues.h"

#include "components/controls/MaskEdBox.h"
#include "components/controls/SpreadBase.h"
#include "components/controls/cText.h"
#include "components/db/SqlText.h"
#include "core/editing/GridHelpers.h"
#include "platform/RuntimeError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace recvalues {
namespace {

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

} // namespace

bool fnIsCheckBox(QWidget* control)
{
    return qobject_cast<QCheckBox*>(control) != nullptr;
}

QString fnControlText(QWidget* control)
{
    // The specific classes are tried before QLineEdit, so one that derives from it is still read
    // through its own Text(). A null control fails every cast and ends in raiseNotSupported.
    if (auto* t = qobject_cast<cText*>(control))
        return t->Text();
    if (auto* m = qobject_cast<MaskEdBox*>(control))
        return m->Text();
    if (auto* e = qobject_cast<QLineEdit*>(control))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(control))
        return c->currentText();
    if (qobject_cast<QCheckBox*>(control))
        return QString();
    raiseNotSupported();
}

Piece fnControlPiece(QWidget* control)
{
    Piece p;
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        p.kind = Kind::Check;
        // The partial state is tested first because isChecked() is also true for it. The digits
        // are not Qt's enum values: checked gives 1 and partial 2.
        p.value = QString::number(int(box->checkState()) == Qt::PartiallyChecked ? 2
                                  : box->isChecked()                             ? 1
                                                                                 : 0);
        p.keyText = p.value;
        return p;
    }
    p.kind = Kind::Text;
    if (auto* m = qobject_cast<MaskEdBox*>(control)) {
        const QString text = m->Text();
        p.empty = fnTrimBlanks(m->ClipText()).isEmpty();
        // The replacement works on a copy, so keyText keeps the prompt signs: "12_4" is stored as
        // "12 4" but compared as "12_4".
        p.value = QString(text).replace(QLatin1Char('_'), QLatin1Char(' '));
        p.keyText = text;
        return p;
    }
    const QString text = fnControlText(control);
    p.empty = fnTrimBlanks(text).isEmpty();
    p.value = withoutLeadingBlanks(text);
    p.keyText = text;
    return p;
}

long fnGridMaxRows(QWidget* grid)
{
    return fnSSGrid(grid)->MaxRows();
}

void sbGridSetRow(QWidget* grid, long row)
{
    fnSSGrid(grid)->setRow(row);
}

Piece fnCellPiece(QWidget* grid, int col, CellTrim trim)
{
    SpreadBase* s = fnSSGrid(grid);
    s->setCol(col);
    Piece p;
    const int type = s->CellType();
    if (type == CELL_CHECK) {
        p.kind = Kind::Check;
        p.value = s->Value();
        p.keyText = p.value;
        return p;
    }
    const QString text = s->Text();
    p.empty = fnTrimBlanks(text).isEmpty();
    if (type == CELL_NUMBER) {
        p.kind = Kind::Number;
        p.value = s->Value();
        p.keyText = p.value;
        return p;
    }
    p.kind = Kind::Text;
    // " A1 " becomes " A1" with Trailing and "A1 " with Leading.
    p.value = trim == CellTrim::Trailing ? withoutTrailingBlanks(text) : withoutLeadingBlanks(text);
    p.keyText = text;
    return p;
}

Cell fnReadCell(QWidget* grid, int col, long row)
{
    SpreadBase* s = fnSSGrid(grid);
    s->setRow(row);
    s->setCol(col);
    Cell c;
    c.type = s->CellType();
    c.text = s->Text();
    if (c.type == CELL_CHECK)
        c.value = s->Value();
    return c;
}

bool fnIsNumber(const QString& text)
{
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else
            return false;
    }
    // Refuses "", "-" and "."; "-12.50", ".5" and "5." pass, while "1e5" and "1,000" already stop
    // in the loop.
    return digits > 0;
}

} // namespace recvalues
