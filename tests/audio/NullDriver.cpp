// Run by hand or by ctest, these tests leave OpenAL only its null driver, so
// no test ever reaches for a sound card. Set before OpenAL reads its settings.
#include <cstdlib>

namespace {
const int kNullDriver = setenv("ALSOFT_DRIVERS", "null", 0);
}  // namespace
