#pragma once
/// Private to the render folder: the fixed vertex attribute locations every shader is linked with,
/// and the names its vertex code reads them by.

namespace Engine {

enum : unsigned {
    ATTRIBUTE_POSITION = 0,
    ATTRIBUTE_NORMAL = 1,
    ATTRIBUTE_COLOR = 2,
    ATTRIBUTE_UV = 3,
};

inline constexpr const char* ATTRIBUTE_NAMES[] = {"a_position", "a_normal", "a_color", "a_uv"};

} // namespace Engine
