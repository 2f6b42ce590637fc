// The renderer's GL side: render state, shader inputs and draw calls, with enough memory of the
// current state to skip what would not change.

#include "engine/render/Camera.h"
#include "engine/render/GlAccess.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ProgramInfo.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RendererInternal.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderAttributes.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {

namespace {

const int MAIN_TEX = PropertyId("_MainTex");
// Out-of-view spans between two in view that are drawn rather than split into two draws.
constexpr uint32_t SPANS_DRAWN_ACROSS = 2;
const int MAIN_TEX_TEXEL_SIZE = PropertyId("_MainTex_TexelSize");

Vec3 Linear(Color c, float intensity) {
    return Vec3(c.r * c.r, c.g * c.g, c.b * c.b) * intensity;
}

void SetUniform(const UniformSlot& slot, const PropertyValue* value) {
    switch (slot.type) {
    case GL_FLOAT: {
        float f = 0.f;
        if (value) {
            if (auto p = std::get_if<float>(value)) f = *p;
            if (auto p = std::get_if<Vec4>(value)) f = p->x;
        }
        glUniform1f(slot.location, f);
        break;
    }
    case GL_INT:
    case GL_BOOL: {
        float f = 0.f;
        if (value)
            if (auto p = std::get_if<float>(value)) f = *p;
        glUniform1i(slot.location, static_cast<GLint>(f));
        break;
    }
    case GL_FLOAT_VEC2:
    case GL_FLOAT_VEC3:
    case GL_FLOAT_VEC4: {
        Vec4 v(0.f);
        if (value) {
            if (auto p = std::get_if<Vec4>(value)) v = *p;
            if (auto p = std::get_if<float>(value)) v = Vec4(*p);
        }
        if (slot.type == GL_FLOAT_VEC2) glUniform2f(slot.location, v.x, v.y);
        if (slot.type == GL_FLOAT_VEC3) glUniform3f(slot.location, v.x, v.y, v.z);
        if (slot.type == GL_FLOAT_VEC4) glUniform4f(slot.location, v.x, v.y, v.z, v.w);
        break;
    }
    case GL_FLOAT_MAT4: {
        Mat4 m(1.f);
        if (value)
            if (auto p = std::get_if<Mat4>(value)) m = *p;
        glUniformMatrix4fv(slot.location, 1, GL_FALSE, glm::value_ptr(m));
        break;
    }
    default:
        break;
    }
}

} // namespace

void Renderer::BeginPass() {
    m_program = 0;
    m_boundMaterial = nullptr;
    m_boundOverrides = nullptr;
}

void Renderer::BindFramebuffer(RenderTarget* target, uint32_t screenFramebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? GlAccess::PrepareTarget(*target) : screenFramebuffer);
}

void Renderer::SetState(const RenderState& s, bool mirrored) {
    bool known = m_stateKnown;
    if (!known || s.blend != m_state.blend) {
        if (s.blend == BlendMode::Off) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            // Alpha accumulates as coverage, so a picture drawn over a transparent clear keeps its edges.
            switch (s.blend) {
            case BlendMode::Alpha:
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Premultiplied:
                glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                break;
            case BlendMode::Off:
                break;
            }
        }
    }
    if (!known || s.depthTest != m_state.depthTest) {
        if (s.depthTest) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
    }
    if (!known || s.depthWrite != m_state.depthWrite) glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
    if (!known || s.cull != m_state.cull) {
        if (s.cull == CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(s.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
    }
    // Our world is left-handed, so front faces wind clockwise on screen; a mirroring placement flips that.
    if (!known || mirrored != m_mirrored) glFrontFace(mirrored ? GL_CCW : GL_CW);
    m_state = s;
    m_mirrored = mirrored;
    m_stateKnown = true;
}

void Renderer::ApplyViewInputs(const ProgramInfo& p, const View& view) {
    uint64_t& stamp = m_programViewStamp[p.program];
    if (stamp == view.stamp) return;
    stamp = view.stamp;
    auto at = [&](Builtin b) { return p.builtins[static_cast<int>(b)]; };
    auto vec3 = [&](Builtin b, Vec3 v) {
        if (at(b) >= 0) glUniform3f(at(b), v.x, v.y, v.z);
    };
    auto mat4 = [&](Builtin b, const Mat4& m) {
        if (at(b) >= 0) glUniformMatrix4fv(at(b), 1, GL_FALSE, glm::value_ptr(m));
    };
    mat4(Builtin::ViewProj, view.viewProj);
    mat4(Builtin::View, view.view);
    vec3(Builtin::CameraPos, view.position);
    if (at(Builtin::Time) >= 0) glUniform1f(at(Builtin::Time), static_cast<float>(m_time));

    const Lighting& l = m_lighting;
    Vec3 toLight = glm::normalize(l.keyDirection);
    toLight.z = std::min(toLight.z, -0.1f); // the lawn's shadows need a light above it
    vec3(Builtin::KeyDir, glm::normalize(toLight));
    vec3(Builtin::KeyColor, Linear(l.keyColor, l.keyIntensity));
    vec3(Builtin::SkyColor, Linear(l.skyColor, l.fillIntensity));
    vec3(Builtin::GroundColor, Linear(l.groundColor, l.fillIntensity));
    if (at(Builtin::GroundShade) >= 0)
        glUniform4f(at(Builtin::GroundShade), l.groundShade, std::max(l.groundShadeHeight, 1e-3f), l.wrap, l.sheen);
    if (at(Builtin::ShadowRect) >= 0)
        glUniform4f(at(Builtin::ShadowRect), m_shadowRect.x, m_shadowRect.y, m_shadowRect.z, m_shadowRect.w);
    if (at(Builtin::ShadowParams) >= 0) {
        float strength = m_shadowActive ? l.shadowStrength : 0.f;
        glUniform4f(at(Builtin::ShadowParams), 0.f, strength, std::max(l.shadowHeight, 1e-3f), 0.f);
    }
}

void Renderer::ApplyProperties(const ProgramInfo& p, const Material& material, const PropertyBlock* overrides) {
    const PropertyBlock& globals = Material::Globals();
    uint32_t versions[3] = {material.Values().Version(), overrides ? overrides->Version() : 0u, globals.Version()};
    if (&material == m_boundMaterial && overrides == m_boundOverrides && versions[0] == m_boundVersions[0] &&
        versions[1] == m_boundVersions[1] && versions[2] == m_boundVersions[2])
        return;
    m_boundMaterial = &material;
    m_boundOverrides = overrides;
    std::copy(std::begin(versions), std::end(versions), std::begin(m_boundVersions));

    const PropertyBlock* defaults = material.GetShader() ? &material.GetShader()->Defaults() : nullptr;
    for (const UniformSlot& slot : p.properties) {
        const PropertyValue* value = overrides ? overrides->Find(slot.propertyId) : nullptr;
        if (!value) value = material.Values().Find(slot.propertyId);
        if (!value && defaults) value = defaults->Find(slot.propertyId);
        if (!value) value = globals.Find(slot.propertyId);
        if (slot.type == GL_SAMPLER_2D) {
            Texture* texture = m_white.get();
            if (value)
                if (auto t = std::get_if<std::shared_ptr<Texture>>(value))
                    if (*t) texture = t->get();
            GlAccess::BindTexture(*texture, slot.unit);
        } else {
            SetUniform(slot, value);
        }
    }
    if (p.shadowUnit >= 0) {
        // Without shadows this frame the strength is zero and any texture will do.
        Texture& shadows = m_shadowActive && m_shadows ? *m_shadows->Color() : *m_white;
        GlAccess::BindTexture(shadows, p.shadowUnit);
    }
}

void Renderer::DrawMesh(Mesh& mesh, uint32_t submesh, const Vec4* planes, const Mat4* model) {
    if (submesh >= mesh.SubmeshCount()) return;
    const Mesh::Submesh& s = mesh.Submeshes()[submesh];
    if (s.indexCount == 0) return;
    if (GlAccess::PrepareMesh(mesh) == 0) return;
    // What a mesh without a stream reads instead.
    glVertexAttrib3f(ATTRIBUTE_NORMAL, 0.f, 0.f, -1.f);
    glVertexAttrib4f(ATTRIBUTE_COLOR, 1.f, 1.f, 1.f, 1.f);
    glVertexAttrib2f(ATTRIBUTE_UV, 0.f, 0.f);
    static const std::vector<Mesh::Span> whole;
    const std::vector<Mesh::Span>& spans = planes && model ? mesh.Spans(submesh) : whole;
    if (spans.empty()) {
        DrawIndices(s.indexStart, s.indexCount);
    } else {
        // The view's planes in the mesh's own space: a plane p meets the placed point M x where (Mᵀ p) meets x.
        Vec4 local[6];
        Mat4 toMesh = glm::transpose(*model);
        for (int i = 0; i < 6; ++i)
            local[i] = toMesh * planes[i];
        // Spans in view go in as few draws as keep the triangles in their order: a short gap out of view is
        // drawn with them, as another draw call costs more than its few triangles.
        uint32_t runStart = 0, runCount = 0, gap = 0;
        for (const Mesh::Span& span : spans) {
            if (OutsidePlanes(local, span.bounds)) {
                ++gap;
                continue;
            }
            if (runCount > 0 && gap > SPANS_DRAWN_ACROSS) {
                DrawIndices(runStart, runCount);
                runCount = 0;
            }
            if (runCount == 0) runStart = span.indexStart;
            runCount = span.indexStart + span.indexCount - runStart;
            gap = 0;
        }
        if (runCount > 0) DrawIndices(runStart, runCount);
    }
    glBindVertexArray(0);
}

void Renderer::DrawIndices(uint32_t start, uint32_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(start) * sizeof(uint32_t)));
    ++m_stats.drawCalls;
    m_stats.triangles += static_cast<int>(count / 3);
    // A software rasteriser bins every triangle it is given before it draws any, and the bins of a whole town
    // street come to tens of megabytes. Handed the work in parts, it holds the bins of a part at a time; waiting
    // for the part before last keeps it from taking on more parts than it draws while the next is binned.
    m_trianglesUnflushed += count / 3;
    if (m_software && m_trianglesUnflushed >= FLUSH_TRIANGLES) {
        if (m_partDrawn) {
            glClientWaitSync(m_partDrawn, 0, PART_WAIT_NS);
            glDeleteSync(m_partDrawn);
        }
        m_partDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        m_trianglesUnflushed = 0;
    }
}

void Renderer::Submit(const Queued& q, const View& view) {
    const Material& material = *q.item.material;
    ProgramInfo* p = GlAccess::PrepareProgram(*material.GetShader());
    if (!p) return;
    if (p->program != m_program) {
        glUseProgram(p->program);
        m_program = p->program;
        m_boundMaterial = nullptr;
    }
    ApplyViewInputs(*p, view);
    ApplyProperties(*p, material, q.item.overrides);
    const Mat4& model = q.item.model;
    if (int at = p->builtins[static_cast<int>(Builtin::Model)]; at >= 0)
        glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(model));
    if (int at = p->builtins[static_cast<int>(Builtin::NormalMatrix)]; at >= 0) {
        Mat3 normal = glm::inverseTranspose(Mat3(model));
        glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(normal));
    }
    SetState(material.State(), glm::determinant(Mat3(model)) < 0.f);
    DrawMesh(*q.item.mesh, q.item.submesh, view.planes, &model);
}

void Renderer::FullscreenPass(Texture& source, const Material& material, int width, int height) {
    if (!material.GetShader()) return;
    ProgramInfo* p = GlAccess::PrepareProgram(*material.GetShader());
    if (!p) return;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(p->program);
    m_program = p->program;
    // Not owned: the block only lends the texture to this one draw.
    m_blitOverrides.Set(MAIN_TEX, std::shared_ptr<Texture>(std::shared_ptr<Texture>(), &source));
    m_blitOverrides.Set(MAIN_TEX_TEXEL_SIZE,
                        Vec4(1.f / source.Width(), 1.f / source.Height(), source.Width(), source.Height()));
    m_boundMaterial = nullptr;
    ApplyProperties(*p, material, &m_blitOverrides);
    m_blitOverrides.Clear();
    m_boundMaterial = nullptr;
    SetState(material.State(), false);
    DrawMesh(*m_fullscreenQuad, 0);
}

} // namespace Engine
