# Release binaries are position independent, with a read-only relocation
# table bound at start, stack canaries and checked libc calls.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(release $<CONFIG:Release>)
add_compile_options(
    $<${release}:-fstack-protector-strong>
    # Replaces a level the toolchain may already define.
    $<${release}:-U_FORTIFY_SOURCE>
    $<${release}:-D_FORTIFY_SOURCE=2>
)
add_link_options($<${release}:LINKER:-z,relro,-z,now>)
unset(release)
