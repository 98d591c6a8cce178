/*
 * Implements the Qt-backed controls. Each setter stores its value in a field and pushes it to the
 * widget only when one exists. Values set before Constructor are therefore kept, and the ApplyAll
 * chain replays them, base class first, once CreateWidget has made the widget. Each class's
 * property table is a function-local static built once by joining, in order, the base class's
 * table, the font table where the control shows text, and its own entries. CloseControl unbinds a
 * control's events, then clears its owner.
 */
#include "platform/controls.h"

#include "platform/qt_values.h"
#include "platform/window.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace platform {

// Control

void Control::CloseControl()
{
    // Owner() is null from here on, and SetDefault and SetCancel no longer tell the window.
    owner_ = nullptr;
}

std::span<const PropertyDef> Control::Properties() const
{
    static const PropertyDef table[] = {
        Prop<&Control::SetName, &Control::Name>("Name"),
        Prop<&Control::SetIndex, &Control::Index>("Index"),
        Kept("TabPanelIndex", PropertyType::Int32),
    };
    return table;
}

// RectControl

void RectControl::Constructor()
{
    RequireMainThread();
    // After CloseControl the owner is null, and the widget is created without a parent.
    QWidget* parent = owner_ ? owner_->Content() : nullptr;
    // widget_ is a QPointer: it becomes null when Qt deletes the widget, and every setter checks
    // it.
    widget_ = CreateWidget(parent);
    ApplyAll();
}

void RectControl::ApplyAll()
{
    if (!widget_)
        return;
    ApplyGeometry();
    widget_->setVisible(visible_);
    widget_->setEnabled(enabled_);
    widget_->setToolTip(helpTag_);
    // SetTabStop runs again so that the focus policy matches tabStop_ on the new widget.
    SetTabStop(tabStop_);
    ApplyFont();
}

void RectControl::ApplyGeometry()
{
    if (widget_)
        widget_->setGeometry(left_, top_, width_, height_);
}

void RectControl::SetLeft(std::int32_t v)
{
    left_ = v;
    ApplyGeometry();
}

void RectControl::SetTop(std::int32_t v)
{
    top_ = v;
    ApplyGeometry();
}

void RectControl::SetWidth(std::int32_t v)
{
    width_ = v;
    ApplyGeometry();
}

void RectControl::SetHeight(std::int32_t v)
{
    height_ = v;
    ApplyGeometry();
}

void RectControl::SetTabStop(bool v)
{
    tabStop_ = v;
    // Widgets made with NoFocus, such as labels and separators, keep it. Others get StrongFocus,
    // or ClickFocus when not a tab stop, which leaves them out of the Tab order but still
    // focusable by a click.
    if (widget_ && widget_->focusPolicy() != Qt::NoFocus)
        widget_->setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus);
}

void RectControl::SetVisible(bool v)
{
    visible_ = v;
    if (widget_)
        widget_->setVisible(v);
}

void RectControl::SetEnabled(bool v)
{
    enabled_ = v;
    if (widget_)
        widget_->setEnabled(v);
}

void RectControl::SetHelpTag(QString v)
{
    helpTag_ = std::move(v);
    if (widget_)
        widget_->setToolTip(helpTag_);
}

void RectControl::SetTextFont(QString v)
{
    textFont_ = std::move(v);
    ApplyFont();
}

void RectControl::SetBold(bool v)
{
    bold_ = v;
    ApplyFont();
}

void RectControl::SetItalic(bool v)
{
    italic_ = v;
    ApplyFont();
}

void RectControl::SetUnderline(bool v)
{
    underline_ = v;
    ApplyFont();
}

void RectControl::SetTextSize(double v)
{
    textSize_ = v;
    ApplyFont();
}

void RectControl::ApplyFont()
{
    if (!widget_)
        return;
    QFont font = ResolveFont(textFont_, bold_, italic_, underline_);
    // A size of 0 or less keeps the resolved font's size. Otherwise the size is rounded to whole
    // pixels, at least 1: 10.4 gives 10, 0.3 gives 1.
    if (textSize_ > 0)
        font.setPixelSize(qMax(1, qRound(textSize_)));
    widget_->setFont(font);
}

void RectControl::Refresh(bool)
{
    // repaint, unlike update, paints before it returns; the erase flag has no effect here.
    if (widget_)
        widget_->repaint();
}

void RectControl::SetFocus()
{
    RequireMainThread();
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

std::span<const PropertyDef> RectControl::Properties() const
{
    static const PropertyDef own[] = {
        Prop<&RectControl::SetLeft, &RectControl::Left>("Left"),
        Prop<&RectControl::SetTop, &RectControl::Top>("Top"),
        Prop<&RectControl::SetWidth, &RectControl::Width>("Width"),
        Prop<&RectControl::SetHeight, &RectControl::Height>("Height"),
        Kept("LockLeft", PropertyType::Boolean),
        Kept("LockTop", PropertyType::Boolean),
        Kept("LockRight", PropertyType::Boolean),
        Kept("LockBottom", PropertyType::Boolean),
        Prop<&RectControl::SetTabIndex, &RectControl::TabIndex>("TabIndex"),
        Prop<&RectControl::SetTabStop, &RectControl::TabStop>("TabStop"),
        Prop<&RectControl::SetVisible, &RectControl::Visible>("Visible"),
        Prop<&RectControl::SetEnabled, &RectControl::Enabled>("Enabled"),
        Prop<&RectControl::SetHelpTag, &RectControl::HelpTag>("HelpTag"),
        Kept("AutoDeactivate", PropertyType::Boolean),
        Kept("InitialParent", PropertyType::String),
    };
    // Built once from the base table, then this one, so the RectControl entries follow Control's
    // Name, Index and TabPanelIndex.
    static const std::vector<PropertyDef> table = Join({ Control::Properties(), own });
    return table;
}

std::span<const PropertyDef> RectControl::FontProperties()
{
    static const PropertyDef table[] = {
        Prop<&RectControl::SetTextFont, &RectControl::TextFont>("TextFont"),
        Prop<&RectControl::SetBold, &RectControl::Bold>("Bold"),
        Prop<&RectControl::SetItalic, &RectControl::Italic>("Italic"),
        Prop<&RectControl::SetUnderline, &RectControl::Underline>("Underline"),
    };
    return table;
}

// Label

Label::Label(Window& owner) : RectControl(owner)
{
    // Labels take no part in keyboard navigation unless a stream says so.
    tabStop_ = false;
}

QWidget* Label::CreateWidget(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // With NoFocus here, SetTabStop never changes a label's focus policy.
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QLabel* Label::label() const
{
    // The cast holds because CreateWidget made a QLabel. It yields null before Constructor or
    // after the widget is deleted.
    return static_cast<QLabel*>(widget_.data());
}

void Label::ApplyAll()
{
    RectControl::ApplyAll();
    // Each setter is called with its own stored value to push that value to the new widget.
    SetText(text_);
    SetTextAlign(textAlign_);
    SetMultiLine(multiLine_);
    SetTextColor(textColor_);
}

void Label::SetText(QString v)
{
    text_ = std::move(v);
    if (label()) {
        // A line break inside a text is a CR.
        QString shown = text_;
        // A CR LF pair becomes two line breaks, so it shows as an empty line between the two
        // lines.
        shown.replace(u'\r', u'\n');
        label()->setText(shown);
    }
}

void Label::SetTextAlign(std::int32_t v)
{
    textAlign_ = v;
    if (label())
        label()->setAlignment(HorizontalAlignment(v, true) | Qt::AlignTop);
}

void Label::SetMultiLine(bool v)
{
    multiLine_ = v;
    if (label())
        label()->setWordWrap(v);
}

void Label::SetTextColor(Color v)
{
    textColor_ = v;
    if (label()) {
        QPalette palette = label()->palette();
        // Only the WindowText role changes, so the label keeps its other palette colours.
        palette.setColor(QPalette::WindowText, ToQColor(v));
        label()->setPalette(palette);
    }
}

void Label::CloseControl()
{
    Open.Unbind();
    RectControl::CloseControl();
}

std::span<const PropertyDef> Label::Properties() const
{
    static const PropertyDef own[] = {
        Prop<&Label::SetText, &Label::Text>("Text"),
        Prop<&Label::SetTextAlign, &Label::TextAlign>("TextAlign"),
        Prop<&Label::SetTextColor, &Label::TextColor>("TextColor"),
        Prop<&Label::SetMultiLine, &Label::MultiLine>("MultiLine"),
        Kept("Selectable", PropertyType::Boolean),
        Kept("Transparent", PropertyType::Boolean),
        Kept("DataSource", PropertyType::String),
        Kept("DataField", PropertyType::String),
    };
    static const std::vector<PropertyDef> table
        = Join({ RectControl::Properties(), FontProperties(), own });
    return table;
}

// PushButton

QWidget* PushButton::CreateWidget(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    // Without auto-default, a button that gets focus in a dialog does not take over Return from
    // the button set by SetDefault.
    button->setAutoDefault(false);
    // Action is raised for a user click and for Push, since click() emits clicked too. Using the
    // button as context object ends the connection when the button is deleted.
    QObject::connect(button, &QPushButton::clicked, button, [this] { Action.Raise(*this); });
    return button;
}

QPushButton* PushButton::button() const
{
    return static_cast<QPushButton*>(widget_.data());
}

void PushButton::ApplyAll()
{
    RectControl::ApplyAll();
    SetCaption(caption_);
    SetDefault(default_);
    SetCancel(cancel_);
}

void PushButton::SetCaption(QString v)
{
    caption_ = std::move(v);
    if (button())
        button()->setText(caption_);
}

void PushButton::SetDefault(bool v)
{
    default_ = v;
    if (button())
        button()->setDefault(v);
    // The window is told even when no widget exists yet, and told again by ApplyAll.
    if (owner_)
        owner_->SetDefaultButton(*this, v);
}

void PushButton::SetCancel(bool v)
{
    cancel_ = v;
    // Escape is handled only by the window; the widget itself knows nothing of cancel.
    if (owner_)
        owner_->SetCancelButton(*this, v);
}

void PushButton::Push()
{
    RequireMainThread();
    // Does nothing when the control has no widget.
    if (button())
        button()->click();
}

void PushButton::CloseControl()
{
    Action.Unbind();
    RectControl::CloseControl();
}

std::span<const PropertyDef> PushButton::Properties() const
{
    static const PropertyDef own[] = {
        Prop<&PushButton::SetCaption, &PushButton::Caption>("Caption"),
        Prop<&PushButton::SetDefault, &PushButton::Default>("Default"),
        Prop<&PushButton::SetCancel, &PushButton::Cancel>("Cancel"),
        Kept("ButtonStyle", PropertyType::Int32),
    };
    static const std::vector<PropertyDef> table
        = Join({ RectControl::Properties(), FontProperties(), own });
    return table;
}

// TextEdit

void TextEdit::ApplyAll()
{
    RectControl::ApplyAll();
    ApplyColors();
}

void TextEdit::SetTextColor(Color v)
{
    textColor_ = v;
    ApplyColors();
}

void TextEdit::SetBackColor(Color v)
{
    backColor_ = v;
    ApplyColors();
}

void TextEdit::ApplyColors()
{
    if (!widget_)
        return;
    // Starts from the application palette for this widget, so every role but Text and Base stays
    // the standard one.
    QPalette palette = QApplication::palette(widget_);
    palette.setColor(QPalette::Text, ToQColor(textColor_));
    palette.setColor(QPalette::Base, ToQColor(backColor_));
    widget_->setPalette(palette);
}

// TextField

QWidget* TextField::CreateWidget(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // text_ follows every change, typed or set, before TextChange is raised, so a handler sees the
    // new value.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this](const QString& text) {
        text_ = text;
        TextChange.Raise(*this);
    });
    return edit;
}

QLineEdit* TextField::edit() const
{
    return static_cast<QLineEdit*>(widget_.data());
}

void TextField::ApplyAll()
{
    TextEdit::ApplyAll();
    SetAlignment(alignment_);
    SetPassword(password_);
    SetReadOnly(readOnly_);
    SetLimitText(limitText_);
    SetCueText(cueText_);
    SetBorder(border_);
    // SetText runs after SetLimitText, so the line edit cuts a replayed text that is longer than
    // the limit, and the textChanged handler stores the cut text in text_.
    SetText(text_);
}

QString TextField::Text() const
{
    // With a widget, its text is the value. Without one, the last text stored or synced is.
    return edit() ? edit()->text() : text_;
}

void TextField::SetText(QString v)
{
    text_ = std::move(v);
    // setText runs only on a real change, so setting the text the field already shows raises no
    // TextChange.
    if (edit() && edit()->text() != text_)
        edit()->setText(text_);
}

void TextField::SetAlignment(std::int32_t v)
{
    alignment_ = v;
    if (edit())
        edit()->setAlignment(HorizontalAlignment(v, false) | Qt::AlignVCenter);
}

void TextField::SetPassword(bool v)
{
    password_ = v;
    if (edit())
        edit()->setEchoMode(v ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::SetReadOnly(bool v)
{
    readOnly_ = v;
    if (edit())
        edit()->setReadOnly(v);
}

void TextField::SetLimitText(std::int32_t v)
{
    limitText_ = v;
    // 0 is no limit: the most a line edit can hold, not its default of 32,767 characters.
    if (edit())
        edit()->setMaxLength(v > 0 ? v : std::numeric_limits<int>::max());
}

void TextField::SetCueText(QString v)
{
    cueText_ = std::move(v);
    if (edit())
        edit()->setPlaceholderText(cueText_);
}

void TextField::SetBorder(bool v)
{
    border_ = v;
    if (edit())
        edit()->setFrame(v);
}

void TextField::CloseControl()
{
    TextChange.Unbind();
    RectControl::CloseControl();
}

std::span<const PropertyDef> TextField::Properties() const
{
    static const PropertyDef own[] = {
        Prop<&TextField::SetBorder, &TextField::Border>("Border"),
        Prop<&TextField::SetPassword, &TextField::Password>("Password"),
        Kept("UseFocusRing", PropertyType::Boolean),
        Prop<&TextField::SetTextColor, &TextField::TextColor>("TextColor"),
        Prop<&TextField::SetBackColor, &TextField::BackColor>("BackColor"),
        Kept("Format", PropertyType::String),
        Prop<&TextField::SetCueText, &TextField::CueText>("CueText"),
        Prop<&TextField::SetText, &TextField::Text>("Text"),
        Kept("Mask", PropertyType::String),
        Prop<&TextField::SetReadOnly, &TextField::ReadOnly>("ReadOnly"),
        Prop<&TextField::SetLimitText, &TextField::LimitText>("LimitText"),
        Kept("AcceptTabs", PropertyType::Boolean),
        Prop<&TextField::SetAlignment, &TextField::Alignment>("Alignment"),
        Kept("AutomaticallyCheckSpelling", PropertyType::Boolean),
        Kept("DataSource", PropertyType::String),
        Kept("DataField", PropertyType::String),
    };
    static const std::vector<PropertyDef> table
        = Join({ RectControl::Properties(), FontProperties(), own });
    return table;
}

// Separator

QWidget* Separator::CreateWidget(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFocusPolicy(Qt::NoFocus);
    return line;
}

std::span<const PropertyDef> Separator::Properties() const
{
    // A separator adds no properties of its own.
    return RectControl::Properties();
}

} // namespace platform
