// Errors as values for the content table: a Status names what went wrong, a Result<T> carries a
// value or the Status that explains its absence. Messages are plain sentences (path and reason).
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace orlenta::content {

class [[nodiscard]] Status {
 public:
  enum class Code { ok, not_found, corruption, io_error, invalid_argument };

  Status() = default;
  static Status ok() { return Status(); }
  static Status not_found(std::string message) { return Status(Code::not_found, std::move(message)); }
  static Status corruption(std::string message) { return Status(Code::corruption, std::move(message)); }
  static Status io_error(std::string message) { return Status(Code::io_error, std::move(message)); }
  static Status invalid_argument(std::string message) {
    return Status(Code::invalid_argument, std::move(message));
  }

  bool is_ok() const { return code_ == Code::ok; }
  Code code() const { return code_; }
  const std::string& message() const { return message_; }

 private:
  Status(Code code, std::string message) : code_(code), message_(std::move(message)) {}

  Code code_ = Code::ok;
  std::string message_;
};

// A value or a non-ok Status. Constructing from an ok Status is a programming error.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Status error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  const T& value() const& { return std::get<T>(state_); }
  T& value() & { return std::get<T>(state_); }
  T&& value() && { return std::get<T>(std::move(state_)); }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  // The error; an ok Status when a value is held.
  const Status& status() const {
    static const Status kOk;
    return ok() ? kOk : std::get<Status>(state_);
  }

 private:
  std::variant<T, Status> state_;
};

}  // namespace orlenta::content
