#pragma once
/// Base of every saved record: a plain record whose listed fields are its JSON, in order, under their
/// exact names. Maps and sets are never listed, so they never reach the save.

#include "engine/records/Record.h"

namespace Tarn {

class StateSaveBase : public Engine::Record {
public:
    void Fields(Engine::FieldVisitor&) override {}
};

} // namespace Tarn
