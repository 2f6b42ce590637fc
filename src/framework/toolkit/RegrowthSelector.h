/*
 * Picks entries at random in proportion to their current chance. Update ages the entries and sums
 * the chances of the selectable ones; Select draws a number up to that sum, walks the entries
 * until their running total reaches it, and resets the winner. Picks, masks and added entries do
 * not refresh the sum, so Update must run after such changes and before the next Select.
 */
#pragma once
/// A weighted random selector whose picked entries drop to no chance and grow back over later steps,
/// so recent picks become rarer without being excluded for ever. Driven by one Update per step of its
/// owner, followed by at most one Select.

#include "engine/base/Random.h"
#include "engine/records/Record.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace Tarn::ProcGen {

class RegrowthSelectionParams : public Engine::Record {
public:
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_maxChance", m_maxChance);
        v.Field("m_regrowth", m_regrowth);
        v.Field("m_nonSelectTicks", m_nonSelectTicks);
    }
    float m_maxChance = 1.f;
    float m_regrowth = 1.f; // share of the full chance regained per step
    // An entry picked with a value n of 0 or more here becomes selectable again after n + 1
    // updates.
    int32_t m_nonSelectTicks = 0;
};

template <class T>
class RegrowthSelector {
public:
    class Selection {
    public:
        // The chance is read through the member, not the moved-from parameter, which works because
        // m_params is declared first and so initialised first. The parameters must not be null.
        Selection(T item, std::shared_ptr<const RegrowthSelectionParams> params)
            : m_params(std::move(params)), m_currentChance(m_params->m_maxChance), m_item(std::move(item)) {}
        const T& Item() const { return m_item; }
        float CurrentChance() const { return m_currentChance; }
        bool IsSelectable() const { return !m_masked && m_nonSelectionTicks < 0; }
        void ClearRegrowth() { m_currentChance = 0.f; }
        void InitParams(std::shared_ptr<const RegrowthSelectionParams> params) {
            m_params = std::move(params);
            Init();
        }
        void Init() {
            m_currentChance = m_params->m_maxChance;
            m_masked = false;
            // Zero is not yet selectable; the first Update takes it to -1.
            m_nonSelectionTicks = 0;
        }
        void Update() {
            // Ticks of 3 go to 2 and 1 without regrowth, then to 0 and -1 with regrowth in both
            // steps, and only at -1 is the entry selectable. Masked entries age in the same way.
            if (m_nonSelectionTicks >= 0) {
                --m_nonSelectionTicks;
                if (m_nonSelectionTicks > 0) return;
            }
            // With a full chance of 2 and a regrowth of 0.25, each step adds 0.5, so four steps
            // bring it back from zero.
            m_currentChance += m_params->m_maxChance * m_params->m_regrowth;
            if (m_currentChance > m_params->m_maxChance) m_currentChance = m_params->m_maxChance;
        }
        void Selected() {
            m_currentChance = 0.f;
            m_nonSelectionTicks = m_params->m_nonSelectTicks;
        }
        void SetMasked(bool masked) { m_masked = masked; }
        // Leaves the mask and the waiting ticks alone.
        void RegrowFull() { m_currentChance = m_params->m_maxChance; }

    private:
        // Shared, so one set of parameters can serve many entries.
        std::shared_ptr<const RegrowthSelectionParams> m_params;
        float m_currentChance;
        T m_item;
        bool m_masked = false;
        int32_t m_nonSelectionTicks = 0;
    };

    RegrowthSelector() = default;
    explicit RegrowthSelector(size_t capacity) { m_selections.reserve(capacity); }

    /// Draws from this generator instead of the shared one.
    void SetGenny(std::shared_ptr<std::mt19937> generator) { m_randomGenny = std::move(generator); }
    void AddSelection(T item, std::shared_ptr<const RegrowthSelectionParams> param) {
        m_selections.emplace_back(std::move(item), std::move(param));
    }
    void Init() {
        for (Selection& s : m_selections)
            s.Init();
    }
    void Update() {
        m_totalChance = 0.f;
        m_validSelections = 0;
        for (Selection& s : m_selections) {
            s.Update();
            if (!s.IsSelectable()) continue;
            ++m_validSelections;
            m_totalChance += s.CurrentChance();
        }
    }
    /// The index picked, or 0 with nothing picked when no selectable entry qualifies.
    int Select() {
        float r = GetRandom(m_totalChance);
        float sum = 0.f;
        for (size_t i = 0; i < m_selections.size(); ++i) {
            Selection& s = m_selections[i];
            if (!s.IsSelectable()) continue;
            sum += s.CurrentChance();
            // With chances 1, 0.5 and 1 and r = 1.2, the running sum goes to 1 and then 1.5, so
            // index 1 is picked. The equality lets a draw of exactly the total still land on the
            // last entry.
            if (r <= sum) {
                s.Selected();
                return static_cast<int>(i);
            }
        }
        return 0;
    }
    // Takes the entry even if it is masked or waiting; the index is not checked and must be in
    // range.
    int ForceSelect(int index) {
        m_selections[static_cast<size_t>(index)].Selected();
        return index;
    }
    T SelectObject() { return m_selections.empty() ? T{} : m_selections[static_cast<size_t>(Select())].Item(); }
    T ForceSelectObject(int index) {
        return m_selections.empty() ? T{} : m_selections[static_cast<size_t>(ForceSelect(index))].Item();
    }
    T GetObject(int index) const { return InRange(index) ? m_selections[static_cast<size_t>(index)].Item() : T{}; }
    T SelectObjectAndMask() {
        if (m_selections.empty()) return T{};
        int index = Select();
        SetMaskedByIndex(index, true);
        return m_selections[static_cast<size_t>(index)].Item();
    }
    void SetMaskedByIndex(int index, bool masked) {
        if (InRange(index)) m_selections[static_cast<size_t>(index)].SetMasked(masked);
    }
    void ClearMasks() {
        for (Selection& s : m_selections)
            s.SetMasked(false);
    }
    // Counted by the last Update; later picks and masks do not show here.
    int GetNumValidSelections() const { return m_validSelections; }
    int GetNumSelections() const { return static_cast<int>(m_selections.size()); }
    // The reference is good only until entries are added or cleared.
    Selection& GetSelection(int i) { return m_selections[static_cast<size_t>(i)]; }
    float TotalChance() const { return m_totalChance; }
    void Clear() {
        m_selections.clear();
        m_totalChance = 0.f;
        m_validSelections = 0;
    }
    /// A draw in [0, total] from the shared generator, or [0, total) from the one set.
    float GetRandom(float total) {
        // Dropping 8 of the 32 random bits leaves 24, which a float holds exactly, so the factor
        // before total stays below 1.
        if (m_randomGenny) return static_cast<float>((*m_randomGenny)() >> 8) * (1.f / 16777216.f) * total;
        return Engine::SharedRandom().Range(0.f, m_totalChance);
    }

private:
    bool InRange(int index) const { return index >= 0 && static_cast<size_t>(index) < m_selections.size(); }

    std::vector<Selection> m_selections;
    float m_totalChance = 0.f;
    int32_t m_validSelections = 0;
    std::shared_ptr<std::mt19937> m_randomGenny;
};

} // namespace Tarn::ProcGen
