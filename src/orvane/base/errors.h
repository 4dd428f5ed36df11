#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Orvane {

/// Base of every error that Orvane raises. A message names the file, key or object at fault.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// clang-format off
/// A caller passed something that the operation does not accept.
class ArgumentError : public Error { public: using Error::Error; };
/// Text or bytes are not in the expected form: a number, JSON, Base64, gzip, a template.
class FormatError : public Error { public: using Error::Error; };
class RangeError : public Error { public: using Error::Error; };
class CastError : public Error { public: using Error::Error; };
class MissingKeyError : public Error { public: using Error::Error; };
class DuplicateKeyError : public Error { public: using Error::Error; };
/// Something absent or destroyed was used.
class NullError : public Error { public: using Error::Error; };
class OverflowError : public Error { public: using Error::Error; };
class DivideByZeroError : public Error { public: using Error::Error; };
/// The object is not in a state in which the call makes sense.
class InvalidOperationError : public Error { public: using Error::Error; };
/// A derived class should have supplied the operation.
class NotImplementedError : public Error { public: using Error::Error; };
class IoError : public Error { public: using Error::Error; };
/// A wrong key, bad padding or a failed check.
class CryptoError : public Error { public: using Error::Error; };
class CancelledError : public Error { public: using Error::Error; };
// clang-format on

/// The message of a caught error of any type.
std::string MessageOf(const std::exception_ptr& error);

}  // namespace Orvane
