/*
 * Rewords libyaml's messages by looking for known phrases in the problem and its context. The
 * tests run in order and the first match wins, so special cases stand before the general ones they
 * overlap with. Where the message alone is ambiguous, the character found, the end of the text and
 * the position on the line decide. Messages that match nothing are passed on in libyaml's own
 * words.
 */
#include "engine/yaml/ProblemText.h"

#include <fmt/format.h>

namespace eng::yaml {

namespace {

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// An open bracket whose closing one is missing or misplaced.
Readable FlowProblem(const SyntaxProblem& p, char open, std::string_view what) {
    char close = open == '[' ? ']' : '}';
    // At the end of the text the problem line tells the writer little, so the opening line is
    // named instead.
    if (p.atEnd) return {p.contextLine, fmt::format("the '{}' that opens here is never closed", open)};
    return {p.problemLine,
            fmt::format("expected ',' or '{}' in the {} that opens at line {}", close, what, p.contextLine)};
}

}  // namespace

Readable ReadableProblem(const SyntaxProblem& p) {
    // Must come before the general "cannot start any token" case, which would print the tab itself
    // between quotes.
    if (p.found == '\t' && (Has(p.problem, "tab") || Has(p.problem, "cannot start any token")))
        return {p.problemLine, "a tab is used for indentation; indent with spaces"};
    if (Has(p.problem, "mapping values are not allowed"))
        return {p.problemLine,
                "a ':' cannot start a value here; check the indentation, or put text that holds ': ' in quotes"};
    // The second phrase is also part of "did not find expected '-' indicator", the message tested
    // further down.
    bool misplacedLine = Has(p.problem, "did not find expected key") || Has(p.problem, "expected '-' indicator");
    // In `a: "b" c` the problem is at c, in the middle of a line. The alignment messages below
    // would mislead there, so they are left for problems that begin their line.
    if (misplacedLine && !p.startsLine)
        return {p.problemLine, "unexpected text after a complete value; put the whole value in quotes"};
    if (Has(p.problem, "did not find expected key"))
        return {p.problemLine,
                fmt::format("this line does not line up with the keys of the mapping at line {}", p.contextLine)};
    if (Has(p.problem, "did not find expected '-' indicator"))
        return {p.problemLine,
                fmt::format("this line does not line up with the items of the list at line {}", p.contextLine)};
    // The problem's own line is where the text ends, so the line of the opening quote is given.
    if (Has(p.context, "quoted scalar") && Has(p.problem, "end of stream"))
        return {p.contextLine, "the quote that opens here is never closed"};
    if (Has(p.context, "flow sequence")) return FlowProblem(p, '[', "list");
    if (Has(p.context, "flow mapping")) return FlowProblem(p, '{', "mapping");
    if (Has(p.problem, "could not find expected ':'"))
        return {p.contextLine, "this key has no ':' after it (or the text above it needs quotes)"};
    if (Has(p.problem, "did not find expected <document start>"))
        return {p.problemLine, "unexpected text after the end of the document; check the indentation and brackets"};
    if (Has(p.problem, "did not find expected node content")) return {p.problemLine, "a value is missing here"};
    if (Has(p.problem, "unknown escape character"))
        return {p.problemLine, "unknown escape after '\\' in double quotes; use single quotes for backslashes"};
    // For "@home" this names '@'. A '\0' is left to the fallback, as it would put a zero byte into
    // the message.
    if (Has(p.problem, "cannot start any token") && p.found != '\0')
        return {p.problemLine, fmt::format("'{}' cannot start a value; put the text in quotes", p.found)};
    // Handled apart so that the message does not end in brackets with nothing but a line number.
    if (p.context.empty()) return {p.problemLine, std::string(p.problem)};
    return {p.problemLine, fmt::format("{} ({} from line {})", p.problem, p.context, p.contextLine)};
}

std::string ReadableEncodingProblem(std::string_view problem, int byteValue) {
    // The value is padded to two hex digits: 7 is shown as 0x07.
    if (Has(problem, "control characters"))
        return fmt::format("control character 0x{:02X} is not allowed in the text", byteValue);
    if (Has(problem, "UTF-8") || Has(problem, "Unicode"))
        return fmt::format("the text is not valid UTF-8 (byte 0x{:02X})", byteValue);
    return std::string(problem);
}

}  // namespace eng::yaml
