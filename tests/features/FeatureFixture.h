#pragma once
// A feature manager with a save store, the desktop stand-ins over a temporary data folder, and settings
// assets given as texts: enough to run feature modules frame by frame without a game.

#include "../framework/LogCapture.h"
#include "../framework/TempStore.h"

#include "framework/core/FeatureManager.h"
#include "framework/core/GameSave.h"
#include "framework/core/SharedFeatureKeys.h"
#include "platform/MainThreadQueue.h"
#include "platform/PlatformServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

class FeatureFixture : public ::testing::Test {
protected:
    FeatureFixture() {
        m_dir = std::filesystem::temp_directory_path() /
                ("features-test-" + std::to_string(::getpid()) + "-" + std::to_string(s_counter++));
        std::filesystem::create_directories(m_dir);
        m_services.queue = &m_queue;
        MakeManager();
    }
    ~FeatureFixture() override {
        m_features.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    /// A fresh manager over the same store: a restart after a clean quit (flushed) or a kill (not).
    void MakeManager() {
        m_features.reset();
        m_features = std::make_unique<Tarn::FeatureManager>();
        m_save = std::make_unique<Tarn::GameSave>();
        m_save->Bind(&m_store.Store());
        m_features->SetSharedProperty(Tarn::SharedFeatureKeys::GAME_SAVE, m_save.get());
        m_features->SetSharedProperty(Platform::PlatformServices::SHARED_PROPERTY, &m_services);
        m_features->SetResourceReader([this](std::string_view path) -> std::optional<std::string> {
            auto it = m_assets.find(std::string(path));
            if (it == m_assets.end()) return std::nullopt;
            return it->second;
        });
    }
    void Start() {
        m_features->SetFeatureRegistry(&m_registry);
        m_features->Init([this] { return m_online; });
    }
    /// One frame: the stand-ins' answers, then every feature's update.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            m_queue.Pump();
            m_features->Update();
        }
    }
    void Seconds(float seconds) { Frame(static_cast<int>(seconds * 60.f + 0.5f)); }
    /// As a kill: the store reopens without what was never flushed.
    void Kill() {
        m_features.reset();
        m_store.Reopen();
        while (m_queue.Pump() > 0) {
        }
        MakeManager();
    }
    std::filesystem::path File(const std::string& name) const { return m_dir / name; }

    inline static int s_counter = 0;
    std::filesystem::path m_dir;
    TempStore m_store;
    Platform::MainThreadQueue m_queue;
    Platform::PlatformServices m_services;
    std::unique_ptr<Tarn::GameSave> m_save;
    std::unique_ptr<Tarn::FeatureManager> m_features;
    Tarn::FeatureRegistry m_registry;
    std::map<std::string, std::string> m_assets;
    bool m_online = true;
    LogCapture m_log;
};
