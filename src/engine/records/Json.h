#pragma once
/// Records as JSON: saves, settings and authored content.
///
/// Writing gives the fields in declaration order under their exact names: enums and integers as JSON integers
/// (64-bit values exact), floats in their shortest round-trip form (non-finite ones as null), vectors as arrays,
/// colours as [r, g, b, a], nested records as objects and lists as arrays. Compact unless indented.
///
/// Reading overlays the text onto the record as it is, so fields that the text leaves out keep their values.
///   Lenient (saves): members the record does not list are ignored, a member of the wrong type leaves its field
///     alone, and a list is replaced whole (its elements start from defaults).
///   Strict (authored content): the first unknown member or wrong type is an error naming its JSON path, such as
///     "/items/3/m_price". Reading stops there, so the record may be partly overlaid; discard it.
/// Either way an integer field takes only integral numbers within its range, a float field any number, a
/// string field null as "", a list null as empty, and a colour field "#RRGGBB[AA]" as well as [r, g, b(, a)].
/// Text that is not JSON, or not an object, is an error with its line and column, and leaves the record alone.

#include "engine/records/Record.h"

#include <string>
#include <string_view>

namespace Engine {

enum class ReadMode { Lenient, Strict };

struct ReadResult {
    std::string error; // empty on success
    std::string path;  // JSON path of the offending member for a strict failure; empty otherwise

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

std::string ToJson(Record& record, bool indent = false);
ReadResult FromJson(std::string_view text, Record& record, ReadMode mode = ReadMode::Lenient);

} // namespace Engine
