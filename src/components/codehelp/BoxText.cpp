/*
 * Reads and writes the text of a widget whose kind is known only at run time. Each function tries
 * the known control classes one cast at a time and falls back to the Qt property system, ending in
 * one of the two raise functions when there is no object or no usable text. The grid functions
 * work the same way with a single accepted class, so a caller gets either a result or an
 * exception.
 */
#include "components/codehelp/BoxText.h"

#include "components/controls/MaskEdBox.h"
#include "components/controls/SpreadBase.h"
#include "components/controls/cText.h"
#include "platform/RuntimeError.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace codehelp {

void sbRaiseNoObject()
{
    throw RuntimeError(QStringLiteral("개체 변수 또는 With 블록 변수가 설정되어 있지 않습니다."), 91);
}

void sbRaiseNoMember()
{
    throw RuntimeError(QStringLiteral("개체가 이 속성 또는 메서드를 지원하지 않습니다."), 438);
}

QString fnBoxText(QWidget* box)
{
    if (!box)
        sbRaiseNoObject();
    if (auto* t = qobject_cast<cText*>(box))
        return t->Text();
    if (auto* m = qobject_cast<MaskEdBox*>(box))
        return m->Text();
    if (auto* e = qobject_cast<QLineEdit*>(box))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(box))
        return c->currentText();
    // Another control: its text property, as a late-bound default property would be read.
    const QVariant v = box->property("text");
    // property() gives an invalid variant for an unknown name, which tells a missing property from
    // one that holds empty text.
    if (!v.isValid())
        sbRaiseNoMember();
    return v.toString();
}

void sbBoxSetText(QWidget* box, const QString& text)
{
    if (!box)
        sbRaiseNoObject();
    if (auto* t = qobject_cast<cText*>(box)) {
        t->setText(text);
    } else if (auto* m = qobject_cast<MaskEdBox*>(box)) {
        // Lifted mask: the value goes in whole and is then poured into the mask.
        const QString mask = m->Mask();
        // The mask has to be read before this line, because clearing it here loses the only copy
        // to restore from.
        m->setMask(QString());
        m->setText(text);
        m->setMask(mask);
    } else if (auto* e = qobject_cast<QLineEdit*>(box)) {
        e->setText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(box)) {
        // A fixed list can show only its own items. findText matches exactly and by case, and its
        // -1 for no match leaves the combo without a selection.
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text));
    } else if (box->metaObject()->indexOfProperty("text") >= 0) {
        // setProperty returns false for a read-only property or an unconvertible value. The index
        // test before it matters because setProperty on an undeclared name would add a dynamic
        // property to the widget.
        if (!box->setProperty("text", text))
            sbRaiseNoMember();
    } else {
        sbRaiseNoMember();
    }
}

void sbBoxClear(QWidget* box)
{
    // The cast of a null box is null too, so a missing control passes on to sbBoxSetText and
    // raises there.
    if (auto* m = qobject_cast<MaskEdBox*>(box)) {
        m->setText(QString()); // empties the box and keeps the mask
        return;
    }
    sbBoxSetText(box, QString());
}

SpreadBase* fnGridOf(QWidget* grid)
{
    if (!grid)
        sbRaiseNoObject();
    auto* spread = qobject_cast<SpreadBase*>(grid);
    if (!spread)
        sbRaiseNoMember();
    return spread;
}

void sbGridSetText(QWidget* grid, int col, long row, const QString& text)
{
    fnGridOf(grid)->SetText(col, row, text);
}

} // namespace codehelp
