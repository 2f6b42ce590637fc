/*
 * Owns the GL framebuffers behind an off-screen picture and builds them late. The constructor and
 * Resize settle the size; PrepareTarget builds the GL objects when they are missing, outdated or
 * from an earlier context. Multisampled drawing goes to a second framebuffer, and ResolveTarget
 * copies it into the one holding the colour texture, which ReadPixels reads.
 */
#include "engine/render/RenderTarget.h"

#include "engine/base/Log.h"
#include "engine/render/GlAccess.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine {

RenderTarget::RenderTarget(const RenderTargetDesc& desc) : m_desc(desc) {
    m_desc.width = std::max(m_desc.width, 1);
    m_desc.height = std::max(m_desc.height, 1);
    // Any count above 1 becomes 4: 2 and 8 both give 4, 0 gives 1.
    m_desc.samples = m_desc.samples > 1 ? 4 : 1;
    m_color = GlAccess::MakeGpuTexture(m_desc.width, m_desc.height);
}

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == m_desc.width && height == m_desc.height) return;
    m_desc.width = width;
    m_desc.height = height;
    // The old framebuffers stay until PrepareTarget next runs. The Texture object itself is kept,
    // so holders of Color() need no new pointer.
    m_dirty = true;
}

void RenderTarget::Release() {
    // Names from an earlier context may belong to other objects in the current one, so those are
    // only forgotten. GL ignores zero names, which covers targets without depth or multisampling.
    if (m_generation != 0 && m_generation == Gl::Generation()) {
        GLuint fbs[] = {m_framebuffer, m_msaaFramebuffer};
        glDeleteFramebuffers(2, fbs);
        GLuint rbs[] = {m_msaaColor, m_depth};
        glDeleteRenderbuffers(2, rbs);
    }
    m_framebuffer = m_msaaFramebuffer = m_msaaColor = m_depth = 0;
    m_generation = 0;
}

Image RenderTarget::ReadPixels() const {
    if (Gl::Generation() == 0) {
        Log::Error("Reading back a render target needs a GL context");
        return {};
    }
    auto& self = const_cast<RenderTarget&>(*this);
    // Makes the framebuffers if needed but resolves no samples: a multisampled target gives what
    // ResolveTarget last copied.
    GLuint fb = GlAccess::ResolvedFramebuffer(self);
    Image image(m_desc.width, m_desc.height);
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fb);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_desc.width, m_desc.height, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL returns the bottom row first, while callers expect rows from the top.
    image.FlipVertically();
    return image;
}

// ---- GL side ----

GLuint GlAccess::PrepareTarget(RenderTarget& t) {
    bool live = t.m_generation != 0 && t.m_generation == Gl::Generation();
    // Nothing is bound on this path, so a caller must bind the returned framebuffer itself.
    if (live && !t.m_dirty) return t.m_desc.samples > 1 ? t.m_msaaFramebuffer : t.m_framebuffer;
    t.Release();
    t.m_generation = Gl::Generation();
    t.m_dirty = false;
    const int w = t.m_desc.width, h = t.m_desc.height;

    GLuint colour = AllocateTextureStorage(*t.m_color, w, h);
    glGenFramebuffers(1, &t.m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);

    if (t.m_desc.samples > 1) {
        glGenFramebuffers(1, &t.m_msaaFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.m_msaaFramebuffer);
        glGenRenderbuffers(1, &t.m_msaaColor);
        glBindRenderbuffer(GL_RENDERBUFFER, t.m_msaaColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.m_desc.samples, GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.m_msaaColor);
    }
    // Depth joins the framebuffer bound last, the multisampled one if there is one, and its sample
    // count must match the colour's.
    if (t.m_desc.depth) {
        glGenRenderbuffers(1, &t.m_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.m_depth);
        if (t.m_desc.samples > 1)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.m_desc.samples, GL_DEPTH_COMPONENT24, w, h);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.m_depth);
    }
    // Checks just the framebuffer that will be drawn into; an incomplete one is logged and still
    // returned.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        Log::Errorf("Render target {}x{} is incomplete (0x{:04x})", w, h, static_cast<unsigned>(status));
    return t.m_desc.samples > 1 ? t.m_msaaFramebuffer : t.m_framebuffer;
}

void GlAccess::ResolveTarget(RenderTarget& t) {
    if (t.m_desc.samples <= 1 || t.m_generation != Gl::Generation()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.m_msaaFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.m_framebuffer);
    // Both rectangles are equal because GL ES does not let a multisample blit scale or move the
    // picture. The read and draw bindings stay changed afterwards.
    glBlitFramebuffer(0, 0, t.m_desc.width, t.m_desc.height, 0, 0, t.m_desc.width, t.m_desc.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

GLuint GlAccess::ResolvedFramebuffer(RenderTarget& t) {
    PrepareTarget(t);
    return t.m_framebuffer;
}

} // namespace Engine
