#pragma once
// A stored-settings file in a fresh temporary folder, removed with the fixture. Reopen() drops the
// store without flushing, as a kill would, and opens the file again: a restart.

#include "engine/storage/SettingsStore.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class TempStore {
public:
    TempStore() {
        static std::atomic<int> s_counter{0};
        m_dir = std::filesystem::temp_directory_path() /
                ("tarn-test-" + std::to_string(::getpid()) + "-" + std::to_string(s_counter++));
        std::filesystem::create_directories(m_dir);
        Reopen();
    }
    ~TempStore() {
        m_store.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    Engine::SettingsStore& Store() { return *m_store; }
    Engine::SettingsStore* operator->() { return m_store.get(); }
    void Reopen() {
        m_store.reset();
        m_store = std::make_unique<Engine::SettingsStore>(m_dir / "save.db");
    }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<Engine::SettingsStore> m_store;
};
