#pragma once
/// Private to records/: parsing JSON text with readable errors. Includes the JSON library; never include this
/// from a public header.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine::JsonText {

using Json = nlohmann::ordered_json;

/// The document, or nothing with `error` set to "line L, column C: what went wrong".
std::optional<Json> Parse(std::string_view text, std::string& error);

} // namespace Engine::JsonText
