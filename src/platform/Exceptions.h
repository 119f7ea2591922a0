#pragma once
#include <stdexcept>
#include <string>

// Errors of the platform layer. Their messages are the texts the user sees in
// the default error handler's message box, so they keep the platform's wording.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A text that is not a number ("'%s' is not a valid floating point value").
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A stored real above the range of the real type, or infinite.
class EOverflow : public Exception {
 public:
  EOverflow() : Exception("Floating point overflow.") {}
};

// A stored real that is not a number.
class EInvalidOp : public Exception {
 public:
  EInvalidOp() : Exception("Invalid floating point operation.") {}
};

// A file that cannot be opened, created, written or loaded.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};
