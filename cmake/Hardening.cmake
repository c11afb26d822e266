# The hardening Debian builds its own packages with: a stack protector, fortified C library
# calls (which need optimisation, so not in Debug builds), full RELRO with immediate binding,
# and position-independent executables. Sanitizer builds go without, as the two get in each
# other's way.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT SUBNETCALC_SANITIZE)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
        "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    if(UNIX AND NOT APPLE)
        add_link_options(LINKER:-z,relro LINKER:-z,now)
    endif()
endif()
