#include "KeyboardLocks.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

// Any keyboard whose LED of that kind is lit counts.
bool anyLedOn(const QString& suffix) {
    const QDir leds(u"/sys/class/leds"_s);
    for (const QString& name : leds.entryList({u"*::"_s + suffix}, QDir::Dirs | QDir::System)) {
        QFile brightness(leds.filePath(name + u"/brightness"_s));
        if (brightness.open(QIODevice::ReadOnly) && brightness.read(8).trimmed() != "0")
            return true;
    }
    return false;
}

} // namespace

KeyboardLocks keyboardLocks() {
    return {anyLedOn(u"capslock"_s), anyLedOn(u"numlock"_s), anyLedOn(u"scrolllock"_s)};
}

} // namespace platform
