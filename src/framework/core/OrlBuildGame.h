#pragma once
/// The root's base: a scene component that answers the build's version.

#include "engine/scene/Component.h"

#include <fmt/format.h>

#include <string>

namespace Tarn {

class OrlBuildGame : public Engine::Component {
public:
    virtual int Version() const = 0;
    virtual std::string VersionString() const = 0;
    virtual int Build() const = 0;

    /// "1.4 140-3" for version text 1.4, version 140 and build 3: shown on the options screen and in support data.
    std::string CompleteVersionId() const { return fmt::format("{0} {1}-{2}", VersionString(), Version(), Build()); }
};

} // namespace Tarn
