/*
 * Registers a log listener for the lifetime of an object and keeps the text of error lines, so
 * that a test can count and inspect them.
 */
#pragma once
// Collects the log lines written while it lives.
#include <string>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
public:
    LogCapture() {
        id_ = eng::Log::AddListener([this](eng::LogLevel level, std::string_view text) {
            if (level == eng::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~LogCapture() { eng::Log::RemoveListener(id_); }
    // The listener holds this object's address and the destructor removes it by id, so a copy
    // would remove the same listener again.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;

private:
    int id_ = 0;
};
