#pragma once

#include <stdexcept>

/// The base of a facility that exists once while the game runs. Its owner constructs it with whatever it
/// depends on; everybody else reaches it through a short free function, such as `world()` or `prefs()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& current() {
        if (!current_) throw std::logic_error("A service was used outside its lifetime");
        return static_cast<T&>(*current_);
    }
    /// For the services that a layer above may or may not provide.
    static T* provided() { return static_cast<T*>(current_); }

protected:
    Service() { current_ = this; }
    ~Service() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline Service* current_ = nullptr;
};
