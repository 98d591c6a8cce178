/*
 * Builds the About box's seven controls from its stored layout streams and wires its buttons and
 * version label. Layout sets the window's own properties, and CreateControls, through
 * CreateControls0, creates each control by name from its stream and binds its handler. The three
 * buttons hand addresses built from constants to the system's URL handler. The version label
 * replaces its stored text with the running application's long version when it opens.
 */
#include "help/about_box.h"

#include "help/about_box_layout.h"
#include "platform/application.h"
#include "platform/services.h"
#include "ui/addresses.h"
#include "ui/controls_building.h"

namespace tessary::help {

using platform::Label;
using platform::PushButton;
using platform::Ref;

platform::ClassInfo AboutBox::Class { "AboutBox.AboutBox" };

void AboutBox::Layout()
{
    platform::SetProperties(*this, about_box_layout::Get().window);
}

void AboutBox::CreateControls()
{
    CreateControls0();
}

void AboutBox::CreateControls0()
{
    const about_box_layout::Streams& s = about_box_layout::Get();
    // Creation order matches the indices 0 to 6 that the header's accessors look the controls up
    // by.
    CreateControl<PushButton>(*this, "PushButton1", s.PushButton1)
        ->Action.Bind(this, &AboutBox::PushButton1_Action);
    CreateControl<PushButton>(*this, "PushButton2", s.PushButton2)
        ->Action.Bind(this, &AboutBox::PushButton2_Action);
    CreateControl<Label>(*this, "StaticText2", s.StaticText2);
    // The three title labels get their sizes before their streams, which name none.
    CreateControl<Label>(*this, "StaticText1", s.StaticText1, true, 20);
    CreateControl<Label>(*this, "StaticText3", s.StaticText3, true, 12);
    CreateControl<Label>(*this, "StaticText4", s.StaticText4, true, 12)
        ->Open.Bind(this, &AboutBox::StaticText4_Open);
    CreateControl<PushButton>(*this, "OrderButton", s.OrderButton)
        ->Action.Bind(this, &AboutBox::OrderButton_Action);
}

void AboutBox::PushButton1_Action(PushButton&)
{
    platform::ShowURL(QStringLiteral("mailto:") + QString::fromUtf8(ui::kAuthorEmail));
}

void AboutBox::PushButton2_Action(PushButton&)
{
    platform::ShowURL(QStringLiteral("http://") + QString::fromUtf8(ui::kWebsiteHost));
}

void AboutBox::OrderButton_Action(PushButton&)
{
    // The order address carries the order code as its query, followed by a language parameter.
    platform::ShowURL(QStringLiteral("http://") + QString::fromUtf8(ui::kOrderHost)
        + QStringLiteral("/?") + QString::fromUtf8(ui::kOrderCode) + QStringLiteral("&lang=en"));
}

void AboutBox::StaticText4_Open(Label& sender)
{
    // The label comes as a reference; the application object is checked by its reference,
    // which raises NilObjectException when there is none.
    sender.SetText(Ref<platform::Application>(platform::GetAppObject())->LongVersion());
}

} // namespace tessary::help
