#pragma once
/// Random identifiers in the 36-character form "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower case: 122 random
/// bits with the version (4) and variant (8, 9, a or b) fixed. The caller passes the generator, so ids are as
/// reproducible as that generator is.

#include <string>
#include <string_view>

namespace Engine {

class Random;

std::string NewGuid(Random& random);
/// True for 36 characters in the 8-4-4-4-12 pattern of hexadecimal digits, either case.
bool IsGuid(std::string_view text);

} // namespace Engine
