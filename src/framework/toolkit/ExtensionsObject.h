#pragma once
/// Records as JSON text through the engine's writer and reader, and loading authored resources.

#include "engine/records/Json.h"
#include "engine/resources/Resources.h"
#include "framework/core/Logging.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Tarn {

class ExtensionsObject {
public:
    /// A plain pointer test; it does not ask whether a scene object was destroyed (a Ref does that).
    template <class T>
    static bool IsNull(const T* obj) {
        return obj == nullptr;
    }
    template <class T>
    static bool NotNull(const T* obj) {
        return obj != nullptr;
    }
    static std::string ToJson(Engine::Record& obj, bool pretty = false) { return Engine::ToJson(obj, pretty); }
    /// A new record read from the text (leniently); text that does not read throws std::runtime_error.
    template <class T>
    static std::unique_ptr<T> ToObjectFromJson(const std::string& str) {
        auto record = std::make_unique<T>();
        Engine::ReadResult read = Engine::FromJson(str, *record, Engine::ReadMode::Lenient);
        if (!read) throw std::runtime_error(read.error);
        return record;
    }
    /// A deep copy of the saved fields; the others get their defaults.
    template <class T>
    static std::unique_ptr<T> CloneViaJson(T& obj) {
        return ToObjectFromJson<T>(ToJson(obj));
    }
    /// The authored record at a resource path, or none (with "Resource: '<path>' not found.").
    template <class T>
    static std::unique_ptr<T> ResourceLoad(const std::string& path) {
        auto record = std::make_unique<T>();
        if (!Engine::Resources::Shared().Exists(path)) {
            Logging::LogError("Resource: '" + path + "' not found.");
            return nullptr;
        }
        std::string error;
        if (!Engine::Resources::Shared().LoadRecord(path, *record, &error)) {
            Logging::LogError(error);
            return nullptr;
        }
        return record;
    }
};

} // namespace Tarn
