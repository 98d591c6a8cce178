/*
 * Finds properties by name in a class's table, keeps the values of properties the framework does
 * not act on, and applies a layout property stream to an object. SetProperties reads each entry as
 * a name, a space, then a value whose width depends on the property's type. It looks the name up
 * through FindProperty and passes the decoded value to that definition's setter. Definitions made
 * by Kept route their setter and getter through Store and Stored, so those values live in the
 * object's own list rather than in fields of its class.
 */
#include "platform/object.h"

#include <QtEndian>
#include <QtGlobal>

#include <cstring>

namespace platform {

const PropertyDef* Object::FindProperty(QByteArrayView name) const
{
    // Lengths first: a stream's name may hold a NUL, which must not end the comparison early.
    for (const PropertyDef& def : Properties())
        if (std::strlen(def.name) == size_t(name.size())
            && qstrnicmp(def.name, name.data(), name.size()) == 0)
            return &def;
    return nullptr;
}

QVariant Object::Property(QByteArrayView name) const
{
    const PropertyDef* def = FindProperty(name);
    return def ? def->get(*this, *def) : QVariant();
}

void Object::Store(const char* name, QVariant value)
{
    // Names are matched by pointer, not by text: an entry is found only when the same pointer is
    // passed again, as a Kept definition does by passing its own def.name to both Store and
    // Stored.
    for (auto& [key, stored] : stored_)
        if (key == name) {
            stored = std::move(value);
            return;
        }
    stored_.emplace_back(name, std::move(value));
}

QVariant Object::Stored(const char* name) const
{
    for (const auto& [key, stored] : stored_)
        if (key == name)
            return stored;
    return {};
}

PropertyDef Kept(const char* name, PropertyType type)
{
    return { name, type,
        [](Object& o, const PropertyDef& def, const PropertyValue& v) {
            o.Store(def.name, std::visit([](auto x) { return detail::ToVariant(x); }, v));
        },
        [](const Object& o, const PropertyDef& def) { return o.Stored(def.name); } };
}

std::vector<PropertyDef> Join(std::initializer_list<std::span<const PropertyDef>> tables)
{
    std::vector<PropertyDef> all;
    for (auto table : tables)
        all.insert(all.end(), table.begin(), table.end());
    return all;
}

// A broken stream is a broken build: raising stops the application through the framework's
// handling of errors instead of running on with half a layout.
void SetProperties(Object& target, QByteArrayView stream)
{
    qsizetype p = 0;
    const qsizetype end = stream.size();
    while (p < end) {
        const qsizetype space = stream.indexOf(' ', p);
        if (space < 0) {
            qWarning("layout stream ends inside a property name");
            throw RuntimeException();
        }
        const QByteArrayView name = stream.sliced(p, space - p);
        const PropertyDef* def = target.FindProperty(name);
        if (!def) {
            qWarning(
                "layout stream names an unknown property: %.*s", int(name.size()), name.data());
            throw RuntimeException();
        }
        p = space + 1;
        const uchar* at = reinterpret_cast<const uchar*>(stream.data()) + p;
        const qsizetype left = end - p;
        PropertyValue value;
        qsizetype width = 0;
        switch (def->type) {
        case PropertyType::Int32:
            width = 4;
            if (left >= width)
                value = qFromBigEndian<std::int32_t>(at);
            break;
        case PropertyType::Boolean:
            width = 1;
            if (left >= width)
                value = at[0] != 0;
            break;
        case PropertyType::Color:
            width = 3;
            if (left >= width)
                value = Color { at[0], at[1], at[2] };
            break;
        case PropertyType::String: {
            const std::int32_t count = left >= 4 ? qFromBigEndian<std::int32_t>(at) : -1;
            // With fewer than 4 bytes left, count is -1 and width becomes end, which is always
            // more than left, so the check below raises; a negative count read from the stream
            // takes the same path. Example: left 10 and count 3 give width 7, and the value is the
            // 3 bytes after the count.
            width = count < 0 ? end : 4 + qsizetype(count);
            if (left >= width)
                value = stream.sliced(p + 4, count);
            break;
        }
        }
        if (left < width) {
            qWarning("layout stream ends inside the value of %s", def->name);
            throw RuntimeException();
        }
        // A String value is a view into the stream itself; p then moves by the entry's full width,
        // so the next name starts right after this value.
        def->set(target, *def, value);
        p += width;
    }
}

} // namespace platform
