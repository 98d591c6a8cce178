#pragma once

#include "platform/exceptions.h"

#include <functional>

namespace platform {

// A control event: bound once to a member of a window, raised by the control on the main thread.
// The handler runs through the exception wrapper; an unbound event, or one whose code raised,
// answers the result type's default.
template<class Signature> class Event;

template<class R, class... Args> class Event<R(Args...)> {
public:
    template<class Target> void Bind(Target* target, R (Target::*handler)(Args...))
    {
        handler_ = [target, handler](Args... args) { return (target->*handler)(args...); };
    }
    void Unbind() { handler_ = nullptr; }
    bool IsBound() const { return bool(handler_); }

    R Raise(Args... args) const
    {
        if (!handler_)
            return R();
        // A copy, so that a handler that closes its window cannot pull the code from under itself.
        const auto handler = handler_;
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
