#pragma once

// A window with a text field and a text area under a test's own application object, for the
// tests of menu dispatch and enabling.

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/textarea.h"
#include "platform/window.h"
#include "tests/support/fixture.h"
#include "ui/controls_building.h"
#include "ui/layouts.h"
#include "ui/menubars.h"
#include "ui/stream.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

namespace tessary::test {

// What the window's and the application's handlers of Show Maintenance do, and who ran.
struct MenuProbe {
    bool windowHandles = false;
    bool windowResult = true;
    bool appResult = true;
    QStringList calls;
};
inline MenuProbe* probe = nullptr;

class MenuWindow : public platform::Window {
public:
    static inline platform::ClassInfo Class { "MenuWindow.MenuWindow" };
    void Layout() override
    {
        platform::SetProperties(*this, ui::StreamWriter().Text("Title", "Menus").Bytes());
    }
    void CreateControls() override
    {
        ui::TextFieldLayout field;
        field.place = { "Field", 10, 10, 200, 22, 0, true };
        CreateControl<platform::TextField>(*this, "Field", ui::Stream(field));
        ui::TextAreaLayout area;
        area.place = { "Area", 10, 40, 200, 80, 1, true };
        CreateControl<platform::TextArea>(*this, "Area", ui::Stream(area));
    }
    void AddMenuHandlers() override
    {
        if (probe->windowHandles)
            AddMenuHandler("MaintenanceShow", [] {
                probe->calls << "window";
                return probe->windowResult;
            });
    }
    void Event_Close() override { probe->calls << "close"; }
    QLineEdit* Field() const
    {
        return qobject_cast<QLineEdit*>(ControlAs<platform::RectControl>(u"Field")->Widget());
    }
    QPlainTextEdit* Area() const
    {
        return qobject_cast<QPlainTextEdit*>(ControlAs<platform::RectControl>(u"Area")->Widget());
    }
};

// The application object has the main bar and handles Show Maintenance as the probe says.
class MenuTest : public TessaryTest {
protected:
    void SetUp() override
    {
        TessaryTest::SetUp();
        probe = &state;
        previous = platform::GetAppObject();
        app = platform::Ref<platform::Application>(new platform::Application);
        app->SetMenuBar(MenuBar1());
        app->AddMenuHandler("MaintenanceShow", [] {
            probe->calls << "app";
            return probe->appResult;
        });
        platform::RuntimeRegisterAppObject(app);
    }
    void TearDown() override
    {
        TessaryTest::TearDown();
        platform::RuntimeRegisterAppObject(previous);
        probe = nullptr;
    }
    MenuProbe state;
    platform::Ref<platform::Application> previous;
    platform::Ref<platform::Application> app;
};

} // namespace tessary::test
