#pragma once
// Words for the problems the YAML reader reports, in terms of what the
// writer of the file did rather than how the reader works.
#include <string>
#include <string_view>

namespace eng::yaml {

/// A syntax problem as the reader states it; lines are 1-based.
struct SyntaxProblem {
    std::string_view problem;
    std::string_view context;
    int problemLine = 0;
    int contextLine = 0;
    /// The character at the problem's place ('\0' past the end of the text).
    char found = '\0';
    /// The reader ran out of text.
    bool atEnd = false;
    /// Only spaces stand before the problem on its line.
    bool startsLine = true;
};

/// The line that the writer should look at, and what is wrong there.
struct Readable {
    int line = 0;
    std::string text;
};

Readable ReadableProblem(const SyntaxProblem& problem);

/// For text that is not valid UTF-8 or holds control characters.
std::string ReadableEncodingProblem(std::string_view problem, int byteValue);

}  // namespace eng::yaml
