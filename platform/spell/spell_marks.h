#pragma once

#include <QSyntaxHighlighter>

class QPlainTextEdit;

namespace platform {

// The spelling marks of one text area: every word that the shared dictionary does not know
// carries the spell-check underline, from the first time the area shows, and is marked again as
// the user types. It belongs to the area's widget; deleting it takes the marks away.
class SpellMarks : public QSyntaxHighlighter {
public:
    explicit SpellMarks(QPlainTextEdit& edit);

    // Whether the marks give the dictionary's answer for the whole text: the dictionary is
    // missing, or it is loaded and every paragraph has been checked with it.
    bool Checked() const;

protected:
    void highlightBlock(const QString& text) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Brings the marks in line with the dictionary: asks for it once the area has shown, marks
    // the whole text once it is loaded, and takes the marks away when it is not.
    void Follow();

    QPlainTextEdit& edit_;
    bool shown_;
};

} // namespace platform
