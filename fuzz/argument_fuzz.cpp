// Any byte string as the first argument: accepted exactly when it starts with
// a decimal digit and its leading digits make at most 255, with that value.
#include <cstdint>
#include <string>

#include "argument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string argument(reinterpret_cast<const char*>(data), size);
    argument = argument.substr(0, argument.find('\0'));  // what a command line can carry

    std::size_t digits = 0;
    while (digits < argument.size() && argument[digits] >= '0' && argument[digits] <= '9') ++digits;
    std::string number = argument.substr(0, digits);
    number.erase(0, number.find_first_not_of('0'));  // all zeros leaves it empty, which is 0
    int expected = number.size() <= 3 ? (number.empty() ? 0 : std::stoi(number)) : 256;

    int ratioPercent = -1;
    RatioArgument result = parseRatioArgument(argument.c_str(), ratioPercent);
    if (digits == 0) {
        if (result != RatioArgument::kNotANumber || ratioPercent != -1) __builtin_trap();
    } else if (expected > 255) {
        if (result != RatioArgument::kOutOfRange || ratioPercent != -1) __builtin_trap();
    } else if (result != RatioArgument::kAccepted || ratioPercent != expected) {
        __builtin_trap();
    }
    return 0;
}
