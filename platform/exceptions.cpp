/*
 * Checks the calling thread and runs event code through an installed wrapper that hands back any
 * exception instead of throwing it. A returned exception goes to UnhandledException, which reports
 * it in a message box and quits with code 1.
 */
#include "platform/exceptions.h"

#include "platform/dialogs.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <QThread>

namespace platform {

namespace {

ExceptionWrapper wrapper = nullptr;

QString Describe(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

} // namespace

void RequireMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application instance there is no main thread to compare against, so the check
    // passes.
    if (app && QThread::currentThread() != app->thread())
        throw ThreadAccessingUIException();
}

void SetExceptionWrapper(ExceptionWrapper newWrapper)
{
    wrapper = newWrapper;
}

void RunEventCode(const std::function<void()>& code)
{
    if (!wrapper) {
        code();
        return;
    }
    auto call = [](void* arg) { (*static_cast<const std::function<void()>*>(arg))(); };
    if (std::exception_ptr raised = wrapper(call, const_cast<std::function<void()>*>(&code)))
        UnhandledException(raised);
}

void UnhandledException(std::exception_ptr exception)
{
    static bool reporting = false;
    // The flag stops a second report while the message box's own event loop runs code that fails
    // again.
    if (reporting || IsQuitting())
        return;
    reporting = true;
    MsgBox(QStringLiteral("Tessary met an error it cannot recover from (%1) and will now quit.")
               .arg(Describe(exception)));
    reporting = false;
    Quit(1);
}

} // namespace platform
