// The test driver: plays the game without a person. Its commands are being
// written; for now it names them and refuses to run any.
#include <cstdio>
#include <string_view>

namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: playtest COMMAND [OPTIONS]\n"
    "\n"
    "  components                 print every registered component class\n"
    "  check [--resources DIR]    load and cross-check every scene, template and table\n"
    "  check --unused             print component classes no scene or template uses\n"
    "  route NAME-OR-FILE         play a route from tests/routes/\n"
    "  monkey SCENE               random input on every device\n"
    "  bench                      a steady fight, timed; prints JSON\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc >= 2) std::fprintf(stderr, "playtest: '%s' is not available yet\n", argv[1]);
    std::fputs(kUsage, stderr);
    return kUsageError;
}
