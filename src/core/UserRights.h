// User rights: the check every screen runs on activation and from its Data_insert. The program
// code of a screen is its name; the flags come from the permission table tcfpms, one row per
// user and program. The administrator account (gsAdminID, "ADMIN" unless the installation names
// another) passes every check without reading the table.
#pragma once

#include <QString>

#include <array>
#include <initializer_list>

class QWidget;
class xToolbar;

// The check a screen calls with itself and kind 0: enables buttons 0..9 and their keys, then
// applies the user's row to the main window's toolbar. True = the user may use the screen.
// mayDelete, when given, receives whether the user may delete rows on the screen: the delete
// flag itself, since a screen may grey button 8 for everyone (the administrator always may; a
// refused user may not).
bool fnAuth_Set(QWidget* form, int kind, bool* mayDelete = nullptr);

// Reads the user's row for the form's name and greys what its flags forbid (save 6..7, delete
// 8, query 0..5, print 9: on the toolbar and in the key flags). A row that cannot be read, does
// not exist or has all four flags "0" shows the refusal box and gives False; a query the
// database refused first shows the database's reason (style 48, gsMsgTitle).
bool fnAuth_Read(QWidget* form, xToolbar* toolbar, bool* mayDelete = nullptr);

// The refusal box of the check: "해당 사용자는 권한이 없습니다. 관리자에게 문의하십시요." (style 0,
// title "사용권한"); also what a command the user's flags forbid answers.
void sbAuth_Refused();

// The user's four flags on a program (save, delete, query, print), read again now: for a screen
// that checks a command's right at the moment it runs. The administrator holds every flag
// without a query.
struct UserFlags
{
    bool read = false;   // the row was read (or the user is the administrator)
    bool locked = false; // the query met a lock another connection holds
    QString error;       // why the query failed ("" when it ran)
    std::array<QString, 4> flags;

    // As the rights check decides: a row that exists and whose flags are not all "0".
    bool mayOpen() const;
    // mayOpen, and every flag given (0 save, 1 delete, 2 query, 3 print) is "1".
    bool allows(std::initializer_list<int> indexes) const;
};
UserFlags fnAuth_Flags(const QString& program);
