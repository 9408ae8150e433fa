// The application icon (PNG), linked into the executable's read-only data by app_icon.S.
#pragma once

#include <cstddef>
#include <span>

extern "C" {
extern const unsigned char orlenta_app_icon_begin[];
extern const unsigned char orlenta_app_icon_end[];
}

namespace orlenta::host {

inline std::span<const std::byte> app_icon_png() {
  return {reinterpret_cast<const std::byte*>(orlenta_app_icon_begin),
          reinterpret_cast<const std::byte*>(orlenta_app_icon_end)};
}

}  // namespace orlenta::host
