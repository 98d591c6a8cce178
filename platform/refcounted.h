#pragma once

#include "platform/exceptions.h"

#include <cstddef>
#include <utility>

namespace platform {

// Base of every framework object that the system holds by reference. The count is not atomic:
// all of these objects live on the main thread. A handler's own references keep its window and
// control alive when the window closes while the handler still runs.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void AddRef() const noexcept { ++refs_; }
    void Release() const noexcept
    {
        if (--refs_ == 0)
            delete this;
    }

protected:
    virtual ~RefCounted() = default;

private:
    mutable int refs_ = 0;
};

// A counted reference. Using an empty one raises NilObjectException, as the framework does for
// a member called through an empty object reference.
template<class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T* p) : p_(p)
    {
        if (p_)
            p_->AddRef();
    }
    Ref(const Ref& other) : Ref(other.p_) { }
    template<class U> Ref(const Ref<U>& other) : Ref(other.get()) { }
    Ref(Ref&& other) noexcept : p_(std::exchange(other.p_, nullptr)) { }
    ~Ref()
    {
        if (p_)
            p_->Release();
    }
    Ref& operator=(Ref other) noexcept
    {
        std::swap(p_, other.p_);
        return *this;
    }

    T* get() const noexcept { return p_; }
    T* operator->() const
    {
        if (!p_)
            throw NilObjectException();
        return p_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.p_ == b.p_; }

private:
    T* p_ = nullptr;
};

} // namespace platform
