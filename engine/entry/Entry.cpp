// The library's one entry, exported as IVELDO and _IVELDO.
#include "RunDriver.h"

extern "C" {

__attribute__((visibility("default"))) int IVELDO(int request) { return veldo::RunEngine(request); }

// NOLINTNEXTLINE(bugprone-reserved-identifier): the underscored name older callers look up.
__attribute__((visibility("default"), alias("IVELDO"))) int _IVELDO(int request);

} // extern "C"
