#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace valdrek::web {

// Appends text as a JSON string literal, quotes included.
void appendJsonString(std::string& out, std::string_view text);

// Writes JSON front to back; commas go in by themselves.
class JsonWriter {
public:
    std::string& out() { return out_; }

    void key(std::string_view name);
    void string(std::string_view text);
    void raw(std::string_view text);
    void number(int value) { raw(std::to_string(value)); }
    void boolean(bool value) { raw(value ? "true" : "false"); }
    void open(char bracket);
    void close(char bracket);

private:
    void separate();

    std::string out_;
    bool first_ = true;
};

// Rows of texts as JSON.stringify writes an array of arrays of strings,
// each text as UTF-8 (a lone surrogate as U+FFFD, as TextEncoder makes it);
// nothing for anything else.
std::optional<std::vector<std::vector<std::string>>> readJsonRows(std::string_view json);

} // namespace valdrek::web
