/*
 * Shifts the image's UV rectangle by speed times unscaled frame time, and does nothing without an
 * image or texture.
 */
#include "game/ui/common/UIRawImageScrollUVs.h"

#include "engine/canvas/RawImage.h"
#include "engine/scene/Links.h"
#include "engine/scene/Scene.h"

namespace Game {

void UIRawImageScrollUVs::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_rawImage", m_rawImage);
    v.Field("m_speed", m_speed);
}

void UIRawImageScrollUVs::OnUpdate() {
    Engine::RawImage* image = m_rawImage.Get();
    if (!image || !image->GetTexture()) return;
    Engine::Rect uv = image->UVRect();
    Engine::Vec2 step = m_speed * GetScene().Time().UnscaledDeltaTime();
    // The offset is not wrapped: at a speed of 0.1 it has grown by 6 after a minute.
    image->SetUVRect({uv.x + step.x, uv.y + step.y, uv.width, uv.height});
}

} // namespace Game
