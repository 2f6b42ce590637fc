#pragma once
/// JSON text of records, as saves and settings use it: one object per record, members in field order
/// under the fields' exact names, enums as integers, lists as arrays, nested records as objects.
/// Reading overlays the record: missing members keep their values, and extra members are ignored
/// unless the read is strict (authored content), where they are errors naming the place.

#include "engine/records/Record.h"

#include <string>
#include <string_view>

namespace Tarn {

class RecordJson {
public:
    static std::string Write(Engine::Record& record, bool pretty = false);
    /// False (with a message in `error`) for text that is not JSON, a member of the wrong kind, or, when
    /// strict, an unknown member. The record may then be partly overwritten.
    static bool Read(std::string_view text, Engine::Record& record, bool strict, std::string* error = nullptr);
};

} // namespace Tarn
