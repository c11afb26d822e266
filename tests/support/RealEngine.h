#pragma once

#include <QtTest>

// Whether the browser engine's real module is built beside the tests; where it is not (the
// sanitizer build), a stand-in module gives the window an empty widget as its page.
inline constexpr bool RealEngineModule = SUBNETCALC_REAL_ENGINE;

// For the first line of a test that needs the real engine's page: where the stand-in is loaded,
// the test is skipped, and says why.
#define REQUIRE_REAL_ENGINE()                                                                      \
    do {                                                                                           \
        if (!RealEngineModule) {                                                                   \
            QSKIP("needs the browser engine's real module; a stand-in is loaded");                 \
        }                                                                                          \
    } while (false)
