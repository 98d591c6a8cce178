#pragma once

#include "platform/exceptions.h"
#include "platform/refcounted.h"

#include <functional>
#include <tuple>
#include <type_traits>

namespace platform {

// A control event: bound once to a member of a window, raised by the control on the main thread.
// The handler runs through the exception wrapper; an unbound event, or one whose code raised,
// answers the result type's default.
template<class Signature> class Event;

namespace detail {
// A reference that keeps a framework object passed to a handler alive; nothing for other values.
template<class T> auto KeepAlive(T& arg)
{
    if constexpr (std::is_base_of_v<RefCounted, T>)
        return Ref<T>(&arg);
    else
        return 0;
}
} // namespace detail

template<class R, class... Args> class Event<R(Args...)> {
public:
    template<class Target> void Bind(Target* target, R (Target::*handler)(Args...))
    {
        handler_ = [target, handler](Args... args) {
            // The handler's own window may close inside it: it stays valid until the handler
            // returns.
            if constexpr (std::is_base_of_v<RefCounted, Target>) {
                const Ref<Target> keep(target);
                return (target->*handler)(args...);
            } else {
                return (target->*handler)(args...);
            }
        };
    }
    void Unbind() { handler_ = nullptr; }
    bool IsBound() const { return bool(handler_); }

    R Raise(Args... args) const
    {
        if (!handler_)
            return R();
        // A copy, so that a handler that closes its window cannot pull the code from under itself,
        // and references that keep the sender alive through that close.
        const auto handler = handler_;
        [[maybe_unused]] const auto keep = std::make_tuple(detail::KeepAlive(args)...);
        if constexpr (std::is_void_v<R>) {
            RunEventCode([&] { handler(args...); });
        } else {
            R result {};
            RunEventCode([&] { result = handler(args...); });
            return result;
        }
    }

private:
    std::function<R(Args...)> handler_;
};

} // namespace platform
