#include "app/afterfirstpaint.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace stavon {

namespace {

// Lives as a child of the widget it watches; runs the work once and then deletes itself.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* widget, std::function<void()> work, int fallbackMs)
        : QObject(widget), m_work(std::move(work))
    {
        widget->installEventFilter(this);
        QTimer::singleShot(fallbackMs, this, [this] { Run(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Queued, so that the paint and the flush to the screen end before the work starts.
        if (event->type() == QEvent::Paint && !m_queued) {
            m_queued = true;
            QTimer::singleShot(0, this, [this] { Run(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Run()
    {
        if (m_done) return;
        m_done = true;
        if (auto* widget = qobject_cast<QWidget*>(parent())) widget->removeEventFilter(this);
        const std::function<void()> work = std::move(m_work);
        deleteLater();
        work();
    }

    std::function<void()> m_work;
    bool m_queued = false;
    bool m_done = false;
};

}  // namespace

void AfterFirstPaint(QWidget* widget, std::function<void()> work, int fallbackMs)
{
    if (widget == nullptr || !work) return;
    new FirstPaintWatcher(widget, std::move(work), fallbackMs);
}

}  // namespace stavon
