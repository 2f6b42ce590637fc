#pragma once
/// An authored tree of weighted entries (an entry may stand for a group of sub-entries) with a masking
/// function. A picked entry sits out for its ticks and grows back; an entry whose sub-entries are all
/// unavailable is itself unavailable. Items are named by text (a resource path or a name).

#include "framework/core/SettingsAsset.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarn::ProcGen {

class OrlSelector : public SettingsAsset {
public:
    struct SelectionParams : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("m_maxChance", m_maxChance);
            v.Field("m_regrowth", m_regrowth);
            v.Field("m_nonSelectTicks", m_nonSelectTicks);
            v.Field("m_item", m_item);
            v.Field("m_parentIndex", m_parentIndex);
            v.Field("m_label", m_label);
        }
        float m_maxChance = 1.f;
        float m_regrowth = 1.f;
        int32_t m_nonSelectTicks = 0;
        std::string m_item;
        int32_t m_parentIndex = -1; // -1: top level
        std::string m_label;
    };

    struct SelectionGroup;
    struct Selection {
        const SelectionParams* m_params = nullptr;
        std::unique_ptr<SelectionGroup> m_subSelections;
        float m_chanceModifier = 1.f;
        bool m_manualMasked = false;
        bool m_dynamicMasked = false;
        int32_t m_runtimeNonSelectTicks = 0;
        float m_currentChance = 0.f;

        const std::string& Label() const { return m_params->m_label; }
        /// A run-time multiplier on the entry's weight.
        float ChanceModifier() const { return m_chanceModifier; }
        void SetChanceModifier(float modifier) { m_chanceModifier = modifier; }
        std::string ToString() const;
        void SetManualMasked(bool masked) { m_manualMasked = masked; }
        void Grow();
    };
    struct SelectionGroup {
        std::vector<Selection*> m_selections; // available ones first after a pass
        std::vector<Selection*> m_selectionsOriginalOrder;
        float m_totalChance = 0.f;
        int32_t m_availableSelections = 0;
    };
    /// True leaves the item out.
    using MaskingFunction = std::function<bool(const std::string& item)>;

    void Fields(Engine::FieldVisitor& v) override { v.Field("m_selectionParams", m_selectionParams); }

    void Init();
    void InitSession();
    void AddSelection(SelectionParams params) { m_selectionParams.push_back(std::move(params)); }
    void SetMaskingFunction(MaskingFunction fn) { m_maskingFunction = std::move(fn); }
    /// The chosen item, or nothing.
    std::optional<std::string> SelectObject();
    int SelectIndexTopLevel();
    std::optional<std::string> SelectTopLevel();
    Selection* GetSelectionTopLevel(int position) const;
    Selection* GetSelectionTopLevel(const std::string& label) const;
    Selection* GetSelectionFlat(int i) const { return m_flat[static_cast<size_t>(i)].get(); }
    int GetNumSelectionsFlat() const { return static_cast<int>(m_flat.size()); }
    int GetNumSelectionsTopLevel() const { return m_root ? static_cast<int>(m_root->m_selections.size()) : 0; }
    int GetNumValidSelections() const { return m_root ? m_root->m_availableSelections : 0; }

    std::vector<SelectionParams> m_selectionParams;

private:
    bool IsAvailable(Selection& s);
    void AvailabilityPass(SelectionGroup& group);
    int SelectInGroup(SelectionGroup& group);
    std::optional<std::string> Resolve(SelectionGroup& group, int position);

    MaskingFunction m_maskingFunction;
    std::vector<std::unique_ptr<Selection>> m_flat;
    std::unique_ptr<SelectionGroup> m_root;
};

} // namespace Tarn::ProcGen
