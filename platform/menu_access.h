#pragma once

#include "platform/menu.h"
#include "platform/window.h"

namespace platform {

// A menu-item accessor of a window: the item of that name on the window's menu bar, as its
// class. A window without a bar raises NilObjectException.
template<class T> Ref<T> MenuItemOf(const Window& window, QStringView name)
{
    const Ref<MenuItem> item = window.MenuBar()->Lookup(name);
    return Ref<T>(dynamic_cast<T*>(item.get()));
}

} // namespace platform

// Defines the menu-item accessor `Name` of the window class `Class`, returning platform::Type.
#define PLATFORM_MENU_ITEM_ACCESSOR(Class, Type, Name)                                             \
    platform::Ref<platform::Type> Class::Name() const                                              \
    {                                                                                              \
        return platform::MenuItemOf<platform::Type>(*this, u"" #Name);                             \
    }
