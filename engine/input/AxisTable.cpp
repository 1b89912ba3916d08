#include "engine/input/AxisTable.h"

#include "engine/core/Log.h"

namespace eng {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// A '#' starts a comment at the line's start or after a blank, outside quotes.
std::string_view StripComment(std::string_view line) {
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return std::string(value.substr(1, value.size() - 2));
    }
    return std::string(value);
}

class TableReader {
public:
    explicit TableReader(std::string_view fileName) : fileName_(fileName) {}

    void Line(std::string_view raw, int number) {
        std::string_view line = Trim(StripComment(raw));
        if (line.empty()) return;
        if (!sawTop_) {
            sawTop_ = line == "axes:";
            if (!sawTop_) Complain(number, "expected 'axes:' before anything else");
            return;
        }
        if (line.starts_with("- ") || line == "-") {
            entries_.push_back({.line = number});
            line = Trim(line.substr(1));
            if (line.empty()) return;
        }
        Field(line, number);
    }

    std::vector<AxisEntry> Take() { return std::move(entries_); }

private:
    void Field(std::string_view line, int number) {
        std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos && line.ends_with(':')) colon = line.size() - 1;
        if (colon == std::string_view::npos || colon == 0) return Complain(number, "expected 'key: value'");
        if (entries_.empty()) return Complain(number, "a field outside any list item");
        entries_.back().fields.push_back(
            {std::string(Trim(line.substr(0, colon))), Unquote(Trim(line.substr(colon + 1))), number});
    }

    void Complain(int number, std::string_view what) { Log::Error("{}:{}: {}", fileName_, number, what); }

    std::string_view fileName_;
    bool sawTop_ = false;
    std::vector<AxisEntry> entries_;
};

}  // namespace

std::vector<AxisEntry> ReadAxisTable(std::string_view text, std::string_view fileName) {
    TableReader reader(fileName);
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        reader.Line(text.substr(0, end), ++number);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return reader.Take();
}

}  // namespace eng
