#pragma once

#include "platform/controls.h"
#include "platform/object.h"
#include "platform/window.h"

#include <type_traits>

namespace tessary {

// Creates one control of a window as every window does: a new object of the class for the
// window, its constructor, its registration under its name, TextUnit 0 where the class shows
// text, a text size where one is given (no stream names it), then its layout stream. Events are
// bound by the caller.
template<class C>
platform::Ref<C> CreateControl(platform::Window& window, const QString& name, QByteArrayView stream,
    bool hasText = true, double textSize = 0)
{
    platform::Ref<C> control = window.New<C>();
    control->Constructor();
    window.AddControl(name, control);
    // Only controls with a place on the window have a text unit and a text size (the socket
    // control has neither).
    if constexpr (std::is_base_of_v<platform::RectControl, C>) {
        if (hasText)
            window.ControlAs<C>(name)->SetTextUnit(0);
        if (textSize > 0)
            window.ControlAs<C>(name)->SetTextSize(textSize);
    }
    platform::SetProperties(*window.ControlAs<C>(name), stream);
    return window.ControlAs<C>(name);
}

} // namespace tessary
