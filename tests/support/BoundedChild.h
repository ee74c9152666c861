// Test helper running work in a child process that an alarm ends, so work that blocks fails a test instead of hanging the suite.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <fstream>
#include <functional>
#include <string>

namespace testsupport {

struct TBoundedOutcome {
    bool Raised = false;  // the work raised an exception
    std::string Message;  // its what(), or what the work returned
    int Signal = 0;       // the signal that ended the child (SIGALRM: it took too long)
};

// Forks; the child runs `work` with an alarm of `seconds` and hands back what the work
// returned, or the message of the exception it raised.
inline TBoundedOutcome RunInChildWithin(unsigned seconds, const std::function<std::string()>& work)
{
    int fds[2];
    if (::pipe(fds) != 0) return {false, "no pipe", 0};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::alarm(seconds);
        std::string text;
        int code = 0;
        try {
            text = work();
        } catch (const std::exception& e) {
            text = e.what();
            code = 1;
        }
        (void)!::write(fds[1], text.data(), text.size());
        ::_exit(code);
    }
    ::close(fds[1]);
    TBoundedOutcome outcome;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) outcome.Message.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    outcome.Raised = WIFEXITED(status) && WEXITSTATUS(status) == 1;
    outcome.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

// Lowers the process's address space to what it has mapped now plus `spare` bytes, so that
// work which would take more fails its allocation instead of taking the machine. Meant for the
// child of RunInChildWithin; false when the limit cannot be set.
inline bool LimitAddressSpaceToMappedPlus(rlim_t spare)
{
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + spare;
    const rlimit lowered{limit, limit};
    return ::setrlimit(RLIMIT_AS, &lowered) == 0;
}

}  // namespace testsupport
