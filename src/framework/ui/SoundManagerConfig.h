#pragma once
/// The framework's own sound configuration as one settings asset: its buses (the effects and music buses
/// to begin with), named groups of cue ids, and the cues of effects and of music. Cues are found by id or
/// by name through indexes built on first use from both lists.

#include "engine/records/Record.h"
#include "framework/ui/SoundBusConfig.h"
#include "framework/ui/SoundConfig.h"

#include <map>
#include <string>
#include <vector>

namespace Tarn {

class SoundManagerConfig : public Engine::Record {
public:
    struct SoundGroup : Engine::Record {
        std::string name;
        bool m_autoLoad = false;
        std::vector<int64_t> m_sounds;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("name", name);
            v.Field("m_autoLoad", m_autoLoad);
            v.Field("m_sounds", m_sounds);
        }
    };

    SoundManagerConfig();

    /// The effect or music cue with that id or name; null when there is none.
    SoundConfig* GetSoundConfig(int64_t cueId);
    SoundConfig* GetSoundConfig(const std::string& name);

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_buses", m_buses);
        v.Field("m_soundGroups", m_soundGroups);
        v.Field("m_soundConfigs", m_soundConfigs);
        v.Field("m_musicConfigs", m_musicConfigs);
    }

    std::vector<SoundBusConfig> m_buses;
    std::vector<SoundGroup> m_soundGroups;
    std::vector<SoundConfig> m_soundConfigs;
    std::vector<SoundConfig> m_musicConfigs;

private:
    void BuildIndexes();
    SoundConfig& At(size_t index);

    bool m_indexed = false;
    std::map<int64_t, size_t> m_byId;
    std::map<std::string, size_t> m_byName;
};

} // namespace Tarn
