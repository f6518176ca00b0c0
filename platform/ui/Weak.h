#pragma once

#include <memory>

namespace qlm::ui {

/// The base of objects that a `Weak` can refer to. They have an identity, so are never copied or moved.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    [[nodiscard]] std::weak_ptr<void> lifetime() const { return mLifetime; }

protected:
    Tracked();
    ~Tracked() = default;
    /// For a destructor that calls out: empties the references before it does.
    void expire() { mLifetime.reset(); }

private:
    std::shared_ptr<void> mLifetime;
};

/// A pointer to a view, layer or window that becomes null when its object is destroyed.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : mObject(object) { // NOLINT(google-explicit-constructor): stands in for a pointer
        if (object)
            mLifetime = object->lifetime();
    }

    [[nodiscard]] T* get() const { return mLifetime.expired() ? nullptr : mObject; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* mObject = nullptr;
    std::weak_ptr<void> mLifetime;
};

} // namespace qlm::ui
