/*
 * Collects named checks in a list built on first use, so static initialisers can register them,
 * and runs them in registration order into one shared problem list.
 */
#include "engine/scene/ContentChecks.h"

#include <utility>

namespace eng::ContentChecks {
namespace {
std::vector<std::pair<std::string, Check>>& checks() {
    static std::vector<std::pair<std::string, Check>> list;
    return list;
}
}  // namespace

void Register(std::string name, Check check) { checks().emplace_back(std::move(name), std::move(check)); }

std::vector<std::string> RunAll() {
    std::vector<std::string> problems;
    for (auto& [name, check] : checks()) check(problems);
    return problems;
}

}  // namespace eng::ContentChecks
