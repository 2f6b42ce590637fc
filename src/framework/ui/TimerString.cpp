/*
 * Keeps a time and its clock text in step. SetTime and SetAccuracy store their value and call
 * Rebuild, which writes the parts from left to right and stops once the accuracy is reached.
 */
#include "framework/ui/TimerString.h"

#include <cmath>
#include <cstdio>

namespace Tarn {

namespace {

void AppendTwoDigits(std::string& text, long value) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02ld", value);
    text += digits;
}

} // namespace

void TimerString::SetTime(float seconds) {
    bool wholeSecondChanged = std::trunc(seconds) != std::trunc(m_seconds);
    m_seconds = seconds;
    if (wholeSecondChanged || m_accuracy == Accuracy::HUNDREDTHS) Rebuild();
}

void TimerString::SetAccuracy(Accuracy accuracy) {
    m_accuracy = accuracy;
    Rebuild();
}

void TimerString::Rebuild() {
    auto whole = static_cast<long>(std::trunc(m_seconds));
    long hours = whole / 3600;
    // 3729 seconds are 62 whole minutes, which leaves 2 beside the 1 hour.
    long minutes = whole / 60 % 60;
    m_text.clear();
    if (hours > 0) {
        m_text += std::to_string(hours);
        m_text += ':';
        AppendTwoDigits(m_text, minutes);
    } else {
        m_text += std::to_string(minutes);
    }
    if (m_accuracy == Accuracy::MINUTES) return;
    m_text += ':';
    AppendTwoDigits(m_text, whole % 60);
    if (m_accuracy != Accuracy::HUNDREDTHS) return;
    m_text += '.';
    // The fraction is cut, not rounded: 247.25 leaves 0.25 and shows 25.
    AppendTwoDigits(m_text, static_cast<long>(std::trunc((m_seconds - static_cast<float>(whole)) * 100.f)));
}

} // namespace Tarn
