// FCFI0302's statements: the working copy, the lists and grids, the flag buttons, grant and
// revoke, publish, discard and copy, each built from the codes it needs. Every code is written as
// a quoted literal with its single quotes doubled; every line feed belongs to the statement.
#include "screens/security/FCFI0302.h"

#include "components/db/SqlText.h"

#include <array>

namespace {

const QChar LF(u'\n');

// The flag columns, in the order of cmd_FIUV(0..3).
constexpr std::array<const char*, 4> kFlagColumns = {"pms_save", "pms_del", "pms_qry", "pms_print"};

QString q(const QString& value)
{
    return fnSqlQuote(value);
}

} // namespace

QString FCFI0302::fnSQL_WorkTableInit()
{
    return QStringLiteral("delete from tcfpms1") + LF +
           QStringLiteral("insert into tcfpms1(emp_code, prg_code, pms_save, pms_del, pms_qry, pms_print) "
                          "select emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print from tcfpms");
}

// Each list's query also reads the code of its entries, which the entries keep.
QString FCFI0302::fnSQL_JobList()
{
    return QStringLiteral("select upmugu_code + ' ' + upmu_name, upmugu_code  from tcfupmu");
}

bool FCFI0302::fnIsDivision(const QString& deptCode)
{
    return fnTrimBlanks(deptCode).size() == 2;
}

QString FCFI0302::fnSQL_DeptList()
{
    return QStringLiteral("select team_code + ' ' + team_name, team_code") + LF +
           QStringLiteral("  from Thu02") + LF + QStringLiteral(" order by team_code") + LF;
}

QString FCFI0302::fnSQL_EmpList(int page, const QString& dept, const QString& program)
{
    QString sql = QStringLiteral("select emp_code + ' ' + emp_kname, emp_code") + LF +
                  QStringLiteral("  from Tcfuser") + LF + QStringLiteral(" where 1 = 1") + LF;
    if (fnIsDivision(dept))
        sql += QStringLiteral("   and substring(team_code, 1, 2) = ") + q(dept) + LF;
    else
        sql += QStringLiteral("   and team_code = ") + q(dept) + LF;
    sql += QStringLiteral("   and USE_OX = '0'") + LF;
    if (page == 1) {
        sql += QStringLiteral("  and emp_code not in (select emp_code") + LF +
               QStringLiteral("                         from tcfpms1") + LF +
               QStringLiteral("                        where prg_code = ") + q(program) +
               QStringLiteral(")") + LF;
    }
    return sql + QStringLiteral(" order by emp_code");
}

QString FCFI0302::fnSQL_PgmList(int page, const QString& category, const QString& user)
{
    QString sql = QStringLiteral("select prg_code + ' ' + prg_name, prg_code") + LF +
                  QStringLiteral("  from tcfprg") + LF + QStringLiteral(" where upper(prg_gubun) like '") +
                  fnSqlEscape(category) + QStringLiteral("%'") + LF;
    if (page == 0) {
        sql += QStringLiteral("   and prg_code not in ") + LF +
               QStringLiteral("                     (select prg_code from tcfpms1") + LF +
               QStringLiteral("                       where emp_code = ") + q(user) + QStringLiteral(")") +
               LF;
    }
    return sql + QStringLiteral(" order by prg_code");
}

QString FCFI0302::fnSQL_SSDisplay(int page, const QString& code)
{
    if (page == 0) {
        return QStringLiteral(
                   "select a.prg_code, b.prg_name ,a.pms_save, a.pms_del, a.pms_qry, a.pms_print  ") +
               LF + QStringLiteral("  from tcfpms1 a, tcfprg b") + LF +
               QStringLiteral(" where a.emp_code = ") + q(code) + LF +
               QStringLiteral("   and a.prg_code = b.prg_code") + LF +
               QStringLiteral(" order by a.prg_code") + LF;
    }
    return QStringLiteral(
               "select distinct a.emp_code, b.emp_kname, a.pms_save, a.pms_del, a.pms_qry, a.pms_print ") +
           LF + QStringLiteral("  from tcfpms1 a, Tcfuser b") + LF +
           QStringLiteral(" where upper(a.prg_code) = ") + q(code) + LF +
           QStringLiteral("   and a.emp_code = b.emp_code") + LF + QStringLiteral(" order by a.emp_code") +
           LF;
}

QString FCFI0302::fnSQL_FlagRead(int index, int page, const QString& program, const QString& user)
{
    QString select;
    if (index == 4)
        select = QStringLiteral("select pms_save, pms_del, pms_qry, pms_print from tcfpms1") + LF;
    else if (index == 0)
        select = QStringLiteral("select pms_save from tcfpms1") + LF;
    else
        select = QStringLiteral("select ") + QLatin1String(kFlagColumns[std::size_t(index)]) +
                 QStringLiteral(" from tcfpms1");
    return select + QStringLiteral(" where prg_code = ") + q(program) +
           (page == 0 ? QStringLiteral(" ") : QString()) + QStringLiteral("   and emp_code = ") + q(user) +
           LF;
}

QString FCFI0302::fnSQL_FlagSet(int index, const QStringList& values)
{
    const QString one = QStringLiteral("1");
    const QString zero = QStringLiteral("0");
    if (index == 4) {
        const bool allZero = values.size() == 4 && values.count(zero) == 4;
        const QString v = allZero ? one : zero;
        return QStringLiteral(" set pms_save = '%1', pms_del = '%1', pms_qry = '%1', pms_print = '%1' ")
            .arg(v);
    }
    if (values.isEmpty())
        return QString();
    const QString column = QLatin1String(kFlagColumns[std::size_t(index)]);
    if (values.first() == zero)
        return QStringLiteral(" set %1 = '1' ").arg(column);
    if (values.first() == one)
        return QStringLiteral(" set %1 = '0' ").arg(column);
    return QString();
}

QString FCFI0302::fnSQL_FlagUpdate(int page, const QString& setPiece, const QString& program,
                                   const QString& user)
{
    return QStringLiteral("update tcfpms1") + LF + setPiece + LF + QStringLiteral(" where prg_code = ") +
           q(program) + (page == 0 ? QStringLiteral(" ") : QString()) + QStringLiteral("   and emp_code = ") +
           q(user) + LF;
}

QString FCFI0302::fnSQL_Move(Move move, int page, const QString& key, const QString& group,
                             const QString& list)
{
    const QString insertHead =
        QStringLiteral("insert into tcfpms1(prg_code, emp_code,  pms_save, pms_del, pms_qry, pms_print )") +
        LF;
    const QString dept = fnTrimBlanks(group);
    switch (move) {
    case RightOne:
        if (page == 0)
            return insertHead + QStringLiteral("select prg_code, ") + q(key) +
                   QStringLiteral(", '1', '1', '1', '1'  ") + LF + QStringLiteral("  from tcfprg") + LF +
                   QStringLiteral(" where prg_code in (") + list + QStringLiteral(")");
        return insertHead + QStringLiteral("select ") + q(key) +
               QStringLiteral(", emp_code, '1', '1', '1', '1'  ") + LF + QStringLiteral("  from Tcfuser") +
               LF + QStringLiteral(" where emp_code in (") + list + QStringLiteral(")");
    case RightAll:
        if (page == 0)
            return insertHead + QStringLiteral("select prg_code, ") + q(key) +
                   QStringLiteral(",  '1', '1', '1', '1'  ") + LF + QStringLiteral("  from tcfprg") + LF +
                   QStringLiteral(" where prg_code not in (select prg_code from tcfpms1 where emp_code = ") +
                   q(key) + QStringLiteral(")") + LF + QStringLiteral("   and prg_gubun = ") + q(group);
        return QStringLiteral(
                   "insert into tcfpms1(prg_code, emp_code, pms_save, pms_del, pms_qry, pms_print )") +
               LF + QStringLiteral("select ") + q(key) + QStringLiteral(", emp_code, '1', '1', '1', '1'") +
               LF + QStringLiteral("  from Tcfuser") + LF +
               QStringLiteral(" where emp_code not in (select emp_code from tcfpms1 where prg_code = ") +
               q(key) + QStringLiteral(")") +
               (fnIsDivision(dept) ? LF + QStringLiteral("   and substring(team_code, 1, 2) = ") + q(dept)
                                   : QStringLiteral("   and team_code = ") + q(dept));
    case LeftOne:
        if (page == 0)
            return QStringLiteral("delete from tcfpms1") + LF + QStringLiteral(" where prg_code in (") +
                   list + QStringLiteral(")") + LF + QStringLiteral("   and emp_code = ") + q(key);
        return QStringLiteral("delete from tcfpms1") + LF + QStringLiteral(" where emp_code in (") + list +
               QStringLiteral(")") + LF + QStringLiteral("   and prg_code = ") + q(key);
    case LeftAll:
        if (page == 0)
            return QStringLiteral("delete from tcfpms1") + LF + QStringLiteral(" where emp_code = ") +
                   q(key) + QStringLiteral("   and prg_code in ( select prg_code from tcfprg ") + LF +
                   QStringLiteral("                      where prg_gubun = ") + q(group) +
                   QStringLiteral(")") + LF;
        return QStringLiteral("delete from tcfpms1") + LF + QStringLiteral(" where prg_code = ") + q(key) +
               QStringLiteral("   and emp_code in ( select emp_code from tcfuser ") + LF +
               (fnIsDivision(dept)
                    ? QStringLiteral("                      where substring(team_code, 1, 2) = ")
                    : QStringLiteral("                      where team_code = ")) +
               q(dept) + QStringLiteral(")") + LF;
    }
    return QString();
}

// The live table from the working copy, then the working copy again from the live table.
QString FCFI0302::fnSQL_Publish()
{
    return QStringLiteral("delete from tcfpms") + LF +
           QStringLiteral(
               "insert into tcfpms (emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print) ") +
           LF +
           QStringLiteral(
               " select emp_code, prg_code,   pms_save, pms_del, pms_qry, pms_print  from tcfpms1") +
           LF + QStringLiteral(" ") + fnSQL_WorkTableInit();
}

QString FCFI0302::fnSQL_Discard()
{
    return fnSQL_WorkTableInit();
}

QString FCFI0302::fnSQL_Copy(bool live, const QString& refUser, const QString& newUser)
{
    const QString table = live ? QStringLiteral("TCFPMS") : QStringLiteral("TCFPMS1");
    return QStringLiteral(" INSERT INTO ") + table +
           QStringLiteral(" ( EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT )") + LF +
           QStringLiteral(" SELECT ") + q(newUser) +
           QStringLiteral(", PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT") +
           (live ? QString() : QStringLiteral(" ")) + LF + QStringLiteral(" From ") + table +
           QStringLiteral(" ") + LF + QStringLiteral(" WHERE EMP_CODE = ") + q(refUser) +
           QStringLiteral(" ") + LF + QStringLiteral(" AND PRG_CODE NOT IN ( SELECT PRG_CODE FROM ") + table +
           QStringLiteral(" ") + LF + QString(live ? 22 : 23, QLatin1Char(' ')) +
           QStringLiteral("WHERE EMP_CODE = ") + q(newUser) + QStringLiteral(") ") + LF;
}

QString FCFI0302::fnSQL_UserExists(const QString& user)
{
    return QStringLiteral("select emp_code from tcfuser where emp_code = ") + q(user);
}
