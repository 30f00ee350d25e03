#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/Translatable.h"

// Base of every error the program raises. what() is the message exactly as the
// user is to read it (the error display adds the closing full stop itself).
class Error : public std::exception {
public:
    explicit Error(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is no number: "'%s' is not a valid floating point value".
class EConvertError : public Error {
public:
    using Error::Error;
};

// The three floating-point faults that stop a computation.
class EMathError : public Error {
public:
    using Error::Error;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// Raised by a progress observer when the user stops long work.
inline constexpr const char* Message_Cancelled = TRANSLATABLE("core", "Вычисление прервано");

class ECancelled : public Error {
public:
    ECancelled() : Error(Message_Cancelled) {}
};
