#include "exam/SubmitFrm.h"

#include <QLabel>
#include <QEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/AppServices.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/ScreenFit.h"
#include "exam/Mock2Frm.h"

TFrmSubmit::TFrmSubmit(AppServices *svc, QWidget *parent)
    : TFormBase(svc, parent, QStringLiteral("FrmSubmit"), QStringLiteral("考试确认"),
                Border::FixedNoIcons) {
    // A dialog, so that the window system keeps it over the window that owns it: a plain window
    // with an owner is not marked as belonging to it there, and a click on the exam (the second
    // click of a double click on 交卷) would raise the exam over it and leave the exam blocked by
    // a question out of sight.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    setWindowModality(Qt::WindowModal);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Controls::PictureOnShow(Image1, QStringLiteral(":/pictures/submit_hint.png"));

    QFont bf = font();
    bf.setPixelSize(16);
    bf.setBold(true);
    btnSubmit = new QPushButton(QStringLiteral("确认提交"), this);
    btnSubmit->setObjectName(QStringLiteral("btnSubmit"));
    btnGOON = new QPushButton(QStringLiteral("继续考试"), this);
    btnGOON->setObjectName(QStringLiteral("btnGOON"));
    for (QPushButton *b : {btnSubmit, btnGOON}) b->setFont(bf);

    connect(btnSubmit, &QPushButton::clicked, this,
            GuardedSlot(this, [this] { btnSubmitClick(); }));
    connect(btnGOON, &QPushButton::clicked, this,
            GuardedSlot(this, [this] { btnGOONClick(); }));
    // Enter confirms, Esc goes back to the exam.
    btnSubmit->setDefault(true);
    addButtonKey(btnSubmit, Qt::Key_Return);
    addButtonKey(btnSubmit, Qt::Key_Enter);
    addButtonKey(btnGOON, Qt::Key_Escape);
    fitToScreen();
}

// The window at its design size, or smaller in proportion where the screen is lower or
// narrower: the picture and the two buttons keep their places on it.
void TFrmSubmit::fitToScreen() {
    const QSize room = ScreenFit::ClientRoom(this);
    const double f = qMin(1.0, qMin(room.width() / double(kWidth), room.height() / double(kHeight)));
    auto at = [f](int x, int y, int w, int h) {
        return QRect(qRound(x * f), qRound(y * f), qRound(w * f), qRound(h * f));
    };
    setFixedSize(qRound(kWidth * f), qRound(kHeight * f));
    Image1->setGeometry(at(1, 1, 459, 442));
    btnSubmit->setGeometry(at(86, 352, 120, 48));
    btnGOON->setGeometry(at(255, 352, 120, 48));
}

void TFrmSubmit::ShowModal(QWidget *owner) {
    // A window of the exam window: the window manager keeps it over its owner and shows, hides
    // and minimises the two together.
    if (owner && parentWidget() != owner) {
        if (parentWidget()) parentWidget()->removeEventFilter(this);
        const Qt::WindowFlags flags = windowFlags();
        setParent(owner, flags);
        setWindowModality(Qt::WindowModal);
        owner->installEventFilter(this);
    }
    fitToScreen();
    centerOnScreen();
    showAndRaise();
}

void TFrmSubmit::changeEvent(QEvent *e) {
    TFormBase::changeEvent(e);
    // Minimised apart from the exam (the window manager's button or menu), the question is put
    // away as with 继续考试: the exam window takes clicks and keys again, and nothing is handed in
    // by a key pressed for a window out of sight.
    if (e->type() == QEvent::WindowStateChange && isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        Guarded(this, [this] { btnGOONClick(); });
    }
}

bool TFrmSubmit::eventFilter(QObject *watched, QEvent *e) {
    // The exam made the active window while the question is open (a click on the exam, such as
    // the second click of a double click on 交卷): the keys would go to a window that takes none,
    // so the question takes the focus back.
    if (e->type() == QEvent::WindowActivate && watched == parentWidget() && isVisible())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!isVisible() || isMinimized()) return;
                raise();
                activateWindow();
            },
            Qt::QueuedConnection);
    return TFormBase::eventFilter(watched, e);
}

void TFrmSubmit::btnSubmitClick() {
    if (auto *exam = svc_->WindowAs<TFrmMock2>(QStringLiteral("FrmMock2"))) exam->ScoreExam();
    close();
}
