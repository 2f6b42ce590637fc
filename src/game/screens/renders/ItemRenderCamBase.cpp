/*
 * Turns catalog items into pictures with its own camera, driven by a routine that calls StepRender
 * once a frame. Each step publishes the capture set up in the step before and sets up the next,
 * while the camera's post-render event, coming in between, copies the pixels out. The static
 * queue, the retakes and the continuous render share that one camera and one set-up item, so
 * m_renderState and m_retaking tell whose frame was just drawn. Init must come before any request.
 */
#include "game/screens/renders/ItemRenderCamBase.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/flow/Game.h"
#include "game/flow/Layers.h"

#include <algorithm>

namespace Game {

namespace {
constexpr int RENDER_ONLY = static_cast<int>(Layers::LayerIds::RenderOnly);

/// Copies what the target last drew into the texture; false when nothing was drawn (no picture yet).
bool CopyTarget(const Engine::RenderTarget& target, Engine::Texture& texture) {
    // An empty image means the target has no drawing yet. The size check keeps SetPixels from
    // getting data that does not fit the texture.
    Engine::Image image = target.ReadPixels();
    if (image.IsEmpty() || image.Width() != texture.Width() || image.Height() != texture.Height()) return false;
    image.FlipVertically(); // the texture keeps its rows from the bottom
    texture.SetPixels({image.Data(), image.ByteSize()});
    return true;
}
} // namespace

void ItemRenderCamBase::Init(int staticSize, int continuousSize, float offset) {
    m_isReleased = false;
    m_renderState = RenderState::IDLE;
    GetObject().SetPosition({0.f, 0.f, offset});
    Engine::Object& eye = GetScene().CreateObject(CAMERA_NAME, &GetObject());
    eye.SetLocalPosition(CAMERA_START);
    eye.LookAt(Engine::Vec3(0.f), {0.f, 0.f, -1.f});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetCullingMask(1u << RENDER_ONLY);
    camera.SetClearMode(Engine::CameraClear::Color);
    // Both targets are made square, so the aspect is fixed at 1.
    camera.SetAspect(1.f);
    camera.SetShadows(false);
    camera.PostRender().Subscribe(*this, [this](Engine::Camera&) { OnCameraRendered(); });
    m_camera = camera;
    if (staticSize > 0)
        m_renderTargetStatic =
            std::make_shared<Engine::RenderTarget>(Engine::RenderTargetDesc{staticSize, staticSize, true, 1});
    if (continuousSize > 0)
        m_renderTargetContinuous =
            std::make_shared<Engine::RenderTarget>(Engine::RenderTargetDesc{continuousSize, continuousSize, true, 1});
    // The camera starts off and is switched on when a capture, a retake or a continuous render is
    // set up.
    camera.SetEnabled(false);
    m_routine = StartRoutine(CoRender());
}

void ItemRenderCamBase::AddItemToStaticRenderQueue(const std::string& itemId, RenderedCallback onRendered) {
    if (!m_renderTargetStatic) Engine::Log::Error("Render Cam was not inited for static renders");
    // For a cached id the callback runs at once, before this method returns; otherwise it runs
    // from a later StepRender.
    if (auto cached = m_renders.find(itemId); cached != m_renders.end()) {
        if (onRendered) onRendered(itemId, cached->second);
        return;
    }
    // An id is queued once. While it waits, a further request for it adds nothing, and the
    // callback of the first one stands.
    const bool waiting = std::any_of(m_renderQueue.begin(), m_renderQueue.end(),
                                     [&itemId](const RenderQueueItem& q) { return q.itemId == itemId; });
    if (waiting) return;
    m_renderQueue.push_back({itemId, std::move(onRendered)});
}

std::shared_ptr<Engine::Texture> ItemRenderCamBase::GetTexture(const std::string& itemId) const {
    auto found = m_renders.find(itemId);
    return found == m_renders.end() ? nullptr : found->second;
}

void ItemRenderCamBase::FreeTexture(const std::string& itemId) {
    auto found = m_renders.find(itemId);
    if (found == m_renders.end()) return;
    // The first m_usedTextures entries of the pool are in use and the rest are free. Swapping the
    // freed one with the last used keeps it so: with A, B, C all used, freeing A gives C, B, A
    // with 2 used, and A is the next handed out.
    auto inPool = std::find(m_texturePool.begin(), m_texturePool.begin() + m_usedTextures, found->second);
    if (inPool != m_texturePool.begin() + m_usedTextures) {
        --m_usedTextures;
        std::iter_swap(inPool, m_texturePool.begin() + m_usedTextures);
    }
    m_renders.erase(found);
    // With no cached texture left to fill, the id must not be retaken either.
    std::erase(m_undrawn, itemId);
    if (m_retaking == itemId) m_retaking.clear();
}

void ItemRenderCamBase::FreeAllTextures() {
    m_renders.clear();
    // The textures stay in the pool, and the next captures draw over them from the first slot on.
    m_usedTextures = 0;
    m_undrawn.clear();
    m_retaking.clear();
}

std::shared_ptr<Engine::RenderTarget> ItemRenderCamBase::StartContinuousRender(const CatalogItemDefinition* item) {
    if (!m_renderTargetContinuous) Engine::Log::Error("Render Cam was not inited for continuous renders");
    // Filming has to wait until the queue is empty, since the statics need the same camera.
    if (!m_renderQueue.empty()) {
        Engine::Log::Error("StartContinuousRender Error: Still statics in the queue.");
        return nullptr;
    }
    if (!item) return nullptr;
    m_renderQueue.clear();
    // Stops the retake in progress, but its id stays in m_undrawn and is tried again after
    // filming.
    m_retaking.clear();
    m_renderState = RenderState::CONTINUOUS;
    SetUpRender(*item);
    m_setUpItem = item->ItemId;
    SetCameraOn(true);
    if (Engine::Camera* camera = m_camera.Get()) camera->SetTargetTexture(m_renderTargetContinuous);
    return m_renderTargetContinuous;
}

void ItemRenderCamBase::StopContinuousRender() {
    SetCameraOn(false);
    m_renderState = RenderState::IDLE;
}

void ItemRenderCamBase::Release() {
    // Makes a second call harmless. The flag is true before Init and after OnDestroy as well, so
    // Release does nothing then.
    if (m_isReleased) return;
    m_isReleased = true;
    m_routine.Kill();
    if (Engine::Camera* camera = m_camera.Get()) camera->SetTargetTexture(nullptr);
    m_renderTargetStatic.reset();
    m_renderTargetContinuous.reset();
    m_renders.clear();
    m_usedTextures = 0;
    m_texturePool.clear();
    m_renderQueue.clear();
    m_undrawn.clear();
    GetObject().Destroy();
}

void ItemRenderCamBase::OnDestroy() {
    m_isReleased = true;
}

Engine::Routine ItemRenderCamBase::CoRender() {
    for (;;) {
        StepRender();
        co_await Engine::NextFrame{};
    }
}

void ItemRenderCamBase::StepRender() {
    // The frame set up last step has had its chance to be drawn, so its result is settled before
    // anything new is set up. With A and B queued, step 1 sets up A, step 2 publishes A and sets
    // up B, and step 3 publishes B and finds the queue empty.
    if (m_capturing) {
        // Moved out and reset before the callback runs, so the callback meets no half-finished
        // capture.
        RenderQueueItem done = std::move(*m_capturing);
        m_capturing.reset();
        m_renders[done.itemId] = m_targetTex;
        // An undrawn picture is cached and handed out all the same; the retake later fills that
        // same texture.
        if (!m_capturedThisStep) m_undrawn.push_back(done.itemId);
        if (done.onRendered) done.onRendered(done.itemId, m_targetTex);
    }
    m_capturedThisStep = false;

    if (m_renderQueue.empty()) {
        if (m_renderState == RenderState::CONTINUOUS) {
            UpdateContinuousRender();
            return;
        }
        if (m_renderState == RenderState::CAPTURE_TEXTURE_POST_RENDER) {
            SetCameraOn(false);
            m_renderState = RenderState::IDLE;
            m_targetTex.reset();
            // The callback fires once for each time it is set. It is taken out of the member
            // first, so it may set a new one while it runs.
            if (auto onEmpty = std::move(m_onQueueEmpty)) {
                m_onQueueEmpty = nullptr;
                onEmpty();
            }
        }
        RetakeUndrawn();
        return;
    }

    RenderQueueItem next = std::move(m_renderQueue.front());
    m_renderQueue.pop_front();
    const InventoryLawnMower* inventory = Game::Inventory();
    const CatalogItemDefinition* item = inventory ? inventory->GetCatalogItemById(next.itemId) : nullptr;
    // An id that the catalog does not know is dropped without a callback, and the queue goes on in
    // the next step.
    if (!item) return;
    m_retaking.clear();
    // Queued statics take the camera over from a continuous render, which has to be started again
    // afterwards.
    m_renderState = RenderState::CAPTURE_TEXTURE_POST_RENDER;
    SetUpRender(*item);
    m_setUpItem = item->ItemId;
    m_targetTex = GetFreeTexture();
    m_capturing = std::move(next);
    SetCameraOn(true);
    if (Engine::Camera* camera = m_camera.Get()) camera->SetTargetTexture(m_renderTargetStatic);
}

void ItemRenderCamBase::RetakeUndrawn() {
    if (m_undrawn.empty() || !m_renderTargetStatic) {
        if (!m_retaking.empty()) SetCameraOn(false);
        m_retaking.clear();
        return;
    }
    const std::string id = m_undrawn.front();
    const InventoryLawnMower* inventory = Game::Inventory();
    const CatalogItemDefinition* item = inventory ? inventory->GetCatalogItemById(id) : nullptr;
    // Ids that were freed or have left the catalog drop out here, one a step.
    if (!item || !m_renders.count(id)) {
        m_undrawn.pop_front();
        return;
    }
    // The same id comes back each step until its frame is drawn, so the item is set up only the
    // first time.
    if (m_setUpItem != id) {
        SetUpRender(*item);
        m_setUpItem = id;
    }
    m_retaking = id;
    SetCameraOn(true);
    if (Engine::Camera* camera = m_camera.Get()) camera->SetTargetTexture(m_renderTargetStatic);
}

void ItemRenderCamBase::OnCameraRendered() {
    if (!m_renderTargetStatic) return;
    // A fresh capture goes into m_targetTex, which StepRender puts in the cache afterwards.
    if (m_renderState == RenderState::CAPTURE_TEXTURE_POST_RENDER && m_capturing && m_targetTex) {
        m_capturedThisStep = CopyTarget(*m_renderTargetStatic, *m_targetTex);
        return;
    }
    // While filming, the camera draws into the other target, so there is nothing to copy for a
    // retake.
    if (m_retaking.empty() || m_renderState == RenderState::CONTINUOUS) return;
    auto found = m_renders.find(m_retaking);
    // Copies into the texture already cached, so whoever holds it sees the picture appear without
    // a new callback.
    if (found != m_renders.end() && CopyTarget(*m_renderTargetStatic, *found->second)) {
        std::erase(m_undrawn, m_retaking);
        m_retaking.clear();
    }
}

std::shared_ptr<Engine::Texture> ItemRenderCamBase::GetFreeTexture() {
    // The pool grows only when every texture in it is in use, so a new one at the end keeps the
    // used ones in front.
    if (m_usedTextures < static_cast<int>(m_texturePool.size())) return m_texturePool[m_usedTextures++];
    const int side = m_renderTargetStatic ? m_renderTargetStatic->Width() : 1;
    auto texture = std::make_shared<Engine::Texture>(side, side);
    m_texturePool.push_back(texture);
    ++m_usedTextures;
    return texture;
}

void ItemRenderCamBase::SetCameraOn(bool on) {
    if (Engine::Camera* camera = m_camera.Get()) camera->SetEnabled(on);
}

} // namespace Game
