// FCFI0302: the permission editor (프로그램 권한 등록). It decides, for every user and program,
// the four flags (save, delete, query, print) that the rights check of every screen reads from
// tcfpms.
//
// The editor never changes tcfpms while the administrator works: loading rebuilds the working
// copy tcfpms1 from tcfpms, every grant, revoke and flag switch changes tcfpms1, 확인 publishes
// the working copy to tcfpms in one transaction and 취소 rebuilds it from tcfpms. tcfpms1 is one
// table for every editor (other workstations' copies of the program share it), so an editor
// first takes the hold of the working copy (EditorHold "FCFI0302"): an editor that finds it held
// elsewhere leaves tcfpms1 alone, says who holds it and since when, and only shows.
//
// Who may press what: the flag buttons, ">", ">>", 확인 and 권한 복사 need the save flag of
// FCFI0302, "<" and "<<" save and delete, 취소 whoever may open the editor and holds the working
// copy. The buttons are greyed on activation from the user's row, and every writing command reads
// the row again before it writes, so a right withdrawn meanwhile is refused at the next press.
//
// Every list entry and grid row keeps the code it was read with (kListCodeRole, the grid's code
// column as read), and the statements take that code as it is, blanks and quotes included.
//
// One user action (the loading, an activation, a click, a press) waits for a database lock at
// most once: a statement that meets a lock another connection holds shows the cause, and the
// action's later statements do not run.
//
// Two pages on SSTab1: page 0 (사원별 등록) chooses a department and a user and grants programs
// of a business category; page 1 (프로그램별 등록) chooses a category and a program and grants
// users of a department. Both pages hold the same four lists, a grid of the granted rows and
// four move buttons; what differs between them is data (kPages in the .cpp). Every control
// array is indexed by the page.
//
// The copy strip at the top gives a new user the reference user's permissions, in the working
// copy and in the live table at once; its two user pickers look users up by code or name.
//
// The commands come from the editor's own buttons: the toolbar offers only exit, and no function
// key reaches the command dispatcher from here. Every statement runs through a clsRecord on the
// shared connection; every code placed in one is a quoted literal with its single quotes doubled.
#pragma once

#include "core/ScreenForm.h"
#include "core/editing/FieldInfo.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class EditorHold;
struct UserFlags;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QTabBar;
class btnButton;
class cText;
class clsRecord;
class fpSpread;
class lTitle;
class xPanel;

class FCFI0302 : public ScreenForm
{
    Q_OBJECT

public:
    explicit FCFI0302(QWidget* parent = nullptr);
    // With the hold to take instead of the back end's own (nullptr: the back end's).
    FCFI0302(std::unique_ptr<EditorHold> hold, QWidget* parent = nullptr);
    ~FCFI0302() override;

    // ---- controls (index = page) ---------------------------------------------------------------
    QWidget* SSTab1() const { return m_ssTab1; }
    QTabBar* SSTab1Tabs() const { return m_tabs; }
    int CurrentPage() const;
    QListWidget* lstdept(int page) const { return m_lstdept.at(std::size_t(page)); }
    QListWidget* lstempno(int page) const { return m_lstempno.at(std::size_t(page)); }
    QListWidget* lstjob(int page) const { return m_lstjob.at(std::size_t(page)); }
    QListWidget* lstpgm(int page) const { return m_lstpgm.at(std::size_t(page)); }
    fpSpread* SS(int page) const { return m_ss.at(std::size_t(page)); }
    btnButton* cmdRightAll(int page) const { return m_cmdRightAll.at(std::size_t(page)); }
    btnButton* cmdRightOne(int page) const { return m_cmdRightOne.at(std::size_t(page)); }
    btnButton* cmdLeftOne(int page) const { return m_cmdLeftOne.at(std::size_t(page)); }
    btnButton* cmdLeftAll(int page) const { return m_cmdLeftAll.at(std::size_t(page)); }
    // 0 입 력, 1 삭 제, 2 조 회, 3 인 쇄, 4 전체.
    btnButton* cmd_FIUV(int index) const { return m_cmdFIUV.at(std::size_t(index)); }
    btnButton* cmdEnter() const { return m_cmdEnter; }
    btnButton* cmdEsc() const { return m_cmdEsc; }
    btnButton* btnCOPY() const { return m_btnCopy; }
    cText* TXTWORK_NAME() const { return m_txtWorkName; }
    cText* TXTWORK_ID() const { return m_txtWorkId; }
    cText* TXTWORK_NAME1() const { return m_txtWorkName1; }
    cText* TXTWORK_ID1() const { return m_txtWorkId1; }

    // The program code last chosen on page 1 with its blank ("" before any).
    QString PgmCode() const { return msPgmCode; }

    // The hold of the working copy; false when another editor held it at loading (the editor then
    // only shows).
    bool HoldsWorkingCopy() const;

    // ---- public routines -------------------------------------------------------------------
    // The trimmed text before the first blank; "" when the text holds none or begins with one.
    static QString Combo_Getcode(const QString& text);
    // The codes of a list's selected entries (all entries with all) or of a grid's selected
    // block (all rows with all) as an IN list: 'a', 'b'; "''" when there is none.
    QString fnGetListStr(QWidget* ctl, bool all = false);
    // Fills the list from field 0 of the query's rows; selects nothing.
    void sbComboAdd(QListWidget* list, const QString& sql);

    // ---- the statements, built from the codes they need (FCFI0302Statements.cpp) -------------
    static QString fnSQL_WorkTableInit();
    static QString fnSQL_JobList();
    static QString fnSQL_DeptList();
    static QString fnSQL_EmpList(int page, const QString& dept, const QString& program);
    static QString fnSQL_PgmList(int page, const QString& category, const QString& user);
    static QString fnSQL_SSDisplay(int page, const QString& code);
    static QString fnSQL_FlagRead(int index, int page, const QString& program, const QString& user);
    // The set piece for the stored value(s) ("" = leave the row alone): values holds the one flag
    // of index 0..3, or the four flags for index 4.
    static QString fnSQL_FlagSet(int index, const QStringList& values);
    static QString fnSQL_FlagUpdate(int page, const QString& setPiece, const QString& program,
                                    const QString& user);
    enum Move
    {
        RightOne,
        RightAll,
        LeftOne,
        LeftAll
    };
    // key: the user (page 0) or program (page 1); group: the category (page 0) or department
    // (page 1); list: the IN list of RightOne and LeftOne.
    static QString fnSQL_Move(Move move, int page, const QString& key, const QString& group,
                              const QString& list);
    static QString fnSQL_Publish();
    static QString fnSQL_Discard();
    static QString fnSQL_Copy(bool live, const QString& refUser, const QString& newUser);
    // Whether the user register holds the user code (its emp_code).
    static QString fnSQL_UserExists(const QString& user);

    // The department code of a list entry (its code, trimmed), and whether it stands for a
    // division.
    static QString fnDeptCode(const QListWidgetItem* item);
    static bool fnIsDivision(const QString& deptCode);

    // Empties panel 1, releases the record component and closes the screen.
    Q_INVOKABLE void Data_Exit() override;

protected:
    // Every activation: the page-change reaction for the current page.
    void StartAction() override;
    // Enter moves to the next control (outside the grids).
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Picker;
    class Action;

    void buildLayout();
    void buildPage(int page);
    void buildCopyStrip();
    void buildHiddenFrames();
    void connectPickers();

    // Load and the reactions.
    void sbWorkTableInit();
    void sbSS_Init();
    void sbJobList();
    void sbDeptList(int page);
    void sbEmpList(int page);
    void sbPgmList(int page);
    void sbSSDisplay(int page);
    void sbSSFill(clsRecord& record, fpSpread* grid);
    static void sbSSClear(fpSpread* grid, int col, long rows);
    void sbPageChange();
    void lstdept_Click(int page);
    void lstempno_Click(int page);
    void lstjob_Click(int page);
    void lstpgm_Click(int page);

    // The commands.
    void cmd_FIUV_Click(int index);
    void sbMove(Move move, int page);
    void cmdEnter_Click();
    void cmdEsc_Click();
    void btnCOPY_Click();

    // The user pickers.
    void sbPickerEnterCode(const Picker& picker, int& keyCode);
    void sbPickerEnterName(const Picker& picker, int& keyCode);
    void sbPickerFindEmployed(const Picker& picker);
    void sbPickerRun(const Picker& picker, const std::function<void()>& search);

    // The code of a list's current entry ("" when it has none), and of a list entry.
    static QString fnCurrentCode(const QListWidget* list);
    static QString fnEntryCode(const QListWidgetItem* item);
    // The code of a grid row as read from the database.
    QString fnRowCode(int page, long row) const;
    clsRecord& record();

    // The hold, taken at loading; the box saying who holds it, at the first allowed activation.
    void sbHoldTake();
    void sbHoldShow();
    // Enables the editor's buttons the user's row and the hold allow.
    void sbButtons_Enable(const UserFlags& flags);
    // Before a writing command: the hold and the user's flags read again (0 save, 1 delete; none:
    // the user may open the editor). Refused with the rights check's box.
    bool fnMayWrite(std::initializer_list<int> flags);

    // Statements of one action: nothing runs once the action met a held lock; a statement that
    // meets one shows its cause and stops the action.
    bool fnOpen(clsRecord& rec, const QString& sql);
    // With `refilled`, the statement empties that table and fills it again whole (see
    // clsRecord::MExecuteRefill).
    bool fnExec(clsRecord& rec, const QString& sql, const QString& refilled = QString());
    // After a failed statement: one that met a held lock stops the action and shows its cause.
    void sbStopOnLock(const clsRecord& rec);
    // Shows a failed statement's error unless the action's lock was shown already.
    void sbShowDbError(const clsRecord& rec);
    // Runs batches in one transaction, committed when all ran, rolled back (and the error shown)
    // otherwise. True when committed. With `refilled`, the batches fill that table again whole,
    // under the hourglass.
    bool fnExecInTrans(clsRecord& rec, const QStringList& batches, const QString& refilled = QString());

    std::unique_ptr<clsRecord> mclsRecord;
    std::unique_ptr<EditorHold> m_hold;
    // False until the box saying who holds the working copy was shown (true when none is due).
    bool m_holdShown = true;
    // The user action running (nesting: reactions run inside the action that set them off), and
    // whether it met a held lock.
    int m_actionDepth = 0;
    bool m_actionStopped = false;
    QString msPgmCode;
    int miFieldCnt = 0;
    std::vector<SSFieldInfo> mSSField;

    QWidget* m_ssTab1 = nullptr;
    QTabBar* m_tabs = nullptr;
    QStackedWidget* m_pages = nullptr;
    std::array<QListWidget*, 2> m_lstdept{};
    std::array<QListWidget*, 2> m_lstempno{};
    std::array<QListWidget*, 2> m_lstjob{};
    std::array<QListWidget*, 2> m_lstpgm{};
    std::array<fpSpread*, 2> m_ss{};
    std::array<btnButton*, 2> m_cmdRightAll{};
    std::array<btnButton*, 2> m_cmdRightOne{};
    std::array<btnButton*, 2> m_cmdLeftOne{};
    std::array<btnButton*, 2> m_cmdLeftAll{};
    std::array<btnButton*, 5> m_cmdFIUV{};
    btnButton* m_cmdEnter = nullptr;
    btnButton* m_cmdEsc = nullptr;
    btnButton* m_btnCopy = nullptr;
    cText* m_txtWorkName = nullptr;
    cText* m_txtWorkId = nullptr;
    cText* m_txtWorkName1 = nullptr;
    cText* m_txtWorkId1 = nullptr;
    // The name box of the picker whose look-up runs (until the events its keys and popup raise
    // are over), so that they start no second look-up.
    cText* m_searching = nullptr;
    // The user (page 0) or program (page 1) each grid was last filled for, and the codes of its
    // rows as read.
    std::array<QString, 2> m_gridKey;
    std::array<QStringList, 2> m_gridCodes;
};
