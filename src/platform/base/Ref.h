// Intrusive reference counting for platform objects (nodes, textures,
// actions). An object starts with a count of 0; RefPtr holders keep it alive
// and the last one to let go deletes it.
#pragma once

#include <cstdint>
#include <utility>

namespace platform {

class Ref {
  public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++refCount_; }
    void release() {
        if (--refCount_ == 0) delete this;
    }
    int32_t refCount() const { return refCount_; }

  private:
    int32_t refCount_ = 0;
};

template <typename T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    explicit RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <typename U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }

  private:
    T* p_ = nullptr;
};

template <typename T, typename... A>
RefPtr<T> make(A&&... args) {
    return RefPtr<T>(new T(std::forward<A>(args)...));
}

}  // namespace platform
