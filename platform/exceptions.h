#pragma once

#include <exception>
#include <functional>

namespace platform {

// The framework's runtime exceptions. They never cross Qt's event loop: event code runs through
// the exception wrapper, and what escapes it is handled by UnhandledException.
class RuntimeException : public std::exception {
public:
    const char* what() const noexcept override { return "RuntimeException"; }
};

// A member was called through an empty object reference.
class NilObjectException : public RuntimeException {
public:
    const char* what() const noexcept override { return "NilObjectException"; }
};

// A user-interface member was called from a thread other than the main thread.
class ThreadAccessingUIException : public RuntimeException {
public:
    const char* what() const noexcept override { return "ThreadAccessingUIException"; }
};

// Raises ThreadAccessingUIException unless called on the main thread.
void RequireMainThread();

// Calls fn(arg) in a protected region and hands back what it raised, or no exception.
using ExceptionWrapper = std::exception_ptr (*)(void (*fn)(void*), void* arg);

// Start-up hands the application's wrapper to the framework; event code runs through it from then
// on.
void SetExceptionWrapper(ExceptionWrapper wrapper);

// Runs event code through the wrapper. An exception that comes back goes to UnhandledException.
void RunEventCode(const std::function<void()>& code);

// The framework's handling of an exception that no code caught: it is reported in a message box
// and the application quits through the normal path, so every window's close event still runs.
void UnhandledException(std::exception_ptr exception);

} // namespace platform
