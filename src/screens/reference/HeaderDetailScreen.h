// HeaderDetailScreen: the header/detail maintenance screen that the classification-code and
// program screens share. The header is one business category (a row of Tcfupmu), chosen in the
// name combo or reached by record navigation (query by the code's beginning, first, previous,
// next, last); the detail is an editable grid of the category's rows in the screen's own table.
// Data_save writes the marked detail rows with the category code as their first key through
// fnDataSS_Save2 in one transaction; Data_del removes every detail row of the category shown.
//
// The mode says what the grid holds: "추가" (nothing read, or the category has no detail rows)
// or "조회" (rows read from the database; only then may they be deleted). While a category is
// shown its combos are disabled; Data_insert enables them again.
//
// What differs between the two screens is data, given once per screen as a HeaderDetailDef.
//
// Relies on: ScreenForm (activation, key preview, closing), ScreenParts (what it builds like the
// one-grid screens), the editing layer (key and column descriptions, statement builders, the
// save drivers with fnSave_InTrans, binding, the combo fillers, the grid cell helpers).
#pragma once

#include "core/ScreenForm.h"
#include "core/editing/FieldInfo.h"
#include "screens/reference/ScreenParts.h"

#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QComboBox;
class clsRecord;
class lTitle;
class sSpread;
class xPanel;

struct HeaderDetailDef
{
    QString name;    // screen name and program code
    QString caption; // window title
    QString table;   // the detail table as written in the statements
    std::vector<GridColumnDef> columns;
    // The detail rows' category column when it differs from the header's upmugu_code (a second
    // key list bound to the same code combo); empty: the header key list serves.
    QString detailKey;
    QString filterColumn; // the detail filter's column, " where <column> = 'code'"
    QString order;        // " order by ..." closing the detail query
    int centredFirst = 0; // columns centredFirst..centredLast centred (rows and heading)
    int centredLast = 0;
    // After a detail query with rows: column 2 of row 1 becomes the active cell.
    bool activateAfterRows = false;
    // After a detail query without rows: column 1 unlocked in every row.
    bool unlockKeyWhenEmpty = false;
    // Enter outside the grid moves to the next field.
    bool enterMovesOn = false;

    // Layout, twips: the hidden code combo within the strip, SSPanel2 within the form and the
    // grid SS inside it.
    QRect codeCombo;
    QRect panel;
    QRect grid;
};

class HeaderDetailScreen : public ScreenForm
{
    Q_OBJECT

public:
    explicit HeaderDetailScreen(const HeaderDetailDef& def, QWidget* parent = nullptr);
    ~HeaderDetailScreen() override;

    const HeaderDetailDef& Definition() const { return m_def; }

    xPanel* SSPanel3() const { return m_panel3; }
    lTitle* SSPanel6() const { return m_panel6; }
    // The category names (editable) and, hidden, their codes: item i of one is item i of the other.
    QComboBox* CboUpmugu_Code1() const { return m_cboName; }
    QComboBox* CboUpmugu_Code() const { return m_cboCode; }
    xPanel* SSPanel2() const { return m_panel2; }
    sSpread* SS() const { return m_ss; }

    // "추가" or "조회".
    QString Mode() const { return m_mode; }

    // The detail column list as registered (entry i = grid column i + 1).
    const std::vector<SSFieldInfo>& Columns() const { return m_columns; }

    // The statements, with the code combo's text as it stands: the combo fill, the header
    // navigation of a mode letter ("V", "F", "P", "N", "L") and the detail query.
    static QString fnCombo_SQL();
    QString fnQuery_SQL(const QString& mode) const;
    QString fnSSQuery_SQL() const;

    // Fills the code and name combos with the business categories.
    void Combo_Init();
    // Header navigation by mode letter; a category found is shown with its detail rows.
    void fnDataQuery(const QString& mode);
    // Reads the detail rows of the category shown into the grid.
    void fnDataSSQuery();

    Q_INVOKABLE void Data_query();
    Q_INVOKABLE void Data_top();
    Q_INVOKABLE void Data_previous();
    Q_INVOKABLE void Data_next();
    Q_INVOKABLE void Data_bottom();
    // Empty, enabled combos and an empty grid for a category's new rows; the rights check again.
    Q_INVOKABLE void Data_insert();
    // Writes the marked detail rows in one transaction; re-reads the category once committed.
    Q_INVOKABLE void Data_save();
    // Deletes every detail row of the category shown, then moves on to the next category.
    Q_INVOKABLE void Data_del();
    // The screens print nothing.
    Q_INVOKABLE void Data_print();
    // Releases the record component and closes the screen.
    Q_INVOKABLE void Data_Exit() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void sbKeyField_Init();
    void sbSS_Init();
    void nameTyped(const QString& text);
    // The index of the one category of that name; -1 for none, or for a name two share.
    int fnNamed(const QString& text) const;
    // Leaving the name box: the text chooses the category it names, or the box shows the name of
    // the category in use again.
    void sbName_Settle();
    clsRecord& record();
    // The key list the detail rows are saved and deleted with.
    std::vector<FieldInfo>& detailKeys();

    HeaderDetailDef m_def;
    std::unique_ptr<clsRecord> m_clsRecord;
    std::vector<FieldInfo> m_keys;       // upmugu_code on the code combo
    std::vector<FieldInfo> m_detailKeys; // the detail key, where the screen has one
    std::vector<SSFieldInfo> m_columns;
    int m_fieldCnt = 0;
    QString m_mode;

    xPanel* m_panel3 = nullptr;
    lTitle* m_panel6 = nullptr;
    QComboBox* m_cboName = nullptr;
    QComboBox* m_cboCode = nullptr;
    xPanel* m_panel2 = nullptr;
    sSpread* m_ss = nullptr;
};
