// SpreadDelegate: the cell editors and the painting of check and button cells of both grids.
// Editors by cell type: text (maximum length, character case, password echo), number (integer
// digits, decimals, sign), date (yyyy/mm/dd, 1900..2100), picture mask, combo list. Check and
// button cells have no editor: the grid toggles or clicks them itself. Keys typed into an editor
// go through the grid's key path first (KeyDown, Enter, the row keys).
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class SpreadBase;

class SpreadDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit SpreadDelegate(SpreadBase* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    QWidget* currentEditor() const { return m_editor; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    SpreadBase* m_grid;
    mutable QPointer<QWidget> m_editor;
};
