// Fuzzes the loading of an icon file: every input must end as
// hostile_input::ImageFault says.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_fault.h"
#include "hostile_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AbortOnFault(hostile_input::ImageFault(std::string(reinterpret_cast<const char*>(data), size)));
    return 0;
}
