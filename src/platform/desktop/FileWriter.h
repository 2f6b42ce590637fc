#pragma once
/// Replaces whole files as AtomicFile::Write does (synced, then renamed over the old one) on a thread of its own, in
/// the order asked, so that no frame waits for the disk. A file asked for again before its turn is written once, with
/// the newest bytes. Everything asked for is written before the writer is destroyed; a kill of the game may lose what
/// was asked in its last moments, as a phone may lose a report still on its way. Asked from one thread.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace Platform {

class FileWriter {
public:
    FileWriter() = default;
    /// Writes what is waiting, then stops.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void Write(std::filesystem::path path, std::string bytes);
    /// Returns once everything asked for so far is written.
    void WaitUntilWritten();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::pair<std::filesystem::path, std::string>> m_waiting;
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Platform
