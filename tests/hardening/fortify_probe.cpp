// The project's own code makes no call that _FORTIFY_SOURCE can check, so this
// program makes one (a buffer size known only at run time) to show that the
// flag reaches the compiler.
#include <cstdio>

int main(int argc, char** argv)
{
    char name[16];
    return std::snprintf(name, static_cast<std::size_t>(argc), "%s", argv[0]) < 0;
}
