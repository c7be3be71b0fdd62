// Writes the form's definition as JSON for the page, which is built from it
// while the generator's module is still being compiled.

#include "form_export.h"

#include <cstdio>

int main()
{
    const std::string json = valdrek::web::formJson();
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
