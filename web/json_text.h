#pragma once

#include <string>
#include <string_view>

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

} // namespace valdrek::web
