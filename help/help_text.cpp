/*
 * Builds the help text once, on the first call, from six paragraphs, and returns a reference to it
 * for the rest of the run.
 */
#include "help/help_text.h"

#include <QStringList>

namespace tessary {

const QString& HelpText()
{
    // Joining with two carriage returns leaves an empty line between paragraphs; six paragraphs
    // get five separators and none at the end.
    static const QString text = QStringList {
        "Use this utility to find crossword puzzle words when you do not have all the letters.  "
        "A default word set of over forty-eight thousand words is included and you can "
        "add/delete words from this word set.",
        "The \"?\" and \"/\" characters are wild cards.  Use a wild card when you do not know a "
        "letter.  Type the search word with letters and wild cards into the field and click on "
        "the \"Start\" button.  All words meeting the search word will be added to the table.  "
        "Changing the search word clears the table for the next search.",
        "When you first start, the application uses a default word set.  The Maintenance window "
        "can be used to add and delete words.  Add a word by entering the new word into the "
        "field to the left of the \"Add Word\" button and clicking on the \"Add Word\" button.  "
        "Delete a word by clicking on the word in the list and clicking on the \"Delete Word\" "
        "button.  Notice that the number of words displayed changes as you add or delete "
        "words.  The list is sorted automatically as words are added.",
        "Click on the \"Use Default Word Set\" button to revert to the default word set.",
        "Your word set is reloaded automatically when you launch this utility and saved "
        "automatically when you quit the utility.",
        QString::fromUtf8("Icon: a grid of letter tiles, \xC2\xA9 Tessary 2024."),
    }.join(QStringLiteral("\r\r"));
    return text;
}

} // namespace tessary
