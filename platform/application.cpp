/*
 * Holds the registered application object in a file-level Ref, the menu handlers as a list of name
 * and handler pairs, and the version values taken from the build's constants.
 */
#include "platform/application.h"

#include "platform/version.h"

namespace platform {

namespace {
Ref<Application> appObject;
}

void Application::AddMenuHandler(QString itemName, std::function<bool()> handler)
{
    menuHandlers_.emplace_back(std::move(itemName), std::move(handler));
}

const std::function<bool()>* Application::MenuHandler(QStringView itemName) const
{
    // A linear search in which the first match wins, so a name registered twice keeps its first
    // handler. The returned pointer points into the vector, so a later AddMenuHandler may leave it
    // dangling.
    for (const auto& [name, handler] : menuHandlers_)
        if (name == itemName)
            return &handler;
    return nullptr;
}

std::vector<QString> Application::MenuHandlerNames() const
{
    std::vector<QString> names;
    for (const auto& entry : menuHandlers_)
        names.push_back(entry.first);
    return names;
}

std::int32_t Application::MajorVersion() const
{
    return kVersionMajor;
}

std::int32_t Application::MinorVersion() const
{
    return kVersionMinor;
}

std::int32_t Application::BugVersion() const
{
    return kVersionBug;
}

QString Application::ShortVersion() const
{
    return QString::fromLatin1(kShortVersion);
}

QString Application::LongVersion() const
{
    return QString::fromLatin1(kLongVersion);
}

void RuntimeRegisterAppObject(Ref<Application> app)
{
    appObject = std::move(app);
}

Application* GetAppObject()
{
    return appObject.get();
}

namespace detail {
void ReleaseAppObject()
{
    appObject = nullptr;
}
} // namespace detail

} // namespace platform
