// Ending a drive run without teardown: only when no file is left open for writing, and never before the output is out.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/shell/DriveExit.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::TempDir;

// Runs `body` in a child process with only the standard descriptors open; the child's
// exit status, or -1 when it did not exit.
template <class F>
int InChild(F body)
{
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (int fd = 3; fd < 1024; ++fd) ::close(fd);
        std::_Exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DriveExit, OnlyARegularFileOpenForWritingCounts)
{
    TempDir dir;
    const std::string file = dir.File("written.txt");
    const int result = InChild([&] {
        int wrong = 0;
        if (app::FileOpenForWriting()) wrong |= 1;
        const int w = ::open(file.c_str(), O_WRONLY | O_CREAT, 0644);
        if (!app::FileOpenForWriting()) wrong |= 2;
        ::close(w);
        const int rw = ::open(file.c_str(), O_RDWR);
        if (!app::FileOpenForWriting()) wrong |= 4;
        ::close(rw);
        const int r = ::open(file.c_str(), O_RDONLY);
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return 100;
        if (app::FileOpenForWriting()) wrong |= 8;  // read-only file and a pipe's write end
        ::close(r);
        return wrong;
    });
    EXPECT_EQ(result, 0);
}

TEST(DriveExit, EndsTheProcessWithItsOutputOnlyOnceTheLastFileIsClosed)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a build with the address sanitizer always tears down for its leak check";
#endif
    TempDir dir;
    const std::string captured = dir.File("stdout.txt");
    const std::string file = dir.File("table.txt");
    const int result = InChild([&] {
        const int out = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::close(out);
        std::cout << "printed ";      // waits in the stream's buffer
        std::printf("by stdio");      // and in stdio's
        std::FILE* table = std::fopen(file.c_str(), "w");
        std::fputs("row 1\n", table);
        app::ExitWithoutTeardown(7, std::cout, std::cerr);
        // Still here: the table is open. Its bytes go out when it closes.
        std::fclose(table);
        app::ExitWithoutTeardown(7, std::cout, std::cerr);
        return 99;
    });
    EXPECT_EQ(result, 7);
    EXPECT_EQ(ReadFileBytes(captured), "printed by stdio");
    EXPECT_EQ(ReadFileBytes(file), "row 1\n");
}

}  // namespace
