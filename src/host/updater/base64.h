// Standard Base64 (RFC 4648, with padding) as minisign writes it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orlenta::updater {

std::string base64_encode(std::span<const std::uint8_t> bytes);

// The decoded bytes, or nullopt when `text` is not padded standard Base64.
std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view text);

}  // namespace orlenta::updater
