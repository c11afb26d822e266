# Every target of the project links this: the warnings it is kept free of, and -Werror when
# SUBNETCALC_WERROR asks for it (the test command and CI do; a newer compiler's new warnings
# do not break a packager's build).
add_library(subnetcalc_warnings INTERFACE)
target_compile_options(subnetcalc_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic>
    $<$<AND:$<CXX_COMPILER_ID:GNU,Clang>,$<BOOL:${SUBNETCALC_WERROR}>>:-Werror>
    $<$<CXX_COMPILER_ID:MSVC>:/W4>
    $<$<AND:$<CXX_COMPILER_ID:MSVC>,$<BOOL:${SUBNETCALC_WERROR}>>:/WX>)
