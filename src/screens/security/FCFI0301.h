// FCFI0301, 사용자정보: the register of the users (Tcfuser) with their department name (thu02) and
// their rank, day/night and worker-type class names (tcf011), edited in one grid.
//
// The grid, the query skeleton, the save through fnDataSS_Save and the exit are GridScreen's.
// This screen adds what the other one-grid screens lack: the three filter buttons, the combo pairs
// of code and name, the masked password column, the resignation date and toggle, the department
// popup in the grid, the Enter rule of the last cell, the resize layout, and the button that
// rotates every user's day/night code.
#pragma once

#include "core/editing/FieldInfo.h"
#include "screens/reference/GridScreen.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QResizeEvent;
class clsRecord;

class FCFI0301 : public GridScreen
{
    Q_OBJECT

public:
    explicit FCFI0301(QWidget* parent = nullptr);
    ~FCFI0301() override;

    // The screen's table, columns, layout and protocol data.
    static const GridScreenDef& Def();

    QPushButton* CMDDN_Change() const { return m_cmdDnChange; }
    QGroupBox* Frame1() const { return m_frame1; }
    // optUSE(0) 재직자, optUSE(1) 퇴직자, optUSE(2) 전  체.
    QRadioButton* optUSE(int index) const;

    // The department popup's columns, as registered.
    const std::vector<FindColInfo>& FindColumns() const { return m_findCol; }
    // Which sort order the next header click uses (0: ascending next).
    int SortFlag() const { return m_sortFlag; }

    // The user query with the filter chosen at this moment.
    QString fnQuery_SQL() const override;
    // The three class-list queries of the combo pairs (code column 6, 9, 12).
    static QString fnComboSQL(int codeColumn);
    // The day/night rotation batch.
    static QString fnDayNightSQL();

    // A resignation date as typed, read in the forms of the locale; nullopt when it is no date.
    static std::optional<QDate> fnDate_Parse(const QString& text, const QLocale& locale);
    // The date as year, month and day, four and two digits, joined by the locale's date
    // separator (one character).
    static QString fnDate_Format(const QDate& date, const QLocale& locale);

    // Reads the users into the grid, with the hourglass meanwhile.
    Q_INVOKABLE void Data_query() override;
    // An empty grid for new rows, the rights check again, and the combo lists again.
    Q_INVOKABLE void Data_insert() override;
    // Releases both record components and closes the screen.
    Q_INVOKABLE void Data_Exit() override;

    // The click of 주.야 변경.
    void CMDDN_Change_Click();

protected:
    // After the rights check: the rotation follows the save right, then the query.
    void StartAction() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void sbSS_Init();
    void sbSSCombo_Init();
    void sbFindCol_Init();

    // The grid's notifications.
    void SS_Change(int col, int row);
    void SS_Click(int col, int row);
    void SS_ComboCloseUp(int col, int row, int selChange);
    void SS_KeyDown(int& keyCode, int shift);

    void sbComboPair(int col, int partner);
    void sbWorkType_Rule(long row);
    void sbDeptPopup(long row);
    // 주.야 변경 follows the save right of the last rights check.
    void sbDayNight_Enable();
    // The grid's codes after a committed rotation.
    void sbDayNight_Follow();

    std::unique_ptr<clsRecord> m_clsRecordCbo;
    std::vector<FindColInfo> m_findCol;
    int m_sortFlag = 0;

    QPushButton* m_cmdDnChange = nullptr;
    QGroupBox* m_frame1 = nullptr;
    std::array<QRadioButton*, 3> m_optUse{};
};
