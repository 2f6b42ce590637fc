/*
 * Builds GL programs from shader text. Constructing a Shader makes no GL calls: it expands the
 * includes and lists the declared uniforms, so a chunk has to be registered before the shaders
 * that include it are made. The first PrepareProgram call compiles that one text twice, once for
 * each stage, links it, and sorts the active uniforms into engine inputs and material properties.
 * The outcome, good or bad, is kept on the shader until the GL generation changes.
 */
#include "engine/render/Shader.h"

#include "engine/base/Log.h"
#include "engine/render/GlAccess.h"
#include "engine/render/ProgramInfo.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/ShaderAttributes.h"

#include <map>
#include <sstream>

namespace Engine {

void RegisterEngineChunks(); // EngineShaders.cpp

namespace {

// Stops a chunk that includes itself from recursing without end. The shader's own text is depth 0,
// so chunks nest at most eight deep.
constexpr int MAX_INCLUDE_DEPTH = 8;

// A function-local static is built on first use, so chunks can be registered at any point of
// start-up.
std::map<std::string, std::string, std::less<>>& Chunks() {
    static std::map<std::string, std::string, std::less<>> chunks;
    return chunks;
}

struct BuiltinName {
    const char* name;
    Builtin builtin;
};
constexpr BuiltinName BUILTIN_NAMES[] = {
    {"u_model", Builtin::Model},
    {"u_normalMatrix", Builtin::NormalMatrix},
    {"u_viewProj", Builtin::ViewProj},
    {"u_view", Builtin::View},
    {"u_cameraPos", Builtin::CameraPos},
    {"u_time", Builtin::Time},
    {"u_keyDir", Builtin::KeyDir},
    {"u_keyColor", Builtin::KeyColor},
    {"u_skyColor", Builtin::SkyColor},
    {"u_groundColor", Builtin::GroundColor},
    {"u_groundShade", Builtin::GroundShade},
    {"u_shadowMap", Builtin::ShadowMap},
    {"u_shadowRect", Builtin::ShadowRect},
    {"u_shadowParams", Builtin::ShadowParams},
};

// A name missing from the table gives None, and PrepareProgram then files the uniform as a
// material property.
Builtin BuiltinOf(std::string_view name) {
    for (const BuiltinName& b : BUILTIN_NAMES)
        if (name == b.name) return b.builtin;
    return Builtin::None;
}

bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D;
}

/// Material properties: names declared by `uniform [precision] type name[...];` lines.
std::vector<std::string> ParseUniforms(const std::string& source) {
    std::vector<std::string> names;
    std::istringstream in(source);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string word;
        // Only a line whose first word is "uniform" counts, so each declaration needs its own
        // line. Preprocessor conditions are not evaluated: uniforms in both branches of an #if are
        // listed.
        if (!(words >> word) || word != "uniform") continue;
        std::string type;
        words >> type;
        if (type == "lowp" || type == "mediump" || type == "highp") words >> type;
        std::string name;
        words >> name;
        // Cuts the array size and semicolon: "_Tints[4];" becomes "_Tints".
        size_t end = name.find_first_of("[;");
        if (end != std::string::npos) name.resize(end);
        // The engine's own inputs are not material properties.
        if (!name.empty() && !name.starts_with("u_")) names.push_back(name);
    }
    return names;
}

std::string Prologue(const char* stage, const std::vector<std::string>& defines) {
    std::string s = "#version 300 es\n#define ";
    s += stage;
    s += "\n";
    for (const std::string& d : defines)
        s += "#define " + d + "\n";
    // GLSL ES gives fragment shaders no default float precision, so one is set here. The #line
    // makes compile errors count from the shader's own first line, not from this prologue.
    s += "precision highp float;\nprecision highp int;\n#line 1\n";
    return s;
}

GLuint CompileStage(GLenum stage, const std::string& source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Errorf("Shader \"{}\" ({} stage) does not compile:\n{}", name,
                    stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

Shader::Shader(std::string name, std::string source, RenderState defaults, std::vector<std::string> defines)
    : m_name(std::move(name)), m_defines(std::move(defines)), m_defaults(defaults) {
    RegisterEngineChunks();
    // The name is already set, which the include errors need, and the uniforms are read from the
    // expanded text so that those declared in chunks count too.
    m_source = ExpandIncludes(source, 0);
    m_uniforms = ParseUniforms(m_source);
}

Shader::~Shader() {
    if (m_program && m_program->IsLive()) glDeleteProgram(m_program->program);
}

void Shader::RegisterChunk(std::string name, std::string source) {
    // A repeated name replaces the chunk, but shaders already made keep the text they copied.
    Chunks()[std::move(name)] = std::move(source);
}

std::string Shader::ExpandIncludes(const std::string& source, int depth) const {
    std::string out;
    std::istringstream in(source);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 8, "#include") != 0) {
            out += line + "\n";
            continue;
        }
        size_t open = line.find('"', start);
        size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        std::string chunk = close == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
        auto it = Chunks().find(chunk);
        if (it == Chunks().end() || depth >= MAX_INCLUDE_DEPTH) {
            Log::Errorf("Shader \"{}\" line {}: no shader chunk \"{}\" to include", m_name, lineNumber, chunk);
            // A blank line stands in for the failed include, so later line numbers still hold.
            out += "\n";
            continue;
        }
        out += ExpandIncludes(it->second, depth + 1);
        out += "#line " + std::to_string(lineNumber + 1) + "\n";
    }
    return out;
}

bool Shader::Declares(std::string_view uniform) const {
    for (const std::string& u : m_uniforms)
        if (u == uniform) return true;
    return false;
}

bool Shader::Compile() const {
    return GlAccess::PrepareProgram(*this) != nullptr;
}

ProgramInfo* GlAccess::PrepareProgram(const Shader& shader) {
    auto& info = shader.m_program;
    if (info && info->generation == Gl::Generation()) return info->failed ? nullptr : info.get();
    info = std::make_unique<ProgramInfo>();
    info->generation = Gl::Generation();
    // Marked failed up front, so every early return below leaves a record that prevents a
    // recompile and a repeated log on each draw.
    info->failed = true;

    GLuint vs = CompileStage(GL_VERTEX_SHADER, Prologue("VERTEX", shader.m_defines) + shader.m_source, shader.m_name);
    GLuint fs =
        CompileStage(GL_FRAGMENT_SHADER, Prologue("FRAGMENT", shader.m_defines) + shader.m_source, shader.m_name);
    // Both stages are compiled before this test so that both get to log their errors. Deleting
    // shader 0 does nothing.
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations take effect only at link time, so they are bound first. Fixed indices let one mesh
    // layout serve every program.
    for (unsigned i = 0; i < std::size(ATTRIBUTE_NAMES); ++i)
        glBindAttribLocation(program, i, ATTRIBUTE_NAMES[i]);
    glLinkProgram(program);
    // Attached shaders are only flagged here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Errorf("Shader \"{}\" does not link:\n{}", shader.m_name, log);
        glDeleteProgram(program);
        return nullptr;
    }
    info->program = program;
    info->failed = false;
    for (GLint& b : info->builtins)
        b = -1;

    // Setting the sampler units below acts on the current program, and this one stays current on
    // return.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        std::string_view n(name);
        // GL reports an array as "_Tints[0]"; the suffix goes so that the name matches its
        // property id.
        if (n.ends_with("[0]")) n.remove_suffix(3);
        UniformSlot slot;
        slot.location = glGetUniformLocation(program, name);
        slot.type = type;
        slot.arraySize = size;
        if (IsSampler(type)) {
            // Units are numbered in the order samplers are met and set just once; draws then only
            // bind textures to them.
            slot.unit = nextUnit++;
            glUniform1i(slot.location, slot.unit);
        }
        slot.builtin = BuiltinOf(n);
        if (slot.builtin != Builtin::None) {
            info->builtins[static_cast<int>(slot.builtin)] = slot.location;
            // The shadow map is kept out of the properties, so ApplyProperties binds it through
            // this unit.
            if (slot.builtin == Builtin::ShadowMap) info->shadowUnit = slot.unit;
        } else {
            slot.propertyId = PropertyId(n);
            info->properties.push_back(slot);
        }
    }
    info->samplerCount = nextUnit;
    Gl::CheckError(shader.m_name.c_str());
    return info.get();
}

} // namespace Engine
