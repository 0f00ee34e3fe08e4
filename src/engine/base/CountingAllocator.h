#pragma once

#include <cstddef>
#include <memory>

/// The room that a set of containers holds, and how often they have taken it.
struct AllocationCount {
    std::size_t bytes = 0;
    std::size_t allocations = 0;
};

/// The standard allocator, telling a count of all that it takes and gives back. So what a set of containers
/// holds is known without listing them, and a container left out of any such list is still counted.
template <class T>
class CountingAllocator {
public:
    using value_type = T;

    explicit CountingAllocator(AllocationCount& count) : count_(&count) {}
    /// Implicit, as the containers ask of an allocator.
    template <class U>
    CountingAllocator(const CountingAllocator<U>& other) : count_(other.count()) {}

    T* allocate(std::size_t n) {
        T* taken = std::allocator<T>().allocate(n);
        count_->bytes += n * sizeof(T);
        ++count_->allocations;
        return taken;
    }
    void deallocate(T* given, std::size_t n) {
        std::allocator<T>().deallocate(given, n);
        count_->bytes -= n * sizeof(T);
    }

    AllocationCount* count() const { return count_; }

    template <class U>
    bool operator==(const CountingAllocator<U>& other) const {
        return count_ == other.count();
    }

private:
    AllocationCount* count_;
};
