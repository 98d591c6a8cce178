#pragma once

#include "platform/window.h"

#include <exception>
#include <initializer_list>
#include <memory>
#include <vector>

class QApplication;

namespace platform {

// The framework library of one run: the Qt application underneath everything else.
class Framework {
public:
    Framework(int& argc, char** argv);
    ~Framework();
    Framework(const Framework&) = delete;
    Framework& operator=(const Framework&) = delete;

private:
    std::unique_ptr<QApplication> app_;
};

// % initialize: builds the class descriptions, the framework's classes first, then the
// system's in the given order.
void InitializeClasses(std::initializer_list<ClassInfo*> systemClasses);
std::vector<const char*> RegisteredClassNames();

// Calls the late start-up step once, before the event loop starts.
void RunFrameworkInitialization(void (*lateStartup)());
// The event loop; returns when the application quits (at once if it already has).
void RuntimeRun();
// Quits: closes every open window through the normal path, then ends the event loop.
void Quit(int exitCode);
bool IsQuitting();
// % finalize: closes what is still open, then releases each class's shared state in
// registration order and the application object.
void Finalize();
// The process's exit status: the code given to Quit, 0 when the run ended without one.
int ExitStatus();
// Forgets a finished run's quit, so that one process (a test) can run start-up again.
void ResetRun();

} // namespace platform
