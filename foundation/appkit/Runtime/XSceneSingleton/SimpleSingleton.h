#pragma once
// A plain object made with its default constructor on first use.
#include <memory>

namespace App {

template <class T> class SimpleSingleton {
public:
    static T& Instance() {
        if (!instance_)
            instance_ = std::make_unique<T>();
        return *instance_;
    }
    // The next Instance() makes a fresh one.
    static void Destroy() { instance_.reset(); }

private:
    inline static std::unique_ptr<T> instance_;
};

} // namespace App
