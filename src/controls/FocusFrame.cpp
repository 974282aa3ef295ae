#include "FocusFrame.h"

#include <QEvent>
#include <QFocusFrame>
#include <QPointer>

namespace quorbel {
namespace {

// Puts the frame around its widget as the focus comes, and takes it away as it goes. The
// frame watches its widget only while it is put there, so the focus is watched apart from it.
class FocusFrameFollower : public QObject {
public:
    explicit FocusFrameFollower(QWidget* widget)
        : QObject(widget), widget_(widget), frame_(new QFocusFrame(widget)) {
        frame_->hide();
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && frame_) {
            if (event->type() == QEvent::FocusIn)
                frame_->setWidget(widget_);
            else if (event->type() == QEvent::FocusOut)
                frame_->setWidget(nullptr);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* widget_;
    QPointer<QFocusFrame> frame_;
};

} // namespace

void ShowFocusFrame(QWidget* widget) {
    new FocusFrameFollower(widget);
}

} // namespace quorbel
