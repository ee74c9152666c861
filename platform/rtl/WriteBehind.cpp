#include "platform/rtl/WriteBehind.h"

#include <deque>
#include <pthread.h>
#include <system_error>
#include <thread>

namespace rtl {

namespace {

// Writer threads at most: a tool writes one file at a time or a few side by
// side; more threads than that would only wait.
constexpr int MaxWriterThreads = 4;

// The writer threads and the buffers waiting for them. Made once and never
// destroyed: the threads wait for work for the rest of the process, and a
// file closed during the process's exit still finds them.
class TWriterThreads {
public:
    static TWriterThreads& Get()
    {
        static TWriterThreads* const threads = Make();
        return *Current(threads);
    }

    // Queues `file`'s submitted buffer for the next free writer thread,
    // starting one when none is free and the set is not full.
    void Post(TWriteBehind* file)
    {
        bool start = false;
        {
            std::lock_guard lock(FMutex);
            FQueue.push_back(file);
            if (FIdle < static_cast<int>(FQueue.size()) && FThreads < MaxWriterThreads) {
                ++FThreads;
                start = true;
            }
        }
        if (start && !StartThread(file)) return;
        FWork.notify_one();
    }

private:
    // A forked child has none of its parent's threads: it starts its own set
    // when it first writes behind.
    static TWriterThreads*& Current(TWriterThreads* first)
    {
        static TWriterThreads* current = first;
        return current;
    }

    static TWriterThreads* Make()
    {
        ::pthread_atfork(nullptr, nullptr, [] { Current(nullptr) = new TWriterThreads; });
        return new TWriterThreads;
    }

    // Starts a writer thread. Where the system starts none and no other writer is
    // there to take the queue, `file`'s buffer is written here and now, so that its
    // waits end. Answers whether the buffer is left queued.
    bool StartThread(TWriteBehind* file)
    {
        try {
            std::thread([this] { Run(); }).detach();
            return true;
        } catch (const std::system_error&) {
            std::unique_lock lock(FMutex);
            if (--FThreads > 0) return true;
            std::erase(FQueue, file);
        }
        file->WritePending();
        return false;
    }

    void Run()
    {
        std::unique_lock lock(FMutex);
        while (true) {
            ++FIdle;
            FWork.wait(lock, [this] { return !FQueue.empty(); });
            --FIdle;
            TWriteBehind* file = FQueue.front();
            FQueue.pop_front();
            lock.unlock();
            file->WritePending();
            lock.lock();
        }
    }

    std::mutex FMutex;
    std::condition_variable FWork;
    std::deque<TWriteBehind*> FQueue;
    int FThreads = 0;
    int FIdle = 0;
};

}  // namespace

TWriteBehind::~TWriteBehind()
{
    std::unique_lock lock(FMutex);
    WaitIdle(lock);
}

void TWriteBehind::Submit(std::string& bytes)
{
    {
        std::unique_lock lock(FMutex);
        WaitIdle(lock);
        RaiseFailure();
        FPending.swap(bytes);
        bytes.clear();
        // The caller's next buffer gets the room of the one just taken: filled from
        // nothing, it would be copied again at every doubling.
        if (bytes.capacity() < FPending.capacity()) bytes.reserve(FPending.capacity());
        FBusy = true;
    }
    TWriterThreads::Get().Post(this);
}

void TWriteBehind::Wait()
{
    std::unique_lock lock(FMutex);
    WaitIdle(lock);
    RaiseFailure();
}

void TWriteBehind::WaitForClose()
{
    std::unique_lock lock(FMutex);
    WaitIdle(lock);
    std::exception_ptr failure = FFailureRaised ? nullptr : FFailure;
    FFailure = nullptr;
    FFailureRaised = false;
    if (failure) std::rethrow_exception(failure);
}

void TWriteBehind::Abandon() noexcept
{
    std::unique_lock lock(FMutex);
    WaitIdle(lock);
    FFailure = nullptr;
    FFailureRaised = false;
}

std::string TWriteBehind::TakeSpare() noexcept
{
    std::unique_lock lock(FMutex);
    WaitIdle(lock);
    std::string spare;
    spare.swap(FPending);
    spare.clear();
    return spare;
}

void TWriteBehind::WaitIdle(std::unique_lock<std::mutex>& lock)
{
    FChanged.wait(lock, [this] { return !FBusy; });
}

void TWriteBehind::RaiseFailure()
{
    if (!FFailure) return;
    FFailureRaised = true;
    std::rethrow_exception(FFailure);
}

void TWriteBehind::WritePending()
{
    // The caller fills its next buffer meanwhile; FPending is ours until FBusy
    // drops. A failure stops the writing of the buffers after it.
    bool failedBefore;
    {
        std::lock_guard lock(FMutex);
        failedBefore = FFailure != nullptr;
    }
    std::exception_ptr failure;
    try {
        if (!failedBefore) FSink(FPending);
    } catch (...) {
        failure = std::current_exception();
    }
    // Notified under the lock: once it is released, the file may be destroyed
    // by a waiter, and this thread touches it no more.
    std::lock_guard lock(FMutex);
    if (failure) FFailure = failure;
    FPending.clear();
    FBusy = false;
    FChanged.notify_all();
}

}  // namespace rtl
