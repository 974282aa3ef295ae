#pragma once
#include "Translate.h"

#include <exception>
#include <string>

namespace quorbel {

// Root of every error the program raises; the message is what a user may be shown.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// Floating-point failures: invalid operation, division by zero, overflow.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(Translate("Exceptions", "Invalid floating point operation")) {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(Translate("Exceptions", "Floating point division by zero")) {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(Translate("Exceptions", "Floating point overflow")) {}
};

// Text that is not a number of the expected kind.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A file that could not be read or written.
class EFileError : public Exception {
public:
    using Exception::Exception;
};

// Ends an operation without any message.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

} // namespace quorbel
