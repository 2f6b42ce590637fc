#pragma once
/// Sets its object's renderer to an authored sorting layer and order when it starts.

#include "engine/scene/Component.h"

#include <cstdint>

namespace Tarn {

class SortingLayer final : public Engine::Component {
public:
    static constexpr int32_t SORTING_LAYER_ID_DEFAULT = 0;

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_layer", m_layer);
        v.Field("m_sortingOrder", m_sortingOrder);
    }

    int32_t m_layer = SORTING_LAYER_ID_DEFAULT;
    int32_t m_sortingOrder = 0;

protected:
    void OnStart() override;
};

} // namespace Tarn
