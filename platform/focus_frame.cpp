#include "platform/focus_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

namespace platform {

namespace {

// How far in from the control's edge the frame reaches: a field's focused frame is an outline
// and a soft line inside it, whose rounded corners reach one pixel further in.
constexpr int kWidth = 2;
constexpr int kCorner = kWidth + 1;

// The frame: a widget beside the control, over its edge, shown while the control has the focus.
// Beside it rather than inside it, so that nothing the control raises (a scroll bar) covers it.
// Clicks pass through it; it goes with the control.
class FocusFrame : public QWidget {
    Q_OBJECT
public:
    explicit FocusFrame(QWidget& control) : QWidget(control.parentWidget()), control_(&control)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        Fit();
        setVisible(control.hasFocus());
        control.installEventFilter(this);
        connect(&control, &QObject::destroyed, this, &QObject::deleteLater);
    }

    QWidget* Control() const { return control_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            raise();
            show();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            Fit();
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }

    // Paints what a focused text field paints at its edge: its panel and frame, over what lies
    // behind the control, which shows at the rounded corners.
    void paintEvent(QPaintEvent*) override
    {
        if (!control_)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), parentWidget()->palette().brush(parentWidget()->backgroundRole()));
        QStyleOptionFrame option;
        option.initFrom(control_);
        option.rect = rect();
        option.state |= QStyle::State_Sunken | QStyle::State_HasFocus;
        option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, control_);
        option.midLineWidth = 0;
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    }

private:
    void Fit()
    {
        setGeometry(control_->geometry());
        const QRect whole = rect();
        QRegion edge
            = QRegion(whole).subtracted(QRegion(whole.adjusted(kWidth, kWidth, -kWidth, -kWidth)));
        const QSize corner(kCorner, kCorner);
        for (const QPoint at : { whole.topLeft(), whole.topRight() - QPoint(kCorner - 1, 0),
                 whole.bottomLeft() - QPoint(0, kCorner - 1),
                 whole.bottomRight() - QPoint(kCorner - 1, kCorner - 1) })
            edge += QRect(at, corner);
        setMask(edge);
    }

    QPointer<QWidget> control_;
};

FocusFrame* FrameOf(const QWidget& control)
{
    for (FocusFrame* frame :
        control.parentWidget()->findChildren<FocusFrame*>(QString(), Qt::FindDirectChildrenOnly))
        if (frame->Control() == &control)
            return frame;
    return nullptr;
}

void MakeFrame(QWidget& control)
{
    if (!FrameOf(control))
        new FocusFrame(control);
}

// Makes a control's frame when the control first gets the focus: many never do, and building
// windows (start-up among them) then costs no frame at all. One watcher serves every control.
class FrameMaker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto* control = static_cast<QWidget*>(watched);
            control->removeEventFilter(this);
            MakeFrame(*control);
        }
        return false;
    }
};

FrameMaker& Maker()
{
    static QPointer<FrameMaker> maker;
    if (!maker)
        maker = new FrameMaker(QCoreApplication::instance());
    return *maker;
}

} // namespace

void UseFocusFrame(QWidget& control, bool use)
{
    if (!control.parentWidget())
        return;
    if (use && control.hasFocus()) {
        MakeFrame(control);
    } else if (use) {
        control.installEventFilter(&Maker());
    } else {
        control.removeEventFilter(&Maker());
        delete FrameOf(control);
    }
}

} // namespace platform

#include "focus_frame.moc"
