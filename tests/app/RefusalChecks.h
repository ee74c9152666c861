// The checks every end-to-end test of a refused input makes of its run.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/app/EndToEndDrive.h"

namespace e2e {

// The run ended with exit status 1 and an error naming `table` with its folder
// and line `line` (a message naming another cell's file of the same name would
// not do), said no COMPLETE, kept the earlier run's file byte for byte and added
// no file beside it.
inline void ExpectRefusedKeepingOutput(const TRefusedRun& run, const fs::path& table, int line)
{
    const TDriveResult& r = run.Result;
    EXPECT_EQ(r.Status, 1) << r.Err;
    EXPECT_EQ(r.Err.rfind("error: ", 0), 0u) << r.Err;
    const std::string named = TableAsNamed(table);
    EXPECT_NE(r.Err.find(named), std::string::npos) << named << ": " << r.Err;
    EXPECT_TRUE(NamesNumbered(r.Err, "line " + std::to_string(line))) << r.Err;
    for (const std::string& out : r.Out) EXPECT_EQ(out.find("COMPLETE"), std::string::npos) << out;
    EXPECT_TRUE(run.EarlierOutputKept);
    EXPECT_EQ(run.FilesAfter, run.FilesBefore);
}

}  // namespace e2e
