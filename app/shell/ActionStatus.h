// The texts the status line shows when an action of the main window ends: what it wrote where, or that it failed.
#pragma once

#include <string>

#include "platform/rtl/WrittenFiles.h"

namespace app {

// The end text of an action that ran to its end: "COMPLETE: " and what it
// wrote where: "COMPLETE: 1104 files in input/initialization/grid/10km/",
// "COMPLETE: input/storyline/a.stl", "COMPLETE: no file written". `written`
// is what the file routines noted; a path below `currentDir` is shown relative
// to it. A remark the action's own last status added to "COMPLETE"
// ("COMPLETE - 2 rows cut to 70 characters") follows.
// `done` says what the action did besides writing files ("input/storyline/a.stl
// opened"): it stands alone when nothing was written and follows what was
// ("COMPLETE: input/storyline/old.stl; input/storyline/a.stl opened").
std::string ActionEndText(const std::string& lastStatus, const rtl::TWrittenFilesSummary& written,
                          const std::string& currentDir, const std::string& done = {});

// A path as the status line shows it: relative to `currentDir` when below it.
std::string ActionPathText(const std::string& path, const std::string& currentDir);

// The text of an action that ended with an error: "FAILED: " and the first
// line of the error's message.
std::string ActionFailureText(const std::string& message);

}  // namespace app
