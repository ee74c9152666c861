// Writing a file's buffered bytes on a second thread while the caller goes on
// producing the next buffer.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>

namespace rtl {

// One buffer at a time is written through the sink by one of the process's
// writer threads; the next Submit waits until it is done, so the bytes reach
// the sink in order. A failure of the sink is kept and raised by the next
// Submit or Wait, and every later one, so a caller that only calls Wait before
// closing still sees it.
//
// The writer threads are a small fixed set shared by every file the process
// writes, started as they are first needed and kept: a batch of thousands of
// files starts no thread per file.
class TWriteBehind {
public:
    using TSink = std::function<void(const std::string&)>;

    explicit TWriteBehind(TSink sink) : FSink(std::move(sink)) {}
    ~TWriteBehind();
    TWriteBehind(const TWriteBehind&) = delete;
    TWriteBehind& operator=(const TWriteBehind&) = delete;

    // Waits for the buffer being written, then takes `bytes` (leaving it
    // empty, with room for as many bytes as it held, in the storage of an
    // earlier buffer when that is large enough).
    void Submit(std::string& bytes);
    // Waits until everything submitted has been written.
    void Wait();
    // Waits before the file closes: raises a failure only when no Submit or
    // Wait has raised it yet (a caller that saw it once is not told twice),
    // then forgets it.
    void WaitForClose();
    // Waits and forgets a failure: for a file that is being discarded anyway.
    void Abandon() noexcept;
    // Waits, then hands over the storage of the buffer last written (empty,
    // its room kept), for the caller to use again.
    std::string TakeSpare() noexcept;

    // Runs on a writer thread: writes the submitted buffer through the sink.
    void WritePending();

private:
    void WaitIdle(std::unique_lock<std::mutex>& lock);
    void RaiseFailure();

    TSink FSink;
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::string FPending;
    bool FBusy = false;
    std::exception_ptr FFailure;
    bool FFailureRaised = false;
};

}  // namespace rtl
