#include "components/controls/SpreadDelegate.h"

#include "components/controls/InputText.h"
#include "components/controls/MaskFormat.h"
#include "components/controls/SpreadBase.h"
#include "components/controls/SpreadModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

#include <functional>
#include <optional>

namespace {

// A combo editor that tells when its list closes.
class SpreadComboEditor : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> onListClosed;
    // True only between showPopup and the first hidePopup after it, because Qt may call hidePopup
    // on a list that was never opened.
    bool listShown = false;

    void showPopup() override
    {
        listShown = true;
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (listShown && onListClosed) {
            // Cleared before the callback runs: the callback closes the editor, which can hide the
            // list again, and the close must be reported only once.
            listShown = false;
            onListClosed();
        }
    }
};

// Reads a limit such as "12312100" as 31 December 2100; empty or invalid text gives the fallback.
QDate dateOf(const QString& mmddyyyy, QDate fallback)
{
    const QDate d = QDate::fromString(mmddyyyy, QStringLiteral("MMddyyyy"));
    return d.isValid() ? d : fallback;
}

// Builds the Qt format used for display, parsing and commit alike. With a four-digit year,
// separator 0 and format 3 it gives "yyyy/MM/dd", since character 47 is the slash.
QString dateFormatOf(const SpreadColumnFormat& f)
{
    const QChar sep = QChar(f.dateSeparator ? f.dateSeparator : 47);
    const QString year = f.dateCentury ? QStringLiteral("yyyy") : QStringLiteral("yy");
    switch (f.dateFormat) {
    case 0: // dd mm yy
        return QStringLiteral("dd") + sep + QStringLiteral("MM") + sep + year;
    case 2: // mm dd yy
        return QStringLiteral("MM") + sep + QStringLiteral("dd") + sep + year;
    default: // 3: yy mm dd
        return year + sep + QStringLiteral("MM") + sep + QStringLiteral("dd");
    }
}

// The input mask of a date cell: a digit for every day, month and year letter of its format, in
// the same order, its separator between them.
QString dateMaskOf(const SpreadColumnFormat& f)
{
    QString mask;
    for (const QChar c : dateFormatOf(f)) {
        if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y'))
            mask += QLatin1Char('0');
        else
            mask += QLatin1Char('\\') + c;
    }
    return mask + QStringLiteral(";_");
}

QString fnDigits(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

// What a date cell stores of the typed text: "" for no digits at all, the date in the cell's
// format for a whole date that exists and lies within the cell's range, nothing otherwise.
std::optional<QString> fnDate_Typed(const QString& shown, const SpreadColumnFormat& f)
{
    if (fnDigits(shown).isEmpty())
        return QString();
    const QString format = dateFormatOf(f);
    const QDate d = QDate::fromString(shown, format);
    if (!d.isValid() || d < dateOf(f.dateMin, QDate(1900, 1, 1)) ||
        d > dateOf(f.dateMax, QDate(2100, 12, 31)))
        return std::nullopt;
    return d.toString(format);
}

// Counts digit characters, so a limit of "99999" gives 5. Empty text gives 0, which the caller
// raises to 1.
int nines(const QString& limit)
{
    int n = 0;
    for (QChar c : limit)
        if (c.isDigit())
            ++n;
    return n;
}

} // namespace

SpreadDelegate::SpreadDelegate(SpreadBase* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

QWidget* SpreadDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    Q_UNUSED(option);
    const long col = index.column() + 1;
    const SpreadColumnFormat* f = m_grid->model()->format(col);
    if (!f)
        return nullptr;
    QWidget* editor = nullptr;
    switch (f->type) {
    case SS_CELL_TYPE_CHECKBOX:
    case SS_CELL_TYPE_BUTTON:
        return nullptr;
    case SS_CELL_TYPE_COMBOBOX: {
        auto* combo = new SpreadComboEditor(parent);
        combo->addItems(f->comboItems);
        combo->setEditable(f->comboEditable);
        combo->setFrame(false);
        QPointer<SpreadComboEditor> guard(combo);
        combo->onListClosed = [this, guard]() {
            if (!guard)
                return;
            auto* self = const_cast<SpreadDelegate*>(this);
            emit self->commitData(guard);
            emit self->closeEditor(guard, QAbstractItemDelegate::NoHint);
        };
        editor = combo;
        break;
    }
    case SS_CELL_TYPE_DATE: {
        // The date is typed as it is shown, digit by digit; it is read only when the editor
        // closes, so an impossible day is refused there rather than turned into another one.
        auto* line = new QLineEdit(parent);
        line->setInputMask(dateMaskOf(*f));
        line->setFrame(false);
        editor = line;
        break;
    }
    case SS_CELL_TYPE_FLOAT: {
        auto* line = new QLineEdit(parent);
        const int intDigits = std::max(1, nines(f->floatMax));
        const bool negative = f->floatMin.startsWith(QLatin1Char('-'));
        QString pattern =
            QStringLiteral("^%1\\d{0,%2}").arg(negative ? QStringLiteral("-?") : QString()).arg(intDigits);
        if (f->floatDecimals > 0)
            pattern += QStringLiteral("(\\.\\d{0,%1})?").arg(f->floatDecimals);
        pattern += QLatin1Char('$');
        line->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), line));
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->setFrame(false);
        editor = line;
        break;
    }
    case SS_CELL_TYPE_PIC: {
        auto* line = new QLineEdit(parent);
        line->setInputMask(maskformat::toQtInputMask(f->picMask, QChar(u'_')));
        line->setFrame(false);
        editor = line;
        break;
    }
    default: {
        auto* line = new QLineEdit(parent);
        line->setMaxLength(f->editLen > 0 ? f->editLen : 32767);
        inputtext::sbInput_Guard(line);
        if (f->password)
            line->setEchoMode(QLineEdit::Password);
        if (f->charCase != 1) {
            const bool upper = f->charCase == 2;
            QObject::connect(line, &QLineEdit::textEdited, line, [line, upper](const QString& text) {
                const QString cased = upper ? text.toUpper() : text.toLower();
                if (cased != text) {
                    const int pos = line->cursorPosition();
                    line->setText(cased);
                    line->setCursorPosition(pos);
                }
            });
        }
        line->setFrame(false);
        editor = line;
        break;
    }
    }
    editor->setAccessibleName(m_grid->accessibleName());
    m_editor = editor;
    return editor;
}

void SpreadDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const long col = index.column() + 1;
    const long row = index.row() + 1;
    SpreadModel* model = m_grid->model();
    const SpreadColumnFormat* f = model->format(col);
    if (!f)
        return;
    const QString text = model->cell(col, row) ? model->column(col).text(std::size_t(row)) : QString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const int i = model->comboIndex(col, row);
        combo->setCurrentIndex(i);
        if (i < 0 && combo->isEditable())
            combo->setEditText(text);
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        if (f->type == SS_CELL_TYPE_FLOAT)
            line->setText(SpreadModel::plainNumber(text, *f));
        else if (f->type == SS_CELL_TYPE_PIC)
            line->setText(maskformat::pour(f->picMask, text, QChar(u'_')));
        else if (f->type == SS_CELL_TYPE_DATE)
            line->setText(fnDigits(text));
        else
            line->setText(text);
        if (m_grid->EditModeReplace())
            line->selectAll();
        else
            line->deselect();
    }
}

void SpreadDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    Q_UNUSED(model);
    const long col = index.column() + 1;
    const long row = index.row() + 1;
    SpreadModel* sm = m_grid->model();
    const SpreadColumnFormat* f = sm->format(col);
    if (!f)
        return;
    QString text;
    int comboIndex = -2;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        comboIndex = combo->currentIndex();
        text = combo->isEditable() ? combo->currentText()
                                   : (comboIndex >= 0 ? combo->itemText(comboIndex) : QString());
        if (combo->isEditable() && comboIndex >= 0 && combo->itemText(comboIndex) != text)
            comboIndex = -1;
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        if (f->type == SS_CELL_TYPE_DATE) {
            // Untouched (or refused already), the cell keeps its text as it was.
            if (!line->isModified())
                return;
            const std::optional<QString> date = fnDate_Typed(line->displayText(), *f);
            if (!date) {
                // Told once, also when the box takes the focus from the editor and so closes it.
                line->setModified(false);
                m_grid->refuseDate(col, row, line->displayText());
                return;
            }
            text = *date;
        } else if (f->type == SS_CELL_TYPE_PIC) {
            const QString shown = line->displayText();
            if (maskformat::clip(f->picMask, shown, QChar(u'_')).trimmed().isEmpty()) {
                text.clear();
            } else {
                text = shown;
                text.replace(QChar(u'_'), QChar(u' '));
                while (text.endsWith(QLatin1Char(' ')))
                    text.chop(1);
            }
        } else {
            text = line->text();
        }
    } else {
        return;
    }
    m_grid->onUserCommit(col, row, text, comboIndex);
}

void SpreadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    const long col = index.column() + 1;
    const long row = index.row() + 1;
    SpreadModel* model = m_grid->model();
    const SpreadColumnFormat* f = model->format(col);
    if (!f || (f->type != SS_CELL_TYPE_CHECKBOX && f->type != SS_CELL_TYPE_BUTTON)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The style draws background and selection first; without clearing the text, a ticked cell
    // would also show its "1".
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    if (f->type == SS_CELL_TYPE_CHECKBOX) {
        QStyleOptionButton check;
        const int size = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, opt.widget);
        QRect box(0, 0, size, size);
        if (f->checkCenter)
            box.moveCenter(opt.rect.center());
        else
            box.moveTopLeft(QPoint(opt.rect.left() + 3, opt.rect.center().y() - size / 2));
        check.rect = box;
        check.state = QStyle::State_Enabled |
                      (model->valueOf(col, row) == QLatin1String("1") ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, painter, opt.widget);
        if (!f->checkText.isEmpty())
            painter->drawText(opt.rect.adjusted(size + 6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                              f->checkText);
    } else {
        QStyleOptionButton button;
        button.rect = opt.rect.adjusted(1, 1, -1, -1);
        button.text = f->buttonText;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        style->drawControl(QStyle::CE_PushButton, &button, painter, opt.widget);
    }
}

void SpreadDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The base class deletes the editor later, so the pointer is cleared at once, but only if no
    // newer editor has taken its place.
    if (m_editor == editor)
        m_editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool SpreadDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A consumed key stops here, so neither the editor nor Qt's own Tab, Enter and Escape
        // handling acts on it.
        if (m_grid->processKey(key, true))
            return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
