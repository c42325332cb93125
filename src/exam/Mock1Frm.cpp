#include "exam/Mock1Frm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ui/AppServices.h"
#include "core/exam/Exam.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/ScreenFit.h"
#include "exam/Mock2Frm.h"

namespace {

constexpr int kNoticeWidth = 801, kNoticeHeight = 609;

}  // namespace

TFrmMock1::TFrmMock1(AppServices *svc, QWidget *parent)
    : TFormBase(svc, parent, QStringLiteral("FrmMock1"), QStringLiteral("驾驶理论考试系统"),
                Border::FixedCloseOnly) {
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->resize(kNoticeWidth, kNoticeHeight);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setScaledContents(true);
    Controls::PictureOnShow(Image1, QStringLiteral(":/pictures/exam_notice.png"));

    btnStart = new QPushButton(QStringLiteral("确定"), this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->resize(90, 35);
    QFont f = btnStart->font();
    f.setPixelSize(16);
    f.setBold(true);
    btnStart->setFont(f);
    btnStart->raise();
    connect(btnStart, &QPushButton::clicked, this,
            GuardedSlot(this, [this] { btnStartClick(); }));
    btnStart->setDefault(true);
    addButtonKey(btnStart, Qt::Key_Return);
    addButtonKey(btnStart, Qt::Key_Enter);
    resize(kNoticeWidth + 20, kNoticeHeight + 20);
}

void TFrmMock1::ShowMaximizedOnScreen() {
    // Without a window manager "maximized" means nothing; start from the screen's work area.
    setGeometry(ScreenFit::Centred(this, ScreenFit::ClientRoom(this)));
    showMaximized();
    raise();
    activateWindow();
}

void TFrmMock1::resizeEvent(QResizeEvent *e) {
    TFormBase::resizeEvent(e);
    FormResize();
}

void TFrmMock1::FormResize() {
    // A window smaller than the notice shows it smaller in proportion, whole, with the button at
    // the same place on it.
    const double f = qMin(1.0, qMin(width() / double(kNoticeWidth), height() / double(kNoticeHeight)));
    Image1->resize(qRound(kNoticeWidth * f), qRound(kNoticeHeight * f));
    Image1->move((width() - Image1->width()) / 2, (height() - Image1->height()) / 2);
    if (f >= 1.0) {
        btnStart->move(Exam::StartButtonPosition(frameGeometry().size()));
    } else {
        const QPoint offset = Exam::StartButtonPosition(QSize(0, 0));
        btnStart->move(Image1->geometry().center() + QPoint(qRound(offset.x() * f), qRound(offset.y() * f)));
    }
}

void TFrmMock1::closeEvent(QCloseEvent *e) {
    ExamSubject = Subject::Km1;
    WeakPoints = false;
    TFormBase::closeEvent(e);
}

void TFrmMock1::btnStartClick() {
    const int kind = svc_->Practice().BankKind();
    auto *exam = svc_->WindowAs<TFrmMock2>(QStringLiteral("FrmMock2"));
    if (!exam) return;
    // Without a paper for the subject and kind the start ends here with the error shown.
    if (WeakPoints)
        exam->ComposeWeakPaper(ExamSubject, kind);
    else
        exam->ComposePaper(ExamSubject, kind);
    if (exam->isVisible()) {
        // A new paper in a window still open is a new exam all the same: a full clock, no score.
        exam->StartSession();
        if (exam->isMinimized()) exam->showNormal();
    }
    exam->showAndRaise();
    close();
    // Closing this window hands the focus back to the main window once the events of the
    // closing have run; the exam takes it then, for its keys.
    QTimer::singleShot(0, exam, [exam] {
        if (!exam->isVisible()) return;
        exam->raise();
        exam->activateWindow();
    });
}
