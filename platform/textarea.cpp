/*
 * Presents a QPlainTextEdit as the framework's multi-line text area. Each property is kept in a
 * member and passed on to the editor whenever one exists; ApplyAll, after the base class's own
 * pass, sets every member on the editor at once. Text is stored with the framework's CR line
 * breaks and shown with the editor's LF ones. The spelling marks are a SpellMarks object whose
 * parent is the editor, tracked through a QPointer so that it reads as null once the object is
 * deleted. Properties adds the area's own entries after those of RectControl and the font.
 */
#include "platform/textarea.h"

#include "platform/focus_frame.h"
#include "platform/print/styled_text_printer.h"
#include "platform/qt_values.h"
#include "platform/spell/spell_marks.h"

#include <QPlainTextEdit>
#include <QTextOption>

namespace platform {

QWidget* TextArea::CreateWidget(QWidget* parent)
{
    // edit() relies on the widget being this type when it casts it back.
    return new QPlainTextEdit(parent);
}

QPlainTextEdit* TextArea::edit() const
{
    // Null while there is no widget, which is why every setter stores its value first and checks
    // this before touching the editor.
    return static_cast<QPlainTextEdit*>(widget_.data());
}

void TextArea::ApplyAll()
{
    // Base class first, then each member of this class in turn, so that values set before the
    // widget existed reach it.
    TextEdit::ApplyAll();
    SetBorder(border_);
    SetScrollBarHorizontal(scrollBarHorizontal_);
    SetScrollBarVertical(scrollBarVertical_);
    SetReadOnly(readOnly_);
    SetAcceptTabs(acceptTabs_);
    SetAlignment(alignment_);
    SetText(text_);
    SetAutomaticallyCheckSpelling(checkSpelling_);
    SetUseFocusRing(useFocusRing_);
}

QString TextArea::Text() const
{
    if (!edit())
        return text_;
    QString text = edit()->toPlainText();
    // The editor separates lines with LF; the framework uses CR, so "a\nb" comes back as "a\rb".
    text.replace(u'\n', u'\r');
    return text;
}

void TextArea::SetText(QString v)
{
    text_ = std::move(v);
    if (edit()) {
        QString shown = text_;
        // The reverse of Text: "a\rb" is shown as two lines.
        shown.replace(u'\r', u'\n');
        edit()->setPlainText(shown);
    }
}

void TextArea::SetBorder(bool v)
{
    border_ = v;
    if (edit())
        edit()->setFrameShape(v ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextArea::SetScrollBarHorizontal(bool v)
{
    scrollBarHorizontal_ = v;
    if (!edit())
        return;
    edit()->setHorizontalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // With the horizontal bar, lines never wrap; without it, they wrap at the editor's width.
    edit()->setLineWrapMode(v ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextArea::SetScrollBarVertical(bool v)
{
    scrollBarVertical_ = v;
    if (edit())
        edit()->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextArea::SetReadOnly(bool v)
{
    readOnly_ = v;
    if (edit())
        edit()->setReadOnly(v);
}

void TextArea::SetAcceptTabs(bool v)
{
    acceptTabs_ = v;
    // The editor's flag means the opposite of AcceptTabs, so it is set to the negation.
    if (edit())
        edit()->setTabChangesFocus(!v);
}

void TextArea::SetHideSelection(bool v)
{
    hideSelection_ = v;
    // Hiding the selection is done through the palette, so it is applied together with the
    // colours.
    ApplyColors();
}

void TextArea::SetAlignment(std::int32_t v)
{
    alignment_ = v;
    if (!edit())
        return;
    // Alignment lives in the document's default text option, so it covers every paragraph;
    // starting from a copy of the current option keeps its other settings.
    QTextOption option = edit()->document()->defaultTextOption();
    option.setAlignment(HorizontalAlignment(v, false));
    edit()->document()->setDefaultTextOption(option);
}

void TextArea::SetAutomaticallyCheckSpelling(bool v)
{
    checkSpelling_ = v;
    if (!edit())
        return;
    // A second call with checking on keeps the existing marks. The QPointer is null once the marks
    // are deleted, whether here or together with their parent editor.
    if (v && !marks_)
        marks_ = new SpellMarks(*edit());
    else if (!v)
        delete marks_.data();
}

bool TextArea::SpellingChecked() const
{
    // With checking on, the marks must both exist and report Checked, so this is false while there
    // is no editor.
    return !checkSpelling_ || (marks_ && marks_->Checked());
}

void TextArea::SetUseFocusRing(bool v)
{
    useFocusRing_ = v;
    if (edit())
        UseFocusFrame(*edit(), v);
}

void TextArea::ApplyColors()
{
    TextEdit::ApplyColors();
    // Without HideSelection, the base class's colours stand as they are.
    if (!edit() || !hideSelection_)
        return;
    // An area without the focus draws its selection in the inactive colours: hiding it means
    // drawing it as plain text.
    QPalette palette = edit()->palette();
    // The inactive selection is drawn in the plain background and text colours, so it cannot be
    // seen.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
    edit()->setPalette(palette);
}

Ref<StyledTextPrinter> TextArea::styledTextPrinter(Ref<Graphics> surface, double width) const
{
    // The printer receives the text as it is at this call, with CR line breaks.
    return Ref<StyledTextPrinter>(new StyledTextPrinter(std::move(surface), Text(), width));
}

std::span<const PropertyDef> TextArea::Properties() const
{
    static const PropertyDef own[] = {
        Prop<&TextArea::SetBorder, &TextArea::Border>("Border"),
        // Always several lines, always plain text of any length.
        Kept("MultiLine", PropertyType::Boolean),
        Prop<&TextArea::SetScrollBarHorizontal, &TextArea::ScrollBarHorizontal>(
            "ScrollBarHorizontal"),
        Prop<&TextArea::SetScrollBarVertical, &TextArea::ScrollBarVertical>("ScrollBarVertical"),
        Kept("Styled", PropertyType::Boolean),
        Prop<&TextArea::SetUseFocusRing, &TextArea::UseFocusRing>("UseFocusRing"),
        Prop<&TextArea::SetTextColor, &TextArea::TextColor>("TextColor"),
        Prop<&TextArea::SetBackColor, &TextArea::BackColor>("BackColor"),
        Kept("Format", PropertyType::String),
        Prop<&TextArea::SetHideSelection, &TextArea::HideSelection>("HideSelection"),
        Prop<&TextArea::SetText, &TextArea::Text>("Text"),
        Kept("Mask", PropertyType::String),
        Prop<&TextArea::SetReadOnly, &TextArea::ReadOnly>("ReadOnly"),
        Kept("LimitText", PropertyType::Int32),
        Prop<&TextArea::SetAcceptTabs, &TextArea::AcceptTabs>("AcceptTabs"),
        Prop<&TextArea::SetAlignment, &TextArea::Alignment>("Alignment"),
        Prop<&TextArea::SetAutomaticallyCheckSpelling, &TextArea::AutomaticallyCheckSpelling>(
            "AutomaticallyCheckSpelling"),
        Kept("DataSource", PropertyType::String),
        Kept("DataField", PropertyType::String),
    };
    // Built on the first call and shared afterwards: the base control's entries first, then the
    // font's, then the area's own.
    static const std::vector<PropertyDef> table
        = Join({ RectControl::Properties(), FontProperties(), own });
    return table;
}

} // namespace platform
