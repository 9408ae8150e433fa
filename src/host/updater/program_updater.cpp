#include <string>
#include <system_error>

#include "host/updater/updater.h"

namespace orlenta::updater {
namespace {

// The file of the running program. After a previous installation in this process the kernel
// names the replaced file "<path> (deleted)"; the path itself is still where the program lives.
std::filesystem::path running_executable() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  auto text = path.string();
  constexpr std::string_view deleted = " (deleted)";
  if (text.ends_with(deleted)) text.resize(text.size() - deleted.size());
  return text;
}

}  // namespace

Updater Updater::for_this_program(const config::UpdaterSettings& settings, std::string_view current_version) {
  return Updater(Settings{
      .endpoint = std::string(settings.endpoint),
      .public_key = std::string(settings.pubkey),
      .current_version = std::string(current_version),
      .target = running_executable(),
      .trust_anchor = {},
  });
}

}  // namespace orlenta::updater
