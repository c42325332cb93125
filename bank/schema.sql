-- Tables and views of the question bank.

CREATE TABLE tb_Test_Km1 (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    ChapterID  INTEGER NOT NULL,
    SpecialID  TEXT,
    Question   TEXT,
    OptionA    TEXT,
    OptionB    TEXT,
    OptionC    TEXT,
    OptionD    TEXT,
    Answer     TEXT,
    Analysis   TEXT,
    PicName    TEXT,
    isWrong    INTEGER NOT NULL DEFAULT 0,
    WrongTimes INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_Test_Km1_Chapter ON tb_Test_Km1 (ChapterID);
CREATE INDEX ix_Test_Km1_PicName ON tb_Test_Km1 (PicName);

CREATE TABLE tb_Test_Km4 (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    ChapterID  INTEGER NOT NULL,
    SpecialID  TEXT,
    Question   TEXT,
    OptionA    TEXT,
    OptionB    TEXT,
    OptionC    TEXT,
    OptionD    TEXT,
    Answer     TEXT,
    Analysis   TEXT,
    PicName    TEXT,
    isWrong    INTEGER NOT NULL DEFAULT 0,
    WrongTimes INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_Test_Km4_Chapter ON tb_Test_Km4 (ChapterID);
CREATE INDEX ix_Test_Km4_PicName ON tb_Test_Km4 (PicName);

CREATE TABLE tb_Pic_Km1 (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    PicName TEXT,
    Pic     BLOB
);
CREATE INDEX ix_Pic_Km1_Name ON tb_Pic_Km1 (PicName);

CREATE TABLE tb_Pic_Km4 (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    PicName TEXT,
    Pic     BLOB
);
CREATE INDEX ix_Pic_Km4_Name ON tb_Pic_Km4 (PicName);

CREATE TABLE tb_Guide_SignUp (id INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT, Content TEXT);
CREATE TABLE tb_Guide_Km1    (id INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT, Content TEXT);
CREATE TABLE tb_Guide_Km2    (id INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT, Content TEXT);
CREATE TABLE tb_Guide_Km3    (id INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT, Content TEXT);
CREATE TABLE tb_Guide_Km4    (id INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT, Content TEXT);
CREATE TABLE tb_Guide_End    (id INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT, Content TEXT);
CREATE TABLE tb_Guide_Law    (id INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT, Content TEXT);

-- Titles shown by the counter views. Kind: 'Km1Chapter', 'Km4Chapter' (id = chapter),
-- 'Km1Special', 'Km4Special' (id 1-18, Code = category letter A-R), 'Car', 'Wrong' (id = bank kind).
CREATE TABLE tb_Title (
    Kind  TEXT NOT NULL,
    id    INTEGER NOT NULL,
    Code  TEXT,
    Title TEXT NOT NULL,
    PRIMARY KEY (Kind, id)
);

-- The subject-1 chapters of each bank kind 1-4 (kind 0: all of subject 1).
CREATE TABLE tb_KindChapter (
    Kind      INTEGER NOT NULL,
    ChapterID INTEGER NOT NULL,
    PRIMARY KEY (Kind, ChapterID)
);

CREATE VIEW vb_Chapter_Km1 AS
SELECT t.id AS id, t.Title AS Title,
       (SELECT count(*) FROM tb_Test_Km1 q WHERE q.ChapterID = t.id) AS Counter
FROM tb_Title t WHERE t.Kind = 'Km1Chapter' ORDER BY t.id;

CREATE VIEW vb_Chapter_Km4 AS
SELECT t.id AS id, t.Title AS Title,
       (SELECT count(*) FROM tb_Test_Km4 q WHERE q.ChapterID = t.id) AS Counter
FROM tb_Title t WHERE t.Kind = 'Km4Chapter' ORDER BY t.id;

CREATE VIEW vb_Special_Km1 AS
SELECT t.Title AS Title,
       (SELECT count(*) FROM tb_Test_Km1 q
         WHERE q.SpecialID LIKE '%' || t.Code || '%') AS Counter_Car0,
       (SELECT count(*) FROM tb_Test_Km1 q
         WHERE q.SpecialID LIKE '%' || t.Code || '%'
           AND q.ChapterID IN (SELECT ChapterID FROM tb_KindChapter WHERE Kind = 1)) AS Counter_Car1,
       (SELECT count(*) FROM tb_Test_Km1 q
         WHERE q.SpecialID LIKE '%' || t.Code || '%'
           AND q.ChapterID IN (SELECT ChapterID FROM tb_KindChapter WHERE Kind = 2)) AS Counter_Car2,
       (SELECT count(*) FROM tb_Test_Km1 q
         WHERE q.SpecialID LIKE '%' || t.Code || '%'
           AND q.ChapterID IN (SELECT ChapterID FROM tb_KindChapter WHERE Kind = 3)) AS Counter_Car3,
       (SELECT count(*) FROM tb_Test_Km1 q
         WHERE q.SpecialID LIKE '%' || t.Code || '%'
           AND q.ChapterID IN (SELECT ChapterID FROM tb_KindChapter WHERE Kind = 4)) AS Counter_Car4
FROM tb_Title t WHERE t.Kind = 'Km1Special' ORDER BY t.id;

CREATE VIEW vb_Special_Km4 AS
SELECT t.Title AS Title,
       (SELECT count(*) FROM tb_Test_Km4 q WHERE q.SpecialID LIKE '%' || t.Code || '%') AS Counter
FROM tb_Title t WHERE t.Kind = 'Km4Special' ORDER BY t.id;

CREATE VIEW vb_CarCounter AS
SELECT t.id AS id, t.Title AS Title,
       CASE WHEN t.id = 5 THEN (SELECT count(*) FROM tb_Test_Km4)
            ELSE (SELECT count(*) FROM tb_Test_Km1 q
                   WHERE q.ChapterID IN (SELECT ChapterID FROM tb_KindChapter k WHERE k.Kind = t.id))
       END AS Counter
FROM tb_Title t WHERE t.Kind = 'Car' ORDER BY t.id;

CREATE VIEW vb_WrongCounter AS
SELECT t.id AS id, t.Title AS Title,
       CASE WHEN t.id = 5 THEN (SELECT count(*) FROM tb_Test_Km4 WHERE isWrong = 1)
            ELSE (SELECT count(*) FROM tb_Test_Km1 q
                   WHERE q.isWrong = 1
                     AND q.ChapterID IN (SELECT ChapterID FROM tb_KindChapter k WHERE k.Kind = t.id))
       END AS Counter
FROM tb_Title t WHERE t.Kind = 'Wrong' ORDER BY t.id;
