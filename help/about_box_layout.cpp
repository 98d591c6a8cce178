/*
 * Holds the About box's layout as values and as the byte streams its controls are built from.
 * GetValues fills the window's and the controls' layouts on its first call. Get writes each of
 * those values to a stream on its first call. Both return references to function-local statics,
 * built once under the language's rules and kept for the whole run.
 */
#include "help/about_box_layout.h"

namespace tessary::about_box_layout {

using namespace ui;

const Values& GetValues()
{
    static const Values values = [] {
        const Font systemBold { QStringLiteral("System"), true };
        const Font systemPlain { QStringLiteral("System"), false };
        const Font arialBold { QStringLiteral("Arial"), true };
        const platform::Color black { 0, 0, 0 };
        Values v;
        v.window = WindowLayout { "About...", 292, 295 };
        // The last number in each control's inner braces is its index, 0 to 6, the same index
        // AboutBox's accessors use.
        v.PushButton1 = PushButtonLayout { { "PushButton1", 86, 180, 120, 21, 0 }, "Email Author",
            false, false, systemBold };
        v.PushButton2 = PushButtonLayout { { "PushButton2", 86, 217, 120, 21, 1 }, "Visit Web Site",
            false, false, systemBold };
        // Carriage returns separate the label's lines; two in a row leave an empty line between
        // the two credits.
        v.StaticText2 = LabelLayout { { "StaticText2", 94, 84, 104, 87, 2 },
            "Developed by\rMarten Hollis\r\rSr. Beta Tester\rIlse Varga", 1, black, true,
            systemPlain };
        v.StaticText1 = LabelLayout { { "StaticText1", 20, 14, 252, 45, 3 }, "Tessary", 1, black,
            false, arialBold };
        v.StaticText3 = LabelLayout { { "StaticText3", 92, 60, 56, 20, 4 }, "Version:", 0, black,
            false, arialBold };
        // Replaced by the running version when the label opens.
        v.StaticText4 = LabelLayout { { "StaticText4", 139, 60, 61, 20, 5 }, "1.4.0 Intel", 2,
            black, false, arialBold };
        v.OrderButton = PushButtonLayout { { "OrderButton", 86, 254, 120, 21, 6 },
            "Support Pellinor", true, false, systemBold };
        return v;
    }();
    return values;
}

const Streams& Get()
{
    static const Streams streams = [] {
        const Values& v = GetValues();
        Streams s;
        // Only the window's stream keeps the default property order; each control's is written
        // reversed.
        s.window = Stream(v.window);
        s.PushButton1 = Stream(v.PushButton1, Order::Reversed);
        s.PushButton2 = Stream(v.PushButton2, Order::Reversed);
        s.StaticText2 = Stream(v.StaticText2, Order::Reversed);
        s.StaticText1 = Stream(v.StaticText1, Order::Reversed);
        s.StaticText3 = Stream(v.StaticText3, Order::Reversed);
        s.StaticText4 = Stream(v.StaticText4, Order::Reversed);
        s.OrderButton = Stream(v.OrderButton, Order::Reversed);
        return s;
    }();
    return streams;
}

} // namespace tessary::about_box_layout
