// The update document reader: values taken as they stand, between the first start tag and the
// next end tag, and a text for every input.

#include "update/update_document.h"

#include <gtest/gtest.h>

namespace tessary::update {
namespace {

// Tags are built from the name exactly as given.
TEST(UpdateDocument, Tags)
{
    EXPECT_EQ(startTag("Free"), "<Free>");
    EXPECT_EQ(endTag("Free"), "</Free>");
}

TEST(UpdateDocument, ReturnValue)
{
    // Free comes before CurrentVersion, Description appears twice and Empty has no content, so
    // order, repeats and empty values are all exercised.
    const QString document
        = QStringLiteral("<?xml version=\"1.0\"?>\n<Update>\n<Free>Yes</Free>\n"
                         "<CurrentVersion>1.4.0</CurrentVersion>\n"
                         "<Description> Faster search.\nNew words. </Description>\n"
                         "<Description>second</Description>\n<Empty></Empty>\n</Update>\n");
    // Each case holds a label for the trace, the document, the name sought and the value expected.
    // The earlier-value case shows the search begins at the first <Free> anywhere in the text, not
    // at an element boundary, and ends at the next </Free> after it.
    const struct {
        const char* what;
        QString document, name, value;
    } cases[] = {
        { "an element", document, "CurrentVersion", "1.4.0" },
        { "an element before the others", document, "Free", "Yes" },
        { "spaces and line breaks kept; the first of two wins", document, "Description",
            " Faster search.\nNew words. " },
        { "an empty value", document, "Empty", "" },
        { "a start tag inside an earlier value counts",
            "<Description>see <Free> below</Description><Free>Yes</Free>", "Free",
            " below</Description><Free>Yes" },
        { "an end tag only before the start tag", "</Free><Free>No", "Free", "" },
        { "no start tag, an end tag", "abc</Free>def", "Free", "" },
        { "no end tag after the start tag", "<Free>Yes", "Free", "" },
        { "an empty document", "", "Free", "" },
        { "tags found without regard to case, as the platform's InStr finds text",
            "<FREE>Yes</free>", "Free", "Yes" },
        { "a tag with attributes is another text", "<Free a=\"1\">Yes</Free>", "Free", "" },
        { "non-ASCII text counted in characters", "<D>\u00e9t\u00e9 \U0001F600</D>", "D",
            "\u00e9t\u00e9 \U0001F600" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compared as std::string so that a failure prints both texts.
        EXPECT_EQ(returnValue(c.document, c.name).toStdString(), c.value.toStdString());
    }
}

} // namespace
} // namespace tessary::update
