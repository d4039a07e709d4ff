// Small fixtures of the editing tests: a maker's grid set up from a column list, and bound
// controls made from a field list, both written as short text specs so that a table row of a
// test reads like the screen it stands for.
//
// Column spec "name|flags|type" (type code of sbSSField_Add: C text, F number, H check box ...).
// Field spec "name|flags|kind|text" with kind T cText, L QLineEdit, K QCheckBox (text 0, 1, 2),
// B QComboBox (text = the item chosen), M=mask MaskEdBox with that mask.
#pragma once

#include "components/controls/MaskEdBox.h"
#include "components/controls/cText.h"
#include "components/controls/sSpread.h"
#include "core/editing/FieldInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <vector>

namespace editingtest {

// A list of UTF-8 texts (the build forbids the implicit conversion from char strings).
inline QStringList sl(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

struct GridFixture
{
    sSpread grid;
    std::vector<SSFieldInfo> columns;

    explicit GridFixture(const QStringList& spec, long rows = 3)
    {
        int index = 0;
        for (const QString& column : spec) {
            const QStringList p = column.split(QLatin1Char('|'));
            sbSSField_Add(columns, &grid, p.value(0), p.value(0), p.value(2), QString(), 10, 0, 0,
                          p.value(1).toInt(), index, QString());
        }
        grid.setMaxRows(rows);
    }

    void setRow(long row, const QStringList& cells, const QString& mark = QString())
    {
        for (int c = 0; c < cells.size(); ++c)
            grid.SetText(c + 1, row, cells.at(c));
        grid.SetText(0, row, mark);
    }
};

struct ControlFixture
{
    std::vector<std::unique_ptr<QWidget>> owned;
    std::vector<FieldInfo> fields;

    explicit ControlFixture(const QStringList& spec)
    {
        int index = 0;
        for (const QString& field : spec) {
            const QStringList p = field.split(QLatin1Char('|'));
            QWidget* control = make(p.value(2), p.value(3));
            sbField_Add(fields, control, p.value(0), p.value(1).toInt(), index, QString());
        }
    }

    QWidget* make(const QString& kind, const QString& text)
    {
        QWidget* w = nullptr;
        if (kind == QLatin1String("T")) {
            auto* t = new cText;
            t->setText(text);
            w = t;
        } else if (kind == QLatin1String("L")) {
            w = new QLineEdit(text);
        } else if (kind == QLatin1String("K")) {
            auto* k = new QCheckBox;
            k->setTristate(true);
            k->setCheckState(text == QLatin1String("2")   ? Qt::PartiallyChecked
                             : text == QLatin1String("1") ? Qt::Checked
                                                          : Qt::Unchecked);
            w = k;
        } else if (kind == QLatin1String("B")) {
            auto* b = new QComboBox;
            b->addItems({QStringLiteral("first"), text});
            b->setCurrentIndex(1);
            w = b;
        } else if (kind.startsWith(QLatin1String("M="))) {
            auto* m = new MaskEdBox;
            m->setMask(kind.mid(2));
            m->setText(text);
            w = m;
        }
        owned.emplace_back(w);
        return w;
    }
};

} // namespace editingtest
