/*
 * Builds, once, the layout property streams of the word-list window and its controls, each from a
 * layout record of name, position, size and index, and hands the same set to every caller of Get.
 */
#include "wordlist/maintenance_layout.h"

#include "ui/layouts.h"
#include "wordlist/default_word_set.h"

namespace tessary::maintenance_layout {

using namespace ui;

const Streams& Get()
{
    // Because this is a function-local static, the lambda runs on the first call only, and its
    // initialization is thread-safe in C++11 and later; later calls return the same object.
    static const Streams streams = [] {
        const Font bold { QStringLiteral("System"), true };
        const Font plain { QStringLiteral("System"), false };
        Streams s;
        // The window is 300 wide and 400 tall. Wordwell ends at 18 + 262 = 280 and Default at 357
        // + 20 = 377, while the controls placed at x 320 or more, such as Wordwell2, lie past the
        // right edge.
        s.window = Stream(WindowLayout { "Maintenance", 300, 400, false });
        s.Wordwell
            = Stream(ListboxLayout { { "Wordwell", 18, 16, 262, 178, 0 }, true, 2, {}, plain });
        s.StaticText1 = Stream(LabelLayout { { "StaticText1", 55, 205, 122, 20, 1 },
            "Number of words:", 0, { 0, 0, 0 }, false, bold });
        s.NumWords = Stream(
            LabelLayout { { "NumWords", 189, 205, 65, 20, 2 }, {}, 0, { 0, 0, 0 }, false, bold });
        s.DeleteWord = Stream(PushButtonLayout {
            { "DeleteWord", 62, 287, 176, 20, 3 }, "Delete Selected Word", false, false, bold });
        s.AddWord = Stream(PushButtonLayout {
            { "AddWord", 196, 247, 85, 20, 4 }, "Add Word", false, false, bold });
        s.NewWord = Stream(TextFieldLayout { { "NewWord", 18, 247, 166, 22, 5 }, 0, plain });
        s.AddFile = Stream(PushButtonLayout {
            { "AddFile", 320, 361, 80, 20, 6, false }, "Add File", false, false, bold });
        s.Count = Stream(
            LabelLayout { { "Count", 330, 319, 70, 20, 7 }, {}, 0, { 0, 0, 0 }, false, plain });
        s.Warning = Stream(LabelLayout { { "Warning", 490, 361, 100, 20, 8, false }, "Please Wait",
            1, { 0xFF, 0x03, 0x09 }, false, bold });
        s.Default = Stream(PushButtonLayout {
            { "Default", 62, 357, 176, 20, 9 }, "Use Default Word Set", false, false, bold });
        // Wordwell2's rows are the default word set, so the defaults arrive with the window's
        // construction and need no file.
        s.Wordwell2 = Stream(ListboxLayout {
            { "Wordwell2", 320, 16, 262, 178, 10 }, true, 2, DefaultWordSet(), plain });
        s.DevTest = Stream(PushButtonLayout {
            { "DevTest", 320, 237, 124, 20, 11 }, "Developer Test", false, false, plain });
        s.Separator1 = Stream(SeparatorLayout { { "Separator1", 22, 329, 251, 10, 12 } });
        return s;
    }();
    return streams;
}

} // namespace tessary::maintenance_layout
