// The system's randomness on Windows, through the C++ runtime's device.
#include "platform/random_bits.h"

#include <random>

std::uint64_t systemRandomBits()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
