#pragma once

#include "platform/menu.h"
#include "platform/object.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace platform {

// The application object: its menu bar, its menu handlers and the running version.
class Application : public Object {
public:
    Ref<platform::MenuBar> MenuBar() const { return menuBar_; }
    void SetMenuBar(Ref<platform::MenuBar> bar) { menuBar_ = std::move(bar); }

    void AddMenuHandler(QString itemName, std::function<bool()> handler);
    const std::function<bool()>* MenuHandler(QStringView itemName) const;
    // The registered item names, in registration order.
    std::vector<QString> MenuHandlerNames() const;

    // The running version, from the build. The long version text is virtual so that a test's
    // application object can report another one.
    std::int32_t MajorVersion() const;
    std::int32_t MinorVersion() const;
    std::int32_t BugVersion() const;
    QString ShortVersion() const;
    virtual QString LongVersion() const;

    std::span<const PropertyDef> Properties() const override { return {}; }

private:
    Ref<platform::MenuBar> menuBar_;
    std::vector<std::pair<QString, std::function<bool()>>> menuHandlers_;
};

// Registers the application object with the framework; GetAppObject returns it from then on.
void RuntimeRegisterAppObject(Ref<Application> app);
Application* GetAppObject();

} // namespace platform
