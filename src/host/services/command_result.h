// What a service answers to one call: a JSON value, or an error text shown to the page as is.
#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace orlenta::host {

struct CommandResult {
  bool ok = true;
  nlohmann::json value;  // when ok (null for "nothing")
  std::string error;     // when not ok: the sentence the page's promise fails with

  static CommandResult success(nlohmann::json value = nullptr) { return {true, std::move(value), {}}; }
  static CommandResult failure(std::string error) { return {false, nullptr, std::move(error)}; }
};

}  // namespace orlenta::host
