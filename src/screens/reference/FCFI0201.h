// FCFI0201, 사업체정보관리: the company's own business-site record, one row of Tcf03 keyed by the
// business registration number, edited in a form of bound boxes (no grid). Activation re-reads
// the record (the smallest number, or the one whose number is in the number box), save inserts
// or updates it in one transaction, and two look-ups help fill it: the postal code (typed into
// the zip box, or searched from the first address line) and the competent tax office.
//
// Only save and exit stay on the toolbar; find, the four moves, insert and delete are built all
// the same and reachable by name.
//
// Relies on: ScreenForm (activation, key preview, closing), the editing layer (sbField_Add,
// sbFindCol_Add, fnSQL_SelectField, sbData_ToControls, sbInput_Clear, sbKey_EnterTab, fnData_Save
// with fnSave_InTrans, fnCode_GetName, fnCode_Find, fnCode_FindZip, fnCode_FindMulti) and the
// shared connection of gclsSession through the screen's own clsRecord.
#pragma once

#include "core/ScreenForm.h"
#include "core/editing/FieldInfo.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class MaskEdBox;
class QEvent;
class QObject;
class cText;
class clsRecord;
class xPanel;

class FCFI0201 : public ScreenForm
{
    Q_OBJECT

public:
    explicit FCFI0201(QWidget* parent = nullptr);
    ~FCFI0201() override;

    // "추가" (nothing read: save inserts) or "조회" (a record is shown: save updates).
    QString Mode() const { return m_mode; }

    // The bound controls in registration order, and the columns of the record search.
    const std::vector<FieldInfo>& Fields() const { return m_fields; }
    const std::vector<FindColInfo>& FindColumns() const { return m_findCols; }

    xPanel* SSPanel3() const { return m_panel; }
    cText* TxtSaupNo() const { return m_txtSaupNo; }
    MaskEdBox* MskBupinNo() const { return m_mskBupinNo; }
    MaskEdBox* MskZipcode() const { return m_mskZipcode; }
    cText* TxtAddr1() const { return m_txtAddr1; }
    cText* TxtAddr2() const { return m_txtAddr2; }
    cText* TxtGwanse_Code() const { return m_txtGwanseCode; }
    cText* TxtGwanse_Name() const { return m_txtGwanseName; }
    // Any bound control or caption label by its control name; nullptr when there is none.
    QWidget* Control(const QString& name) const;

    // The statement of a navigation: "V" number begins with the box's text, "F" first, "P"
    // previous, "N" next, "L" last.
    QString fnQuery_SQL(const QString& mode) const;
    // Reads the record of that navigation into the boxes; none found leaves them as they are.
    void fnDataQuery(const QString& mode);

    Q_INVOKABLE void Data_query();
    // The record-search popup; a choice is read at once.
    Q_INVOKABLE void Data_Find();
    Q_INVOKABLE void Data_top();
    Q_INVOKABLE void Data_previous();
    Q_INVOKABLE void Data_next();
    Q_INVOKABLE void Data_bottom();
    // Empty boxes for a new record.
    Q_INVOKABLE void Data_insert();
    // Inserts ("추가") or updates ("조회") the record in one transaction, then reads it again.
    Q_INVOKABLE void Data_save();
    // Deletes the record shown, then moves on to the next one (or the last).
    Q_INVOKABLE void Data_del();
    Q_INVOKABLE void Data_print();
    Q_INVOKABLE void Data_Exit() override;

    // The exact look-up of the postal code in zipBox: fills the address, offers the popup when
    // several addresses share the code, and locks a found address against editing.
    void SbZipCode_Find(QWidget* zipBox, QWidget* addressBox);

protected:
    void StartAction() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void sbField_Init();
    void sbFindCol_Init();
    clsRecord& record();

    void MskZipcode_KeyDown(int& KeyCode, int Shift);
    // The user edited the zip box's text.
    void MskZipcode_Edited();
    // The first address line emptied and open for typing: the code it belonged to is gone.
    void sbAddr1_Release();
    void TxtAddr1_KeyDown(int& KeyCode, int Shift);
    // The tax-office popup, from the code box (fromName false) or the name box.
    void sbGwanse_Find(bool fromName);
    // Event 1 of the code box (mode 1) or the name box (mode 2).
    void sbGwanse_Lookup(int mode);
    // The exact look-up with the popup for several matches that both look-ups share. Returns the
    // rows the exact look-up found.
    long fnLookup_WithPopup(QWidget* codeBox, QWidget* nameBox, const QString& table,
                            const QString& codeField, const QString& nameField, int mode,
                            const QString& caption, const QString& codeHeading, const QString& nameHeading,
                            const QString& modeA, const QString& modeB, int noTab);
    // The tax office's name for the code just read, into the name box.
    void sbGwanse_ShowName();

    std::unique_ptr<clsRecord> m_clsRecord;
    std::vector<FieldInfo> m_fields;
    std::vector<FindColInfo> m_findCols;
    int m_fieldCnt = 0;
    int m_findColCnt = 0;
    QString m_mode;
    // True while a look-up popup is open: the box it was opened from loses the focus to it, which
    // is not the user finishing with that box.
    bool m_inLookup = false;
    // The tax-office code box (0) and name box (1) whose change a popup's focus swallowed: the
    // look-up is still owed when the user leaves the box.
    std::array<bool, 2> m_gwansePending{};
    // The zip box's text as last shown, before a user's edit replaces it.
    QString m_zipShown;

    xPanel* m_panel = nullptr;
    cText* m_txtSaupName = nullptr;
    cText* m_txtSaupNo = nullptr;
    MaskEdBox* m_mskBupinNo = nullptr;
    MaskEdBox* m_mskZipcode = nullptr;
    cText* m_txtAddr1 = nullptr;
    cText* m_txtAddr2 = nullptr;
    cText* m_txtGwanseCode = nullptr;
    cText* m_txtGwanseName = nullptr;
    std::vector<QWidget*> m_boxes; // in registration order
};
