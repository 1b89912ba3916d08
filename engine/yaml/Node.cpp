/*
 * Implements the tree queries and typed reads of Node. AsFloat, AsInt and AsBool share one path:
 * ScalarOrFail refuses anything but a scalar, the text is checked and parsed into a local, and
 * `out` is written last. Failures go through Fail, which puts the node's Where() in front of the
 * message. The numeric reads also share ReadWhole and Verdict, so both refuse trailing characters
 * and report overflow in the same way.
 */
#include "engine/yaml/Yaml.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace eng::yaml {

namespace {

constexpr std::string_view kUnnamedFile = "(text)";

// Scalar leaves the switch instead of returning there, so the function has a return value on every
// path.
std::string_view FoundText(Node::Kind kind) {
    switch (kind) {
        case Node::Kind::Null: return "nothing";
        case Node::Kind::Sequence: return "a list";
        case Node::Kind::Mapping: return "a mapping";
        case Node::Kind::Scalar: break;
    }
    return "a text";
}

// Sets the error (when asked for) and reports failure.
bool Fail(const Node& node, std::string* error, std::string_view what) {
    if (error) *error = fmt::format("{}: {}", node.Where(), what);
    return false;
}

// Null is refused here too: reading "~" as a float reports "expected a number, found nothing".
bool ScalarOrFail(const Node& node, std::string* error, std::string_view expected) {
    if (node.IsScalar()) return true;
    return Fail(node, error, fmt::format("expected {}, found {}", expected, FoundText(node.kind)));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// YAML allows one '+' or '-' before a number, from_chars only a '-'.
struct SignedText {
    // "+5" gives "5" in both fields; "-5" gives "-5" here and "5" in afterSign.
    std::string_view forFromChars;
    std::string_view afterSign;
};

// Takes off one sign at most. "+-5" leaves "-5" in both fields, which the callers then refuse
// because afterSign does not begin with a digit.
SignedText SplitSign(std::string_view text) {
    bool plus = text.starts_with('+');
    std::string_view afterSign = plus || text.starts_with('-') ? text.substr(1) : text;
    return {plus ? afterSign : text, afterSign};
}

// ".inf", "-.inf" and their capitalised spellings.
std::optional<float> Infinity(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative || (!text.empty() && text.front() == '+')) text.remove_prefix(1);
    if (text != ".inf" && text != ".Inf" && text != ".INF") return std::nullopt;
    float inf = std::numeric_limits<float>::infinity();
    return negative ? -inf : inf;
}

// from_chars reads every character or the text is refused.
template <class T, class... Base>
std::errc ReadWhole(std::string_view text, T& out, Base... base) {
    // "12abc" parses as 12 but stops at 'a', so it is invalid. `out` may already be written by
    // then, which is why callers pass a local.
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, out, base...);
    if (ec == std::errc() && stop != end) return std::errc::invalid_argument;
    return ec;
}

// Turns from_chars' verdict into the caller's error text.
bool Verdict(const Node& node, std::errc ec, std::string* error, std::string_view what) {
    if (ec == std::errc::result_out_of_range)
        return Fail(node, error, fmt::format("'{}' is out of range for {}", node.scalar, what));
    if (ec != std::errc()) return Fail(node, error, fmt::format("'{}' is not {}", node.scalar, what));
    return true;
}

}  // namespace

Node::Node() = default;
Node::~Node() = default;
Node::Node(const Node&) = default;
Node::Node(Node&&) noexcept = default;
Node& Node::operator=(const Node&) = default;
Node& Node::operator=(Node&&) noexcept = default;

// Linear search in file order. The pointer leads into `entries`, so it lasts only as long as that
// vector is left unchanged.
const Node* Node::Find(std::string_view key) const {
    if (!IsMapping()) return nullptr;
    for (auto& [k, v] : entries) {
        if (k.scalar == key) return &v;
    }
    return nullptr;
}

std::string Node::Where() const {
    std::string_view name = file && !file->empty() ? std::string_view(*file) : kUnnamedFile;
    return fmt::format("{}:{}", name, line);
}

bool Node::AsFloat(float& out, std::string* error) const {
    if (!ScalarOrFail(*this, error, "a number")) return false;
    if (auto inf = Infinity(scalar)) {
        out = *inf;
        return true;
    }
    // A digit or a point must follow the sign: from_chars would also take
    // "inf" and "nan", which YAML reads as text.
    auto [text, afterSign] = SplitSign(scalar);
    // Parsed into a local so that `out` keeps its old value on failure.
    float value = 0;
    std::errc ec = std::errc::invalid_argument;
    if (!afterSign.empty() && (IsDigit(afterSign.front()) || afterSign.front() == '.')) ec = ReadWhole(text, value);
    if (!Verdict(*this, ec, error, "a number")) return false;
    out = value;
    return true;
}

// "0x1F" gives 31 and "010" gives 10. "-0x10" takes the decimal branch, where parsing stops at 'x'
// and the text is refused. "0xFFFFFFFF" does not fit an int and is reported as out of range.
bool Node::AsInt(int& out, std::string* error) const {
    if (!ScalarOrFail(*this, error, "a whole number")) return false;
    // Stays empty when the text has no acceptable start, which becomes invalid_argument below.
    std::string_view text;
    int base = 10;
    if (std::string_view(scalar).starts_with("0x")) {
        base = 16;
        // from_chars would take a sign, which has no place after "0x".
        std::string_view hex = std::string_view(scalar).substr(2);
        // The cast matters: isxdigit is undefined for negative char values, which bytes above 0x7F
        // can be.
        if (!hex.empty() && std::isxdigit(static_cast<unsigned char>(hex.front()))) text = hex;
    } else {
        auto [forFromChars, afterSign] = SplitSign(scalar);
        if (!afterSign.empty() && IsDigit(afterSign.front())) text = forFromChars;
    }
    int value = 0;
    std::errc ec = text.empty() ? std::errc::invalid_argument : ReadWhole(text, value, base);
    if (!Verdict(*this, ec, error, "a whole number")) return false;
    out = value;
    return true;
}

bool Node::AsBool(bool& out, std::string* error) const {
    if (!ScalarOrFail(*this, error, "true or false")) return false;
    if (scalar != "true" && scalar != "false")
        return Fail(*this, error, fmt::format("'{}' is not true or false", scalar));
    out = scalar == "true";
    return true;
}

// Order counts for mappings as well: {a: 1, b: 2} differs from {b: 2, a: 1}. So does quoting, at
// every level.
bool Node::SameContent(const Node& other) const {
    if (kind != other.kind || scalar != other.scalar || quoted != other.quoted) return false;
    if (items.size() != other.items.size() || entries.size() != other.entries.size()) return false;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].SameContent(other.items[i])) return false;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].first.SameContent(other.entries[i].first)) return false;
        if (!entries[i].second.SameContent(other.entries[i].second)) return false;
    }
    return true;
}

}  // namespace eng::yaml
