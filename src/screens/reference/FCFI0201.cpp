#include "screens/reference/FCFI0201.h"

#include "components/codehelp/BoxText.h"
#include "components/controls/MaskEdBox.h"
#include "components/controls/Twips.h"
#include "components/controls/VbKeys.h"
#include "components/controls/cText.h"
#include "components/controls/lTitle.h"
#include "components/controls/xPanel.h"
#include "components/db/SqlText.h"
#include "components/db/clsRecord.h"
#include "components/db/clsSession.h"
#include "core/ErrorBox.h"
#include "core/Globals.h"
#include "core/editing/Binding.h"
#include "core/editing/ColumnWidths.h"
#include "core/editing/Lookups.h"
#include "core/editing/SaveDrivers.h"
#include "core/editing/StatementBuilders.h"
#include "platform/ModalService.h"
#include "platform/RuntimeError.h"
#include "screens/reference/ScreenParts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>

namespace {

// kBoxes is constexpr, so its Korean captions are plain char pointers; they become QString here,
// decoded as UTF-8, at the point of use.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// The panel holding every control, twips.
constexpr QRect kPanel(120, 120, 15015, 9045);
// Twips, like the positions in kBoxes; buildLayout converts them through twips::rect.
constexpr int kCaptionWidth = 1515;
constexpr int kBoxHeight = 330;
constexpr int kLocationHeight = 315;

// Input modes of the maker's text box.
constexpr int kImeOn = 1;
constexpr int kImeAlpha = 8;
constexpr int kImeHangul = 10;

// Key codes the screen's own key handlers look at.
constexpr int kKeyEnter = vbkeys::vbKeyReturn;
constexpr int kKeyF9 = vbkeys::vbKeyF9;

// One bound control: the column it shows, its flags, its caption label (none for the boxes that
// continue a captioned row) and its place in the panel.
struct BoxDef
{
    const char* control;
    const char* column;
    int flags;
    const char* caption; // nullptr: no caption label
    int captionX;
    int x, y, width, height;
    // Place in the tab order, independent of the registration order: MskBupinNo is fourth in the
    // table but has tab 15, so it is reached last.
    int tab;
    int ime;          // input mode of a text box
    const char* mask; // a masked edit box when not nullptr
    // Applied to masked boxes only; the text boxes carry 0 and it is not read for them.
    int maxLength;
    bool visible;
};

// In registration order: field i of a read row goes to control i.
constexpr std::array<BoxDef, 16> kBoxes = {{
    {"TxtSaup_Name", "Saup_Name", 0, "회  사  명", 195, 1770, 375, 3600, kBoxHeight, 0, kImeHangul, nullptr,
     0, true},
    {"TxtDaepyo", "Daepyo", 0, "대  표  자", 6570, 8130, 375, 1425, kBoxHeight, 1, kImeHangul, nullptr, 0,
     true},
    {"TxtSaupNo", "Saup_No", FLD_KEY, "사업자 번호", 195, 1770, 1125, 1425, kBoxHeight, 2, kImeHangul,
     nullptr, 0, true},
    {"MskBupinNo", "Bupin_No", 0, "법 인 번 호", 6570, 8130, 1125, 1425, kBoxHeight, 15, 0, "######-#######",
     14, true},
    {"MskZipcode", "PostCode", 0, "주       소", 195, 1770, 1995, 825, kBoxHeight, 3, 0, "###-###", 7, true},
    {"TxtAddr1", "Juso1", 0, nullptr, 0, 2595, 1995, 8235, kBoxHeight, 4, kImeHangul, nullptr, 0, true},
    {"TxtAddr2", "Juso2", 0, nullptr, 0, 2595, 2370, 8235, kBoxHeight, 5, kImeHangul, nullptr, 0, true},
    {"TxtUptae", "Uptae", 0, "업       태", 195, 1770, 3150, 2715, kBoxHeight, 6, kImeHangul, nullptr, 0,
     true},
    {"TxtUpjong", "Upjong", 0, "종       목", 6570, 8130, 3150, 2715, kBoxHeight, 7, kImeHangul, nullptr, 0,
     true},
    {"TxtTel", "Tel_No", 0, "전 화 번 호", 195, 1770, 4140, 2715, kBoxHeight, 8, kImeAlpha, nullptr, 0, true},
    {"TxtFax", "Fax_No", 0, "팩 스 번 호", 6570, 8130, 4140, 2715, kBoxHeight, 9, kImeAlpha, nullptr, 0,
     true},
    {"TxtGwanse_Code", "Semu_Code", 0, "관할 세무서", 195, 1770, 5010, 825, kBoxHeight, 10, kImeAlpha,
     nullptr, 0, true},
    {"TxtGwanse_Name", "semu_code", FLD_DISPLAY_ONLY, nullptr, 0, 2610, 5010, 2760, kBoxHeight, 11, kImeOn,
     nullptr, 0, true},
    {"Txtdown_loc", "down_loc", 0, "다운로드경로", 195, 1770, 5850, 9060, kLocationHeight, 12, kImeOn,
     nullptr, 0, true},
    {"Txtweb_loc", "web_loc", 0, "홈페이지경로", 195, 1770, 6705, 9060, kLocationHeight, 13, kImeOn, nullptr,
     0, true},
    {"txtImg_Loc", "img_loc", 0, "기본사진경로", 195, 1770, 7200, 9060, kLocationHeight, 14, kImeOn, nullptr,
     0, false},
}};

// The texts of the screen.
QString fnCaption()
{
    return u8("사업체정보관리");
}

// The table, as the statements write it.
QString fnTable()
{
    return QStringLiteral("Tcf03");
}

// The postal-code look-up's address: province, district and town joined with blanks.
QString fnZipAddress()
{
    // Passed to the look-up in place of a name column, so three columns arrive in the address box
    // as one text.
    return QStringLiteral("sido + ' ' + gugun + ' ' + dong");
}

} // namespace

FCFI0201::FCFI0201(QWidget* parent) : ScreenForm(QStringLiteral("FCFI0201"), fnCaption(), parent)
{
    setGreyedRanges({{0, 6}, {8, 9}});
    buildLayout();
    // The form's load event.
    fnSkipStep([&] { m_clsRecord = std::make_unique<clsRecord>(); });
    fnTryStep([&] {
        if (!gclsSession)
            raiseNotSet();
        m_clsRecord->SetConnection(gclsSession->GetConnection());
    });
    // Both lists need the finished layout: the field list takes its boxes from m_boxes and the
    // find list takes m_txtSaupNo.
    sbField_Init();
    sbFindCol_Init();
    // No row has been read yet, so the screen starts in insert mode and Data_del refuses until a
    // read finds one.
    m_mode = fnModeInsert();
}

// Defined here, where clsRecord is a complete type, as the owning pointer needs in order to
// destroy it.
FCFI0201::~FCFI0201() = default;

void FCFI0201::buildLayout()
{
    screenparts::sbForm_Look(this, false);

    m_panel = new xPanel(this);
    m_panel->setObjectName(QStringLiteral("SSPanel3(0)"));
    m_panel->setAccessibleName(QStringLiteral("SSPanel3(0)"));
    m_panel->setGeometry(twips::rect(kPanel.x(), kPanel.y(), kPanel.width(), kPanel.height()));

    std::vector<std::pair<int, QWidget*>> byTab;
    for (const BoxDef& def : kBoxes) {
        QWidget* box = nullptr;
        if (def.mask) {
            auto* masked = new MaskEdBox(m_panel);
            masked->setMaxLength(def.maxLength);
            masked->setPromptChar(QChar(u'_'));
            masked->setMask(QString::fromLatin1(def.mask));
            box = masked;
        } else {
            auto* text = new cText(m_panel);
            text->setBorderStyle(0);
            text->setIme(def.ime);
            box = text;
        }
        box->setObjectName(QString::fromLatin1(def.control));
        box->setGeometry(twips::rect(def.x, def.y, def.width, def.height));
        if (def.caption) {
            auto* label = new lTitle(u8(def.caption), m_panel);
            label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(def.control));
            label->setGeometry(twips::rect(def.captionX, def.y, kCaptionWidth, def.height));
            label->setAccessibleName(label->text());
            label->setBuddy(box);
            label->setVisible(def.visible);
        }
        box->setVisible(def.visible);
        m_boxes.push_back(box);
        byTab.emplace_back(def.tab, box);
    }
    std::sort(byTab.begin(), byTab.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < byTab.size(); ++i)
        setTabOrder(byTab[i - 1].second, byTab[i].second);

    // The boxes the screen's own code works with; the others are reached through the field list.
    auto text = [&](int i) { return static_cast<cText*>(m_boxes[std::size_t(i)]); };
    auto masked = [&](int i) { return static_cast<MaskEdBox*>(m_boxes[std::size_t(i)]); };
    m_txtSaupName = text(0);
    m_txtSaupNo = text(2);
    m_mskBupinNo = masked(3);
    m_mskZipcode = masked(4);
    m_txtAddr1 = text(5);
    m_txtAddr2 = text(6);
    m_txtGwanseCode = text(11);
    m_txtGwanseName = text(12);
    m_txtGwanseCode->setisdicbtn(true);

    // The controls' own events.
    connect(m_mskZipcode, &MaskEdBox::KeyDown, this,
            [this](int& KeyCode, int Shift) { fnTryStep([&] { MskZipcode_KeyDown(KeyCode, Shift); }); });
    // The user's edit of the code (typed, deleted, pasted, cut) comes before the change that
    // follows it, so the text shown before the edit is still at hand to compare with.
    connect(m_mskZipcode->lineEdit(), &QLineEdit::textEdited, this,
            [this] { fnTryStep([&] { MskZipcode_Edited(); }); });
    connect(m_mskZipcode, &MaskEdBox::Change, this, [this] { m_zipShown = m_mskZipcode->Text(); });
    m_zipShown = m_mskZipcode->Text();
    connect(m_txtAddr1, &cText::KeyDown, this,
            [this](int& KeyCode, int Shift) { fnTryStep([&] { TxtAddr1_KeyDown(KeyCode, Shift); }); });
    for (const bool fromName : {false, true}) {
        cText* box = fromName ? m_txtGwanseName : m_txtGwanseCode;
        connect(box, &cText::KeyDown, this, [this, fromName](int& KeyCode, int) {
            if (KeyCode == kKeyF9)
                fnTryStep([&] { sbGwanse_Find(fromName); });
        });
        connect(box, &cText::LookupPressed, this,
                [this, fromName] { fnTryStep([&] { sbGwanse_Find(fromName); }); });
        connect(box, &cText::TextCommitted, this,
                [this, fromName] { fnTryStep([&] { sbGwanse_Lookup(fromName ? 2 : 1); }); });
        // A change left while a popup had the focus is finished with on leaving the box.
        connect(box, &cText::FocusLeft, this, [this, fromName] {
            if (!m_inLookup && m_gwansePending[fromName ? 1 : 0])
                fnTryStep([&] { sbGwanse_Lookup(fromName ? 2 : 1); });
        });
    }

    m_txtSaupName->SetFocus();
}

// Finds a child by the object name buildLayout gave it; the captions answer too, as "lbl" plus the
// control's name. An unknown name gives nullptr.
QWidget* FCFI0201::Control(const QString& name) const
{
    return m_panel->findChild<QWidget*>(name);
}

void FCFI0201::sbField_Init()
{
    m_fields.clear();
    m_fieldCnt = 0;
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        fnTryStep([&] {
            sbField_Add(m_fields, m_boxes[i], QString::fromLatin1(kBoxes[i].column), kBoxes[i].flags,
                        m_fieldCnt, QString());
        });
    }
    // No box takes more than its column holds.
    fnTryStep([&] { sbField_FitWidths(m_fields, fnTable()); });
}

void FCFI0201::sbFindCol_Init()
{
    m_findCols.clear();
    m_findColCnt = 0;
    const QString c = QStringLiteral("C");
    fnTryStep([&] {
        sbFindCol_Add(m_findCols, QStringLiteral("Saup_Name"), c, u8("사업장명"), 20, 0, m_findColCnt,
                      nullptr, 1, QString(), false);
    });
    fnTryStep([&] {
        sbFindCol_Add(m_findCols, QStringLiteral("Daepyo"), c, u8("대표자명"), 10, 0, m_findColCnt, nullptr,
                      2, QString(), false);
    });
    fnTryStep([&] {
        // The one find column tied to a box. Data_Find depends on it: the chosen number must be in
        // m_txtSaupNo when Data_query reads it.
        sbFindCol_Add(m_findCols, QStringLiteral("Saup_No"), c, u8("사업자번호"), 14, 0, m_findColCnt,
                      m_txtSaupNo, 3, QString(), true);
    });
    fnTryStep([&] {
        // Juso is not a column of its own here; the expression joins both address lines so they
        // are shown and searched as one.
        sbFindCol_Add(m_findCols, QStringLiteral("Juso"), c, u8("주    소"), 40, 0, m_findColCnt, nullptr, 0,
                      QStringLiteral("tcf03.juso1 + ' ' + tcf03.juso2"), false);
    });
}

clsRecord& FCFI0201::record()
{
    // The pointer is null when the load step did not create the record and again after Data_Exit;
    // both end in an error here and not in a null access.
    if (!m_clsRecord)
        raiseNotSet();
    return *m_clsRecord;
}

void FCFI0201::StartAction()
{
    // With the number box still empty the pattern is '%', so the screen opens on the lowest
    // number.
    Data_query();
}

// ---- navigation ------------------------------------------------------------------------------

QString FCFI0201::fnQuery_SQL(const QString& mode) const
{
    const QChar lf(u'\n');
    // The number as typed: not trimmed, its quotes doubled.
    const QString number = fnSqlEscape(m_txtSaupNo->Text());
    // "where 1 = 1" lets a mode append its condition with "and"; modes F and L append none and
    // select the whole table.
    QString sql = fnSQL_SelectField(fnTable(), m_fields) + lf + QStringLiteral("  from ") + fnTable() +
                  QLatin1Char(' ') + lf + QStringLiteral("where 1 = 1") + lf;
    // With 12 in the box, V asks for like '12%', N for > '12' and P for < '12'.
    if (mode == QLatin1String("V"))
        sql += QStringLiteral(" and tcf03.saup_no like '") + number + QStringLiteral("%'") + lf;
    else if (mode == QLatin1String("N"))
        sql += QStringLiteral(" and tcf03.saup_no > '") + number + QStringLiteral("'") + lf;
    else if (mode == QLatin1String("P"))
        sql += QStringLiteral(" and tcf03.saup_no < '") + number + QStringLiteral("'") + lf;
    sql += QStringLiteral(" order by tcf03.saup_no");
    // The nearest smaller number first.
    if (mode == QLatin1String("P"))
        sql += QStringLiteral(" desc");
    return sql;
}

// Shared by the query and navigation commands. A row found puts the screen in query mode, an empty
// result puts it in insert mode, and a result that cannot be opened closes the screen.
void FCFI0201::fnDataQuery(const QString& mode)
{
    QString sql;
    fnTryStep([&] { sql = fnQuery_SQL(mode); });
    // Starts false, so an open step that ends early is handled as a failed read.
    bool opened = false;
    fnTryStep([&] { opened = record().OpenResult(sql, 1, 3); });
    if (!opened) {
        // The screen cannot show its record: it says why and closes.
        if (m_clsRecord)
            screenparts::sbQuery_Failed(this, *m_clsRecord);
        else
            QMetaObject::invokeMethod(this, &ScreenForm::Unload, Qt::QueuedConnection);
        return;
    }
    // The record exists here: opened is true only after record() has returned it.
    clsRecord& rec = *m_clsRecord;
    if (!rec.Eof()) {
        fnTryStep([&] { screenparts::sbPanel1(gsMsgFound); });
        // F and L read all rows in ascending order and then move to one end. V, N and P need no
        // move, because their condition and sort put the wanted row first.
        if (mode == QLatin1String("F"))
            fnTryStep([&] { rec.MoveFirst(); });
        else if (mode == QLatin1String("L"))
            fnTryStep([&] { rec.MoveLast(); });
        fnTryStep([&] { sbData_ToControls(rec, m_fields); });
        // Has to follow sbData_ToControls, because it takes the office code from the box that call
        // has just filled.
        fnTryStep([&] { sbGwanse_ShowName(); });
        fnTryStep([&] { rec.MClose(); });
        m_mode = fnModeQuery();
    } else {
        fnTryStep([&] { screenparts::sbPanel1(gsMsgNoData); });
        fnTryStep([&] { rec.MClose(); });
        m_mode = fnModeInsert();
    }
}

void FCFI0201::sbGwanse_ShowName()
{
    // The name box is registered under the code's column, so the read put the code there; it
    // shows the office's name instead, as every look-up leaves it.
    const QString code = fnTrimBlanks(m_txtGwanseCode->Text());
    QString name;
    // A blank code skips the query and leaves the name empty, which also clears a name left from
    // the previous record.
    if (!code.isEmpty()) {
        // A record object of its own, because the screen's result is still open when fnDataQuery
        // calls this.
        clsRecord rec(gclsSession ? gclsSession->GetConnection() : nullptr);
        if (rec.OpenResult(QStringLiteral("select semu_name from tcf02") + QLatin1Char('\n') +
                               QStringLiteral(" where semu_code = ") + fnSqlQuote(code),
                           1, 3) &&
            !rec.Eof())
            name = rec.GData(0);
        rec.MClose();
    }
    // Set in every case, so a code without a matching office shows no name.
    m_txtGwanseName->setText(name);
}

// The start of a number is enough: the prefix query returns the lowest match, so 12 shows record
// 12 if it exists, ahead of 120.
void FCFI0201::Data_query()
{
    fnDataQuery(QStringLiteral("V"));
}

void FCFI0201::Data_top()
{
    fnDataQuery(QStringLiteral("F"));
}

// Works from the number in the box and not from a cursor, since each read closes its result. A
// number typed by hand therefore serves as the starting point too.
void FCFI0201::Data_previous()
{
    fnDataQuery(QStringLiteral("P"));
}

void FCFI0201::Data_next()
{
    fnDataQuery(QStringLiteral("N"));
}

void FCFI0201::Data_bottom()
{
    fnDataQuery(QStringLiteral("L"));
}

void FCFI0201::Data_Find()
{
    bool nothingChosen = true;
    {
        // Set only while the popup is open; the block restores the old value before Data_query
        // runs, also when an error leaves it early.
        const QScopedValueRollback<bool> popup(m_inLookup, true);
        nothingChosen = fnCode_FindMulti(m_findCols, u8("자료찾기"), fnTable(),
                                         QStringLiteral("  from Tcf03 where 1 = 1 "), QStringLiteral("A"), 0,
                                         -1, QStringLiteral("H"), 0);
    }
    if (!nothingChosen)
        Data_query();
}

// ---- editing ---------------------------------------------------------------------------------

void FCFI0201::Data_insert()
{
    sbInput_Clear(m_fields);
    // A postal-code look-up that found an address leaves this box disabled; a new record must be
    // able to take a typed one.
    m_txtAddr1->setEnabled(true);
    // Its answer is not used: a refused user sees the refusal and keeps only exit.
    fnAuthCheck();
    m_mode = fnModeInsert();
}

void FCFI0201::Data_save()
{
    // m_mode is passed on as the kind of save, so the last read or Data_insert decides between a
    // new row and a changed one.
    clsRecord& rec = record();
    const bool committed =
        fnSave_InTrans(rec, [&] { return fnData_Save(m_mode, fnTable(), m_fields, rec, 1, 0); });
    // Reading the row back shows what was stored and puts the screen in query mode. Without a
    // commit there is no read, so the typed values stay for another try.
    if (committed)
        Data_query();
}

void FCFI0201::Data_del()
{
    // No button reaches it here (8 is grey for everyone), so the right itself decides.
    if (!fnDelete_Allowed())
        return;
    if (m_mode != fnModeQuery()) {
        screenparts::sbDelete_Refused();
        return;
    }
    clsRecord& rec = record();
    const bool committed =
        fnSave_InTrans(rec, [&] { return fnData_Save(fnModeDelete(), fnTable(), m_fields, rec, 1, 0); });
    if (!committed)
        return;
    Data_next();
    if (m_mode == fnModeInsert())
        Data_bottom();
}

void FCFI0201::Data_print() {}

void FCFI0201::Data_Exit()
{
    // The record is released before the base class ends the screen; from here on record() raises.
    m_clsRecord.reset();
    ScreenForm::Data_Exit();
}

// ---- look-ups --------------------------------------------------------------------------------

long FCFI0201::fnLookup_WithPopup(QWidget* codeBox, QWidget* nameBox, const QString& table,
                                  const QString& codeField, const QString& nameField, int mode,
                                  const QString& caption, const QString& codeHeading,
                                  const QString& nameHeading, const QString& modeA, const QString& modeB,
                                  int noTab)
{
    // Mode 1 looks up by the code box, any other mode by the name box; the other box receives the
    // answer.
    QWidget* looked = mode == 1 ? codeBox : nameBox;
    // Taken before fnCode_GetName, which can replace the typed text in the box.
    const QString kept = codehelp::fnBoxText(looked);
    const long found = fnCode_GetName(codeBox, nameBox, table, codeField, nameField, mode);
    // No match or a single one is settled by the exact look-up; only several need the user's
    // choice.
    if (found > 1) {
        // Every match shares what the exact look-up found; the popup lists them from the text
        // as typed.
        const QString exact = codehelp::fnBoxText(looked);
        codehelp::sbBoxSetText(looked, kept);
        bool nothingChosen = true;
        {
            const QScopedValueRollback<bool> popup(m_inLookup, true);
            nothingChosen =
                fnCode_Find(caption, table, codeField, nameField, QString(), QStringLiteral("A"), codeBox,
                            codeHeading, 10, nameHeading, 30, nameBox, noTab, modeA, modeB, 2);
        }
        // After a choice the box takes the text the exact look-up had left in it; without one it
        // keeps what the user typed.
        if (!nothingChosen)
            codehelp::sbBoxSetText(looked, exact);
    }
    // The count from the exact look-up, whether or not the popup ended with a choice.
    return found;
}

// Fills the address from the code, then locks the address line if it has text. A code without an
// address leaves the line open for typing.
void FCFI0201::SbZipCode_Find(QWidget* zipBox, QWidget* addressBox)
{
    fnLookup_WithPopup(zipBox, addressBox, QStringLiteral("tcfzip"), QStringLiteral("zipcode"),
                       fnZipAddress(), 1, u8("우편번호 찾기"), u8("우편번호"), u8("주    소"),
                       QStringLiteral("N"), QStringLiteral("C"), -1);
    if (!addressBox)
        codehelp::sbRaiseNoObject();
    // A found address is not edited; the street detail goes into the second line.
    addressBox->setEnabled(codehelp::fnBoxText(addressBox).trimmed().isEmpty());
}

void FCFI0201::MskZipcode_KeyDown(int& KeyCode, int /*Shift*/)
{
    const QString zip = m_mskZipcode->Text();
    // A complete code that is not all zeros.
    if (KeyCode == kKeyEnter && zip > QLatin1String("000-000") && !zip.endsWith(QLatin1Char('_'))) {
        SbZipCode_Find(m_mskZipcode, m_txtAddr1);
        return;
    }
    // Enter on a code that cannot be looked up leaves no address for it.
    if (KeyCode == kKeyEnter)
        sbAddr1_Release();
}

void FCFI0201::MskZipcode_Edited()
{
    // Only a code that really changed loses its address: copying, selecting, or a character the
    // mask refuses leaves the code, and so the address, as they were.
    if (m_mskZipcode->Text() != m_zipShown)
        sbAddr1_Release();
}

void FCFI0201::sbAddr1_Release()
{
    m_txtAddr1->setEnabled(true);
    m_txtAddr1->setText(QString());
}

void FCFI0201::TxtAddr1_KeyDown(int& KeyCode, int /*Shift*/)
{
    const bool enter = KeyCode == kKeyEnter && !(m_mskZipcode->Text() > QLatin1String("___-___"));
    if (KeyCode != kKeyF9 && !enter)
        return;
    // The popup answers this key; Enter goes no further than the popup.
    KeyCode = 0;
    bool nothingChosen = true;
    {
        const QScopedValueRollback<bool> popup(m_inLookup, true);
        nothingChosen = fnCode_FindZip(m_mskZipcode, m_txtAddr1, m_txtAddr1, -1);
    }
    // After a choice the street detail is what remains to be typed; without one the focus is not
    // moved from here.
    if (!nothingChosen)
        m_txtAddr2->SetFocus();
}

// Opening the popup takes the focus from the box, so its commit arrives while m_inLookup is set
// and is only marked as pending. A choice drops that mark; without one it stays, and the look-up
// runs when the user leaves the box.
void FCFI0201::sbGwanse_Find(bool fromName)
{
    const QScopedValueRollback<bool> popup(m_inLookup, true);
    const bool nothingChosen = fnCode_Find(
        u8("세무서코드 찾기"), QStringLiteral("tcf02"), QStringLiteral("semu_code"),
        QStringLiteral("semu_name"), QString(), QStringLiteral("A"), m_txtGwanseCode, u8("세무서코드"), 10,
        u8("세무서명"), 30, m_txtGwanseName, 0, fromName ? QStringLiteral("H") : QStringLiteral("N"),
        fromName ? QStringLiteral("N") : QStringLiteral("C"), 0);
    // A choice filled both boxes: nothing typed is left to look up.
    if (!nothingChosen)
        m_gwansePending = {};
}

void FCFI0201::sbGwanse_Lookup(int mode)
{
    bool& pending = m_gwansePending[mode == 2 ? 1 : 0];
    // The focus went to a popup opened from the box: the user has not finished with it yet.
    if (m_inLookup) {
        pending = true;
        return;
    }
    // Cleared before the look-up, because that may open a popup itself: a commit arriving
    // meanwhile sets the mark again, and clearing it afterwards would lose it.
    pending = false;
    fnLookup_WithPopup(m_txtGwanseCode, m_txtGwanseName, QStringLiteral("tcf02"), QStringLiteral("semu_code"),
                       QStringLiteral("semu_name"), mode, u8("세무서코드 찾기"), u8("세무서코드"),
                       u8("세무서명"), mode == 1 ? QStringLiteral("N") : QStringLiteral("H"),
                       mode == 1 ? QStringLiteral("C") : QStringLiteral("N"), 0);
}

// ---- keys ------------------------------------------------------------------------------------

bool FCFI0201::eventFilter(QObject* watched, QEvent* event)
{
    // The base class sees the event first; what it has handled must not move the focus as well.
    if (ScreenForm::eventFilter(watched, event))
        return true;
    // The form's key press: Enter moves on to the next box as Tab does.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // The cast is valid because the event type was tested just before. Key_Return is the main
        // key and Key_Enter the one on the keypad.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // 13 is the character code of Enter. sbKey_EnterTab takes it by reference, and a 0
            // afterwards means the key was used up, so the event is stopped before it reaches the
            // box.
            int keyAscii = 13;
            sbKey_EnterTab(keyAscii, this);
            if (keyAscii == 0)
                return true;
        }
    }
    return false;
}
