#pragma once

#include "platform/event.h"
#include "platform/object.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include <QWidget>
class QLabel;
class QPushButton;
class QLineEdit;
class QListView;

namespace platform {

class Window;

// Base of every control: a named member of one window.
class Control : public Object {
public:
    explicit Control(Window& owner) : owner_(&owner) { }

    // The window the control belongs to; null once that window has closed.
    Window* Owner() const { return owner_; }

    const QString& Name() const { return name_; }
    void SetName(QString name) { name_ = std::move(name); }
    std::int32_t Index() const { return index_; }
    void SetIndex(std::int32_t index) { index_ = index; }

    // Raised once, after every control of a new window exists (only lists and labels bind it).
    virtual void RaiseOpen() { }
    // The window closes: events are unbound and the control is done.
    virtual void CloseControl();

    std::span<const PropertyDef> Properties() const override;

protected:
    Window* owner_;

private:
    QString name_;
    std::int32_t index_ = 0;
};

// A control with a rectangle in its window's content area, drawn by a Qt widget.
class RectControl : public Control {
public:
    using Control::Control;

    // RectControl.Constructor: creates the control's widget in its window.
    void Constructor();
    QWidget* Widget() const { return widget_; }

    std::int32_t Left() const { return left_; }
    void SetLeft(std::int32_t v);
    std::int32_t Top() const { return top_; }
    void SetTop(std::int32_t v);
    std::int32_t Width() const { return width_; }
    void SetWidth(std::int32_t v);
    std::int32_t Height() const { return height_; }
    void SetHeight(std::int32_t v);
    std::int32_t TabIndex() const { return tabIndex_; }
    void SetTabIndex(std::int32_t v) { tabIndex_ = v; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    QString HelpTag() const { return helpTag_; }
    void SetHelpTag(QString v);

    // Font values of the controls that show text.
    QString TextFont() const { return textFont_; }
    void SetTextFont(QString v);
    bool Bold() const { return bold_; }
    void SetBold(bool v);
    bool Italic() const { return italic_; }
    void SetItalic(bool v);
    bool Underline() const { return underline_; }
    void SetUnderline(bool v);
    // TextSize 0 is the platform's standard size. TextUnit 0 counts sizes in the layouts' own
    // unit, one to a pixel, so that a text keeps its size against the control around it.
    double TextSize() const { return textSize_; }
    void SetTextSize(double v);
    std::int32_t TextUnit() const { return textUnit_; }
    void SetTextUnit(std::int32_t v) { textUnit_ = v; }

    // Redraws the control before returning.
    virtual void Refresh(bool eraseBackground = true);
    void SetFocus();

    std::span<const PropertyDef> Properties() const override;

protected:
    virtual QWidget* CreateWidget(QWidget* parent) = 0;
    // Applies every value to a widget that has just been created.
    virtual void ApplyAll();
    void ApplyFont();
    static std::span<const PropertyDef> FontProperties();

    QPointer<QWidget> widget_;
    bool tabStop_ = true;

private:
    void ApplyGeometry();
    std::int32_t left_ = 0, top_ = 0, width_ = 80, height_ = 20, tabIndex_ = 0;
    bool visible_ = true, enabled_ = true;
    QString helpTag_;
    QString textFont_ = QStringLiteral("System");
    bool bold_ = false, italic_ = false, underline_ = false;
    double textSize_ = 0;
    std::int32_t textUnit_ = 0;
};

// Static text.
class Label : public RectControl {
public:
    explicit Label(Window& owner);
    QString Text() const { return text_; }
    void SetText(QString v);
    // 0 left, 1 centred, 2 right.
    std::int32_t TextAlign() const { return textAlign_; }
    void SetTextAlign(std::int32_t v);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool v);
    Color TextColor() const { return textColor_; }
    void SetTextColor(Color v);

    Event<void(Label&)> Open;
    void RaiseOpen() override { Open.Raise(*this); }
    void CloseControl() override;
    std::span<const PropertyDef> Properties() const override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;

private:
    QLabel* label() const;
    QString text_;
    std::int32_t textAlign_ = 0;
    bool multiLine_ = false;
    Color textColor_;
};

// A push button; the window's default button answers Return, its cancel button Escape.
class PushButton : public RectControl {
public:
    using RectControl::RectControl;
    QString Caption() const { return caption_; }
    void SetCaption(QString v);
    bool Default() const { return default_; }
    void SetDefault(bool v);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v);
    // Clicks the button: raises Action, as a click of the user does.
    void Push();

    Event<void(PushButton&)> Action;
    void CloseControl() override;
    std::span<const PropertyDef> Properties() const override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;

private:
    QPushButton* button() const;
    QString caption_;
    bool default_ = false, cancel_ = false;
};

// Base of the text field and the text area: the colours of the text and of its background.
class TextEdit : public RectControl {
public:
    using RectControl::RectControl;
    Color TextColor() const { return textColor_; }
    void SetTextColor(Color v);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color v);

protected:
    void ApplyAll() override;
    virtual void ApplyColors();

private:
    Color textColor_, backColor_ { 255, 255, 255 };
};

// A single-line text field. TextChange is raised for every change of its text, typed or set.
class TextField : public TextEdit {
public:
    using TextEdit::TextEdit;
    QString Text() const;
    void SetText(QString v);
    // 0 default (left), 1 left, 2 centred, 3 right.
    std::int32_t Alignment() const { return alignment_; }
    void SetAlignment(std::int32_t v);
    bool Password() const { return password_; }
    void SetPassword(bool v);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    std::int32_t LimitText() const { return limitText_; }
    void SetLimitText(std::int32_t v);
    QString CueText() const { return cueText_; }
    void SetCueText(QString v);
    bool Border() const { return border_; }
    void SetBorder(bool v);

    Event<void(TextField&)> TextChange;
    void CloseControl() override;
    std::span<const PropertyDef> Properties() const override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;

private:
    QLineEdit* edit() const;
    QString text_;
    std::int32_t alignment_ = 0, limitText_ = 0;
    bool password_ = false, readOnly_ = false, border_ = true;
    QString cueText_;
};

// A separator line.
class Separator : public RectControl {
public:
    using RectControl::RectControl;
    std::span<const PropertyDef> Properties() const override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

} // namespace platform
