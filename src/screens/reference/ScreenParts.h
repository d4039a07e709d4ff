// ScreenParts: what the reference-data screens build and do the same way, whatever their
// skeleton (one grid, or a header with a detail grid): the form's look, the panels, the caption
// label, the editable grid with its stored settings, the record component on the shared
// connection, the registration of the grid columns, panel 1 of the status bar and the closing
// of a screen whose query cannot be opened.
#pragma once

#include "core/editing/FieldInfo.h"

#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QWidget;
class ScreenForm;
class clsRecord;
class lTitle;
class sSpread;
class xPanel;

// One grid column as sbSSField_Add registers it (no SQL expression, no decimals).
struct GridColumnDef
{
    QString name;    // database column
    QString heading; // column heading
    QString code;    // cell-type code of sbSSField_Add ("C" text, "D" date, "S" picture mask ...)
    QString format;  // picture mask of an "S" column
    int width = 0;   // grid column-width units
    int maxLen = 0;
    int flags = 0; // FLD_KEY for the key column
};

namespace screenparts {

// The client area of the reference forms (15240 x 9300 twips) in the light grey back colour;
// with screenFont, the font 굴림체 9 pt.
void sbForm_Look(QWidget* form, bool screenFont);

// A panel named name at rect (twips within parent); it speaks its name.
xPanel* fnPanel_Add(QWidget* parent, const QString& name, const QRect& rect);

// The caption label SSPanel6 at rect (twips within parent).
lTitle* fnTitle_Add(QWidget* parent, const QString& caption, const QRect& rect);

// The editable grid SS at rect (twips within its panel) with the stored settings the screens
// share: edit mode permanent and replace, no border, yellow selection, no grid tool bar; and,
// where asked, multiple blocks and the grey area in the button-face colour.
sSpread* fnGrid_Add(QWidget* panel, const QRect& rect, bool multiBlocks, bool buttonFaceGreyArea);

// Creates the screen's record component and binds it to the shared connection; a step that
// fails is skipped (the screen then has no component, or an unbound one).
void sbRecord_Init(std::unique_ptr<clsRecord>& record);

// The screen's record component; error 91 when it is gone.
clsRecord& fnRecord(const std::unique_ptr<clsRecord>& record);

// Registers the columns of the table in order (the count is reset first); a column that fails is
// skipped. A text column takes at most what its column of the table holds.
void sbColumns_Add(std::vector<SSFieldInfo>& columns, sSpread* grid, const QString& table,
                   const std::vector<GridColumnDef>& defs, int& count);

// Panel 1 of the main window's status bar; error 91 without a main window.
void sbPanel1(const QString& text);

// A query of the screen could not be opened: the error box says why, and the screen closes
// once the running handler (activation, a command) has returned.
void sbQuery_Failed(ScreenForm* screen, const clsRecord& record);

// The refusal of a delete outside "조회": "삭제할 자료가 없습니다." (style 48, title "자료삭제").
void sbDelete_Refused();

} // namespace screenparts
