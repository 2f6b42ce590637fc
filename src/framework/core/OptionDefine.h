#pragma once
/// What an option control on the options screen is bound to: the option's id, the handler class that
/// reads and writes it (by registered name), and its value range. Authored inside the controls.

#include "engine/records/Record.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace Tarn {

class OptionDefine : public Engine::Record {
public:
    /// The name of the framework's handler for sound, music and named options.
    static constexpr const char* DEFAULT_HANDLER = "Tarn::PlayerOptions::PlayerOptionsUIHandler";

    OptionDefine() = default;
    /// An id alone: the default handler, range 0..1.
    OptionDefine(const char* id) : OptionDefine(std::string(id)) {}
    OptionDefine(std::string id) : m_id(std::move(id)), m_handlerClass(DEFAULT_HANDLER), m_max(1) {}

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_id", m_id);
        v.Field("m_handlerClass", m_handlerClass);
        v.Field("m_min", m_min);
        v.Field("m_max", m_max);
    }

    /// An empty handler class means the default handler. A class name that `isHandler` does not know is
    /// refused with std::invalid_argument("Type <name> is not a valid UIOptionHandler").
    template <class IsHandler>
    static OptionDefine Create(std::string id, std::string handlerClass, int32_t min, int32_t max,
                               IsHandler&& isHandler);
    static OptionDefine Create(std::string id, int32_t min, int32_t max) {
        OptionDefine d(std::move(id));
        d.m_min = min;
        d.m_max = max;
        return d;
    }

    /// The value as a fraction of the range, limited to [0, 1]; 0 for an empty range.
    float GetAsProgress(int32_t value) const {
        if (m_min == m_max) return 0.f;
        float p = static_cast<float>(value - m_min) / static_cast<float>(m_max - m_min);
        return p < 0.f ? 0.f : (p > 1.f ? 1.f : p);
    }

    bool IsNullOrEmpty() const { return m_id.empty(); }
    const std::string& Id() const { return m_id; }
    const std::string& HandlerClass() const { return m_handlerClass; }
    int32_t MinValue() const { return m_min; }
    int32_t MaxValue() const { return m_max; }
    operator const std::string&() const { return m_id; }

    friend bool operator==(const OptionDefine& a, const OptionDefine& b) { return a.m_id == b.m_id; }

private:
    std::string m_id;
    std::string m_handlerClass;
    int32_t m_min = 0;
    int32_t m_max = 0;
};

template <class IsHandler>
OptionDefine OptionDefine::Create(std::string id, std::string handlerClass, int32_t min, int32_t max,
                                  IsHandler&& isHandler) {
    if (handlerClass.empty()) handlerClass = DEFAULT_HANDLER;
    if (!isHandler(handlerClass))
        throw std::invalid_argument("Type " + handlerClass + " is not a valid UIOptionHandler");
    OptionDefine d(std::move(id));
    d.m_handlerClass = std::move(handlerClass);
    d.m_min = min;
    d.m_max = max;
    return d;
}

/// The definitions of the two options every game has.
struct CommonOptionDefines {
    static OptionDefine SFX() { return OptionDefine::Create("sfx", 0, 1); }
    static OptionDefine MUSIC() { return OptionDefine::Create("music", 0, 1); }
};

} // namespace Tarn

namespace std {
template <>
struct hash<Tarn::OptionDefine> {
    size_t operator()(const Tarn::OptionDefine& d) const { return hash<string>()(d.Id()); }
};
} // namespace std
