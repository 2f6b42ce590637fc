#include "engine/storage/DiskSync.h"

#include "engine/base/Log.h"
#include "engine/base/Threads.h"
#include "engine/storage/SqliteDatabase.h"

namespace Engine {

DiskSync::DiskSync(std::filesystem::path file, std::filesystem::path lastGoodCopy)
    : m_file(std::move(file)), m_lastGoodCopy(std::move(lastGoodCopy)) {}

DiskSync::~DiskSync() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
}

void DiskSync::Request() {
    {
        std::lock_guard lock(m_mutex);
        m_requested = true;
        // Started at the first request: a store that is only read needs no thread.
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    }
    m_wake.notify_one();
}

void DiskSync::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_requested && !m_working; });
}

void DiskSync::Run() {
    // Its passes are never urgent: leaving and quitting wait for them, frames never do.
    MarkBackgroundThread();
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_requested || m_stopping; });
        // A pass asked for before the stop still runs: quitting keeps what was flushed on the disk.
        if (!m_requested) return;
        m_requested = false;
        m_working = true;
        lock.unlock();
        Pass();
        lock.lock();
        m_working = false;
        if (!m_requested) m_idle.notify_all();
    }
}

void DiskSync::Pass() {
    SqliteDatabase db;
    if (!db.Open(m_file, false) || !db.Checkpoint()) {
        if (!m_syncFailing) {
            Log::Warningf("The saved settings could not be brought onto the disk ({}); the next flush tries again.",
                          db.LastError());
        }
        m_syncFailing = true;
        return;
    }
    m_syncFailing = false;
    if (db.CopyTo(m_lastGoodCopy)) {
        m_copyFailing = false;
        return;
    }
    if (!m_copyFailing) {
        Log::Warningf("The last good copy of the saved settings could not be refreshed ({}); the older one stays.",
                      db.LastError());
    }
    m_copyFailing = true;
}

} // namespace Engine
