#pragma once

#include "platform/controls.h"
#include "platform/object.h"

#include <QPointer>
#include <QString>

#include <cstring>
#include <functional>
#include <vector>

#include <QMainWindow>
class QEventLoop;

namespace platform {

class MenuBar;
class PushButton;
class Window;

// What the framework knows of one class: its full name, its implicit window while one is open,
// and the shared state it releases when the run ends.
struct ClassInfo {
    const char* fullName;
    void (*finalize)() = nullptr;
    Window* implicitInstance = nullptr;
};

// A top-level window with a fixed content area. Subclasses implement the window events; the
// framework raises them while it builds and closes the window.
class Window : public Object {
public:
    Window();
    ~Window() override;

    // Window.Constructor: builds the window from its layout (Layout, CreateControls), registers
    // it as the implicit instance of its class, runs AddMenuHandlers and the Open events, then
    // shows it when its layout says it is visible. All of it before returning.
    void Constructor(ClassInfo& cls);

    // Window.__New: a new control of the class for this window.
    template<class C> Ref<C> New() { return Ref<C>(new C(*this)); }
    // Registers a control under a name; accessors find it by that name.
    void AddControl(QString name, Ref<Control> control);
    // Accessors call this for every use of a control. `hint` is where the control usually
    // stands (its creation index): one comparison finds it there, else the names are scanned.
    Control* ControlByName(QStringView name, size_t hint = 0) const
    {
        if (hint < controls_.size() && SameName(*controls_[hint], name)) [[likely]]
            return controls_[hint].get();
        return FindControl(name);
    }
    template<class C> Ref<C> ControlAs(QStringView name, size_t hint = 0) const
    {
        return Ref<C>(static_cast<C*>(ControlByName(name, hint)));
    }
    const std::vector<Ref<Control>>& Controls() const { return controls_; }

    // Menu commands handled by this window, by menu-item name.
    void AddMenuHandler(QString itemName, std::function<bool()> handler);
    const std::function<bool()>* MenuHandler(QStringView itemName) const;
    Ref<platform::MenuBar> MenuBar() const;
    void SetMenuBar(Ref<platform::MenuBar> bar);

    void Show();
    // Shows the window and returns once it has closed; events go on meanwhile.
    void ShowModal();
    bool ShownModal() const { return modalLoop_ != nullptr; }
    void Close();
    // The framework's close: told whether the application is quitting.
    void UnifiedClose(bool appQuitting);
    bool IsOpen() const { return built_ && !closed_; }

    // Window values (layout properties).
    QString Title() const { return title_; }
    void SetTitle(QString v);
    std::int32_t Width() const { return width_; }
    void SetWidth(std::int32_t v);
    std::int32_t Height() const { return height_; }
    void SetHeight(std::int32_t v);
    std::int32_t Left() const;
    void SetLeft(std::int32_t v);
    std::int32_t Top() const;
    void SetTop(std::int32_t v);
    bool Visible() const;
    void SetVisible(bool v);
    bool CloseButton() const { return closeButton_; }
    void SetCloseButton(bool v);
    bool Resizeable() const { return resizeable_; }
    void SetResizeable(bool v);
    bool MinimizeButton() const { return minimizeButton_; }
    void SetMinimizeButton(bool v);
    bool MaximizeButton() const { return maximizeButton_; }
    void SetMaximizeButton(bool v);
    std::int32_t Frame() const { return frame_; }
    void SetFrame(std::int32_t v);
    bool HasBackColor() const { return hasBackColor_; }
    void SetHasBackColor(bool v);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color v);

    // Default and cancel buttons: Return presses the latest default button, Escape the cancel one.
    void SetDefaultButton(PushButton& button, bool isDefault);
    void SetCancelButton(PushButton& button, bool isCancel);
    PushButton* DefaultButton() const;
    PushButton* CancelButton() const;

    // The window's Qt widget (a QMainWindow) and the content area that holds the controls.
    QMainWindow* Widget() const { return widget_; }
    QWidget* Content() const;

    std::span<const PropertyDef> Properties() const override;

protected:
    // Window events; a class implements the ones it needs.
    virtual void Layout() { }
    virtual void CreateControls() { }
    virtual void AddMenuHandlers() { }
    virtual void Event_Open() { }
    virtual void Event_Close() { }
    virtual bool CancelClose(bool appQuitting);

private:
    Control* FindControl(QStringView name) const;
    static bool SameName(const Control& control, QStringView name)
    {
        const QString& candidate = control.Name();
        return candidate.size() == name.size()
            && std::memcmp(candidate.constData(), name.data(), size_t(name.size()) * 2) == 0;
    }
    void ApplyFlags();
    void ApplySize();

    ClassInfo* class_ = nullptr;
    QPointer<QMainWindow> widget_;
    std::vector<Ref<Control>> controls_;
    std::vector<std::pair<QString, std::function<bool()>>> menuHandlers_;
    Ref<platform::MenuBar> menuBar_;
    std::vector<PushButton*> defaultButtons_;
    PushButton* cancelButton_ = nullptr;
    QEventLoop* modalLoop_ = nullptr;
    bool built_ = false, closing_ = false, closed_ = false, appBarShown_ = false;

    QString title_;
    std::int32_t width_ = 300, height_ = 300, frame_ = 0;
    bool visible_ = true, closeButton_ = true, resizeable_ = false;
    bool minimizeButton_ = false, maximizeButton_ = false, hasBackColor_ = false;
    Color backColor_ { 255, 255, 255 };
};

// The window registered under the class's full name, or null (_GetImplicitWindow).
inline Window* GetImplicitWindow(const ClassInfo& cls)
{
    return cls.implicitInstance;
}

// The window accessor of a class: the open implicit instance, or a new one, built.
// Building is kept out of line, so that the usual answer, the open window, costs a load.
template<class W> [[gnu::noinline]] Ref<W> BuildImplicitWindow()
{
    Ref<W> window(new W);
    window->Constructor(W::Class);
    return window;
}
template<class W> inline Ref<W> ImplicitWindow()
{
    if (Window* open = GetImplicitWindow(W::Class)) [[likely]]
        return Ref<W>(static_cast<W*>(open));
    return BuildImplicitWindow<W>();
}

// The framework's list of open windows, oldest first.
const std::vector<Ref<Window>>& OpenWindows();
// Whether an open window is shown with ShowModal.
bool ModalWindowOpen();

} // namespace platform
