// The run-wide state of the program, kept together here: set during start-up and read by every
// screen and helper for the rest of the run.
#pragma once

#include <QString>

#include <array>
#include <memory>

class FYFMAIN;
class clsSession;

// The main window; the reference through which the program reaches its status bar, toolbar,
// title label and active screen.
extern FYFMAIN* gfrmMain;
// The one connection component of the run.
extern std::unique_ptr<clsSession> gclsSession;

extern QString gsUserID;   // REG_USERID: rights and audit stamps
extern QString gsUserName; // REG_USERNAME: status-bar panel 3
extern QString gsWorkGubn; // REG_WORK_GUBN: exactly "1" selects the Vietnamese texts

// The administrator account id of the installation ("ADMIN" when not set); compared without
// regard to case.
extern QString gsAdminID;

// The shared message table, filled once by sbSession_Init in the chosen language.
extern QString gsMsgDelAsk, gsMsgDelOk, gsMsgDelFail, gsMsgDelCancel;
extern QString gsMsgInsAsk, gsMsgInsOk, gsMsgInsFail, gsMsgInsCancel;
extern QString gsMsgSaveAsk, gsMsgSaveOk, gsMsgSaveFail, gsMsgSaveCancel;
extern QString gsMsgUpdAsk, gsMsgUpdOk, gsMsgUpdFail, gsMsgUpdCancel;
extern QString gsMsgNoData, gsMsgFound, gsMsgBaseMissing;
// A date cell refused a date that does not exist (or lies outside the cell's range).
extern QString gsMsgDateInvalid;
extern QString gsMsgTitle;
// What a database failure that gave no reason of its own says: a query not opened, a transaction
// or an update refused, a statement not run, no connection.
extern QString gsMsgDbQuery, gsMsgDbTrans, gsMsgDbUpdate, gsMsgDbStatement, gsMsgDbNoConnection;
// A connection that did not open at start-up: %1 the server and %2 the database the settings file
// names, %3 that file's path, which basedata-conf rewrites.
extern QString gsMsgConnFail;
// The permission editor's own texts in both languages: the editor held elsewhere (%1 user id, %2
// workstation, %3 since), and a copy between users the user register does not hold.
extern QString gsMsgEditorHeld, gsMsgCopyNoRef, gsMsgCopyNoNew;

// The key side of the eleven screen commands: key code of each index (decimal text, compared as
// a number) and whether the key may run its command.
extern std::array<QString, 11> gsBtnKey;
extern std::array<bool, 11> gbBtnEnabled;

// Fills the message table: Vietnamese when workGubn is exactly "1", otherwise Korean; with the
// Korean table the platform's button texts (확인, 취소, 예, 아니요) are Korean too.
void sbMsg_Load(const QString& workGubn);

// Puts the run-wide state back to its state before start-up (tests start each case from here).
void sbGlobals_Reset();
