// SHA-256 (FIPS 180-4) of byte buffers and files, and its lower-case hexadecimal form.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace orlenta::content {

using Digest = std::array<std::byte, 32>;

Digest sha256(std::span<const std::byte> bytes);

// 64 lower-case hexadecimal digits.
std::string to_hex(const Digest& digest);

}  // namespace orlenta::content
