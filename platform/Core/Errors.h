#pragma once
// The failure kinds that the code throws for programming and state errors. Failures of files,
// platform calls and ads are logged and turned into empty results instead.
#include <stdexcept>
#include <string>

namespace Platform {

// Base of every failure kind, so a caller can catch them all in one place.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A required argument was missing. Names the parameter.
class ArgumentNullError : public Error {
public:
    explicit ArgumentNullError(std::string parameter)
        : Error("Value cannot be null. (Parameter '" + parameter + "')"), parameter_(std::move(parameter)) {}
    const std::string& Parameter() const { return parameter_; }

private:
    std::string parameter_;
};

// An argument outside its range. Names the parameter where one is known (it may be empty).
class ArgumentOutOfRangeError : public Error {
public:
    explicit ArgumentOutOfRangeError(std::string parameter, std::string message = {})
        : Error(Compose(parameter, message)), parameter_(std::move(parameter)), message_(std::move(message)) {}
    const std::string& Parameter() const { return parameter_; }
    const std::string& Message() const { return message_; }

private:
    static std::string Compose(const std::string& parameter, const std::string& message) {
        std::string text = message.empty() ? "Specified argument was out of the range of valid values." : message;
        if (!parameter.empty())
            text += " (Parameter '" + parameter + "')";
        return text;
    }
    std::string parameter_;
    std::string message_;
};

// An argument that is present and in range but not acceptable. Carries a message and the parameter.
class InvalidArgumentError : public Error {
public:
    explicit InvalidArgumentError(std::string message, std::string parameter = {})
        : Error(parameter.empty() ? message : message + " (Parameter '" + parameter + "')"),
          message_(std::move(message)), parameter_(std::move(parameter)) {}
    const std::string& Message() const { return message_; }
    const std::string& Parameter() const { return parameter_; }

private:
    std::string message_;
    std::string parameter_;
};

// A call that the object's current state does not allow.
class InvalidOperationError : public Error {
public:
    explicit InvalidOperationError(const std::string& message) : Error(message) {}
};

// A call on an object that has been disposed. Names the object.
class ObjectDisposedError : public Error {
public:
    explicit ObjectDisposedError(std::string objectName)
        : Error("Cannot access a disposed object. Object name: '" + objectName + "'."),
          objectName_(std::move(objectName)) {}
    const std::string& ObjectName() const { return objectName_; }

private:
    std::string objectName_;
};

// An object was asked for as a type it is not.
class InvalidCastError : public Error {
public:
    explicit InvalidCastError(const std::string& message) : Error(message) {}
};

class KeyNotFoundError : public Error {
public:
    explicit KeyNotFoundError(const std::string& message) : Error(message) {}
};

class NotImplementedError : public Error {
public:
    explicit NotImplementedError(const std::string& message = "The method or operation is not implemented.")
        : Error(message) {}
};

class FormatError : public Error {
public:
    explicit FormatError(const std::string& message) : Error(message) {}
};

// OperationCancelledError carries its StopToken and lives beside it, in Async/StopToken.h.

} // namespace Platform
