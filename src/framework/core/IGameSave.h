#pragma once
/// What a state container needs of a store: a record's text by key, and writing one.

#include "engine/records/Record.h"

#include <string>

namespace Tarn {

class IGameSave {
public:
    virtual ~IGameSave() = default;
    virtual std::string GetStringValue(const std::string& key) const = 0;
    virtual void SetJsonStringValue(const std::string& key, Engine::Record& record) = 0;
};

} // namespace Tarn
