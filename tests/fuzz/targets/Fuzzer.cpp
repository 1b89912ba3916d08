// The entry points of one fuzzer; KORVATH_FUZZ_FEED names the reader it feeds.
#include "tests/fuzz/Feeds.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzz::UseResources(KORVATH_SOURCE_RESOURCES);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::KORVATH_FUZZ_FEED(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
