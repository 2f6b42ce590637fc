/*
 * Picks items at random by weight from a tree built out of the flat parameter list. Init builds
 * the tree and InitSession sets the starting weights, so both come before the first selection.
 * Each selection first runs an availability pass, which moves the usable entries to the front of
 * their group and sums their weights, then draws among them and descends while the drawn entry has
 * sub-entries. The draw itself changes weights, ticks and order, so every selection affects the
 * next.
 */
#include "framework/toolkit/OrlSelector.h"

#include "engine/base/Random.h"

#include <utility>

namespace Tarn::ProcGen {

std::string OrlSelector::Selection::ToString() const {
    if (m_subSelections) return m_params->m_label;
    return m_params->m_item.empty() ? "Unknown Object" : m_params->m_item;
}

// Adds a fixed share of the maximum, not of the current value: maximum 2 and regrowth 0.25 give
// 0.5, 1, 1.5 and 2 from zero.
void OrlSelector::Selection::Grow() {
    m_currentChance += m_params->m_maxChance * m_params->m_regrowth;
    if (m_currentChance > m_params->m_maxChance) m_currentChance = m_params->m_maxChance;
}

void OrlSelector::Init() {
    m_flat.clear();
    for (const SelectionParams& p : m_selectionParams) {
        auto s = std::make_unique<Selection>();
        // Points into m_selectionParams, so once that vector has been changed Init must run again
        // before anything is selected.
        s->m_params = &p;
        m_flat.push_back(std::move(s));
    }
    m_root = std::make_unique<SelectionGroup>();
    // All entries exist before any are linked, so a parent may come later in the list than its
    // children. A parent index must lie within the list.
    for (size_t i = 0; i < m_flat.size(); ++i) {
        int parent = m_selectionParams[i].m_parentIndex;
        if (parent < 0) {
            m_root->m_selectionsOriginalOrder.push_back(m_flat[i].get());
            continue;
        }
        Selection& owner = *m_flat[static_cast<size_t>(parent)];
        if (!owner.m_subSelections) owner.m_subSelections = std::make_unique<SelectionGroup>();
        owner.m_subSelections->m_selectionsOriginalOrder.push_back(m_flat[i].get());
    }
    auto ready = [](SelectionGroup& g) {
        // Passes and draws reorder m_selections; the original order stays fixed for walks and
        // label lookups.
        g.m_selections = g.m_selectionsOriginalOrder;
        g.m_availableSelections = static_cast<int32_t>(g.m_selections.size());
    };
    ready(*m_root);
    for (auto& s : m_flat)
        if (s->m_subSelections) ready(*s->m_subSelections);
}

void OrlSelector::InitSession() {
    if (!m_root) return;
    std::vector<SelectionGroup*> groups = {m_root.get()};
    for (auto& s : m_flat)
        if (s->m_subSelections) groups.push_back(s->m_subSelections.get());
    for (SelectionGroup* g : groups) {
        for (Selection* s : g->m_selectionsOriginalOrder) {
            // The manual mask is not reset, so it carries over from one session to the next.
            s->m_dynamicMasked = false;
            s->m_runtimeNonSelectTicks = 0;
            s->m_currentChance = s->m_params->m_maxChance;
            s->m_chanceModifier = 1.f;
        }
        for (int i = 0; i < g->m_availableSelections; ++i)
            g->m_selections[static_cast<size_t>(i)]->Grow();
    }
}

bool OrlSelector::IsAvailable(Selection& s) {
    // Counting down before the test makes an entry miss exactly its number of passes: 2 ticks give
    // 1, 0, then -1, when it is available again. Sub-entries count down only in passes that reach
    // their group.
    --s.m_runtimeNonSelectTicks;
    if (s.m_runtimeNonSelectTicks >= 0) return false;
    if (s.m_params->m_item.empty() && !s.m_subSelections) return false;
    if (m_maskingFunction) {
        if (s.m_manualMasked) {
            s.m_dynamicMasked = true;
            return false;
        }
        s.m_dynamicMasked = m_maskingFunction(s.m_params->m_item);
        if (s.m_dynamicMasked) return false;
    }
    if (s.m_subSelections) {
        // Also prepares the sub-group's order and total for the draw that Resolve may make in it.
        AvailabilityPass(*s.m_subSelections);
        return s.m_subSelections->m_availableSelections > 0;
    }
    return true;
}

void OrlSelector::AvailabilityPass(SelectionGroup& group) {
    group.m_totalChance = 0.f;
    group.m_availableSelections = 0;
    for (size_t i = 0; i < group.m_selections.size(); ++i) {
        Selection* s = group.m_selections[i];
        if (!IsAvailable(*s)) continue;
        // Swapping keeps the usable entries as a prefix: if A is out, [A, B, C] becomes [B, A, C]
        // and then [B, C, A], with a count of 2.
        std::swap(group.m_selections[i], group.m_selections[static_cast<size_t>(group.m_availableSelections)]);
        group.m_totalChance += s->m_currentChance * s->m_chanceModifier;
        ++group.m_availableSelections;
    }
}

// Walks the running sum until it reaches r: with weights 1 and 3, r = 2.5 passes the first and
// picks the second. Returns the picked entry's position, or -1 when nothing was picked. The
// position holds only until the next pass or draw reorders the group.
int OrlSelector::SelectInGroup(SelectionGroup& group) {
    float r = Engine::SharedRandom().Range(0.f, group.m_totalChance);
    float sum = 0.f;
    int count = group.m_availableSelections;
    int picked = -1;
    for (int i = 0; i < count; ++i) {
        Selection* s = group.m_selections[static_cast<size_t>(i)];
        sum += s->m_currentChance * s->m_chanceModifier;
        if (r > sum) continue;
        s->m_runtimeNonSelectTicks = s->m_params->m_nonSelectTicks;
        s->m_currentChance = 0.f;
        // The pick starts from zero plus one step of growth, so a regrowth of 1 restores its full
        // weight at once.
        s->Grow();
        int last = count - 1;
        // Moving the pick to the end of the available prefix and shrinking the count keeps it out
        // of the growth loop below.
        std::swap(group.m_selections[static_cast<size_t>(i)], group.m_selections[static_cast<size_t>(last)]);
        --group.m_availableSelections;
        picked = last;
        break;
    }
    for (int i = 0; i < group.m_availableSelections; ++i)
        group.m_selections[static_cast<size_t>(i)]->Grow();
    return picked;
}

std::optional<std::string> OrlSelector::Resolve(SelectionGroup& group, int position) {
    if (group.m_selections.empty()) return std::nullopt;
    Selection* s = group.m_selections[static_cast<size_t>(position < 0 ? 0 : position)];
    if (s->m_subSelections) return Resolve(*s->m_subSelections, SelectInGroup(*s->m_subSelections));
    return s->m_params->m_item;
}

std::optional<std::string> OrlSelector::SelectObject() {
    if (!m_root) return std::nullopt;
    AvailabilityPass(*m_root);
    return Resolve(*m_root, SelectInGroup(*m_root));
}

// Runs the same pass and draw as SelectObject but does not descend into sub-entries. The result
// suits GetSelectionTopLevel, which answers -1 with null.
int OrlSelector::SelectIndexTopLevel() {
    if (!m_root) return -1;
    AvailabilityPass(*m_root);
    return SelectInGroup(*m_root);
}

std::optional<std::string> OrlSelector::SelectTopLevel() {
    return SelectObject();
}

OrlSelector::Selection* OrlSelector::GetSelectionTopLevel(int position) const {
    if (!m_root || position < 0 || static_cast<size_t>(position) >= m_root->m_selections.size()) return nullptr;
    return m_root->m_selections[static_cast<size_t>(position)];
}

// Searches the authored order, so the first of several equal labels is found whatever has been
// drawn.
OrlSelector::Selection* OrlSelector::GetSelectionTopLevel(const std::string& label) const {
    if (!m_root) return nullptr;
    for (Selection* s : m_root->m_selectionsOriginalOrder)
        if (s->m_params->m_label == label) return s;
    return nullptr;
}

} // namespace Tarn::ProcGen
