-- Tables of the reference-data system, SQLite dialect (the embedded default database, the demo
-- and the tests). The program creates no table itself; production uses the same tables on SQL
-- Server. Text columns compare without regard to letter case (COLLATE NOCASE), as the program's
-- look-ups by upper-cased codes expect of the database's collation. Widths are those the editing
-- screens allow; key columns are the primary keys by which rows are found, updated and deleted.
-- The audit columns (ins_scode, ins_date, up_scode, up_date) are written only by the program's
-- statement builders; getdate() stores the local date and time as 'YYYY-MM-DD HH:MM:SS'.

-- Business categories.
CREATE TABLE tcfupmu (
    upmugu_code varchar(2)  COLLATE NOCASE NOT NULL,
    upmu_name   varchar(30) COLLATE NOCASE,
    ins_scode   varchar(8)  COLLATE NOCASE,
    ins_date    datetime,
    up_scode    varchar(8)  COLLATE NOCASE,
    up_date     datetime,
    PRIMARY KEY (upmugu_code)
);

-- Classification codes within a business category.
CREATE TABLE tcf01 (
    upmugu_code varchar(2)  COLLATE NOCASE NOT NULL,
    bulru_code  varchar(2)  COLLATE NOCASE NOT NULL,
    bulru_name  varchar(30) COLLATE NOCASE,
    ins_scode   varchar(8)  COLLATE NOCASE,
    ins_date    datetime,
    up_scode    varchar(8)  COLLATE NOCASE,
    up_date     datetime,
    PRIMARY KEY (upmugu_code, bulru_code)
);

-- Programs (screens) registered under a business category; prg_code is the screen name the
-- rights check looks up.
CREATE TABLE tcfprg (
    prg_gubun   varchar(2)  COLLATE NOCASE NOT NULL,
    prg_code    varchar(10) COLLATE NOCASE NOT NULL,
    Prg_name    varchar(50) COLLATE NOCASE,
    create_date varchar(10) COLLATE NOCASE,
    edit_date   varchar(10) COLLATE NOCASE,
    unload_date varchar(10) COLLATE NOCASE,
    tlx         varchar(40) COLLATE NOCASE,
    ins_scode   varchar(8)  COLLATE NOCASE,
    ins_date    datetime,
    up_scode    varchar(8)  COLLATE NOCASE,
    up_date     datetime,
    PRIMARY KEY (prg_gubun, prg_code)
);

-- Postal codes. postcode/juso1/juso2 are kept by the postal-code screen; zipcode and
-- sido/gugun/dong/bunji are what the company screen and the postal-code search read.
CREATE TABLE tcfzip (
    postcode  varchar(7)   COLLATE NOCASE NOT NULL,
    juso1     varchar(100) COLLATE NOCASE,
    juso2     varchar(100) COLLATE NOCASE,
    zipcode   varchar(7)   COLLATE NOCASE,
    sido      varchar(20)  COLLATE NOCASE,
    gugun     varchar(20)  COLLATE NOCASE,
    dong      varchar(30)  COLLATE NOCASE,
    bunji     varchar(30)  COLLATE NOCASE,
    ins_scode varchar(8)   COLLATE NOCASE,
    ins_date  datetime,
    up_scode  varchar(8)   COLLATE NOCASE,
    up_date   datetime,
    PRIMARY KEY (postcode)
);

CREATE INDEX tcfzip_zipcode ON tcfzip (zipcode);

-- Tax offices.
CREATE TABLE tcf02 (
    semu_code varchar(3)  COLLATE NOCASE NOT NULL,
    semu_name varchar(30) COLLATE NOCASE,
    ins_scode varchar(8)  COLLATE NOCASE,
    ins_date  datetime,
    up_scode  varchar(8)  COLLATE NOCASE,
    up_date   datetime,
    PRIMARY KEY (semu_code)
);

-- The company's business sites, one row per business registration number.
CREATE TABLE tcf03 (
    Saup_No   varchar(12)  COLLATE NOCASE NOT NULL,
    Saup_Name varchar(50)  COLLATE NOCASE,
    Daepyo    varchar(20)  COLLATE NOCASE,
    Bupin_No  varchar(14)  COLLATE NOCASE,
    PostCode  varchar(7)   COLLATE NOCASE,
    Juso1     varchar(100) COLLATE NOCASE,
    Juso2     varchar(100) COLLATE NOCASE,
    Uptae     varchar(30)  COLLATE NOCASE,
    Upjong    varchar(30)  COLLATE NOCASE,
    Tel_No    varchar(15)  COLLATE NOCASE,
    Fax_No    varchar(15)  COLLATE NOCASE,
    Semu_Code varchar(3)   COLLATE NOCASE,
    down_loc  varchar(100) COLLATE NOCASE,
    web_loc   varchar(100) COLLATE NOCASE,
    img_loc   varchar(100) COLLATE NOCASE,
    ins_scode varchar(8)   COLLATE NOCASE,
    ins_date  datetime,
    up_scode  varchar(8)   COLLATE NOCASE,
    up_date   datetime,
    PRIMARY KEY (Saup_No)
);

-- Users. team_code is a department of thu02 (four characters, the first two the division);
-- grade, DAY_gubun and WORK_GUBN are class codes of tcf011.
CREATE TABLE tcfuser (
    emp_code  varchar(8)  COLLATE NOCASE NOT NULL,
    emp_kname varchar(20) COLLATE NOCASE,
    password  varchar(12),
    team_code varchar(30) COLLATE NOCASE,
    grade     varchar(1)  COLLATE NOCASE,
    TEL_NO    varchar(15) COLLATE NOCASE,
    DAY_gubun varchar(1)  COLLATE NOCASE,
    TEAM      varchar(1)  COLLATE NOCASE,
    WORK_GUBN varchar(1)  COLLATE NOCASE,
    use_ox    varchar(1)  COLLATE NOCASE,
    OUT_DATE  varchar(10) COLLATE NOCASE,
    UP_PRIV   varchar(1)  COLLATE NOCASE,
    Lang_Chk  varchar(1)  COLLATE NOCASE,
    ins_scode varchar(8)  COLLATE NOCASE,
    ins_date  datetime,
    up_scode  varchar(8)  COLLATE NOCASE,
    up_date   datetime,
    PRIMARY KEY (emp_code)
);

-- Departments (divisions with two-character codes, teams with four), kept by other programs.
CREATE TABLE thu02 (
    team_code varchar(30) COLLATE NOCASE NOT NULL,
    team_name varchar(30) COLLATE NOCASE,
    PRIMARY KEY (team_code)
);

-- Class lists, each selected by its (upmugu_code, bulru_code) pair, kept by other programs.
CREATE TABLE tcf011 (
    upmugu_code varchar(2)  COLLATE NOCASE NOT NULL,
    bulru_code  varchar(2)  COLLATE NOCASE NOT NULL,
    class_code  varchar(10) COLLATE NOCASE NOT NULL,
    class_name  varchar(30) COLLATE NOCASE,
    PRIMARY KEY (upmugu_code, bulru_code, class_code)
);

-- Permissions of a user on a program: "1" granted, anything else not granted.
CREATE TABLE tcfpms (
    emp_code  varchar(8)  COLLATE NOCASE NOT NULL,
    prg_code  varchar(10) COLLATE NOCASE NOT NULL,
    pms_save  varchar(1)  COLLATE NOCASE,
    pms_del   varchar(1)  COLLATE NOCASE,
    pms_qry   varchar(1)  COLLATE NOCASE,
    pms_print varchar(1)  COLLATE NOCASE,
    PRIMARY KEY (emp_code, prg_code)
);

-- The permission editor's working copy of tcfpms.
CREATE TABLE tcfpms1 (
    emp_code  varchar(8)  COLLATE NOCASE NOT NULL,
    prg_code  varchar(10) COLLATE NOCASE NOT NULL,
    pms_save  varchar(1)  COLLATE NOCASE,
    pms_del   varchar(1)  COLLATE NOCASE,
    pms_qry   varchar(1)  COLLATE NOCASE,
    pms_print varchar(1)  COLLATE NOCASE,
    PRIMARY KEY (emp_code, prg_code)
);

-- The permission editor looks the working copy up by program as well as by user (the key).
CREATE INDEX tcfpms1_prg_code ON tcfpms1 (prg_code, emp_code);
CREATE INDEX tcfpms1_upper_prg_code ON tcfpms1 (upper(prg_code), emp_code, pms_save, pms_del, pms_qry, pms_print);

-- Who holds an editor that one workstation at a time may use (hold_name 'FCFI0302': the
-- permission editor and its working copy tcfpms1), and since when (hold_date, the server's
-- time). Written by the holder when it takes the hold and removed when it ends; it only informs
-- the others, since the hold itself is a lock that ends with the holder's connection or process
-- (SQLite: a lock on the file <database file>-FCFI0302.hold beside the database; SQL Server: an
-- application lock of the session), so a row left by a dead editor blocks nobody.
-- On SQL Server the same columns, without the collation clauses: hold_name varchar(20) NOT NULL
-- PRIMARY KEY, emp_code varchar(8), work_station varchar(64), hold_date datetime.
CREATE TABLE tcfhold (
    hold_name    varchar(20) COLLATE NOCASE NOT NULL,
    emp_code     varchar(8)  COLLATE NOCASE,
    work_station varchar(64) COLLATE NOCASE,
    hold_date    datetime,
    PRIMARY KEY (hold_name)
);
