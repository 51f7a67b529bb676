#pragma once

#include <stdexcept>
#include <string>

namespace host {

// An invalid argument; carries the name of the parameter at fault.
class ArgumentException : public std::invalid_argument {
 public:
  ArgumentException(std::string paramName, const std::string& message)
      : std::invalid_argument(message + " (Parameter '" + paramName + "')"), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string paramName)
      : ArgumentException(std::move(paramName), "Value cannot be null.") {}
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  ArgumentOutOfRangeException(std::string paramName, const std::string& message)
      : ArgumentException(std::move(paramName), message) {}
};

// Use of a reference whose object has been destroyed.
class MissingReferenceException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace host
