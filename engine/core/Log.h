#pragma once
// The engine log: three levels of plain English lines. Tests and the test
// driver listen to it, since any error logged in a run fails that run.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

namespace Log {

using Listener = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Adds a listener and returns its id for RemoveListener.
int AddListener(Listener listener);
void RemoveListener(int id);

/// Lines below this level are not printed (listeners still hear them).
void SetPrintLevel(LogLevel level);

/// Errors logged since the program started; the test driver fails a run on them.
int ErrorCount();

}  // namespace Log
}  // namespace eng
