// The workbench program itself (build/tolvek), started as a user starts it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/TempDir.h"

namespace {

TEST(MainWindowProgram, WithoutADisplayItSaysSoAndEndsWithStatus1)
{
    testsupport::TempDir dir;
    // The program runs in the temporary folder with DISPLAY and WAYLAND_DISPLAY removed from its
    // environment; its standard output and error go to files so the checks below can read them.
    std::string command = "cd '" + dir.Path().string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" +
                          testsupport::WorkbenchProgram().string() + "' >out.txt 2>err.txt";
    int raw = std::system(command.c_str());
    // std::system returns a wait status; WEXITSTATUS is only meaningful once WIFEXITED holds, so a
    // run killed by a signal fails here instead of yielding a bogus status.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    std::string err = testsupport::ReadFileBytes(dir.Path() / "err.txt");
    EXPECT_EQ(err.rfind("tolvek: ", 0), 0u) << err;
    EXPECT_NE(err.find("No display available"), std::string::npos) << err;
    EXPECT_EQ(testsupport::ReadFileBytes(dir.Path() / "out.txt"), "");
}

}  // namespace
