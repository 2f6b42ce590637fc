/*
 * Finds cues by id or name across the effect and music lists. The first lookup builds both
 * indexes, which store positions rather than pointers, and At turns a position back into a cue.
 * The lists should be complete before that lookup, because the indexes are built once.
 */
#include "framework/ui/SoundManagerConfig.h"

namespace Tarn {

SoundManagerConfig::SoundManagerConfig() {
    m_buses.push_back(SoundBusConfig::CreateDefaultBus());
    m_buses.push_back(SoundBusConfig::CreateDefaultMusicBus());
}

void SoundManagerConfig::BuildIndexes() {
    m_byId.clear();
    m_byName.clear();
    // One numbering over both lists, effects first; of two cues with one id or name the first is kept.
    for (size_t i = 0; i < m_soundConfigs.size() + m_musicConfigs.size(); ++i) {
        m_byId.emplace(At(i).m_cueId, i);
        m_byName.emplace(At(i).name, i);
    }
    m_indexed = true;
}

SoundConfig& SoundManagerConfig::At(size_t index) {
    const size_t effects = m_soundConfigs.size();
    // With three effects, index 4 is the music cue at 4 - 3 = 1.
    return index < effects ? m_soundConfigs[index] : m_musicConfigs[index - effects];
}

SoundConfig* SoundManagerConfig::GetSoundConfig(int64_t cueId) {
    if (!m_indexed) BuildIndexes();
    auto it = m_byId.find(cueId);
    return it == m_byId.end() ? nullptr : &At(it->second);
}

SoundConfig* SoundManagerConfig::GetSoundConfig(const std::string& name) {
    if (!m_indexed) BuildIndexes();
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : &At(it->second);
}

} // namespace Tarn
