#pragma once
/// A handful of linear value tweens advanced together by whoever owns the group, on the owner's clock:
/// UpdateRunning(dt) moves every running one. A tween that reaches its target, or is given one it
/// already sits at, lands exactly on it and calls back once more. At most CAPACITY run at a time; a
/// tween beyond that lands on its target at once rather than being lost.

#include "engine/base/Math.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

namespace Tarn {

class TweeningValueGroup {
public:
    static constexpr size_t CAPACITY = 32;

    class TweeningValueBase {
    public:
        explicit TweeningValueBase(TweeningValueGroup& group) : m_group(&group) {}
        virtual ~TweeningValueBase();
        TweeningValueBase(const TweeningValueBase&) = delete;
        TweeningValueBase& operator=(const TweeningValueBase&) = delete;

        bool IsRunning() const { return m_running; }
        float Progress() const { return m_progress; }
        float Time() const { return m_time; }

    protected:
        friend class TweeningValueGroup;
        void Begin(float time, bool alreadyThere);
        void Update(float dt);
        void Complete();
        void Stop();
        virtual void ApplyProgress(float fraction) = 0;
        virtual void Land() = 0;

        TweeningValueGroup* m_group;
        float m_time = 0.f;
        float m_progress = 0.f;
        bool m_running = false;
    };

    template <class T>
    class TweeningValue final : public TweeningValueBase {
    public:
        using Callback = std::function<void(const T&)>;

        explicit TweeningValue(TweeningValueGroup& group, T initial = T{}, Callback onUpdate = {})
            : TweeningValueBase(group), m_current(initial), m_start(initial), m_target(initial),
              m_onUpdate(std::move(onUpdate)) {}

        void Tween(T target, float time, std::optional<T> start = {}) {
            m_start = start ? *start : m_current;
            m_target = target;
            Begin(time, Same(m_start, m_target));
        }
        /// Sets the value without calling back and stops any tween.
        void InitValue(T value) {
            m_current = m_start = m_target = value;
            Stop();
        }
        const T& Current() const { return m_current; }
        const T& Target() const { return m_target; }
        void SetOnUpdate(Callback onUpdate) { m_onUpdate = std::move(onUpdate); }

    private:
        static bool Same(float a, float b) { return a == b; }
        template <class V>
        static bool Same(const V& a, const V& b) {
            V d = a - b;
            return glm::dot(d, d) < Engine::VEC2_EQUAL_SQR;
        }
        void ApplyProgress(float fraction) override {
            m_current = m_start + (m_target - m_start) * fraction;
            if (m_onUpdate) m_onUpdate(m_current);
        }
        void Land() override {
            m_current = m_target;
            if (m_onUpdate) m_onUpdate(m_current);
        }

        T m_current;
        T m_start;
        T m_target;
        Callback m_onUpdate;
    };

    using TweeningFloat = TweeningValue<float>;
    using TweeningVector2 = TweeningValue<Engine::Vec2>;
    using TweeningVector4 = TweeningValue<Engine::Vec4>;

    /// Advances every running tween by dt seconds.
    void UpdateRunning(float dt);
    size_t RunningCount() const { return m_count; }

private:
    bool Join(TweeningValueBase& tween);
    void Leave(TweeningValueBase& tween);

    std::array<TweeningValueBase*, CAPACITY> m_running{};
    size_t m_count = 0;
};

} // namespace Tarn
