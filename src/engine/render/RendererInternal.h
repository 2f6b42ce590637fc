#pragma once
/// Private to the render folder: the per-frame records the renderer's parts share.

#include "engine/render/Renderer.h"

namespace Engine {

struct Renderer::Queued {
    DrawItem item;
    Bounds bounds;
    int layer = 0; // the object's layer, for culling masks
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool sorted = false; // drawn with sprites rather than in the opaque pass
    uint32_t sequence = 0;
};

/// One camera's picture as the passes need it.
struct Renderer::View {
    Camera* camera = nullptr;
    Mat4 view{1.f};
    Mat4 projection{1.f};
    Mat4 viewProj{1.f};
    Vec3 position{0.f};
    Vec3 forward{0.f, 0.f, 1.f};
    bool orthographic = false;
    Vec4 planes[6];
    uint64_t stamp = 0;
    int width = 0; // of what it draws into
    int height = 0;
};

/// Planes of a view-projection matrix (Gribb and Hartmann), pointing inward.
inline void ExtractPlanes(const Mat4& m, Vec4 planes[6]) {
    Mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
}

/// Whether a box lies wholly outside one of the planes.
inline bool OutsidePlanes(const Vec4 planes[6], const Bounds& b) {
    for (int i = 0; i < 6; ++i) {
        const Vec4& p = planes[i];
        Vec3 far{p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z};
        if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0.f) return true;
    }
    return false;
}

} // namespace Engine
