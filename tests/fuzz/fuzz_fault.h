// How a fuzz target reports a wrong outcome: the fault on stderr, then an
// abort, which makes libFuzzer keep the input as a find.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

inline void AbortOnFault(const std::string& fault)
{
    if (!fault.empty()) {
        std::fprintf(stderr, "fault: %s\n", fault.c_str());
        std::abort();
    }
}
