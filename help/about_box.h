#pragma once

#include "platform/controls.h"
#include "platform/window.h"

namespace tessary {

namespace help {

// The About box: the product's name, the running version, the credits, and three buttons that
// hand the developer's mail address, the maker's web site and the order page to the system.
class AboutBox : public platform::Window {
public:
    static platform::ClassInfo Class;

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();

    platform::Ref<platform::PushButton> PushButton1() const
    {
        return ControlAs<platform::PushButton>(u"PushButton1", 0);
    }
    platform::Ref<platform::PushButton> PushButton2() const
    {
        return ControlAs<platform::PushButton>(u"PushButton2", 1);
    }
    platform::Ref<platform::Label> StaticText2() const
    {
        return ControlAs<platform::Label>(u"StaticText2", 2);
    }
    platform::Ref<platform::Label> StaticText1() const
    {
        return ControlAs<platform::Label>(u"StaticText1", 3);
    }
    platform::Ref<platform::Label> StaticText3() const
    {
        return ControlAs<platform::Label>(u"StaticText3", 4);
    }
    platform::Ref<platform::Label> StaticText4() const
    {
        return ControlAs<platform::Label>(u"StaticText4", 5);
    }
    platform::Ref<platform::PushButton> OrderButton() const
    {
        return ControlAs<platform::PushButton>(u"OrderButton", 6);
    }

    void PushButton1_Action(platform::PushButton& sender);
    void PushButton2_Action(platform::PushButton& sender);
    void StaticText4_Open(platform::Label& sender);
    void OrderButton_Action(platform::PushButton& sender);
};

} // namespace help

// The About box's accessor: the open box, or a new one, built visible.
inline platform::Ref<help::AboutBox> AboutBox()
{
    return platform::ImplicitWindow<help::AboutBox>();
}

} // namespace tessary
