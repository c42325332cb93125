#include "Frames.h"

// Entries of the pages; their actions come with the practice windows and articles.

TFrameSignUpGuide::TFrameSignUpGuide(AppContext *ctx, QWidget *parent)
    : TNavPage(ctx, parent, QStringLiteral("TFrameSignUpGuide"),
               {"01.报名流程", "02.报名材料", "03.年龄条件", "04.身体条件", "05.体检事项", "06.如何选驾校",
                "07.学车费用", "08.驾校退费", "09.学车流程", "10.作弊与处罚", "11.哪些情况不得申请机动车驾驶证"}) {}
void TFrameSignUpGuide::tvClick() {}

TFrameKm1::TFrameKm1(AppContext *ctx, QWidget *parent)
    : TNavPage(ctx, parent, QStringLiteral("TFrameKm1"),
               {"01.顺序练习", "02.随机练习", "03.章节练习", "04.专项练习", "05.错题练习", "06.全真模拟",
                "考试技巧---------------------------", "01.科目一考试内容及合格标准", "02.交规记忆技巧",
                "03.八种交警手势信号口诀", "04.处罚相关题记忆技巧", "05.罚款金额题记忆技巧", "06.安全距离题记忆技巧",
                "07.日期类题记忆技巧", "08.易混淆知识"}) {}
void TFrameKm1::tvClick() {}

TFrameKm2::TFrameKm2(AppContext *ctx, QWidget *parent)
    : TNavPage(ctx, parent, QStringLiteral("TFrameKm2"),
               {"01.科目二考试内容及合格标准", "02.倒车入库", "03.坡道定点停车与起步", "04.侧方停车", "05.直角转弯",
                "06.曲线行驶"}) {}
void TFrameKm2::tvClick() {}

TFrameKm3::TFrameKm3(AppContext *ctx, QWidget *parent)
    : TNavPage(ctx, parent, QStringLiteral("TFrameKm3"),
               {"01.科目三考试内容及合格标准", "02.扣分标准", "03.路考口诀", "04.路考秘籍", "05.掉头技巧",
                "06.如何通过交叉路口", "07.五招远离路考恐惧", "08.做好7步，路考必过", "09.夜考注意事项"}) {}
void TFrameKm3::tvClick() {}

TFrameKm4::TFrameKm4(AppContext *ctx, QWidget *parent)
    : TNavPage(ctx, parent, QStringLiteral("TFrameKm4"),
               {"01.顺序练习", "02.随机练习", "03.章节练习", "04.专项练习", "05.错题练习", "06.全真模拟",
                "考试说明------------------------------", "01.科目四考试内容及合格标准",
                "02.2014年科目四考试有什么变化"}) {}
void TFrameKm4::tvClick() {}

TFrameEnd::TFrameEnd(AppContext *ctx, QWidget *parent)
    : TNavPage(ctx, parent, QStringLiteral("TFrameEnd"), {"01.驾照年审年检", "02.驾照换证", "03.驾照遗失", "04.驾照挂失"}) {}
void TFrameEnd::tvClick() {}

TFrameLaw::TFrameLaw(AppContext *ctx, QWidget *parent)
    : TNavPage(ctx, parent, QStringLiteral("TFrameLaw"),
               {"01.道路交通安全违法行为记分分值", "02.机动车驾驶证申领和使用规定", "03.中华人民共和国道路交通安全法",
                "04.道路交通安全法实施条例", "05.道路交通安全违法行为处理程序规定"}) {}
void TFrameLaw::tvClick() {}
