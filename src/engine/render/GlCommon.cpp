/*
 * Keeps the live context's generation number and the upload count in file-level variables, and
 * turns GL's error flags and version string into yes-or-no answers.
 */
#include "engine/render/GlCommon.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <cstring>

namespace Engine::Gl {

namespace {
uint32_t s_generation = 0;
// Survives EndContext, so the next context gets a number no earlier one had: 1, then 0 while none
// lives, then 2.
uint32_t s_lastGeneration = 0;
uint64_t s_uploads = 0;
} // namespace

void CountUpload() {
    ++s_uploads;
}

uint64_t UploadCount() {
    return s_uploads;
}

uint32_t Generation() {
    return s_generation;
}

uint32_t BeginContext() {
    s_generation = ++s_lastGeneration;
    return s_generation;
}

void EndContext() {
    s_generation = 0;
}

bool CheckError(const char* where) {
    GLenum error = glGetError();
    if (error == GL_NO_ERROR) return true;
    Log::Errorf("GL error 0x{:04x} in {}", static_cast<unsigned>(error), where);
    // Several error flags can be pending; draining them keeps the next check from blaming its own
    // place.
    while (glGetError() != GL_NO_ERROR) {
    }
    return false;
}

bool CheckVersion(std::string& error) {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    if (!version || std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) != 2 || major < 3) {
        error = std::string("This game needs OpenGL ES 3.0; the graphics driver offers ") +
                (version ? version : "no OpenGL ES") + ".";
        return false;
    }
    return true;
}

} // namespace Engine::Gl
