#include "NetworkErrorKind.h"

TPageProblem::Kind KindOfNetworkError(int code) {
    using Kind = TPageProblem::Kind;
    switch (code) {
    case -105: // name not resolved
    case -137: // name resolution failed
        return Kind::HostNotFound;
    case -102: // connection refused
        return Kind::ConnectionRefused;
    case -100: // connection closed
    case -101: // connection reset
    case -103: // connection aborted
    case -324: // empty response
        return Kind::ConnectionLost;
    case -7:   // timed out
    case -118: // connection timed out
        return Kind::NoAnswer;
    default:
        return Kind::Unreachable;
    }
}
