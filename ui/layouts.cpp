/*
 * Turns the layout structs of windows and controls into property streams. Each Stream overload
 * chains its entries on an Entries collector in a fixed order, and Join then returns the bytes
 * either as written or with whole entries in reverse order. Entries records where each entry
 * starts in one StreamWriter, so reversing moves finished entries without encoding them again.
 * Runs that several controls share (position, place, font, and the text-edit middle and tail) are
 * helpers, so every control that uses them keeps the same property order. Only the label and push
 * button streams take an Order; every other stream is written name first.
 */
#include "ui/layouts.h"

#include "ui/stream.h"

#include <limits>
#include <vector>

namespace tessary::ui {

namespace {

// Every control's Index entry is written as the least 32-bit value, through PositionEntries.
constexpr std::int32_t kNoIndex = std::numeric_limits<std::int32_t>::min();
// White is the fixed window background and text-edit background; black is the fixed text-edit text
// color.
constexpr platform::Color kWhite { 255, 255, 255 };
constexpr platform::Color kBlack { 0, 0, 0 };

// Collects one stream's entries in name-first order, to be written in either order. The entries
// are written one after another into one writer, which is the stream itself in name-first order:
// a large value (a list's initial rows) is copied once.
class Entries {
public:
    // Each writer method goes through Add with a lambda that captures its arguments by reference.
    // This holds only because Add runs the lambda before it returns.
    Entries& Int32(const char* n, std::int32_t v)
    {
        return Add([&] { w_.Int32(n, v); });
    }
    Entries& Boolean(const char* n, bool v)
    {
        return Add([&] { w_.Boolean(n, v); });
    }
    Entries& Color(const char* n, platform::Color v)
    {
        return Add([&] { w_.Color(n, v); });
    }
    Entries& Text(const char* n, const QString& v)
    {
        return Add([&] { w_.Text(n, v); });
    }
    Entries& String(const char* n, QByteArrayView v)
    {
        return Add([&] { w_.String(n, v); });
    }

    // The entries common to every control, from Name to TabPanelIndex.
    Entries& PositionEntries(const Place& p)
    {
        // Name is the first entry, which is what makes the name-first order; in a reversed stream
        // it comes near the end.
        return Text("Name", p.name)
            .Int32("Index", kNoIndex)
            .Int32("Left", p.left)
            .Int32("Top", p.top)
            .Int32("Width", p.width)
            .Int32("Height", p.height)
            .Boolean("LockLeft", false)
            .Boolean("LockTop", false)
            .Boolean("LockRight", false)
            .Boolean("LockBottom", false)
            .Int32("TabPanelIndex", 0);
    }
    // The same and the TabIndex, which every control but the progress bar has.
    Entries& PlaceEntries(const Place& p)
    {
        return PositionEntries(p).Int32("TabIndex", p.tabIndex);
    }
    Entries& FontEntries(const Font& f)
    {
        // Italic and Underline are always false; only the font name and Bold come from the layout.
        return Text("TextFont", f.name)
            .Boolean("Bold", f.bold)
            .Boolean("Italic", false)
            .Boolean("Underline", false);
    }
    // The entries that text fields and text areas share between their own, from UseFocusRing to
    // AutoDeactivate.
    Entries& TextEditMiddle(bool visible)
    {
        return Boolean("UseFocusRing", true)
            .Color("TextColor", kBlack)
            .Color("BackColor", kWhite)
            .Boolean("Enabled", true)
            .Text("Format", {})
            .Boolean("Visible", visible)
            .Text("HelpTag", {})
            .Boolean("AutoDeactivate", true);
    }
    // The entries that end the streams of text fields and text areas, from Mask on.
    Entries& TextEditTail(std::int32_t alignment, bool checkSpelling)
    {
        return Text("Mask", {})
            .Boolean("ReadOnly", false)
            .Int32("LimitText", 0)
            .Boolean("AcceptTabs", false)
            .Int32("Alignment", alignment)
            .Boolean("AutomaticallyCheckSpelling", checkSpelling)
            .Text("DataSource", {})
            .Text("DataField", {})
            .Text("InitialParent", {});
    }

    // Reordering only moves whole entries, so the reversed stream has exactly the same bytes and
    // length as the name-first one.
    QByteArray Join(Order order) const
    {
        if (order == Order::NameFirst)
            return w_.Bytes();
        const QByteArrayView bytes = w_.Bytes();
        QByteArray out;
        out.reserve(bytes.size());
        // Walks the entries from last to first. An entry ends where the next one starts, and the
        // last one ends at the end of the bytes. With starts 0, 10 and 25 in 40 bytes, the output
        // is bytes 25 to 40, then 10 to 25, then 0 to 10, each entry kept whole.
        for (size_t i = starts_.size(); i-- > 0;) {
            const qsizetype end = i + 1 < starts_.size() ? starts_[i + 1] : bytes.size();
            out.append(bytes.sliced(starts_[i], end - starts_[i]));
        }
        return out;
    }

private:
    template<class Write> Entries& Add(Write write)
    {
        // The offset is taken before writing, so starts_[i] is where entry i begins. Taking it
        // after writing would cut each slice one entry off.
        starts_.push_back(w_.Bytes().size());
        write();
        return *this;
    }

    StreamWriter w_;
    // Where each entry starts in the writer's bytes.
    std::vector<qsizetype> starts_;
};

} // namespace

// The window stream is always name first. Its size limits and most flags are fixed; only the size,
// frame, title, visibility and minimize button come from the layout.
QByteArray Stream(const WindowLayout& l)
{
    return Entries()
        .Int32("Placement", 0)
        .Int32("Width", l.width)
        .Int32("Height", l.height)
        .Int32("MinWidth", 64)
        .Int32("MinHeight", 64)
        .Int32("MaxWidth", 32000)
        .Int32("MaxHeight", 32000)
        .Int32("Frame", l.frame)
        .Boolean("Composite", false)
        .Boolean("HasBackColor", false)
        .Color("BackColor", kWhite)
        .Text("Title", l.title)
        .Boolean("Visible", l.visible)
        .Boolean("FullScreen", false)
        .Boolean("MenuBarVisible", true)
        .Boolean("CloseButton", true)
        .Boolean("Resizeable", false)
        .Boolean("LiveResize", false)
        .Boolean("MaximizeButton", false)
        .Boolean("MinimizeButton", l.minimizeButton)
        .Int32("MacProcID", 0)
        .Join(Order::NameFirst);
}

QByteArray Stream(const LabelLayout& l, Order order)
{
    Entries e;
    e.PlaceEntries(l.place)
        .Text("Text", l.text)
        .Int32("TextAlign", l.textAlign)
        .Color("TextColor", l.textColor)
        .Boolean("Multiline", l.multiline)
        .Boolean("Enabled", true)
        .Boolean("Visible", l.place.visible)
        .Boolean("Selectable", false)
        .Boolean("Transparent", false)
        .Text("HelpTag", {})
        .Boolean("AutoDeactivate", true)
        .FontEntries(l.font)
        .Text("DataSource", {})
        .Text("DataField", {})
        .Text("InitialParent", {});
    // Joined before TabStop is added, so TabStop is not reversed with the rest and stays last. In
    // name-first order the label stream has no TabStop at all.
    QByteArray stream = e.Join(order);
    // The reversed label streams carry TabStop after the name, which ends them.
    if (order == Order::Reversed)
        stream += Entries().Boolean("TabStop", true).Join(order);
    return stream;
}

// Push buttons write the same entries in both orders; only Join decides which way round they come
// out.
QByteArray Stream(const PushButtonLayout& l, Order order)
{
    return Entries()
        .PlaceEntries(l.place)
        .Boolean("TabStop", true)
        .Text("Caption", l.caption)
        .Boolean("Default", l.isDefault)
        .Boolean("Cancel", l.cancel)
        .Boolean("Enabled", true)
        .Boolean("Visible", l.place.visible)
        .Text("HelpTag", {})
        .Boolean("AutoDeactivate", true)
        .Int32("ButtonStyle", 0)
        .FontEntries(l.font)
        .Text("InitialParent", {})
        .Join(order);
}

// Text fields start with empty CueText and Text and never check spelling; the alignment is the
// only layout value in their tail.
QByteArray Stream(const TextFieldLayout& l)
{
    return Entries()
        .PlaceEntries(l.place)
        .Boolean("TabStop", true)
        .Boolean("Border", true)
        .Boolean("Password", false)
        .TextEditMiddle(l.place.visible)
        .FontEntries(l.font)
        .Text("CueText", {})
        .Text("Text", {})
        .TextEditTail(l.alignment, false)
        .Join(Order::NameFirst);
}

// Text areas fix the tail's alignment at 0 and turn spelling checks on; their Text comes from the
// layout.
QByteArray Stream(const TextAreaLayout& l)
{
    return Entries()
        .PlaceEntries(l.place)
        .Boolean("TabStop", true)
        .Boolean("Border", true)
        .Boolean("Multiline", true)
        .Boolean("ScrollbarHorizontal", false)
        .Boolean("ScrollbarVertical", true)
        .Boolean("Styled", false)
        .TextEditMiddle(l.place.visible)
        .Boolean("HideSelection", true)
        .FontEntries(l.font)
        .Text("Text", l.text)
        .TextEditTail(0, true)
        .Join(Order::NameFirst);
}

// InitialValue goes through String, not Text, so its bytes are written as given with no line-break
// conversion; the rows keep whatever separators the layout holds.
QByteArray Stream(const ListboxLayout& l)
{
    return Entries()
        .PlaceEntries(l.place)
        .Boolean("TabStop", true)
        .Boolean("Visible", l.place.visible)
        .Text("HelpTag", {})
        .Boolean("AutoDeactivate", true)
        .Boolean("Enabled", true)
        .Boolean("Border", true)
        .Int32("ColumnCount", 1)
        .Text("ColumnWidths", {})
        .Boolean("HasHeading", false)
        .Boolean("UseFocusRing", l.useFocusRing)
        .String("InitialValue", l.initialValue)
        .Int32("HeadingIndex", -1)
        .Boolean("ScrollbarHorizontal", false)
        .Boolean("ScrollBarVertical", true)
        .Int32("GridLinesHorizontal", l.gridLinesHorizontal)
        .Int32("GridLinesVertical", 0)
        .Int32("DefaultRowHeight", -1)
        .Int32("_ScrollWidth", -1)
        .Int32("_ScrollOffset", 0)
        .FontEntries(l.font)
        .Boolean("Hierarchical", false)
        .Boolean("EnableDrag", false)
        .Boolean("EnableDragReorder", false)
        .Boolean("RequiresSelection", false)
        .Int32("SelectionType", 0)
        .Boolean("ColumnsResizable", false)
        .Boolean("AutoHideScrollbars", true)
        .Text("DataSource", {})
        .Text("DataField", {})
        .Text("InitialParent", {})
        .Join(Order::NameFirst);
}

QByteArray Stream(const SeparatorLayout& l)
{
    return Entries()
        .PlaceEntries(l.place)
        .Boolean("TabStop", true)
        .Text("InitialParent", {})
        .Boolean("Visible", l.place.visible)
        .Text("HelpTag", {})
        .Boolean("AutoDeactivate", true)
        .Boolean("Enabled", true)
        .Join(Order::NameFirst);
}

// Built on PositionEntries rather than PlaceEntries, so the stream has no TabIndex; Value and
// Maximum come from the layout.
QByteArray Stream(const ProgressBarLayout& l)
{
    return Entries()
        .PositionEntries(l.place)
        .Boolean("Visible", l.place.visible)
        .Text("HelpTag", {})
        .Boolean("AutoDeactivate", true)
        .Boolean("Enabled", true)
        .Int32("Value", l.value)
        .Int32("Maximum", l.maximum)
        .Text("InitialParent", {})
        .Join(Order::NameFirst);
}

// Only two entries and no position entries, since a socket has no place on the window.
QByteArray Stream(const SocketLayout& l)
{
    return Entries().Text("Address", l.address).Int32("Port", l.port).Join(Order::NameFirst);
}

} // namespace tessary::ui
