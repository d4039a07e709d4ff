// SpreadHeaderView: the column-heading row of the grids. A heading wider than its column is not
// cut: it breaks into lines (at blanks where it can, else between characters) drawn with narrow
// margins, and the heading row grows to the most lines a shown heading needs. Headings that fit
// are drawn as the toolkit draws them; column widths are never touched.
#pragma once

#include <QHeaderView>
#include <QStringList>

class SpreadHeaderView final : public QHeaderView
{
    Q_OBJECT

public:
    explicit SpreadHeaderView(QWidget* parent = nullptr);

    // The lines the heading of a section is drawn on; one line (or the heading's own lines) when
    // it fits its column.
    QStringList HeadingLines(int logicalIndex) const;

    QSize sizeHint() const override;
    void setModel(QAbstractItemModel* model) override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // The heading row's height may have changed: the grid lays itself out again.
    void relayout();
    QString headingOf(int logicalIndex) const;
    bool fits(const QString& heading, int sectionWidth) const;
};
