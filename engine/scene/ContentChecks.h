#pragma once
// Checks of shipped content beyond what loading itself reports: tables whose
// rows are found by substring, translation codes, font coverage. Each area
// registers its own; the test driver's `check` command runs them all.
#include <functional>
#include <string>
#include <vector>

namespace eng::ContentChecks {

/// A check appends one "file:line: what is wrong" text per problem.
using Check = std::function<void(std::vector<std::string>& problems)>;

void Register(std::string name, Check check);
/// Runs every check; returns all problems found.
std::vector<std::string> RunAll();

}  // namespace eng::ContentChecks

#define KV_CONTENT_CHECK(Name, function) \
    static const bool kvContentCheck_##Name = (::eng::ContentChecks::Register(#Name, function), true)
