/*
 * Turns the compiler's mangled name of a type into readable text: it demangles the name, falls
 * back to the raw one on failure, and cuts the two namespace prefixes wherever they occur.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace eng {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    // Engine and game namespaces add nothing for the reader.
    for (const char* prefix : {"eng::", "game::"}) {
        for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix))
            text.erase(at, std::char_traits<char>::length(prefix));
    }
    return text;
}

}  // namespace eng
