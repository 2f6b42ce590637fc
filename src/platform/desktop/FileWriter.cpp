/*
 * Hands files to one background thread through a queue under a mutex; one condition variable wakes
 * that thread, the other tells waiters that the queue and the current write are both done.
 */
#include "platform/desktop/FileWriter.h"

#include "platform/desktop/AtomicFile.h"

#include "engine/base/Threads.h"

#include <algorithm>

namespace Platform {

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    // No thread exists if nothing was ever written, and join() would throw then.
    if (m_thread.joinable()) m_thread.join();
}

void FileWriter::Write(std::filesystem::path path, std::string bytes) {
    {
        std::lock_guard lock(m_mutex);
        // A file already being written has left the queue, so asking for it now queues a second
        // write.
        auto same = std::find_if(m_waiting.begin(), m_waiting.end(), [&](const auto& w) { return w.first == path; });
        if (same != m_waiting.end())
            same->second = std::move(bytes);
        else
            m_waiting.emplace_back(std::move(path), std::move(bytes));
        // Started at the first write: a stand-in that only reads needs no thread.
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    }
    m_wake.notify_one();
}

void FileWriter::WaitUntilWritten() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_waiting.empty() && !m_writing; });
}

void FileWriter::Run() {
    Engine::MarkBackgroundThread();
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return !m_waiting.empty() || m_stopping; });
        // What was asked before the stop is still written.
        if (m_waiting.empty()) return;
        auto [path, bytes] = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_writing = true;
        // Unlocked for the disk work so that Write need not wait for it; m_writing keeps
        // WaitUntilWritten waiting although the queue may be empty.
        lock.unlock();
        AtomicFile::Write(path, bytes);
        lock.lock();
        m_writing = false;
        if (m_waiting.empty()) m_idle.notify_all();
    }
}

} // namespace Platform
