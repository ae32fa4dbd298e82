#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace testfiles {

// Answers the next modal dialog of type D with f: watches from the event
// loop until such a dialog is the active modal widget, answers it once and
// stops. A dialog that opens only after others (a series that asks first
// and then shows a second dialog) is still caught. Gives up after a few
// seconds so that a dialog that never opens does not leave a timer behind.
template <typename D> void answerWhenOpen(std::function<void(D&)> f) {
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, f] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            f(*d);
        } else if (++*ticks > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

} // namespace testfiles
