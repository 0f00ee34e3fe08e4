#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

/// Names one object for ever: a slot of the object table, and which of that slot's tenants is meant.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 names nothing.

    bool operator==(const ObjectId&) const = default;
};

/// Told when an object that it watches is destroyed, as an event that holds that object's listeners is.
class DepartureWatch {
public:
    virtual ~DepartureWatch() = default;
    virtual void departed(ObjectId object) = 0;
};

/// What a `Ref` can point to: a node or a component. Main thread only.
class Object {
public:
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return id_; }

    /// Null once that object is gone.
    static Object* withId(ObjectId id) {
        return id.generation != 0 && slots_[id.index].generation == id.generation ? slots_[id.index].object
                                                                                  : nullptr;
    }

    /// Tells `watch` when that object is destroyed, unless the watch is gone by then. A watch given twice for
    /// one object is told once; one given for an object that is gone already is never told.
    static void watchDeparture(ObjectId id, const std::shared_ptr<DepartureWatch>& watch);

protected:
    Object();
    /// Takes the id that the current `CloneScope` reserved for the copy of `original`, or else a new one.
    Object(const Object& original);

private:
    friend class CloneScope;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        bool watched = false;  ///< Whether `watches()` holds some for its tenant.
    };

    /// Weak, so that a watch that goes first leaves nothing to tell. Kept apart from the slots, which are as
    /// many as the most objects there ever were at once, while few objects are watched.
    using Watches = std::unordered_map<std::uint32_t, std::vector<std::weak_ptr<DepartureWatch>>>;

    static ObjectId reserveId();
    static Watches& watches();
    void tellDeparture() const;

    static inline std::vector<Slot> slots_;
    static inline std::vector<std::uint32_t> freeSlots_;
    ObjectId id_;
};

/// While one exists, a copied `Ref` to a reserved object points to that object's copy instead. This is all
/// that cloning needs to keep a tree's references inside the new tree, even those captured by lambdas.
class CloneScope {
public:
    CloneScope();
    CloneScope(const CloneScope&) = delete;
    ~CloneScope();

    void reserveCopyOf(const Object& original);

    static ObjectId translate(ObjectId id) { return current_ ? current_->copyOf(id) : id; }

private:
    ObjectId copyOf(ObjectId id) const;

    static inline CloneScope* current_ = nullptr;
    std::unordered_map<const Object*, ObjectId> copies_;
};
