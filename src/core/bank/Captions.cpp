#include "core/bank/Captions.h"

namespace Captions {

const QStringList &ChapterTitles(Subject subject) {
    static const QStringList km1 = {
        "一.道路交通安全法律、法规和规章", "二.交通信号",     "三.安全行车、文明驾驶基础知识",
        "四.机动车驾驶操作相关基础知识",   "五.客车专用试题", "五.货车专用试题"};
    static const QStringList km4 = {
        "一.违法行为综合判断与案例分析",          "二.安全行车常识",
        "三.常见交通标志、标线和交警手势辨识",    "四.驾驶职业道德和文明驾驶常识",
        "五.恶劣气象和复杂道路条件下驾驶常识",    "六.紧急情况下避险常识",
        "七.交通事故救护及常见危险化学品处置常识"};
    return subject == Subject::Km4 ? km4 : km1;
}

QStringList CategoryCaptions(Subject subject) {
    QStringList captions = {"A.文字题",   "B.图片题",   "C.单选题", "D.多选题", "E.判断题",
                            "F.选对的题", "G.选错的题", "H.手势题", "I.信号灯", "J.罚款题",
                            "K.距离题",   "L.速度题",   "M.记分题", "N.时间题", "O.标志题",
                            "P.酒驾题",   "Q.动画题",   "R.灯光题"};
    if (subject == Subject::Km4) captions[CategoryIndex(QLatin1Char('R'))] = QStringLiteral("R.时间题");
    return captions;
}

}  // namespace Captions
