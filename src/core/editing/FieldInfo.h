// Field and column descriptions: what a screen edits, as arrays of small records. One FieldInfo
// per input control bound to a database column, one SSFieldInfo per grid column, one FindColInfo
// per column of a multi-column search popup. The statement builders, save drivers, binding
// procedures and look-ups all read these arrays; the registration procedures below append one
// entry each and set the control or grid column up in the same step.
//
// The caller owns the array and the index: it sets the index to 0 and calls the procedure once
// per entry in display order; each call makes the array index + 1 entries long (keeping the
// existing ones) and raises the index by one.
#pragma once

#include <QString>

#include <variant>
#include <vector>

class QWidget;

// Field flags (a sum of distinct powers of two; only these carry meaning).
enum FieldFlag : int
{
    FLD_KEY = 1,           // required; in every where clause, never in a set list
    FLD_DISPLAY_ONLY = 4,  // never written; bound controls painted &H0000FFFF
    FLD_ALWAYS_LOCKED = 32 // grid column locked after a fill like a key column
};

// One bound input control. Entry i is the i-th registration.
struct FieldInfo
{
    QString name;               // database column name as the statements use it
    QWidget* control = nullptr; // QCheckBox, MaskEdBox, cText, QLineEdit or QComboBox
    QString value;              // the text last copied from the database into the control
    int flags = 0;
    QString expression;           // SQL expression for select lists; "" = the column itself
    QWidget* companion = nullptr; // caption label or paired name combo; nullptr when none
};

// One grid column; entry i describes grid column i + 1 (column 0 holds the row marks).
struct SSFieldInfo
{
    QString name; // a name whose second character is "." carries its own table alias
    int flags = 0;
    QString expression;
};

// One column of a multi-column popup. A list serves either a popup bound to controls or one
// bound to grid columns, never both.
struct FindColInfo
{
    // The control that receives this column's value, or the grid column that does (0 = none).
    std::variant<QWidget*, int> target = static_cast<QWidget*>(nullptr);
    QString field;     // column name or SQL expression listed by the popup
    QString alignment; // alignment letter ("C")
    QString caption;   // column heading in the popup
    int width = 0;     // column width in the popup's units
    int secondNumber = 0;
    bool keyFlag = false; // the chosen row's value of this column is written into the target
    QString expression;   // "" = field
    int order = 0;

    // The target control, or nullptr when the target is a grid column or none.
    QWidget* TargetControl() const
    {
        const auto* w = std::get_if<QWidget*>(&target);
        return w ? *w : nullptr;
    }
    // The target grid column, or 0 when the target is a control or none.
    int TargetColumn() const
    {
        const auto* c = std::get_if<int>(&target);
        return c ? *c : 0;
    }
};

// True when the power of two `bit` is part of `flags` (fnBit_Check(0, 0) is True as well).
bool fnBit_Check(int flags, int bit);

// Registers a bound control: stores the entry, sets the control's Tag to the index as decimal
// text, paints a display-only control (and its companion) &H0000FFFF, raises the index.
void sbField_Add(std::vector<FieldInfo>& fields, QWidget* control, const QString& name, int flags, int& index,
                 const QString& expression, QWidget* companion = nullptr);

// Registers grid column index + 1: heading, width, cell type by code ("F" number, "D" date,
// "M" combo, "H" check box, "S" picture mask, "B" button, anything else text), maximum length on
// text cells, and on the maker's grid its field property. The grid is either kind of grid
// (sSpread or fpSpread), taken as the generic widget the grid cell helpers take.
void sbSSField_Add(std::vector<SSFieldInfo>& columns, QWidget* grid, const QString& name,
                   const QString& heading, const QString& typeCode, const QString& format, int width,
                   int maxLen, int decimals, int flags, int& index, const QString& expression);

// Registers a popup column bound to a control.
void sbFindCol_Add(std::vector<FindColInfo>& columns, const QString& field, const QString& alignment,
                   const QString& caption, int width, int secondNumber, int& index, QWidget* control,
                   int order, const QString& expression, bool keyFlag);

// Registers a popup column bound to a grid column; target column and key flag are stored only
// when the column is not 0.
void sbFindCol_AddSS(std::vector<FindColInfo>& columns, const QString& field, const QString& alignment,
                     const QString& caption, int width, int secondNumber, int& index, int gridColumn,
                     int order, const QString& expression, bool keyFlag);
