#pragma once
/// An off-screen photo booth for one kind of item, standing far from the play area. It photographs items
/// one a frame into small pooled textures that stay cached by item id (for rows of buttons), or keeps
/// filming one item as it sways (for one large picture). Its camera sees only the RenderOnly layer and is
/// on only while it captures or films. A picture is taken when the frame is actually drawn; a cached
/// picture whose frame was never drawn is taken again once the queue is empty, into the same texture, so
/// a screen can show the texture at once and see it filled in.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class RenderTarget;
class Texture;
} // namespace Engine

namespace Game {

class CatalogItemDefinition;

class ItemRenderCamBase : public Engine::Component {
public:
    enum class RenderState { IDLE = 0, CAPTURE_TEXTURE_POST_RENDER = 1, CONTINUOUS = 2 };
    using RenderedCallback = std::function<void(const std::string&, std::shared_ptr<Engine::Texture>)>;

    struct RenderQueueItem {
        std::string itemId;
        RenderedCallback onRendered;
    };

    static constexpr const char* CAMERA_NAME = "cam";
    static constexpr Engine::Vec3 CAMERA_START{0.f, 3.f, 3.f};

    virtual std::string GetObjName() const = 0;

    /// A side of 0 makes no target of that kind.
    void Init(int staticSize, int continuousSize, float offset);
    void AddItemToStaticRenderQueue(const std::string& itemId, RenderedCallback onRendered);
    std::shared_ptr<Engine::Texture> GetTexture(const std::string& itemId) const;
    /// The texture goes back to the pool and may picture another item next: stop showing it.
    void FreeTexture(const std::string& itemId);
    void FreeAllTextures();
    /// The live picture to show, or null (no continuous target, statics still queued, or no item).
    std::shared_ptr<Engine::RenderTarget> StartContinuousRender(const CatalogItemDefinition* item);
    void StopContinuousRender();
    bool IsQueueEmpty() const { return m_renderQueue.empty(); }
    RenderState State() const { return m_renderState; }
    void SetEmptyQueueCallback(std::function<void()> onEmpty) { m_onQueueEmpty = std::move(onEmpty); }
    bool IsReleased() const { return m_isReleased; }
    /// Ends the rig: its routine, targets, pool and the object with all it holds.
    void Release();

    Engine::Camera* Cam() const { return m_camera.Get(); }
    /// Pictures cached but never drawn, waiting to be taken again.
    size_t UndrawnCount() const { return m_undrawn.size(); }
    int UsedTextures() const { return m_usedTextures; }
    int PoolSize() const { return static_cast<int>(m_texturePool.size()); }

protected:
    virtual void UpdateContinuousRender() {}
    virtual void SetUpRender(const CatalogItemDefinition& item) = 0;
    void OnDestroy() override;

private:
    Engine::Routine CoRender();
    void StepRender();
    void RetakeUndrawn();
    void OnCameraRendered();
    std::shared_ptr<Engine::Texture> GetFreeTexture();
    void SetCameraOn(bool on);

    Engine::Ref<Engine::Camera> m_camera;
    std::map<std::string, std::shared_ptr<Engine::Texture>> m_renders;
    std::deque<RenderQueueItem> m_renderQueue;
    std::shared_ptr<Engine::RenderTarget> m_renderTargetStatic;
    std::shared_ptr<Engine::RenderTarget> m_renderTargetContinuous;
    std::vector<std::shared_ptr<Engine::Texture>> m_texturePool;
    int m_usedTextures = 0;
    RenderState m_renderState = RenderState::IDLE;
    std::shared_ptr<Engine::Texture> m_targetTex;
    std::function<void()> m_onQueueEmpty;
    bool m_isReleased = true;
    Engine::RoutineHandle m_routine;

    /// The capture set up in the last step, finished in this one.
    std::optional<RenderQueueItem> m_capturing;
    bool m_capturedThisStep = false;
    /// Cached ids whose picture was never drawn, oldest first; the first is set up while retaking.
    std::deque<std::string> m_undrawn;
    std::string m_retaking;
    /// Whatever the camera photographs now, so that a retake need not set it up again.
    std::string m_setUpItem;
};

} // namespace Game
