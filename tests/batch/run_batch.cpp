/*
 * Runs the batch converter inside the test process, with string streams standing in for standard
 * input, output and error. It also turns case descriptions into identifier-safe test names.
 */
#include "run_batch.h"

#include "batch_run.h"

#include <cctype>
#include <sstream>

namespace valdrek::batch::test {

Outcome runBatch(const std::vector<std::string>& args, const std::string& input)
{
    // argv[0] holds a program name so the given args start at argv[1]; its pointers borrow args's
    // buffers, which must outlive the call.
    std::vector<const char*> argv{"valdrek-batch"};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str()};
}

std::string testName(const char* description)
{
    std::string name(description);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

} // namespace valdrek::batch::test
