#pragma once

#include "platform/controls.h"
#include "platform/window.h"

namespace tessary {

namespace update {

// The self-test window, the way into the update check: it shows the running version, and its
// button runs the check in the modal update window.
class selfTest : public platform::Window {
public:
    static platform::ClassInfo Class;

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();

    platform::Ref<platform::Label> StaticText1() const
    {
        return ControlAs<platform::Label>(u"StaticText1", 0);
    }
    platform::Ref<platform::Label> StaticText2() const
    {
        return ControlAs<platform::Label>(u"StaticText2", 1);
    }
    platform::Ref<platform::PushButton> PushButton1() const
    {
        return ControlAs<platform::PushButton>(u"PushButton1", 2);
    }

    void StaticText2_Open(platform::Label& sender);
    void PushButton1_Action(platform::PushButton& sender);
};

} // namespace update

// The self-test window's accessor: the open window, or a new one, shown at once.
inline platform::Ref<update::selfTest> selfTest()
{
    return platform::ImplicitWindow<update::selfTest>();
}

} // namespace tessary
