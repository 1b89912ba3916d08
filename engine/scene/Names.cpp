/*
 * Gives each distinct name an integer id and turns ids back into text, through one shared table
 * that only grows.
 */
#include "engine/scene/Names.h"

#include <deque>
#include <unordered_map>

namespace eng::Names {
namespace {

struct Table {
    std::unordered_map<std::string, int> ids;
    // Holds one entry from the start, so Intern's ids begin at 1. Appending to a deque does not
    // move its strings, so references from Text stay valid.
    std::deque<std::string> texts{""};
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

int Intern(std::string_view name) {
    Table& t = table();
    auto it = t.ids.find(std::string(name));
    if (it != t.ids.end()) return it->second;
    int id = static_cast<int>(t.texts.size());
    t.texts.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Text(int id) {
    Table& t = table();
    static const std::string unknown = "?";
    return id >= 0 && id < static_cast<int>(t.texts.size()) ? t.texts[id] : unknown;
}

}  // namespace eng::Names
