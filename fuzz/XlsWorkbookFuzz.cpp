// Fuzz target: .xls workbook files through the workbook reader, each read in a child process.
//
// The system's .xls library reads outside its buffers on some mutated files. Each input is
// read in a forked child; a child that the sanitizer stops inside that library is the
// library's fault and is passed over, any other failure of the child (a sanitizer report in
// our code, a crash, an exception that is not the office error) stops the fuzzer with the
// child's report. The child's coverage does not reach the fuzzer, so the corpus guides it.
//
// A sheet's used range comes from the file: a few bytes can claim 65,536 rows by 256 columns,
// which the library allocates and the reader visits cell by cell (under a second in the
// program, half a minute in this unoptimised sanitizer build). A child gets a few seconds of
// processor time; one stopped by that limit was busy with such a range and is passed over.
// The fuzzer's own timer interrupts the parent's waits, so they are resumed.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzTempFile.h"
#include "platform/office/Workbook.h"
#include "platform/rtl/Exceptions.h"

namespace {

void ReadWorkbook(const std::string& file)
{
    try {
        const office::TWorkbook book = office::TWorkbook::Open(file);
        for (int i = 0; i < book.Count() && i < 8; ++i) (void)book.ReadSheet(i).UsedRangeAddress();
    } catch (const rtl::Exception&) {
        // A bad file is refused with its error; nothing else may happen.
    }
}

// Runs the read in a child whose error output comes back as the report.
constexpr rlim_t kChildCpuSeconds = 4;

int ReadInChild(const std::string& file, std::string& report)
{
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    const pid_t child = fork();
    if (child < 0) std::abort();
    if (child == 0) {
        close(fds[0]);
        dup2(fds[1], STDERR_FILENO);
        const rlimit cpu{kChildCpuSeconds, kChildCpuSeconds + 1};
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CPU, &cpu);
        setrlimit(RLIMIT_CORE, &noCore);
        ReadWorkbook(file);
        _exit(0);
    }
    close(fds[1]);
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n > 0) report.append(buf, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) std::abort();
    return status;
}

std::string DescribeStatus(int status)
{
    if (WIFSIGNALED(status)) return "stopped by signal " + std::to_string(WTERMSIG(status));
    return "exit code " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Zip archives are the .xlsx target's.
    if (size > 1 << 16 || (size >= 2 && data[0] == 'P' && data[1] == 'K')) return 0;
    const std::string file = fuzz::TempFolder().Write("book.xls", data, size);
    std::string report;
    const int status = ReadInChild(file, report);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
    if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL) && report.empty())
        return 0;
    if (report.find("libfreexl") != std::string::npos) return 0;
    std::fprintf(stderr, "the .xls read failed outside the library (%s):\n%s\n", DescribeStatus(status).c_str(),
                 report.c_str());
    std::abort();
}
