// The system's randomness on POSIX systems: one call to the kernel's
// source, which a run needs once; std::random_device only where that
// source gives nothing (it probes the processor first, which a virtual
// machine makes slow).
#include "platform/random_bits.h"

#include <random>
#include <unistd.h>

std::uint64_t systemRandomBits()
{
    std::uint64_t bits = 0;
    if (::getentropy(&bits, sizeof bits) == 0)
        return bits;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
