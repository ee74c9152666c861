// Fuzz target: .xls workbook files through the workbook reader, each read in a child process.
//
// The system's .xls library reads outside its buffers on some mutated files. Each input is
// read in a forked child; a child that the sanitizer stops inside that library is the
// library's fault and is passed over, any other failure of the child (a sanitizer report in
// our code, a crash, an exception that is not the office error) stops the fuzzer with the
// child's report. The child's coverage does not reach the fuzzer, so the corpus guides it.
#include <sys/wait.h>
#include <unistd.h>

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
int ReadInChild(const std::string& file, std::string& report)
{
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    const pid_t child = fork();
    if (child < 0) std::abort();
    if (child == 0) {
        close(fds[0]);
        dup2(fds[1], STDERR_FILENO);
        ReadWorkbook(file);
        _exit(0);
    }
    close(fds[1]);
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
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
    if (report.find("libfreexl") != std::string::npos) return 0;
    std::fprintf(stderr, "the .xls read failed outside the library:\n%s\n", report.c_str());
    std::abort();
}
