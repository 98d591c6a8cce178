/*
 * Runs the framework's windows on top of QMainWindow. Window::Constructor builds the widget, runs
 * layout, control creation and menu-handler setup as event code, registers the window as its
 * class's implicit instance and in openWindows, applies flags and size, and raises Open first on
 * each control and then on the window. openWindows holds a reference to each open window until
 * UnifiedClose removes it. UnifiedClose asks CancelClose, runs the Close event, tears down the
 * controls and handlers, ends any modal loop, and leaves the widget to be deleted later. The
 * widget reaches its Window only through a raw pointer, which Detach clears before the widget
 * goes, so Qt events that arrive late no longer reach the Window.
 */
#include "platform/window.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

#include <algorithm>

namespace platform {

namespace {

// Strong references in opening order; a window stays alive at least as long as it is listed here.
std::vector<Ref<Window>> openWindows;

// The Qt window behind a Window: a fixed content area, Return and Escape for the default and
// cancel buttons (Qt gives those only to dialogs), and the close box routed to the framework.
class WindowWidget : public QMainWindow {
public:
    explicit WindowWidget(Window* owner) : owner_(owner)
    {
        // Qt never deletes the widget on close: only Window's own deleteLater calls do.
        setAttribute(Qt::WA_DeleteOnClose, false);
        auto* content = new QWidget(this);
        content->setObjectName(QStringLiteral("content"));
        // The central widget is what Content returns; ApplySize sizes it and SetBackColor colours
        // it.
        setCentralWidget(content);
    }
    void Detach() { owner_ = nullptr; }
    Window* Owner() const { return owner_; }

protected:
    bool event(QEvent* event) override
    {
        // A shortcut's item is brought up to date before Qt looks the shortcut up, so that the
        // key of an item that nothing serves now does nothing. Keys that the focused control
        // takes itself never come this far.
        if (event->type() == QEvent::ShortcutOverride)
            if (auto* bar = qobject_cast<QMenuBar*>(menuWidget()))
                RefreshMenuShortcut(*bar, *static_cast<QKeyEvent*>(event));
        return QMainWindow::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Dropping the keypad flag lets the keypad's Enter count as a plain key.
        const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (owner_ && modifiers == Qt::NoModifier) {
            PushButton* button = nullptr;
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                button = owner_->DefaultButton();
            else if (event->key() == Qt::Key_Escape)
                button = owner_->CancelButton();
            // A missing or disabled button lets the key go on to QMainWindow.
            if (button && button->Enabled()) {
                event->accept();
                button->Push();
                return;
            }
        }
        QMainWindow::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // Once detached, the event is left accepted, so Qt goes on and hides the widget.
        if (!owner_)
            return;
        // The framework closes the window itself: its close event runs, then the widget goes.
        event->ignore();
        // A temporary reference keeps the window alive across Close, which removes it from
        // openWindows.
        Ref<Window>(owner_)->Close();
    }

private:
    Window* owner_;
};

} // namespace

Window::Window() = default;

Window::~Window()
{
    // Later, never at once: the last reference may go inside one of the widget's own events.
    if (widget_) {
        // Detached first, so that events handled before the deletion do not reach a destroyed
        // Window.
        static_cast<WindowWidget*>(widget_.data())->Detach();
        widget_->deleteLater();
    }
}

void Window::Constructor(ClassInfo& cls)
{
    RequireMainThread();
    // Keeps the window alive through the rest of construction, whatever the event code does.
    Ref<Window> keep(this);
    class_ = &cls;
    widget_ = new WindowWidget(this);
    RunEventCode([this] { Layout(); });
    RunEventCode([this] { CreateControls(); });
    // Registered before the Open events, so that they reach this window through its accessor.
    cls.implicitInstance = this;
    openWindows.push_back(Ref<Window>(this));
    // UnifiedClose does nothing until this is set, so a Close called from Layout or CreateControls
    // is ignored.
    built_ = true;
    RunEventCode([this] { AddMenuHandlers(); });
    // ApplyFlags returns early before built_, so flags set during layout take effect only here.
    ApplyFlags();
    ApplySize();
    // Iterates over a copy because an Open handler may close the window, which clears controls_.
    const std::vector<Ref<Control>> controls = controls_;
    for (const Ref<Control>& control : controls)
        control->RaiseOpen();
    RunEventCode([this] { Event_Open(); });
    // Layout may have set visible_, and an Open handler may already have closed the window.
    if (visible_ && !closed_)
        Show();
}

void Window::AddControl(QString name, Ref<Control> control)
{
    control->SetName(name);
    controls_.push_back(std::move(control));
}

Control* Window::FindControl(QStringView name) const
{
    for (const Ref<Control>& control : controls_)
        if (SameName(*control, name))
            return control.get();
    return nullptr;
}

void Window::AddMenuHandler(QString itemName, std::function<bool()> handler)
{
    // Duplicate names are kept; MenuHandler returns the first one whose name matches exactly,
    // letter case included.
    menuHandlers_.emplace_back(std::move(itemName), std::move(handler));
}

const std::function<bool()>* Window::MenuHandler(QStringView itemName) const
{
    for (const auto& [name, handler] : menuHandlers_)
        if (name == itemName)
            return &handler;
    return nullptr;
}

Ref<platform::MenuBar> Window::MenuBar() const
{
    return menuBar_;
}

void Window::SetMenuBar(Ref<platform::MenuBar> bar)
{
    menuBar_ = std::move(bar);
    if (widget_)
        widget_->setMenuBar(menuBar_ ? RealizeMenuBar(*menuBar_, *this) : new QMenuBar);
}

void Window::Show()
{
    RequireMainThread();
    if (!widget_ || closed_)
        return;
    visible_ = true;
    // A window without a bar of its own shows the application's, built when first shown: a
    // window that stays hidden never pays for it.
    if (!menuBar_ && !appBarShown_ && GetAppObject() && GetAppObject()->MenuBar()) {
        appBarShown_ = true;
        widget_->setMenuBar(RealizeMenuBar(*GetAppObject()->MenuBar(), *this));
        // Sized again because the bar changes the window's height.
        ApplySize();
    }
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void Window::ShowModal()
{
    RequireMainThread();
    if (!widget_ || closed_)
        return;
    Ref<Window> keep(this);
    // Qt takes a new modality only when the window is shown again; a window that its layout
    // showed while it was built is hidden for that moment.
    if (widget_->windowModality() != Qt::ApplicationModal) {
        widget_->hide();
        widget_->setWindowModality(Qt::ApplicationModal);
    }
    Show();
    // The nested loop runs until UnifiedClose quits it through modalLoop_, so ShowModal returns
    // only after the window has closed. modalLoop_ points at this stack object only while the loop
    // runs.
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
}

void Window::Close()
{
    UnifiedClose(false);
}

bool Window::CancelClose(bool)
{
    // The default never refuses a close.
    return false;
}

void Window::UnifiedClose(bool appQuitting)
{
    RequireMainThread();
    // Also stops a nested call from within the Close event, because closing_ is already set by
    // then.
    if (!built_ || closing_ || closed_)
        return;
    Ref<Window> keep(this);
    bool refused = false;
    RunEventCode([&] { refused = CancelClose(appQuitting); });
    // A refusal returns before any state changes, so a later attempt asks CancelClose again.
    if (refused)
        return;
    closing_ = true;
    RunEventCode([this] { Event_Close(); });
    for (const Ref<Control>& control : controls_)
        control->CloseControl();
    // The button lists hold raw pointers to controls, so they are cleared together with the
    // controls.
    controls_.clear();
    defaultButtons_.clear();
    cancelButton_ = nullptr;
    menuHandlers_.clear();
    // Cleared only if it still points at this window.
    if (class_ && class_->implicitInstance == this)
        class_->implicitInstance = nullptr;
    closed_ = true;
    if (modalLoop_)
        modalLoop_->quit();
    if (widget_) {
        static_cast<WindowWidget*>(widget_.data())->Detach();
        widget_->hide();
        widget_->deleteLater();
    }
    // This may remove the last reference; keep holds the window until the method returns.
    auto it = std::find(openWindows.begin(), openWindows.end(), Ref<Window>(this));
    if (it != openWindows.end())
        openWindows.erase(it);
}

void Window::SetTitle(QString v)
{
    title_ = std::move(v);
    if (widget_)
        widget_->setWindowTitle(title_);
}

void Window::SetWidth(std::int32_t v)
{
    width_ = v;
    ApplySize();
}

void Window::SetHeight(std::int32_t v)
{
    height_ = v;
    ApplySize();
}

std::int32_t Window::Left() const
{
    // Position is read from the widget; without a widget, SetLeft and SetTop do nothing and
    // nothing is stored.
    return widget_ ? widget_->x() : 0;
}

void Window::SetLeft(std::int32_t v)
{
    if (widget_)
        widget_->move(v, widget_->y());
}

std::int32_t Window::Top() const
{
    return widget_ ? widget_->y() : 0;
}

void Window::SetTop(std::int32_t v)
{
    if (widget_)
        widget_->move(widget_->x(), v);
}

bool Window::Visible() const
{
    // Before the window is built, this reports the requested visibility; after that, the widget's
    // real visibility.
    return built_ ? widget_ && widget_->isVisible() : visible_;
}

void Window::SetVisible(bool v)
{
    visible_ = v;
    // Before the window is built, the value is only recorded; Constructor shows the window
    // afterwards.
    if (!built_ || !widget_)
        return;
    if (v)
        Show();
    else
        widget_->hide();
}

void Window::SetCloseButton(bool v)
{
    closeButton_ = v;
    ApplyFlags();
}

void Window::SetResizeable(bool v)
{
    resizeable_ = v;
    ApplySize();
}

void Window::SetMinimizeButton(bool v)
{
    minimizeButton_ = v;
    ApplyFlags();
}

void Window::SetMaximizeButton(bool v)
{
    maximizeButton_ = v;
    ApplyFlags();
}

void Window::SetFrame(std::int32_t v)
{
    frame_ = v;
    ApplyFlags();
}

void Window::SetHasBackColor(bool v)
{
    hasBackColor_ = v;
    if (QWidget* content = Content())
        content->setAutoFillBackground(v);
    // Re-applied so that turning the colour on shows the one already stored.
    SetBackColor(backColor_);
}

void Window::SetBackColor(Color v)
{
    backColor_ = v;
    // The colour is stored even while HasBackColor is off, and is applied once it is turned on.
    if (QWidget* content = Content(); content && hasBackColor_) {
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, QColor(v.red, v.green, v.blue));
        content->setPalette(palette);
    }
}

void Window::SetDefaultButton(PushButton& button, bool isDefault)
{
    // Removed and then appended, so each button appears at most once and the latest wins: set A
    // and B, and B is the default; unset B, and A is again.
    std::erase(defaultButtons_, &button);
    if (isDefault)
        defaultButtons_.push_back(&button);
}

void Window::SetCancelButton(PushButton& button, bool isCancel)
{
    // Unsetting a button that is not the current cancel button leaves the current one in place.
    if (isCancel)
        cancelButton_ = &button;
    else if (cancelButton_ == &button)
        cancelButton_ = nullptr;
}

PushButton* Window::DefaultButton() const
{
    return defaultButtons_.empty() ? nullptr : defaultButtons_.back();
}

PushButton* Window::CancelButton() const
{
    return cancelButton_;
}

QWidget* Window::Content() const
{
    return widget_ ? widget_->centralWidget() : nullptr;
}

void Window::ApplyFlags()
{
    if (!widget_ || !built_)
        return;
    Qt::WindowFlags flags
        = (frame_ == 1 ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeButton_)
        flags |= Qt::WindowCloseButtonHint;
    if (minimizeButton_)
        flags |= Qt::WindowMinimizeButtonHint;
    // There is a maximise button only on a resizeable window.
    if (maximizeButton_ && resizeable_)
        flags |= Qt::WindowMaximizeButtonHint;
    // Setting window flags hides a visible widget, so it is shown again; unchanged flags are left
    // alone to avoid that.
    if (widget_->windowFlags() != flags) {
        const bool shown = widget_->isVisible();
        widget_->setWindowFlags(flags);
        if (shown)
            widget_->show();
    }
}

void Window::ApplySize()
{
    QWidget* content = Content();
    if (!content)
        return;
    if (resizeable_) {
        content->setMinimumSize(0, 0);
        content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        content->resize(width_, height_);
        widget_->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    } else {
        // A fixed size on both the content and the layout makes the frame follow the content
        // exactly.
        content->setFixedSize(width_, height_);
        widget_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    // Resizes the frame to fit the content and the menu bar.
    widget_->adjustSize();
}

std::span<const PropertyDef> Window::Properties() const
{
    static const PropertyDef table[] = {
        Kept("Placement", PropertyType::Int32),
        Prop<&Window::SetWidth, &Window::Width>("Width"),
        Prop<&Window::SetHeight, &Window::Height>("Height"),
        Kept("MinWidth", PropertyType::Int32),
        Kept("MinHeight", PropertyType::Int32),
        Kept("MaxWidth", PropertyType::Int32),
        Kept("MaxHeight", PropertyType::Int32),
        Prop<&Window::SetFrame, &Window::Frame>("Frame"),
        Kept("Composite", PropertyType::Boolean),
        Prop<&Window::SetHasBackColor, &Window::HasBackColor>("HasBackColor"),
        Prop<&Window::SetBackColor, &Window::BackColor>("BackColor"),
        Prop<&Window::SetTitle, &Window::Title>("Title"),
        Prop<&Window::SetVisible, &Window::Visible>("Visible"),
        Kept("FullScreen", PropertyType::Boolean),
        Kept("MenuBarVisible", PropertyType::Boolean),
        Prop<&Window::SetCloseButton, &Window::CloseButton>("CloseButton"),
        Prop<&Window::SetResizeable, &Window::Resizeable>("Resizeable"),
        Kept("LiveResize", PropertyType::Boolean),
        Prop<&Window::SetMaximizeButton, &Window::MaximizeButton>("MaximizeButton"),
        Prop<&Window::SetMinimizeButton, &Window::MinimizeButton>("MinimizeButton"),
        Kept("MacProcId", PropertyType::Int32),
    };
    return table;
}

const std::vector<Ref<Window>>& OpenWindows()
{
    return openWindows;
}

bool ModalWindowOpen()
{
    // True when any open window reports ShownModal.
    return std::any_of(openWindows.begin(), openWindows.end(),
        [](const Ref<Window>& window) { return window->ShownModal(); });
}

} // namespace platform
