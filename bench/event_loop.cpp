#include "bench/event_loop.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace tessary::bench {

void WhenLoopIdle(std::function<void()> work)
{
    QTimer::singleShot(0, [work = std::move(work)]() mutable {
        if (QThread::currentThread()->loopLevel() == 0) {
            WhenLoopIdle(std::move(work));
            return;
        }
        QTimer::singleShot(0, std::move(work));
    });
}

void RunPendingEvents()
{
    // Bounded, so that a source that never runs dry cannot hang the benchmark.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
}

} // namespace tessary::bench
