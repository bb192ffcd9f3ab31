#pragma once

#include <array>
#include <span>

namespace base {

// Fills `out` from the system's random source, waiting for it to be seeded; a failing source is
// fatal, since nothing that asks for random bytes can go on safely without them.
void fill_random_bytes(std::span<unsigned char> out);

// The 16 bytes of a random (version 4, RFC 4122 variant) UUID.
std::array<unsigned char, 16> random_uuid_v4();

}  // namespace base
