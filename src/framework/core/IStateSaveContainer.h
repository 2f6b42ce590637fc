#pragma once
/// A saved record under one key, seen without its record type.

#include "engine/records/Record.h"

#include <string>

namespace Tarn {

class IStateSaveContainer {
public:
    virtual ~IStateSaveContainer() = default;
    virtual const std::string& Key() const = 0;
    virtual void LoadState() = 0;
    virtual void SaveState() = 0;
    /// The record, or null before it was loaded.
    virtual Engine::Record* GetStateObject() = 0;
};

} // namespace Tarn
