/*
 * Parses the published manifest without exceptions, checking each field's type and returning a
 * corruption status that names the first problem; platform_target picks at compile time the key
 * under which this build looks itself up in platforms.
 */
#include "host/updater/manifest.h"

namespace orlenta::updater {
namespace {

Status malformed(std::string_view what) {
  return Status::corruption("The update manifest is malformed: " + std::string(what) + ".");
}

}  // namespace

std::string_view platform_target() {
#if defined(__linux__) && defined(__x86_64__)
  return "linux-x86_64";
#elif defined(__linux__) && defined(__aarch64__)
  return "linux-aarch64";
#elif defined(__linux__) && defined(__i386__)
  return "linux-i686";
#else
#error "no update platform target for this system"
#endif
}

Result<Manifest> parse_manifest(std::string_view body) {
  // With exceptions off, text that is not JSON yields a discarded value instead of throwing.
  auto raw = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (raw.is_discarded() || !raw.is_object()) return malformed("it is not a JSON object");

  Manifest manifest;
  auto version = raw.find("version");
  if (version == raw.end() || !version->is_string()) return malformed("\"version\" is missing");
  manifest.version_text = version->get<std::string>();
  auto parsed = parse_semver(manifest.version_text);
  if (!parsed) return malformed("\"version\" is not a semantic version");
  manifest.version = std::move(*parsed);

  // A null field counts as absent: "notes": null leaves notes empty, while "notes": 5 is refused.
  if (auto notes = raw.find("notes"); notes != raw.end() && !notes->is_null()) {
    if (!notes->is_string()) return malformed("\"notes\" is not text");
    manifest.notes = notes->get<std::string>();
  }
  if (auto date = raw.find("pub_date"); date != raw.end() && !date->is_null()) {
    if (!date->is_string()) return malformed("\"pub_date\" is not text");
    manifest.pub_date = date->get<std::string>();
  }

  auto platforms = raw.find("platforms");
  if (platforms == raw.end() || !platforms->is_object()) return malformed("\"platforms\" is missing");
  // Every entry is checked, not only this build's, so one bad platform rejects the whole manifest.
  for (const auto& [target, entry] : platforms->items()) {
    if (!entry.is_object()) return malformed("the platform \"" + target + "\" is not an object");
    auto url = entry.find("url");
    auto signature = entry.find("signature");
    if (url == entry.end() || !url->is_string() || signature == entry.end() || !signature->is_string()) {
      return malformed("the platform \"" + target + "\" lacks its url or signature");
    }
    manifest.platforms.emplace(target, PlatformEntry{url->get<std::string>(), signature->get<std::string>()});
  }
  // Moved only at the end, because the iterators and loop entries above refer into `raw`.
  manifest.raw = std::move(raw);
  return manifest;
}

}  // namespace orlenta::updater
