// The help window checks the spelling of its text: the text as shipped shows no mark.

#include "platform/spell/spell_dictionary.h"
#include "tests/help/help_fixture.h"
#include "tests/support/spelling_marks.h"

#include <QTest>

namespace tessary::test {
namespace {

// The folder list is emptied before each test of this class; the test still requires the
// dictionary state to be Loaded before it reads any mark.
class HelpSpelling : public HelpTest {
protected:
    void SetUp() override
    {
        HelpTest::SetUp();
        platform::SetSpellDictionaryFolders({});
    }
};

TEST_F(HelpSpelling, TheShippedTextHasNoMarkAndATypedMisspellingHasOne)
{
    ChooseMenuItem(*Window1(), "HelpShowHelp");
    ASSERT_TRUE(QTest::qWaitForWindowActive(Help()->Widget()));
    // Marks are read only once the area reports its text checked, since an empty mark list taken
    // before that would prove nothing.
    ASSERT_TRUE(WaitFor([] { return Help()->TextArea1()->SpellingChecked(); }));
    ASSERT_EQ(platform::SpellDictionaryStatus(), platform::SpellDictionaryState::Loaded);
    EXPECT_EQ(SpellingMarks(*Area()), QStringList());

    Area()->setFocus();
    Area()->moveCursor(QTextCursor::End);
    // Return starts a new paragraph, so the typed words cannot join the last word of the shipped
    // text; of the typed line only "wrods" is expected to be marked.
    QTest::keyClick(Area(), Qt::Key_Return);
    QTest::keyClicks(Area(), "Tessary finds wrods.");
    EXPECT_EQ(SpellingMarks(*Area()), QStringList { "wrods" });
}

} // namespace
} // namespace tessary::test
