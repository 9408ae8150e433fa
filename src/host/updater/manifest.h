// The update manifest the server publishes: {version, notes, pub_date, platforms: {target:
// {signature, url}}}. Bytes from the network are untrusted: every field is checked for its type.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "content/table/status.h"
#include "host/updater/semver.h"

namespace orlenta::updater {

using content::Result;
using content::Status;

struct PlatformEntry {
  std::string url;
  std::string signature;  // minisign signature of the installer, as text
};

struct Manifest {
  std::string version_text;
  SemVer version;
  std::string notes;                    // empty when absent
  std::optional<std::string> pub_date;  // as published (RFC 3339)
  std::map<std::string, PlatformEntry, std::less<>> platforms;
  nlohmann::json raw;                   // the manifest as received
};

Result<Manifest> parse_manifest(std::string_view body);

// This program's key in `platforms`, e.g. "linux-x86_64".
std::string_view platform_target();

}  // namespace orlenta::updater
