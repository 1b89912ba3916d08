#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace eng {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool Unsafe(char c) {
    // Where char is signed, bytes from 0x80 up would be negative and count as blanks without this
    // cast.
    auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7f || c == '"' || c == '\\' || c == '`';
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(url, scheme)) rest = url.substr(scheme.size());
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '-') return false;
    return std::none_of(url.begin(), url.end(), Unsafe);
}

}  // namespace eng
