// Requests the X server refuses (a window that went away, a property too
// long) are counted and the program goes on: Xlib's own handling would end
// the process on the first of them.
#pragma once

#include <cstdint>

// Installs the counting handler for every X connection of the process;
// later calls change nothing.
void KeepGoingOnXErrors();

// How many refused requests the handler has seen.
std::uint64_t RefusedXRequests();
