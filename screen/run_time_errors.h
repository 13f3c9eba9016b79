// The numbered run-time errors that the layer and the programs raise, and
// the message the error box shows with each.
#pragma once

#include <string_view>

namespace run_time_error {

inline constexpr int kNone = 0;
// PlayTone raises this for a frequency or tick count out of range.
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kBadFileNameOrNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kBadFileName = 64;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kPathNotFound = 76;
// SetScreenFont is declared to raise this one.
inline constexpr int kInvalidHandle = 258;

// Maps a code to the text that ReportRuntimeError passes to the error box; because it is
// constexpr, a constant code resolves at compile time.
constexpr std::string_view Message(int code)
{
    switch (code) {
    case kIllegalFunctionCall: return "Illegal function call";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kBadFileNameOrNumber: return "Bad file name or number";
    case kFileNotFound: return "File not found";
    case kFileAlreadyOpen: return "File already open";
    case kBadFileName: return "Bad file name";
    case kDeviceUnavailable: return "Device unavailable";
    case kPermissionDenied: return "Permission denied";
    case kPathFileAccessError: return "Path/File access error";
    case kPathNotFound: return "Path not found";
    case kInvalidHandle: return "Invalid handle";
    // Any code without a case lands here, kNone and unlisted numbers alike, so the box always has
    // some text.
    default: return "Unprintable error";
    }
}

}  // namespace run_time_error
