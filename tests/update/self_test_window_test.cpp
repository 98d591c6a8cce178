// The self-test window: reached by Check For Update > Check Now, it shows the running version,
// and its default button runs the check, after which no self-test window remains.

#include "app/app.h"
#include "search/window1.h"
#include "tests/support/menus.h"
#include "tests/update/update_check.h"
#include "update/self_test.h"

#include <QMainWindow>
#include <QTest>

namespace tessary::test {
namespace {

using platform::Ref;

int SelfTestWindows()
{
    int count = 0;
    for (const Ref<platform::Window>& window : platform::OpenWindows())
        count += dynamic_cast<update::selfTest*>(window.get()) != nullptr;
    return count;
}

TEST_F(UpdateCheck, CheckNowShowsOneSelfTestWindowWithTheRunningVersion)
{
    WriteDictionary(QStringList { "word" });
    ChooseMenuItem(*Window1(), "CheckForUpdateCheckNow");
    ChooseMenuItem(*Window1(), "CheckForUpdateCheckNow");
    EXPECT_EQ(SelfTestWindows(), 1);

    const Ref<update::selfTest> window = selfTest();
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Title(), u"Self Test");
    EXPECT_EQ(window->Content()->size(), QSize(212, 102));
    EXPECT_EQ(window->StaticText1()->Text(), u"Version:");
    // The layout's text gives way to the running version as the label opens.
    EXPECT_EQ(window->StaticText2()->Text(), App()->LongVersion());
    EXPECT_EQ(window->StaticText2()->TextAlign(), 2);
    EXPECT_EQ(window->PushButton1()->Caption(), u"Check for Updates");
    EXPECT_EQ(window->DefaultButton(), window->PushButton1().get());

    // Its close box starts nothing.
    window->Widget()->close();
    EXPECT_EQ(SelfTestWindows(), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.Request().isEmpty());
    EXPECT_EQ(OpenUpdateWindow(), nullptr);
}

TEST_F(UpdateCheck, ReturnInTheSelfTestWindowRunsTheCheck)
{
    Answer(Reply(200, Document("1.4.0", "", "Yes")));
    const Ref<update::selfTest> window = selfTest();
    QTest::keyClick(window->Widget(), Qt::Key_Return);
    EXPECT_FALSE(server.Request().isEmpty());
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_FALSE(modals[0].selfTestOpen);
    EXPECT_EQ(SelfTestWindows(), 0);
}

} // namespace
} // namespace tessary::test
