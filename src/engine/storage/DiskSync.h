#pragma once
/// Brings what the settings store has committed onto the disk on a thread of its own, so that no frame waits for
/// the disk: a checkpoint of the file's write-ahead log, which returns once the log and the file are on the disk,
/// then a fresh last good copy. Requests that come while it works fold into one more pass. It reaches the file
/// through a connection of its own, opened for each pass, and writes nothing that the store has not committed.
/// Made, asked and waited for on the main thread.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace Engine {

class DiskSync {
public:
    DiskSync(std::filesystem::path file, std::filesystem::path lastGoodCopy);
    /// Finishes the pass asked for, then stops.
    ~DiskSync();
    DiskSync(const DiskSync&) = delete;
    DiskSync& operator=(const DiskSync&) = delete;

    /// Asks for a pass over everything committed so far.
    void Request();
    /// Returns once no pass is asked for or running: the file is then the store's alone to move or reopen.
    void WaitUntilIdle();

private:
    void Run();
    void Pass();

    const std::filesystem::path m_file;
    const std::filesystem::path m_lastGoodCopy;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_requested = false;
    bool m_working = false;
    bool m_stopping = false;
    // The pass's thread alone reads and writes these two.
    bool m_syncFailing = false;
    bool m_copyFailing = false;
    std::thread m_thread;
};

} // namespace Engine
