#include "components/controls/SpreadHeaderView.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

namespace {

// Margin on each side of a heading that has to break, pixels: the toolkit's own label margin
// leaves a two-syllable line no room in the narrowest columns.
constexpr int kWrapMargin = 1;

// Breaks one line of a heading into lines no wider than width: at blanks where the words fit,
// else between characters. A single character wider than width stays on its own line.
QStringList breakLine(const QString& line, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString current;
    const auto push = [&] {
        const QString trimmed = current.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
        current.clear();
    };
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(joined) <= width) {
            current = joined;
            continue;
        }
        push();
        if (metrics.horizontalAdvance(word) <= width) {
            current = word;
            continue;
        }
        for (const QChar ch : word) {
            if (!current.isEmpty() && metrics.horizontalAdvance(current + ch) > width)
                push();
            current += ch;
        }
    }
    push();
    return lines;
}

} // namespace

SpreadHeaderView::SpreadHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // As the table view's own heading row: a click on a heading is reported.
    setSectionsClickable(true);
    // A column that becomes narrower or wider may need more or fewer heading lines.
    connect(this, &QHeaderView::sectionResized, this, &SpreadHeaderView::relayout);
}

void SpreadHeaderView::setModel(QAbstractItemModel* model)
{
    if (this->model())
        disconnect(this->model(), &QAbstractItemModel::headerDataChanged, this, nullptr);
    QHeaderView::setModel(model);
    // So may a new heading (the row headers' changes, as rows fill, are not headings).
    if (model) {
        connect(model, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation changed) {
            if (changed == Qt::Horizontal)
                relayout();
        });
    }
}

void SpreadHeaderView::relayout()
{
    updateGeometry();
    emit geometriesChanged();
}

QString SpreadHeaderView::headingOf(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

bool SpreadHeaderView::fits(const QString& heading, int sectionWidth) const
{
    // The toolkit centres a heading and clips it at the section's edges only, so a heading as wide
    // as its column still shows whole.
    const QStringList lines = heading.split(QLatin1Char('\n'));
    return std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
        return fontMetrics().horizontalAdvance(line) <= sectionWidth;
    });
}

QStringList SpreadHeaderView::HeadingLines(int logicalIndex) const
{
    const QString heading = headingOf(logicalIndex);
    const int width = sectionSize(logicalIndex);
    // A column too narrow for any character (a width of 0 hides it) is not broken up.
    if (fits(heading, width) || width - 2 * kWrapMargin < fontMetrics().averageCharWidth())
        return heading.split(QLatin1Char('\n'));
    QStringList lines;
    for (const QString& line : heading.split(QLatin1Char('\n')))
        lines << breakLine(line, fontMetrics(), width - 2 * kWrapMargin);
    return lines;
}

QSize SpreadHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString heading = headingOf(logicalIndex);
    const auto ownLines = int(heading.count(QLatin1Char('\n'))) + 1;
    const auto lines = int(HeadingLines(logicalIndex).size());
    if (lines > ownLines)
        size.setHeight(size.height() + (lines - ownLines) * fontMetrics().lineSpacing());
    return size;
}

QSize SpreadHeaderView::sizeHint() const
{
    // Worked out afresh every time (grids have few columns): the toolkit keeps its first answer
    // while columns change width.
    QSize size = QHeaderView::sizeHint();
    int height = 0;
    for (int i = 0; i < count(); ++i) {
        if (!isSectionHidden(i))
            height = std::max(height, sectionSizeFromContents(i).height());
    }
    if (height > 0)
        size.setHeight(height);
    return size;
}

void SpreadHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    const QStringList lines = HeadingLines(logicalIndex);
    if (lines == headingOf(logicalIndex).split(QLatin1Char('\n'))) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // The section as the toolkit draws it, without its text; then the lines, centred.
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    option.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    painter->save();
    painter->setFont(font());
    const QRect textRect = rect.adjusted(kWrapMargin, 0, -kWrapMargin, 0);
    style()->drawItemText(painter, textRect, Qt::AlignCenter, option.palette, isEnabled(),
                          lines.join(QLatin1Char('\n')), QPalette::ButtonText);
    painter->restore();
}
