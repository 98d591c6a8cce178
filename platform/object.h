#pragma once

#include "platform/refcounted.h"

#include <QByteArrayView>
#include <QColor>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// The value types of layout properties and how wide each is in a layout property stream.
enum class PropertyType {
    Int32, // 4 bytes, big-endian, two's complement
    Boolean, // 1 byte
    Color, // 3 bytes: red, green, blue
    String, // Int32 byte count, then that many bytes of UTF-8
};

struct Color {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(Color, Color) = default;
};

// A value as read from a stream; a String is the raw UTF-8 bytes, valid while the stream is.
using PropertyValue = std::variant<std::int32_t, bool, Color, QByteArrayView>;

class Object;

// One settable property of a framework class, found by name without regard to letter case.
struct PropertyDef {
    const char* name; // as the class declares it
    PropertyType type;
    void (*set)(Object&, const PropertyDef&, const PropertyValue&);
    QVariant (*get)(const Object&, const PropertyDef&);
};

// Base of the framework objects that carry layout properties (windows and controls).
class Object : public RefCounted {
public:
    virtual std::span<const PropertyDef> Properties() const = 0;

    // The property of this object's class with that name, letter case ignored; null if none.
    const PropertyDef* FindProperty(QByteArrayView name) const;
    // The current value of a property by name; invalid when the class gives it no value.
    QVariant Property(QByteArrayView name) const;

    // Properties that the framework keeps without acting on them (lock flags, data binding...).
    void Store(const char* name, QVariant value);
    QVariant Stored(const char* name) const;

private:
    std::vector<std::pair<const char*, QVariant>> stored_;
};

// Applies a layout property stream to the object, entry by entry in stream order (_SetProperties).
// A name that the target lacks or a stream that ends inside an entry stops the application.
void SetProperties(Object& target, QByteArrayView stream);

namespace detail {
template<class T> T FromValue(const PropertyValue& value)
{
    if constexpr (std::is_same_v<T, QString>)
        return QString::fromUtf8(std::get<QByteArrayView>(value));
    else
        return std::get<T>(value);
}
template<class T> constexpr PropertyType TypeOf()
{
    if constexpr (std::is_same_v<T, std::int32_t>)
        return PropertyType::Int32;
    else if constexpr (std::is_same_v<T, bool>)
        return PropertyType::Boolean;
    else if constexpr (std::is_same_v<T, Color>)
        return PropertyType::Color;
    else
        return PropertyType::String;
}
template<class T> QVariant ToVariant(const T& value)
{
    if constexpr (std::is_same_v<T, Color>)
        return QColor(value.red, value.green, value.blue);
    else if constexpr (std::is_same_v<T, QByteArrayView>)
        return QString::fromUtf8(value);
    else
        return QVariant::fromValue(value);
}
template<class> struct SetterTraits;
template<class C, class A> struct SetterTraits<void (C::*)(A)> {
    using Class = C;
    using Arg = std::remove_cvref_t<A>;
};
} // namespace detail

// A property backed by a setter and a getter of the class.
template<auto Set, auto Get> PropertyDef Prop(const char* name)
{
    using Class = typename detail::SetterTraits<decltype(Set)>::Class;
    using Arg = typename detail::SetterTraits<decltype(Set)>::Arg;
    return { name, detail::TypeOf<Arg>(),
        [](Object& o, const PropertyDef&, const PropertyValue& v) {
            (static_cast<Class&>(o).*Set)(detail::FromValue<Arg>(v));
        },
        [](const Object& o, const PropertyDef&) -> QVariant {
            return detail::ToVariant((static_cast<const Class&>(o).*Get)());
        } };
}

// A property that the framework keeps for the object without acting on it.
PropertyDef Kept(const char* name, PropertyType type);

// Joins the property tables of a class and its bases.
std::vector<PropertyDef> Join(std::initializer_list<std::span<const PropertyDef>> tables);

} // namespace platform
