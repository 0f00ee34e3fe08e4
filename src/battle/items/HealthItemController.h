#pragma once

#include <string>
#include <vector>

#include "battle/items/ItemInterface.h"

class Collider;
class QuiverlingCharacter;

/// The pickup that fully heals the first fighter to touch it, with a limb or with an arrow.
class HealthItemController : public ItemInterface {
public:
    /// A touch counts when the collider's node or an ancestor has one of these tags. Without any, all do.
    std::vector<std::string> affectTags;

    /// The first owner uses the pickup up.
    bool setOwner(Node& taker) override;

    void onHealthItemCollide(Node& pickup, Collider& touching);
    void onHealthItemCollide(Node& pickup, QuiverlingCharacter& fighter);

private:
    void whenCreated() override;
};
