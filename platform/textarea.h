#pragma once

#include "platform/controls.h"

#include <QPointer>

class QPlainTextEdit;

namespace platform {

class Graphics;
class SpellMarks;
class StyledTextPrinter;

// A multi-line area of plain text that the user can edit, scrolled vertically. As in every text
// of the framework, its line breaks are CRs.
class TextArea : public TextEdit {
public:
    using TextEdit::TextEdit;

    QString Text() const;
    void SetText(QString v);
    bool Border() const { return border_; }
    void SetBorder(bool v);
    // Without a horizontal scroll bar, lines wrap at the area's width.
    bool ScrollBarHorizontal() const { return scrollBarHorizontal_; }
    void SetScrollBarHorizontal(bool v);
    bool ScrollBarVertical() const { return scrollBarVertical_; }
    void SetScrollBarVertical(bool v);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    // Without AcceptTabs the Tab key moves the focus on.
    bool AcceptTabs() const { return acceptTabs_; }
    void SetAcceptTabs(bool v);
    // With HideSelection the selection is not shown while the area lacks the focus.
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool v);
    // 0 default (left), 1 left, 2 centred, 3 right.
    std::int32_t Alignment() const { return alignment_; }
    void SetAlignment(std::int32_t v);
    // A multiple of single spacing, kept like TextUnit: the area draws its lines single-spaced.
    double LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(double v) { lineSpacing_ = v; }
    // With AutomaticallyCheckSpelling the words that the dictionary does not know are marked,
    // from the first time the area shows, and again as the user types.
    bool AutomaticallyCheckSpelling() const { return checkSpelling_; }
    void SetAutomaticallyCheckSpelling(bool v);
    // Whether the spelling marks are settled: the dictionary has been looked for (and loaded,
    // when there is one) and the whole text has been checked with it since. Always true without
    // AutomaticallyCheckSpelling.
    bool SpellingChecked() const;
    // Whether the platform's focus frame is drawn round the area while it has the focus.
    bool UseFocusRing() const { return useFocusRing_; }
    void SetUseFocusRing(bool v);

    // A printer that draws the area's current text on the surface in a column `width` wide.
    Ref<platform::StyledTextPrinter> styledTextPrinter(Ref<Graphics> surface, double width) const;

    std::span<const PropertyDef> Properties() const override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;
    void ApplyColors() override;

private:
    QPlainTextEdit* edit() const;
    QString text_;
    bool border_ = true, scrollBarHorizontal_ = false, scrollBarVertical_ = true;
    bool readOnly_ = false, acceptTabs_ = false, hideSelection_ = true;
    bool checkSpelling_ = false, useFocusRing_ = true;
    QPointer<SpellMarks> marks_;
    std::int32_t alignment_ = 0;
    double lineSpacing_ = 1.0;
};

} // namespace platform
