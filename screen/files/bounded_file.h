// Files the layer reads whole from outside (icons, fonts): only regular
// files, and only up to a size, so a device, a pipe or a huge file costs
// neither endless time nor endless memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The file's bytes; nothing when it is missing, unreadable, not a regular
// file (after following links) or longer than maxBytes.
std::optional<std::string> ReadBoundedRegularFile(const std::string& path, std::size_t maxBytes);
