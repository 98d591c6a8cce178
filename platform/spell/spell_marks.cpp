/*
 * Marks the words that the shared dictionary does not know in one plain-text editor, acting as the
 * editor's syntax highlighter. The constructor, the dictionary-change callback and the editor's
 * first Show event all lead into Follow, which asks for the dictionary, attaches to the editor's
 * document and marks it all, or detaches, depending on the dictionary's state. While attached,
 * highlightBlock splits each paragraph into words and underlines the unknown ones, and Checked
 * reports whether the marks match the dictionary's current state.
 */
#include "platform/spell/spell_marks.h"

#include "platform/spell/spell_dictionary.h"
#include "platform/spell/words.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCharFormat>

namespace platform {

namespace {

// One format shared by every mark, built once on first use; the static local's initialisation runs
// only once.
const QTextCharFormat& Misspelt()
{
    static const QTextCharFormat format = [] {
        QTextCharFormat f;
        f.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        f.setUnderlineColor(Qt::red);
        return f;
    }();
    return format;
}

} // namespace

// shown_ starts from the editor's visibility, so an area that is already visible asks for the
// dictionary at once instead of waiting for a Show event that has already passed.
SpellMarks::SpellMarks(QPlainTextEdit& edit)
    : QSyntaxHighlighter(&edit), edit_(edit), shown_(edit.isVisible())
{
    edit.installEventFilter(this);
    // The callback is tied to this object as receiver, so it stops when the marks are deleted.
    OnSpellDictionaryChange(this, [this] { Follow(); });
    Follow();
}

// Missing counts as checked because no marks is then the right answer; Loaded is checked only once
// Follow has attached and rehighlighted; NotAsked and Loading are not.
bool SpellMarks::Checked() const
{
    switch (SpellDictionaryStatus()) {
    case SpellDictionaryState::Missing:
        return true;
    case SpellDictionaryState::Loaded:
        return document() != nullptr;
    default:
        return false;
    }
}

void SpellMarks::Follow()
{
    switch (SpellDictionaryStatus()) {
    case SpellDictionaryState::NotAsked:
        // Detaching also takes away marks made with a dictionary that has since been forgotten.
        setDocument(nullptr);
        if (shown_)
            RequestSpellDictionary();
        break;
    // Nothing to do until it settles; the change callback calls Follow again then.
    case SpellDictionaryState::Loading:
        break;
    case SpellDictionaryState::Loaded:
        // Marked at once rather than when events next run, so that the marks and Checked agree.
        if (shown_ && !document()) {
            setDocument(edit_.document());
            rehighlight();
        }
        break;
    case SpellDictionaryState::Missing:
        setDocument(nullptr);
        break;
    }
}

void SpellMarks::highlightBlock(const QString& text)
{
    // Spans are in UTF-16 units, the same units that setFormat takes.
    for (const WordSpan word : WordsToCheck(text))
        if (!SpellDictionaryKnows(QStringView(text).sliced(word.start, word.length)))
            setFormat(int(word.start), int(word.length), Misspelt());
}

bool SpellMarks::eventFilter(QObject* watched, QEvent* event)
{
    // Only the first Show matters: shown_ then stays true. The event still goes on to the base
    // filter.
    if (event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        Follow();
    }
    return QSyntaxHighlighter::eventFilter(watched, event);
}

} // namespace platform
