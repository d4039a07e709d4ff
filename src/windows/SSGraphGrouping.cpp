#include "windows/SSGraphGrouping.h"

#include "components/controls/SpreadBase.h"
#include "components/controls/SpreadModel.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace {

constexpr char16_t kTotalMark = u'계';

// The text a cell shows, as a view where the grid keeps it; number cells are formatted into
// scratch.
QStringView cellTextView(const SpreadModel& model, long col, long row, QString& scratch)
{
    if (col < 1 || col > model.maxCols() || row < 1 || row > model.maxRows()) {
        scratch.clear();
        return scratch;
    }
    const SpreadColumn& column = model.column(col);
    if (column.format.type == SS_CELL_TYPE_FLOAT) {
        scratch = model.cellText(col, row);
        return scratch;
    }
    return column.textAt(std::size_t(row));
}

// Right(Trim(text), 1) = "계": blanks (spaces) around do not count.
bool endsWithTotalMark(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return end > 0 && text[end - 1] == kTotalMark;
}

// A number cell's text is digits only; only the other cell types can carry the total mark.
bool isTotalRow(const SpreadModel& model, long xCol, long row, QString& scratch)
{
    for (long c = 1; c <= model.maxCols(); ++c) {
        const SpreadColumn& column = model.column(c);
        if (column.format.type == SS_CELL_TYPE_FLOAT)
            continue;
        if (endsWithTotalMark(column.textAt(std::size_t(row))))
            return true;
    }
    return endsWithTotalMark(cellTextView(model, xCol, row, scratch));
}

// The numeric syntax on an ASCII range: blanks around, a sign, digits with one decimal point
// (at least one digit), an optional exponent.
bool parseNumber(const char* b, const char* e, double* value)
{
    while (b < e && (*b == ' ' || *b == '\t'))
        ++b;
    while (e > b && (e[-1] == ' ' || e[-1] == '\t'))
        --e;
    if (b < e && *b == '+')
        ++b;
    const char* p = b;
    if (p < e && *p == '-')
        ++p;
    bool digits = false;
    while (p < e && *p >= '0' && *p <= '9') {
        ++p;
        digits = true;
    }
    if (p < e && *p == '.') {
        ++p;
        while (p < e && *p >= '0' && *p <= '9') {
            ++p;
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (p < e && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < e && (*p == '+' || *p == '-'))
            ++p;
        bool expDigits = false;
        while (p < e && *p >= '0' && *p <= '9') {
            ++p;
            expDigits = true;
        }
        if (!expDigits)
            return false;
    }
    if (p != e)
        return false;
    double v = 0;
    const auto [ptr, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || ptr != e || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

// The number in text once its commas are removed (the Y text rule); false when it is none.
bool numberWithoutCommas(QStringView text, double* value)
{
    char buffer[64];
    std::size_t n = 0;
    for (QChar ch : text) {
        if (ch == u',')
            continue;
        if (ch.unicode() > 127 || n + 1 >= sizeof buffer)
            return false;
        buffer[n++] = char(ch.unicode());
    }
    return parseNumber(buffer, buffer + n, value);
}

struct ViewHash
{
    std::size_t operator()(QStringView v) const noexcept { return qHash(v); }
};

// The smallest index >= from whose rank is below a given rank, over ranks that change.
class MinTree
{
public:
    explicit MinTree(const std::vector<int>& ranks)
    {
        while (m_size < ranks.size())
            m_size <<= 1;
        m_tree.assign(2 * m_size, INT_MAX);
        std::copy(ranks.begin(), ranks.end(), m_tree.begin() + std::ptrdiff_t(m_size));
        for (std::size_t i = m_size - 1; i >= 1; --i)
            m_tree[i] = std::min(m_tree[2 * i], m_tree[2 * i + 1]);
    }

    void set(std::size_t index, int rank)
    {
        std::size_t i = index + m_size;
        m_tree[i] = rank;
        for (i >>= 1; i >= 1; i >>= 1)
            m_tree[i] = std::min(m_tree[2 * i], m_tree[2 * i + 1]);
    }

    // -1 when there is none.
    long firstBelow(std::size_t from, int rank) const { return find(1, 0, m_size, from, rank); }

private:
    long find(std::size_t node, std::size_t lo, std::size_t hi, std::size_t from, int rank) const
    {
        if (hi <= from || m_tree[node] >= rank)
            return -1;
        if (hi - lo == 1)
            return long(lo);
        const std::size_t mid = (lo + hi) / 2;
        const long left = find(2 * node, lo, mid, from, rank);
        return left >= 0 ? left : find(2 * node + 1, mid, hi, from, rank);
    }

    std::size_t m_size = 1;
    std::vector<int> m_tree;
};

} // namespace

bool fnIsNumeric(QStringView text, double* value)
{
    return !text.contains(u',') && numberWithoutCommas(text, value);
}

bool fnCell_IsSpanAnchor(const SpreadBase& grid, long col, long row)
{
    // Most cells lie in no span: the view answers that at once, without the anchor search.
    if (col >= 1 && row >= 1 && grid.rowSpan(int(row - 1), int(col - 1)) == 1 &&
        grid.columnSpan(int(row - 1), int(col - 1)) == 1)
        return true;
    long anchorCol = 0;
    long anchorRow = 0;
    if (grid.GetCellSpan(col, row, &anchorCol, &anchorRow) == 0)
        return true;
    return anchorRow == row;
}

void sbGraph_Group(const SpreadBase& grid, long xCol, long yCol, SSGraphGroups& groups)
{
    groups.labels.clear();
    groups.sums.clear();
    const SpreadModel& model = *grid.model();
    std::unordered_map<QStringView, std::size_t, ViewHash> index;
    QString scratchY;
    QString scratchX;
    QString scratch;
    long counted = 0;
    const long rows = model.maxRows();
    for (long r = 1; r <= rows; ++r) {
        if (!numberWithoutCommas(cellTextView(model, yCol, r, scratchY), nullptr))
            continue;
        if (!fnCell_IsSpanAnchor(grid, yCol, r))
            continue;
        ++counted;
        if (counted > 1 && isTotalRow(model, xCol, r, scratch))
            continue;
        const QStringView x = cellTextView(model, xCol, r, scratchX);
        // The cell's value, not its display text; a value that is no number adds 0.
        double v = 0;
        if (model.format(yCol) && model.format(yCol)->type == SS_CELL_TYPE_FLOAT)
            numberWithoutCommas(model.valueOf(yCol, r), &v);
        else
            numberWithoutCommas(cellTextView(model, yCol, r, scratchY), &v);
        const auto found = index.find(x);
        if (found != index.end()) {
            groups.sums[found->second] += v;
            continue;
        }
        groups.labels.push_back(x.toString());
        groups.sums.push_back(v);
        // The key views the label's own characters, which stay where they are when the vector
        // of labels grows.
        index.emplace(QStringView(groups.labels.back()), groups.labels.size() - 1);
    }
}

bool fnArray_Sort(std::vector<QString>& labels, std::vector<double>& values, bool plain)
{
    if (labels.size() != values.size())
        return false;
    const std::size_t n = labels.size();
    if (n < 2)
        return true;

    // Rank every label once: equal ranks for labels that compare equal.
    std::vector<std::size_t> byLabel(n);
    std::iota(byLabel.begin(), byLabel.end(), std::size_t(0));
    std::vector<int> rank(n, 0);
    if (plain) {
        std::sort(byLabel.begin(), byLabel.end(), [&](std::size_t a, std::size_t b) {
            return QString::compare(labels[a], labels[b], Qt::CaseSensitive) < 0;
        });
        for (std::size_t k = 1; k < n; ++k)
            rank[byLabel[k]] =
                rank[byLabel[k - 1]] +
                (QString::compare(labels[byLabel[k - 1]], labels[byLabel[k]], Qt::CaseSensitive) != 0);
    } else {
        QCollator collator{QLocale()};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::sort(byLabel.begin(), byLabel.end(),
                  [&](std::size_t a, std::size_t b) { return collator.compare(labels[a], labels[b]) < 0; });
        for (std::size_t k = 1; k < n; ++k)
            rank[byLabel[k]] =
                rank[byLabel[k - 1]] + (collator.compare(labels[byLabel[k - 1]], labels[byLabel[k]]) != 0);
    }

    std::vector<std::size_t> order(n);
    if (rank[byLabel[n - 1]] == int(n - 1)) {
        // No two labels compare equal: the exchange sort ends in the one sorted order.
        order = byLabel;
    } else {
        // Replay the exchange sort on ranks. In pass i position i holds the label in hand; it is
        // exchanged only with the labels below it that come after it, one after the other, so
        // the pass visits just that chain of falling ranks.
        std::iota(order.begin(), order.end(), std::size_t(0));
        MinTree tree(rank);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            std::size_t hand = order[i];
            std::size_t at = i;
            for (;;) {
                const long next = tree.firstBelow(at + 1, rank[hand]);
                if (next < 0)
                    break;
                const std::size_t taken = order[std::size_t(next)];
                order[std::size_t(next)] = hand;
                tree.set(std::size_t(next), rank[hand]);
                hand = taken;
                at = std::size_t(next);
            }
            order[i] = hand;
            tree.set(i, rank[hand]);
        }
    }

    std::vector<QString> sortedLabels;
    std::vector<double> sortedValues;
    sortedLabels.reserve(n);
    sortedValues.reserve(n);
    for (std::size_t k : order) {
        sortedLabels.push_back(std::move(labels[k]));
        sortedValues.push_back(values[k]);
    }
    labels = std::move(sortedLabels);
    values = std::move(sortedValues);
    return true;
}

int fnAnsiLen(const QString& text)
{
    int bytes = 0;
    for (QChar ch : text) {
        if (ch.isLowSurrogate())
            continue;
        bytes += ch.unicode() < 0x80 ? 1 : 2;
    }
    return bytes;
}

namespace {

// The single-precision constants of the row unit, used in double arithmetic as they come.
const double kUnit = double(0.637f);
const double kRow = double(10.22f);

} // namespace

long fnSS_FitHeightTwips(long gridTop, long bottom, long strip)
{
    const long space = bottom - strip - gridTop - 195;
    const double rows = std::nearbyint(double(space) / 15.0 * kUnit / kRow);
    return long(std::nearbyint(15.0 / kUnit * rows * kRow));
}

int fnSS_VisibleRowsTwips(long gridHeight, int n)
{
    const int rows = int(std::nearbyint(double(gridHeight) / 15.0 * kUnit / kRow));
    return rows - (n == 1 ? 2 : n);
}

long fnSS_FitHeight(const SpreadBase& grid, long bottom, long strip)
{
    return fnSS_FitHeightTwips(long(grid.y()) * 15, bottom, strip);
}

int fnSS_VisibleRows(const SpreadBase& grid, int n)
{
    return fnSS_VisibleRowsTwips(long(grid.height()) * 15, n);
}

QString fnFormatNumber(double value, int decimals, bool grouped)
{
    if (!std::isfinite(value))
        value = 0;
    decimals = std::max(0, decimals);
    // Rounded as the number reads in 15 significant digits, halves away from 0: 0.125 gives
    // "0.13" and 1.005 gives "1.01", as the number was typed, not its nearest binary value.
    const QString e = QString::number(std::abs(value), 'e', 14); // d.dddddddddddddde+XX
    QString digits = e.left(1) + e.mid(2, 14);
    const int exponent = e.mid(e.indexOf(u'e') + 1).toInt();
    // digits[k] has the place value 10^(exponent - k); keep the places down to 10^-decimals.
    const int keep = exponent + 1 + decimals;
    QString whole; // the kept digits as one whole number of 10^-decimals units
    if (keep <= 0) {
        whole = keep == 0 && digits.at(0) >= u'5' ? QStringLiteral("1") : QStringLiteral("0");
    } else if (keep >= digits.size()) {
        whole = digits + QString(keep - digits.size(), u'0');
    } else {
        whole = digits.left(keep);
        if (digits.at(keep) >= u'5') {
            int k = int(whole.size()) - 1;
            while (k >= 0 && whole.at(k) == u'9')
                whole[k--] = u'0';
            if (k < 0)
                whole.prepend(u'1');
            else
                whole[k] = QChar(whole.at(k).unicode() + 1);
        }
    }
    if (whole.size() <= decimals)
        whole = QString(decimals + 1 - whole.size(), u'0') + whole;
    while (whole.size() > decimals + 1 && whole.at(0) == u'0')
        whole.remove(0, 1);
    QString text = whole.left(whole.size() - decimals);
    if (grouped)
        for (qsizetype i = text.size() - 3; i > 0; i -= 3)
            text.insert(i, u',');
    if (decimals > 0)
        text += u'.' + whole.right(decimals);
    // -0.00 shows as 0.00.
    const bool zero = std::all_of(whole.begin(), whole.end(), [](QChar c) { return c == u'0'; });
    return value < 0 && !zero ? QStringLiteral("-") + text : text;
}
