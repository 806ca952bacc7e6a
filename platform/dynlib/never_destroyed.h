// A process-wide object kept alive through exit: libraries still mapped then run their static
// destructors after ours, and they call back into the loading tables.
#pragma once

namespace platform::dynlib {

template <class T>
class NeverDestroyed {
public:
    NeverDestroyed() : value_() {}
    ~NeverDestroyed() {}
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;
    T& get() { return value_; }

private:
    union {
        T value_;
    };
};

}  // namespace platform::dynlib
