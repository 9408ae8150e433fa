// The build manifest "/desktop-content.json": which editions and releases the content tree
// holds, and the SHA-256 of every data file. Derived from the tree; what it lacks is left out.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/table/status.h"

namespace orlenta::content {

inline constexpr std::string_view kBuildManifestKey = "/desktop-content.json";

struct DataFileDigest {
  std::string key;         // "/corpus/.../JHN/1.json"
  std::string sha256_hex;  // of its bytes
};

// `files` sorted by key. Fails (path and reason) on an unreadable or malformed release
// manifest or registry, or on two releases claiming the same edition.
Result<std::string> build_manifest(const std::filesystem::path& content_dir,
                                   const std::vector<DataFileDigest>& files);

}  // namespace orlenta::content
