// The texts the status line shows when an action of the main window ends: what it wrote where, or that it failed.
#include "app/shell/ActionStatus.h"

#include <cstddef>
#include <string_view>

namespace app {

namespace {

constexpr std::string_view Complete = "COMPLETE";

// The path as the user finds it from the folder the program runs in.
std::string Shown(const std::string& path, const std::string& currentDir)
{
    std::string base = currentDir;
    if (!base.empty() && base.back() != '/') base += '/';
    if (path == base) return "./";
    if (!base.empty() && path.size() > base.size() && path.compare(0, base.size(), base) == 0)
        return path.substr(base.size());
    return path;
}

std::string WhatWasWritten(const rtl::TWrittenFilesSummary& written, const std::string& currentDir)
{
    if (written.Count == 0) return "no file written";
    if (written.Count == 1) return Shown(written.First, currentDir);
    return std::to_string(written.Count) + " files in " +
           (written.Folder.empty() ? std::string("./") : Shown(written.Folder, currentDir));
}

// What the action's own "COMPLETE ..." text adds after the word ("COMPLETE -
// 2 rows cut" adds " - 2 rows cut"); "" for a text that is not one.
std::string Remark(const std::string& lastStatus)
{
    if (lastStatus.compare(0, Complete.size(), Complete) != 0 || lastStatus.size() == Complete.size()) return {};
    const char next = lastStatus[Complete.size()];
    return next == ' ' || next == ';' || next == ',' || next == ':' ? lastStatus.substr(Complete.size())
                                                                    : std::string();
}

}  // namespace

std::string ActionEndText(const std::string& lastStatus, const rtl::TWrittenFilesSummary& written,
                          const std::string& currentDir, const std::string& done)
{
    std::string what = done.empty() || written.Count > 0 ? WhatWasWritten(written, currentDir) : std::string();
    if (!done.empty()) what += (what.empty() ? "" : "; ") + done;
    return std::string(Complete) + ": " + what + Remark(lastStatus);
}

std::string ActionPathText(const std::string& path, const std::string& currentDir) { return Shown(path, currentDir); }

std::string ActionFailureText(const std::string& message) { return "FAILED: " + message.substr(0, message.find('\n')); }

}  // namespace app
