/*
 * Prints log lines to stderr, counts errors and passes lines on to registered listeners, all
 * through one shared state. Write holds the lock while listeners run, and the mutex is recursive
 * so that a listener may log or unregister on the same thread.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace eng::Log {
namespace {

struct State {
    // Worker threads (asynchronous loads) log too.
    std::recursive_mutex mutex;
    std::map<int, Listener> listeners;
    int nextId = 1;
    int errors = 0;
    LogLevel printLevel = LogLevel::Info;
};

// Built on first use, so logging works even from another file's static initialisers.
State& state() {
    static State s;
    return s;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (level == LogLevel::Error) ++s.errors;
    if (level >= s.printLevel) {
        // The explicit length is needed because a string_view need not end in a null.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    // Copy first: a listener may remove itself.
    auto listeners = s.listeners;
    // Listeners hear lines below the print level too, and one removed during this loop still gets
    // the current line from the copy.
    for (auto& [id, listener] : listeners) listener(level, text);
}

int AddListener(Listener listener) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not reused, so a stale id cannot remove a newer listener.
    s.listeners[s.nextId] = std::move(listener);
    return s.nextId++;
}

void RemoveListener(int id) {
    std::lock_guard lock(state().mutex);
    state().listeners.erase(id);
}

void SetPrintLevel(LogLevel level) { state().printLevel = level; }

int ErrorCount() { return state().errors; }

}  // namespace eng::Log
