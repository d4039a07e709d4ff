// The two settings sources of the program: the string values of the workstation's registry key
// SOFTWARE\YBCONF_VIET, and the scrambled settings file YBCONF_VIET.DAT in the system directory,
// which holds the four connection fields. Nothing here writes a setting; the settings file is
// written by the basedata-conf tool with the same scrambler.
#pragma once

#include <QString>

#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

// The registry key every value is read from, under HKEY_LOCAL_MACHINE.
inline constexpr char kRegKey[] = "SOFTWARE\\YBCONF_VIET";
// The value naming the installation's administrator account (not one of the indexed values).
inline constexpr char kRegAdminValue[] = "REG_ADMINID";
// The settings file's name in the system directory.
inline constexpr char kConfFileName[] = "YBCONF_VIET.DAT";
// The four connection fields of the settings file (fields 1..4), as the texts name them.
inline constexpr std::array<const char*, 4> kConfFieldNames = {"server", "database", "login", "password"};

// Value name of index 0..12 (REG_USERID, REG_USERNAME, REG_USERSET, REG_APPLOC, REG_HTTPLOC,
// REG_HOMEPAGE, REG_WORK_GUBN, REG_PRTSETDEVICEA/B, REG_PRTSETDRIVERA/B, REG_PRTSETPORTA/B);
// "" for any other index.
QString fnReg_ValueName(int index);

// The registry value of the index; "" when the key or the value is missing, or the index names
// no value.
QString fnReg_Get(int index);

// The administrator account id of the installation: the value REG_ADMINID, "ADMIN" when it is
// missing or empty.
QString fnReg_AdminID();

// The system directory (the folder of the settings file).
QString fnSysDir();

// The full path of the settings file.
QString fnConf_Path();

// Field 0..4 of the settings file; "" for any other index. Reads and descrambles the whole file
// on every call; a file that cannot be read raises RuntimeError (its description names the path
// and the reason: missing, not readable, or not what the settings tool writes).
QString fnConf_Get(int index);

// Fields 0..4 of the settings file from one reading of it (start-up takes all four connection
// fields at once, so a long file is decoded once, not four times). Raises as fnConf_Get does.
QStringList fnConf_Fields();

// The items of a settings file's content joined into one text: items end at a comma or a line
// end, blanks before an item are skipped, an item beginning with a double quote runs to the
// closing quote and is taken without the quotes; each item is cut to 255 characters and trimmed
// of blanks; items are joined with "," once the text is not empty.
QString fnConf_JoinItems(const QString& content);

// Field 0..4 of a descrambled text, cut by position: 0 the first character; 1..4 thirty
// characters each from positions 2, 32, 62 and 92, trimmed of blanks. "" beyond the text and for
// any other index.
QString fnConf_Field(const QString& text, int index);

// The descrambler. Printable ASCII (space to tilde, 95 characters) is moved down inside that
// range by the next amount of the sequence; any other character is dropped and draws nothing.
QString fnConf_Decode(const QString& text);

// The scrambler of the tool: the inverse of fnConf_Decode for printable ASCII text.
QString fnConf_Encode(const QString& text);

// Why a connection field cannot be written so that fnConf_Get gives it back unchanged (longer than
// 30 characters, a character outside printable ASCII, a leading or trailing blank); "" when it
// can.
QString fnConf_FieldProblem(const QString& field);

// The content of a settings file holding the four connection fields, for the settings tool: the
// scrambled text on one line, with tabs (dropped by the descrambler) where the item reader would
// otherwise change it. nullopt when a field has a problem.
std::optional<QString> fnConf_Compose(const QStringList& fields);

// The seed of the sequence, folded from the codes of the text's characters.
std::int32_t fnConf_Seed(const QString& text);
