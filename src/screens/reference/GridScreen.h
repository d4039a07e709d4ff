// GridScreen: the one-grid maintenance screen that the business-category, postal-code and
// tax-office screens share. Each of them edits one reference table in a single editable grid:
// the activation runs the rights check (and, where the screen wants it, the query), Data_query
// reads the table into the grid, the user types, marks and deletes rows in the grid, and
// Data_save writes the marked rows through fnDataSS_Save in one transaction.
//
// What differs between the screens is data, given once per screen as a GridScreenDef: the table,
// the columns, the centred columns, the optional search strip with its filter column, the order,
// the greyed button ranges, whether activation queries, whether exit reports its own errors, and
// the few layout numbers (twips) of the form.
//
// Relies on: ScreenForm (activation, key preview, closing), the editing layer (sbSSField_Add,
// fnSQL_SelectSS, sbDataSSFill2, fnDataSS_Save, fnSave_InTrans, the grid cell helpers) and the
// shared connection of gclsSession through the screen's own clsRecord; the parts it builds like
// the header/detail screens come from ScreenParts.
#pragma once

#include "core/ScreenForm.h"
#include "core/editing/FieldInfo.h"
#include "screens/reference/ScreenParts.h"

#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class clsRecord;
class cText;
class lTitle;
class sSpread;
class xPanel;

// The search strip above the grid: a caption label and a text box whose text filters one column
// with "like '%text%'".
struct GridSearchDef
{
    QRect strip;     // SSPanel3, twips within the form
    QRect label;     // SSPanel6, twips within the strip
    QString caption; // SSPanel6's caption
    QRect box;       // TxtJuso1, twips within the strip
    QString column;  // the filtered column
};

struct GridScreenDef
{
    QString name;    // screen name and program code
    QString caption; // window title
    QString table;   // as written in the statements
    std::vector<GridColumnDef> columns;
    int centredLast = 0; // columns 1..centredLast are centred (rows and heading)
    std::optional<GridSearchDef> search;
    QString order; // " order by ..." closing the query
    std::vector<std::pair<int, int>> greyed;
    bool queryOnActivate = false;
    bool exitReportsErrors = false;

    // Layout, twips within the form: SSPanel2 and the grid SS inside it.
    QRect panel;
    QRect grid;
    // The form's font 굴림체 9 pt (otherwise the application's font).
    bool screenFont = false;
    // Stored grid settings that differ between the screens.
    bool multiBlocks = false;
    bool buttonFaceGreyArea = false;
};

class GridScreen : public ScreenForm
{
    Q_OBJECT

public:
    explicit GridScreen(const GridScreenDef& def, QWidget* parent = nullptr);
    ~GridScreen() override;

    const GridScreenDef& Definition() const { return m_def; }

    sSpread* SS() const { return m_ss; }
    xPanel* SSPanel2() const { return m_panel2; }
    // The search strip's controls; nullptr on a screen without one.
    xPanel* SSPanel3() const { return m_panel3; }
    lTitle* SSPanel6() const { return m_panel6; }
    cText* TxtJuso1() const { return m_txtJuso1; }

    // The column list as registered (entry i = grid column i + 1).
    const std::vector<SSFieldInfo>& Columns() const { return m_columns; }

    // The statement Data_query runs, with the search box's text as it stands. A screen whose
    // query joins other tables or filters otherwise gives its own.
    virtual QString fnQuery_SQL() const;

    // Reads the table into the grid; a result without rows leaves one empty row for input.
    Q_INVOKABLE virtual void Data_query();
    // An empty grid for new rows, and the rights check again.
    Q_INVOKABLE virtual void Data_insert();
    // Writes the marked rows in one transaction; re-reads the table once committed.
    Q_INVOKABLE void Data_save();
    // The screens print nothing.
    Q_INVOKABLE void Data_print();
    // Releases the record component and closes the screen.
    Q_INVOKABLE void Data_Exit() override;

protected:
    void StartAction() override;
    // The screen's record component; raises error 91 once it has been released.
    clsRecord& record();

private:
    void buildLayout();
    void sbSS_Init();

    GridScreenDef m_def;
    std::unique_ptr<clsRecord> m_clsRecord;
    std::vector<SSFieldInfo> m_columns;
    int m_fieldCnt = 0;

    xPanel* m_panel2 = nullptr;
    sSpread* m_ss = nullptr;
    xPanel* m_panel3 = nullptr;
    lTitle* m_panel6 = nullptr;
    cText* m_txtJuso1 = nullptr;
};
