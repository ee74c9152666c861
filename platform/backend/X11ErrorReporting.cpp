// X protocol errors on the program's display connections: reported, and the program goes on.
#include "platform/backend/X11ErrorReporting.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <string>

namespace ui {

namespace {

// "BadWindow (invalid Window parameter) in X_SendEvent (request 25) for resource 0x1a00007".
std::string DescribeError(Display* display, const XErrorEvent& error)
{
    // Each buffer starts empty, and the database lookup below is given "" as its default, so a
    // request number the database does not list leaves `request` empty instead of holding stray
    // bytes.
    char what[256] = "";
    XGetErrorText(display, error.error_code, what, sizeof what);
    const std::string code = std::to_string(error.request_code);
    char request[128] = "";
    // The request's name is looked up by its decimal number under the "XRequest" class of Xlib's
    // error database.
    XGetErrorDatabaseText(display, "XRequest", code.c_str(), "", request, sizeof request);
    char resource[32] = "";
    std::snprintf(resource, sizeof resource, "0x%lx", error.resourceid);
    std::string text = what;
    text += " in ";
    // With a name the text reads "X_SendEvent (request 25)"; without one, only "request 25".
    text += *request != '\0' ? std::string(request) + " (request " + code + ")" : "request " + code;
    text += " for resource ";
    text += resource;
    return text;
}

int ReportAndGoOn(Display* display, XErrorEvent* error)
{
    const std::string text = "X error, ignored: " + DescribeError(display, *error) + "\n";
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
    // Returning lets Xlib carry on with the program; Xlib does not use the value returned.
    return 0;
}

}  // namespace

struct TX11ErrorReporting::TReplaced {
    XErrorHandler Handler = nullptr;
};

TX11ErrorReporting::TX11ErrorReporting() : FReplaced(std::make_unique<TReplaced>())
{
    // XSetErrorHandler returns the handler it replaces, which is kept so the destructor can put it
    // back.
    FReplaced->Handler = XSetErrorHandler(ReportAndGoOn);
}

TX11ErrorReporting::~TX11ErrorReporting() { XSetErrorHandler(FReplaced->Handler); }

}  // namespace ui
