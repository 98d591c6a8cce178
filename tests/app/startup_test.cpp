// Start-up in its order, the application object and its menu handlers, and the ways out.

#include "app/app.h"
#include "app/startup.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/spell/spell_dictionary.h"
#include "search/window1.h"
#include "tests/support/fixture.h"
#include "tests/support/menus.h"
#include "ui/menubars.h"
#include "wordlist/maintenance.h"

#include <QAction>
#include <QTimer>

#include <stdexcept>

namespace tessary::test {
namespace {

using platform::Ref;

using Startup = TessaryTest;

// Only the last ten registered class names are checked here, in registration order. The
// framework's names come before them, starting with Object.
TEST_F(Startup, ClassesAreDescribedFrameworkFirstThenTheSystemsInOrder)
{
    const std::vector<const char*> names = platform::RegisteredClassNames();
    ASSERT_GE(names.size(), 10u);
    const std::vector<std::string> system(names.end() - 10, names.end());
    EXPECT_EQ(system,
        (std::vector<std::string> { "App", "Window1.Window1", "MenuBar1.MenuBar1",
            "Maintenance.Maintenance", "selfTest.selfTest", "updateWindow.updateWindow",
            "updateWindow.hp", "Help.Help", "AboutBox.AboutBox", "MenuBar2.MenuBar2" }));
    EXPECT_STREQ(names.front(), "Object");
}

TEST_F(Startup, EarlyStartupRegistersTheFourHandlersBeforeAnyWindow)
{
    EarlyStartup();
    EXPECT_TRUE(platform::OpenWindows().empty());
    // App() returns the same object on every call.
    EXPECT_EQ(App().get(), App().get());
    EXPECT_EQ(App()->MenuBar().get(), static_cast<platform::MenuBar*>(MenuBar1().get()));
    // The four handlers are registered in this order, before any window opens.
    EXPECT_EQ(App()->MenuHandlerNames(),
        (std::vector<QString> {
            "MaintenanceShow", "CheckForUpdateCheckNow", "HelpAbout", "HelpShowHelp" }));
    for (const QString& name : App()->MenuHandlerNames()) {
        SCOPED_TRACE(name.toStdString());
        // Each handler, called directly, returns false.
        EXPECT_FALSE((*App()->MenuHandler(name))());
    }
    // 1.4.0 splits into major 1, minor 4 and bug 0; the long form adds the platform name.
    EXPECT_EQ(App()->ShortVersion(), u"1.4.0");
    EXPECT_EQ(App()->LongVersion(), u"1.4.0 Linux");
    EXPECT_EQ(App()->MajorVersion(), 1);
    EXPECT_EQ(App()->MinorVersion(), 4);
    EXPECT_EQ(App()->BugVersion(), 0);
}

TEST_F(Startup, MenuCommandsReachTheirHandlersByName)
{
    EarlyStartup();
    // Choosing the item on Window1 reaches the application's MaintenanceShow handler, which opens
    // the word-list window at 315, 50.
    ChooseMenuItem(*Window1(), "MaintenanceShow");
    EXPECT_TRUE(Maintenance()->Visible());
    EXPECT_EQ(Maintenance()->Left(), 315);
    EXPECT_EQ(Maintenance()->Top(), 50);
    // The word-list window shows the application's bar, so its commands work there too.
    QAction* quit = MenuAction(*Maintenance(), "FileQuit");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->shortcut(), QKeySequence("Ctrl+Q"));
}

TEST_F(Startup, StartUpDoesNotLookForTheSpellingDictionary)
{
    using platform::SpellDictionaryState;
    // Forgets whatever an earlier test of this process loaded.
    platform::SetSpellDictionaryFolders({});
    SpellDictionaryState idle {}, afterHelp {};
    // A zero-delay timer runs the lambda once Main's event loop is running, so the menu choices
    // happen inside a live application.
    QTimer::singleShot(0, [&] {
        idle = platform::SpellDictionaryStatus();
        ChooseMenuItem(*Window1(), "HelpShowHelp");
        afterHelp = platform::SpellDictionaryStatus();
        // Quitting while it loads: the loading thread is joined when the application goes.
        ChooseMenuItem(*Window1(), "FileQuit");
    });
    Main();
    // The exit status is read only after Finalize has ended the run.
    platform::Finalize();
    EXPECT_EQ(platform::ExitStatus(), 0);
    // NotAsked before Help proves that start-up never asked for the dictionary. Loading just after
    // Help shows that Help starts the load.
    EXPECT_EQ(idle, SpellDictionaryState::NotAsked);
    EXPECT_EQ(afterHelp, SpellDictionaryState::Loading);
}

TEST_F(Startup, AnExceptionInEarlyStartupIsReportedOnceAndTheRunStillFinalises)
{
    AnswerMessageBoxes();
    // The bar is held across the run, so after Finalize a fresh MenuBar1 can be told apart from
    // it.
    const Ref<ui::MenuBar1> bar = MenuBar1();
    // The early start-up step is replaced by one that throws. No window opens, and the failure is
    // reported in exactly one message.
    Main([] { throw std::runtime_error("early failure"); });
    EXPECT_TRUE(platform::OpenWindows().empty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("early failure"));
    platform::Finalize();
    // Finalize releases MenuBar1's shared instance, so the accessor then builds a new one.
    EXPECT_NE(MenuBar1().get(), bar.get());
    EXPECT_NE(platform::ExitStatus(), 0);
}

TEST_F(Startup, FileQuitClosesEveryWindowSavesAndExitsWithZero)
{
    // The file holds only "kept". A row added during the run must be written after it when
    // quitting saves the list.
    WriteDictionary(QStringList { "kept" });
    QTimer::singleShot(0, [] {
        Maintenance()->Wordwell()->AddRow("podcast");
        ChooseMenuItem(*Window1(), "FileQuit");
    });
    Main();
    EXPECT_TRUE(platform::OpenWindows().empty());
    platform::Finalize();
    EXPECT_EQ(platform::ExitStatus(), 0);
    EXPECT_EQ(DictionaryLines(), (QStringList { "kept", "podcast" }));
}

TEST_F(Startup, AnExceptionInEventCodeIsReportedAndQuitsThroughTheNormalPath)
{
    AnswerMessageBoxes();
    WriteDictionary(QStringList { "kept" });
    QTimer::singleShot(0, [] {
        Maintenance()->Wordwell()->AddRow("added");
        // A handler that uses an empty reference.
        Window1()->AddMenuHandler("MaintenanceShow", [] {
            Ref<platform::Window> none;
            return none->IsOpen();
        });
        ChooseMenuItem(*Window1(), "MaintenanceShow");
    });
    Main();
    platform::Finalize();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("NilObjectException"));
    EXPECT_EQ(DictionaryLines(), (QStringList { "kept", "added" }));
    EXPECT_NE(platform::ExitStatus(), 0);
}

} // namespace
} // namespace tessary::test
