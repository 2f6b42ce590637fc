#pragma once
/// Private to the render folder: the GL ES 3 headers and the bookkeeping that lets CPU-side
/// resources (meshes, textures, targets, shaders) make their GL objects lazily and drop them safely.
///
/// Only one GL context lives at a time. Each new context gets a fresh generation number; a GL name
/// made under an older generation is stale (its context and every object in it are gone), so it is
/// made again on next use and never deleted into a context that does not own it.

#include <GLES3/gl3.h>

#include <cstdint>
#include <string>

namespace Engine::Gl {

/// The generation of the live context, or 0 when there is none.
uint32_t Generation();
/// A context became current (returns its generation) or is about to be destroyed.
uint32_t BeginContext();
void EndContext();

/// A GL object name tagged with the context it belongs to.
struct Name {
    GLuint id = 0;
    uint32_t generation = 0;
    bool IsLive() const { return id != 0 && generation == Generation() && generation != 0; }
};

/// Counts uploads of texture pixels and vertex streams, for the renderer's statistics.
void CountUpload();
uint64_t UploadCount();

/// Reports (once per kind of error and place) any pending GL error; returns false if there was one.
bool CheckError(const char* where);

/// Checks the context is OpenGL ES 3.0 or newer; on failure writes a message for the player.
bool CheckVersion(std::string& error);

} // namespace Engine::Gl
