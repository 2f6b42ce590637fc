#pragma once
/// A hang reported by the watchdog, as an exception object for crash reporting: the watchdog's error
/// text and the trace it gave, which stands in for the program's own stack trace.

#include <stdexcept>
#include <string>

namespace Tarn {

class ANRException : public std::runtime_error {
public:
    ANRException(const std::string& message, std::string stackTrace)
        : std::runtime_error(message), m_stackTrace(std::move(stackTrace)) {}
    const std::string& StackTrace() const { return m_stackTrace; }

private:
    std::string m_stackTrace;
};

} // namespace Tarn
