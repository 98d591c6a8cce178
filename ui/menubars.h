#pragma once

#include "platform/menu.h"
#include "platform/window.h"

namespace tessary {

namespace ui {

// The bar of the application and the main window: File, Edit, Maintenance, Check For Update and
// the help menu.
class MenuBar1 : public platform::MenuBar {
public:
    static platform::ClassInfo Class;
    MenuBar1();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
};

// The bar of the help window: File and Edit only.
class MenuBar2 : public platform::MenuBar {
public:
    static platform::ClassInfo Class;
    MenuBar2();
    void Untitled0();
    void Untitled1();
};

} // namespace ui

// The bars' accessors: each bar is built on first use and kept until the end of the run.
platform::Ref<ui::MenuBar1> MenuBar1();
platform::Ref<ui::MenuBar2> MenuBar2();

} // namespace tessary
