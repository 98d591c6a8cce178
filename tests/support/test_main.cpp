#include "app/startup.h"
#include "platform/exceptions.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The offscreen platform says so each time it lacks a window feature; that is no news here.
QtMessageHandler previous = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previous(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    previous = qInstallMessageHandler(QuietHandler);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder; the tests never touch the user's.
    QTemporaryDir runtime;
    QFile::setPermissions(
        runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QApplication::setApplicationName(QStringLiteral("Tessary"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tessary::InitializeSystemClasses();
    platform::SetExceptionWrapper(&tessary::CallFunctionWithExceptionHandling);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
