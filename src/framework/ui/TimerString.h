#pragma once
/// A clock reading for a running time: "4:07", "1:02:09" past the hour, "4" at minute accuracy and
/// "4:07.25" with hundredths. The text is rebuilt only when what it shows can change, so it is cheap
/// to feed every frame.

#include <string>

namespace Tarn {

class TimerString {
public:
    enum class Accuracy { MINUTES = 0, SECONDS = 1, HUNDREDTHS = 2 };

    TimerString() {
        m_text.reserve(INITIAL_CAPACITY);
        Rebuild();
    }

    void SetTime(float seconds);
    void SetAccuracy(Accuracy accuracy);
    float Seconds() const { return m_seconds; }
    const std::string& ToString() const { return m_text; }

private:
    static constexpr size_t INITIAL_CAPACITY = 12;

    void Rebuild();

    std::string m_text;
    float m_seconds = 0.f;
    Accuracy m_accuracy = Accuracy::SECONDS;
};

} // namespace Tarn
