-- Demo data of the reference-data system: one company with an administration and a production
-- division. Load after schema.sql.
--
-- Users worth knowing for a demonstration:
--   ADMIN  the administrator account: passes every rights check, not listed in the user register
--   10004  최수빈 (전산팀): every right on every program of the system
--   20005  한승우 (품질관리팀): only the query right, and only on FCFI0101
--   20004  임채원 (생산2팀): no permission row at all
--   10002  이서연 (총무팀): holds a FCFI0105 row whose four flags are all "0"
--   10005  정하은 (인사팀): resigned
--   20003  장예준 (생산2팀): also holds FSLI0101, a program no longer registered in tcfprg
-- 회계관리 (20) is a business category without programs.

-- Business categories.
INSERT INTO tcfupmu (upmugu_code, upmu_name, ins_scode, ins_date) VALUES
    ('10', '인사관리', 'ADMIN', '2019-03-04 09:00:00'),
    ('20', '회계관리', 'ADMIN', '2019-03-04 09:00:00'),
    ('30', '생산관리', 'ADMIN', '2019-03-04 09:00:00'),
    ('90', '기준정보', 'ADMIN', '2019-03-04 09:00:00');

-- Classification codes; 90 has none yet.
INSERT INTO tcf01 (upmugu_code, bulru_code, bulru_name, ins_scode, ins_date) VALUES
    ('10', '10', '부서구분', 'ADMIN', '2019-03-04 09:10:00'),
    ('10', '30', '직급', 'ADMIN', '2019-03-04 09:10:00'),
    ('20', '10', '계정과목', 'ADMIN', '2019-03-04 09:10:00'),
    ('20', '20', '거래처구분', 'ADMIN', '2019-03-04 09:10:00'),
    ('30', '17', '주야구분', 'ADMIN', '2019-03-04 09:10:00'),
    ('30', '29', '작업자구분', 'ADMIN', '2019-03-04 09:10:00');

-- Programs: the eight screens of this system under 기준정보, and two of the other systems; 20
-- has none yet.
INSERT INTO tcfprg (prg_gubun, prg_code, Prg_name, create_date, edit_date, unload_date, tlx, ins_scode, ins_date) VALUES
    ('90', 'FCFI0101', '업무분류정보', '2019/03/04', '2023/11/20', NULL, NULL, 'ADMIN', '2019-03-04 09:20:00'),
    ('90', 'FCFI0102', '분류코드정보', '2019/03/04', NULL, NULL, NULL, 'ADMIN', '2019-03-04 09:20:00'),
    ('90', 'FCFI0103', '프로그램정보', '2019/03/04', NULL, NULL, NULL, 'ADMIN', '2019-03-04 09:20:00'),
    ('90', 'FCFI0104', '우편번호관리', '2019/03/04', NULL, NULL, '구 우편번호(6자리) 기준', 'ADMIN', '2019-03-04 09:20:00'),
    ('90', 'FCFI0105', '세무서정보', '2019/03/04', NULL, NULL, NULL, 'ADMIN', '2019-03-04 09:20:00'),
    ('90', 'FCFI0201', '사업체정보관리', '2019/03/04', NULL, NULL, NULL, 'ADMIN', '2019-03-04 09:20:00'),
    ('90', 'FCFI0301', '사용자정보', '2019/03/04', '2022/05/02', NULL, '주야 변경 포함', 'ADMIN', '2019-03-04 09:20:00'),
    ('90', 'FCFI0302', '프로그램 권한 등록', '2019/03/04', NULL, NULL, NULL, 'ADMIN', '2019-03-04 09:20:00'),
    ('10', 'FHRI0101', '인사기본정보', '2020/01/06', NULL, NULL, NULL, 'ADMIN', '2020-01-06 10:00:00'),
    ('30', 'FPDI0101', '생산실적등록', '2020/01/06', NULL, '2024/12/31', '신규 시스템으로 이관', 'ADMIN', '2020-01-06 10:00:00');

-- Postal codes: postcode/juso1/juso2 for the postal-code screen, zipcode and its address parts
-- for the look-ups. 135-080 covers two towns, so its look-up offers a choice.
INSERT INTO tcfzip (postcode, juso1, juso2, zipcode, sido, gugun, dong, bunji, ins_scode, ins_date) VALUES
    ('100.011', '서울특별시 중구 충무로1가', '충무로1가', '100-011', '서울특별시', '중구', '충무로1가', NULL, 'ADMIN', '2019-03-05 14:00:00'),
    ('135.080', '서울특별시 강남구 역삼1동', '역삼1동', '135-080', '서울특별시', '강남구', '역삼1동', NULL, 'ADMIN', '2019-03-05 14:00:00'),
    ('135.081', '서울특별시 강남구 역삼2동', '역삼2동', '135-080', '서울특별시', '강남구', '역삼2동', '701~850', 'ADMIN', '2019-03-05 14:00:00'),
    ('150.010', '서울특별시 영등포구 여의도동', '여의도동', '150-010', '서울특별시', '영등포구', '여의도동', NULL, 'ADMIN', '2019-03-05 14:00:00'),
    ('431.080', '경기도 안양시 동안구 호계동', '호계동', '431-080', '경기도', '안양시 동안구', '호계동', NULL, 'ADMIN', '2019-03-05 14:00:00'),
    ('445.380', '경기도 화성시 동탄면', '동탄면', '445-380', '경기도', '화성시', '동탄면', '산1~50', 'ADMIN', '2019-03-05 14:00:00'),
    ('612.020', '부산광역시 해운대구 우동', '우동', '612-020', '부산광역시', '해운대구', '우동', NULL, 'ADMIN', '2019-03-05 14:00:00'),
    ('704.230', '대구광역시 달서구 월성동', '월성동', '704-230', '대구광역시', '달서구', '월성동', NULL, 'ADMIN', '2019-03-05 14:00:00'),
    ('330.200', '충청남도 천안시 동남구 신방동', '신방동', '330-200', '충청남도', '천안시 동남구', '신방동', NULL, 'ADMIN', '2019-03-05 14:00:00'),
    ('690.100', '제주특별자치도 제주시 연동', '연동', '690-100', '제주특별자치도', '제주시', '연동', NULL, 'ADMIN', '2019-03-05 14:00:00');

-- Tax offices.
INSERT INTO tcf02 (semu_code, semu_name, ins_scode, ins_date) VALUES
    ('101', '종로세무서', 'ADMIN', '2019-03-05 15:00:00'),
    ('104', '남대문세무서', 'ADMIN', '2019-03-05 15:00:00'),
    ('107', '영등포세무서', 'ADMIN', '2019-03-05 15:00:00'),
    ('120', '강남세무서', 'ADMIN', '2019-03-05 15:00:00'),
    ('123', '안양세무서', 'ADMIN', '2019-03-05 15:00:00'),
    ('143', '화성세무서', 'ADMIN', '2019-03-05 15:00:00'),
    ('220', '역삼세무서', 'ADMIN', '2019-03-05 15:00:00'),
    ('312', '천안세무서', 'ADMIN', '2019-03-05 15:00:00'),
    ('503', '서대구세무서', 'ADMIN', '2019-03-05 15:00:00'),
    ('603', '해운대세무서', 'ADMIN', '2019-03-05 15:00:00');

-- The company record.
INSERT INTO tcf03 (Saup_No, Saup_Name, Daepyo, Bupin_No, PostCode, Juso1, Juso2, Uptae, Upjong, Tel_No, Fax_No,
                   Semu_Code, down_loc, web_loc, img_loc, ins_scode, ins_date) VALUES
    ('214-81-12345', '(주)영보정밀', '김영보', '110111-1234567', '135-080', '서울특별시 강남구 역삼1동',
     '823-1 영보빌딩 5층', '제조업', '정밀기계부품', '02-555-1234', '02-555-1235', '220',
     'D:\Download', 'http://www.example.co.kr', 'D:\Photo', 'ADMIN', '2019-03-06 10:00:00');

-- Departments: the two divisions (two-character codes) and their teams.
INSERT INTO thu02 (team_code, team_name) VALUES
    ('10', '관리본부'),
    ('1010', '총무팀'),
    ('1020', '인사팀'),
    ('1030', '전산팀'),
    ('20', '생산본부'),
    ('2010', '생산1팀'),
    ('2020', '생산2팀'),
    ('2030', '품질관리팀');

-- Class lists: ranks, day/night divisions, worker types.
INSERT INTO tcf011 (upmugu_code, bulru_code, class_code, class_name) VALUES
    ('10', '30', '1', '사원'),
    ('10', '30', '2', '주임'),
    ('10', '30', '3', '대리'),
    ('10', '30', '4', '과장'),
    ('10', '30', '5', '차장'),
    ('10', '30', '6', '부장'),
    ('30', '17', 'D', '주간'),
    ('30', '17', 'N', '야간'),
    ('30', '17', 'V', '휴무'),
    ('30', '29', '1', '현장작업자');

-- Users.
INSERT INTO tcfuser (emp_code, emp_kname, password, team_code, grade, TEL_NO, DAY_gubun, TEAM, WORK_GUBN, use_ox,
                     OUT_DATE, UP_PRIV, Lang_Chk, ins_scode, ins_date) VALUES
    ('ADMIN', '관리자', 'admin', '1030', '6', '02-555-1200', 'D', NULL, '0', '0', NULL, '1', '0', 'ADMIN', '2019-03-04 09:00:00'),
    ('10001', '김민준', '1111', '1010', '4', '02-555-1201', 'D', 'A', '0', '0', NULL, '1', '0', 'ADMIN', '2019-03-07 09:00:00'),
    ('10002', '이서연', '2222', '1010', '2', '02-555-1202', 'D', 'A', '0', '0', NULL, '0', '0', 'ADMIN', '2019-03-07 09:00:00'),
    ('10003', '박지훈', '3333', '1020', '5', '02-555-1203', 'D', 'B', '0', '0', NULL, '1', '0', 'ADMIN', '2019-03-07 09:00:00'),
    ('10004', '최수빈', '4444', '1030', '3', '02-555-1204', 'D', 'B', '0', '0', NULL, '1', '0', 'ADMIN', '2019-03-07 09:00:00'),
    ('10005', '정하은', '5555', '1020', '1', '02-555-1205', 'D', 'B', '0', '1', '2023/06/30', '0', '0', 'ADMIN', '2019-03-07 09:00:00'),
    ('20001', '강도윤', '1234', '2010', '6', '031-370-2001', 'D', 'A', '0', '0', NULL, '1', '0', 'ADMIN', '2019-03-07 09:00:00'),
    ('20002', '윤지우', '1234', '2010', '1', '031-370-2002', 'N', 'A', '1', '0', NULL, '0', '1', 'ADMIN', '2019-03-07 09:00:00'),
    ('20003', '장예준', '1234', '2020', '1', '031-370-2003', 'V', 'B', '1', '0', NULL, '0', '1', 'ADMIN', '2019-03-07 09:00:00'),
    ('20004', '임채원', '1234', '2020', '2', '031-370-2004', 'N', 'C', '1', '0', NULL, '0', '0', 'ADMIN', '2019-03-07 09:00:00'),
    ('20005', '한승우', '1234', '2030', '3', '031-370-2005', 'D', 'A', '0', '0', NULL, '0', '0', 'ADMIN', '2019-03-07 09:00:00'),
    ('20006', '오유나', '1234', '2030', '1', '031-370-2006', 'D', 'A', '1', '0', NULL, '0', '1', 'ADMIN', '2019-03-07 09:00:00'),
    ('20007', '서지민', '1234', '2020', '2', '031-370-2007', 'S', 'C', '1', '1', '2024/12/31', '0', '1', 'ADMIN', '2019-03-07 09:00:00');

-- Permissions: save, delete, query, print.
INSERT INTO tcfpms (emp_code, prg_code, pms_save, pms_del, pms_qry, pms_print) VALUES
    ('10004', 'FCFI0101', '1', '1', '1', '1'),
    ('10004', 'FCFI0102', '1', '1', '1', '1'),
    ('10004', 'FCFI0103', '1', '1', '1', '1'),
    ('10004', 'FCFI0104', '1', '1', '1', '1'),
    ('10004', 'FCFI0105', '1', '1', '1', '1'),
    ('10004', 'FCFI0201', '1', '1', '1', '1'),
    ('10004', 'FCFI0301', '1', '1', '1', '1'),
    ('10004', 'FCFI0302', '1', '1', '1', '1'),
    ('10001', 'FCFI0101', '1', '1', '1', '1'),
    ('10001', 'FCFI0102', '1', '1', '1', '1'),
    ('10001', 'FCFI0103', '1', '0', '1', '0'),
    ('10001', 'FCFI0104', '1', '0', '1', '1'),
    ('10001', 'FCFI0105', '1', '1', '1', '1'),
    ('10001', 'FCFI0201', '1', '0', '1', '1'),
    ('10002', 'FCFI0104', '1', '0', '1', '1'),
    ('10002', 'FCFI0105', '0', '0', '0', '0'),
    ('10003', 'FCFI0301', '1', '1', '1', '1'),
    ('10003', 'FCFI0302', '1', '0', '1', '0'),
    ('10003', 'FHRI0101', '1', '1', '1', '1'),
    ('20001', 'FCFI0101', '1', '0', '1', '0'),
    ('20001', 'FCFI0104', '1', '1', '1', '1'),
    ('20001', 'FPDI0101', '1', '1', '1', '1'),
    ('20003', 'FSLI0101', '1', '0', '1', '0'),
    ('20002', 'FPDI0101', '1', '0', '1', '0'),
    ('20003', 'FPDI0101', '1', '0', '1', '0'),
    ('20005', 'FCFI0101', '0', '0', '1', '0'),
    ('20006', 'FCFI0201', '0', '0', '1', '1');

-- The permission editor's working copy starts as the live permissions.
INSERT INTO tcfpms1 (emp_code, prg_code, pms_save, pms_del, pms_qry, pms_print)
    SELECT emp_code, prg_code, pms_save, pms_del, pms_qry, pms_print FROM tcfpms;
