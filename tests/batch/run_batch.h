#pragma once

#include <string>
#include <vector>

namespace valdrek::batch::test {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the program in this process on `input` as standard input.
Outcome runBatch(const std::vector<std::string>& args, const std::string& input);

// A case description as a test name: letters and digits, the rest as '_'.
std::string testName(const char* description);

} // namespace valdrek::batch::test
