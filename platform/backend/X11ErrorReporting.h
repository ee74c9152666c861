// X protocol errors on the program's display connections: reported, and the program goes on.
#pragma once

#include <memory>

namespace ui {

// While it lives, an X protocol error (a request for a window that is already gone) is
// reported on the standard error stream and the program goes on. Xlib's own handler ends
// the program on the first error, and SDL's hands every error on to it. The handler is
// the process's, so it serves every connection to the display, SDL's included.
class TX11ErrorReporting {
public:
    TX11ErrorReporting();
    // Puts back the handler it replaced.
    ~TX11ErrorReporting();
    TX11ErrorReporting(const TX11ErrorReporting&) = delete;
    TX11ErrorReporting& operator=(const TX11ErrorReporting&) = delete;

private:
    struct TReplaced;
    std::unique_ptr<TReplaced> FReplaced;
};

}  // namespace ui
