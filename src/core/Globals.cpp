#include "core/Globals.h"

#include "components/db/clsSession.h"
#include "platform/PlatformTexts.h"

// A plain reference without ownership; code that reaches the window through it has to allow for
// null before start-up.
FYFMAIN* gfrmMain = nullptr;
// Owns the session. Destroying it needs the complete class, which is why the session header is
// included above.
std::unique_ptr<clsSession> gclsSession;

QString gsUserID;
QString gsUserName;
QString gsWorkGubn;
// The same default is repeated in sbGlobals_Reset; the two have to agree.
QString gsAdminID = QStringLiteral("ADMIN");

QString gsMsgDelAsk, gsMsgDelOk, gsMsgDelFail, gsMsgDelCancel;
QString gsMsgInsAsk, gsMsgInsOk, gsMsgInsFail, gsMsgInsCancel;
QString gsMsgSaveAsk, gsMsgSaveOk, gsMsgSaveFail, gsMsgSaveCancel;
QString gsMsgUpdAsk, gsMsgUpdOk, gsMsgUpdFail, gsMsgUpdCancel;
QString gsMsgNoData, gsMsgFound, gsMsgBaseMissing;
QString gsMsgDateInvalid;
QString gsMsgTitle;
QString gsMsgDbQuery, gsMsgDbTrans, gsMsgDbUpdate, gsMsgDbStatement, gsMsgDbNoConnection;
QString gsMsgConnFail;
QString gsMsgEditorHeld, gsMsgCopyNoRef, gsMsgCopyNoNew;

std::array<QString, 11> gsBtnKey;
// All false at first, so no key runs a command until sbKey_Init or one of the enabling routines
// sets its flag.
std::array<bool, 11> gbBtnEnabled{};

void sbMsg_Load(const QString& workGubn)
{
    // The boxes' own buttons (OK, Cancel) read in the language of the message table's Korean
    // column; the Vietnamese column keeps the platform's default texts.
    platform::SetPlatformLanguage(workGubn == QLatin1String("1") ? QString() : QStringLiteral("ko"));
    if (workGubn == QLatin1String("1")) {
        gsMsgDelAsk = QStringLiteral("Ban chac chan muon xoa du lieu khong?");
        gsMsgDelOk = QStringLiteral("Du lieu da duoc xoa.");
        gsMsgDelFail = QStringLiteral("Du lieu chua duoc xoa.");
        gsMsgDelCancel = QStringLiteral("Huy lenh xoa du lieu.");
        gsMsgInsAsk = QStringLiteral("Ban muon nhap du lieu khong?");
        gsMsgInsOk = QStringLiteral("Du lieu da duoc nhap.");
        gsMsgInsFail = QStringLiteral("Du lieu chua duoc nhap.");
        gsMsgInsCancel = QStringLiteral("Huy lenh nhap du lieu.");
        gsMsgSaveAsk = QStringLiteral("Ban muon luu du lieu khong?");
        gsMsgSaveOk = QStringLiteral("Du lieu da duoc luu.");
        gsMsgSaveFail = QStringLiteral("Du lieu chua duoc luu.");
        gsMsgSaveCancel = QStringLiteral("Huy lenh luu du lieu.");
        gsMsgUpdAsk = QStringLiteral("Ban muon dieu chinh du lieu khong?");
        gsMsgUpdOk = QStringLiteral("Du lieu da duoc dieu chinh.");
        gsMsgUpdFail = QStringLiteral("Du lieu chua duoc dieu chinh.");
        gsMsgUpdCancel = QStringLiteral("Huy lenh dieu chinh du lieu.");
        gsMsgNoData = QStringLiteral("Khong co du lieu phu hop.");
        gsMsgFound = QStringLiteral("Da tim duoc du lieu dung.");
        gsMsgBaseMissing = QStringLiteral("Muc co ban chua duoc nhap.");
        gsMsgDateInvalid = QStringLiteral("Ngay khong hop le.");
        gsMsgTitle = QStringLiteral("Quan ly du lieu");
        gsMsgDbQuery = QStringLiteral("Khong the mo truy van du lieu.");
        gsMsgDbTrans = QStringLiteral("Co so du lieu tu choi giao dich.");
        gsMsgDbUpdate = QStringLiteral("Co so du lieu tu choi cap nhat.");
        gsMsgDbStatement = QStringLiteral("Khong the thuc hien cau lenh SQL.");
        gsMsgDbNoConnection = QStringLiteral("Khong co ket noi co so du lieu.");
        gsMsgConnFail = QStringLiteral(
            "Khong ket noi duoc co so du lieu \"%2\" tren may chu \"%1\" ghi trong tep cau hinh "
            "%3. Tep cau hinh duoc ghi lai bang cong cu basedata-conf.");
        gsMsgEditorHeld =
            QStringLiteral("Nguoi dung %1 tai may %2 dang dung man hinh phan quyen tu %3. Chi duoc xem.");
        gsMsgCopyNoRef = QStringLiteral("Ma nguoi dung chuan chua duoc dang ky. Khong sao chep.");
        gsMsgCopyNoNew = QStringLiteral("Ma nguoi dung moi chua duoc dang ky. Khong sao chep.");
        return;
    }
    gsMsgDelAsk = QStringLiteral("자료를 삭제하시겠습니까?");
    gsMsgDelOk = QStringLiteral("자료가 삭제되었습니다.");
    gsMsgDelFail = QStringLiteral("자료가 삭제되지 않았습니다.");
    gsMsgDelCancel = QStringLiteral("자료 삭제가 취소되었습니다.");
    gsMsgInsAsk = QStringLiteral("자료를 입력하시겠습니까?");
    gsMsgInsOk = QStringLiteral("자료가 입력되었습니다.");
    gsMsgInsFail = QStringLiteral("자료가 입력되지 않았습니다.");
    gsMsgInsCancel = QStringLiteral("자료 입력이 취소되었습니다.");
    gsMsgSaveAsk = QStringLiteral("자료를 저장하시겠습니까?");
    gsMsgSaveOk = QStringLiteral("자료가 저장되었습니다.");
    gsMsgSaveFail = QStringLiteral("자료가 저장되지 않았습니다.");
    gsMsgSaveCancel = QStringLiteral("자료 저장이 취소되었습니다.");
    gsMsgUpdAsk = QStringLiteral("자료를 수정하시겠습니까?");
    gsMsgUpdOk = QStringLiteral("자료가 수정되었습니다.");
    gsMsgUpdFail = QStringLiteral("자료가 수정되지 않았습니다.");
    gsMsgUpdCancel = QStringLiteral("자료 수정이 취소되었습니다.");
    gsMsgNoData = QStringLiteral("조건에 해당하는 자료가 없습니다.");
    gsMsgFound = QStringLiteral("조건에 맞는 자료가 조회되었습니다.");
    gsMsgBaseMissing = QStringLiteral("기본 항목이 입력되지 않았습니다.");
    gsMsgDateInvalid = QStringLiteral("올바른 날짜가 아닙니다.");
    gsMsgTitle = QStringLiteral("자료 관리");
    gsMsgDbQuery = QStringLiteral("자료를 조회할 수 없습니다.");
    gsMsgDbTrans = QStringLiteral("데이터베이스가 트랜잭션을 거부했습니다.");
    gsMsgDbUpdate = QStringLiteral("데이터베이스가 수정을 거부했습니다.");
    gsMsgDbStatement = QStringLiteral("SQL 문을 실행할 수 없습니다.");
    gsMsgDbNoConnection = QStringLiteral("데이터베이스 연결이 없습니다.");
    gsMsgConnFail =
        QStringLiteral("설정 파일 %3에 적힌 서버 \"%1\"의 데이터베이스 \"%2\"에 연결하지 못했습니다. "
                       "설정 파일은 설정 도구 basedata-conf로 다시 씁니다.");
    gsMsgEditorHeld =
        QStringLiteral("%1 사용자가 %2에서 %3부터 권한 등록 화면을 쓰고 있습니다. 조회만 할 수 있습니다.");
    gsMsgCopyNoRef = QStringLiteral("등록되지 않은 기준자 코드입니다. 복사하지 않았습니다.");
    gsMsgCopyNoNew = QStringLiteral("등록되지 않은 신규자 코드입니다. 복사하지 않았습니다.");
}

void sbGlobals_Reset()
{
    gfrmMain = nullptr;
    gclsSession.reset();
    gsUserID.clear();
    gsUserName.clear();
    gsWorkGubn.clear();
    gsAdminID = QStringLiteral("ADMIN");
    for (QString* text :
         {&gsMsgDelAsk,    &gsMsgDelOk,       &gsMsgDelFail,    &gsMsgDelCancel,   &gsMsgInsAsk,
          &gsMsgInsOk,     &gsMsgInsFail,     &gsMsgInsCancel,  &gsMsgSaveAsk,     &gsMsgSaveOk,
          &gsMsgSaveFail,  &gsMsgSaveCancel,  &gsMsgUpdAsk,     &gsMsgUpdOk,       &gsMsgUpdFail,
          &gsMsgUpdCancel, &gsMsgNoData,      &gsMsgFound,      &gsMsgBaseMissing, &gsMsgTitle,
          &gsMsgDbQuery,   &gsMsgDbTrans,     &gsMsgDbUpdate,   &gsMsgDbStatement, &gsMsgDbNoConnection,
          &gsMsgConnFail,  &gsMsgDateInvalid, &gsMsgEditorHeld, &gsMsgCopyNoRef,   &gsMsgCopyNoNew})
        text->clear();
    gsBtnKey.fill(QString());
    gbBtnEnabled.fill(false);
}
