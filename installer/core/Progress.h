#pragma once

// The copying page's progress bar as the installation run sees it: a bar
// from 0 to 100 that is never reset, advanced by the current step.
namespace installer {

class Progress {
public:
    virtual ~Progress() = default;
    // Adds the current step to the bar (capped at 100).
    virtual void advance() = 0;
    // The amount advance() adds from now on (1 normally, 0 for files that
    // count for nothing).
    virtual void setStep(int step) = 0;
    // The bar at its maximum, whatever it showed.
    virtual void finish() = 0;
};

} // namespace installer
