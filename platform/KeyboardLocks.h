#pragma once

// Whether Caps Lock, Num Lock and Scroll Lock are on, for the status bar.
// Read from the keyboard LEDs the kernel keeps (/sys/class/leds); without a
// keyboard that has them every lock reads as off.
namespace platform {

struct KeyboardLocks {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

KeyboardLocks keyboardLocks();

} // namespace platform
