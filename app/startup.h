#pragma once

#include <exception>

namespace tessary {

// The run of the program from its entry point to the exit status.
int RunMain(int argc, char** argv);

// Everything between building the class descriptions and finalisation, under a catch-all that
// hands an escaping exception to the framework once. The early start-up step can be replaced
// (a test makes it fail).
void Main(void (*earlyStartup)() = nullptr);

// The start-up steps of the system's own.
void EarlyStartup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void LateStartup();
void MakeDefaultView();

// The system's classes, in the order in which the framework describes them.
void InitializeSystemClasses();

// The exception wrapper handed to the framework: calls fn(arg) and returns what it raised.
std::exception_ptr CallFunctionWithExceptionHandling(void (*fn)(void*), void* arg);

// The application's document file types: none.
namespace FileTypes1 {
void Initialize();
}

} // namespace tessary
