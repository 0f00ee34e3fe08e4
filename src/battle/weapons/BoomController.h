#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

/// A bomb. The first solid thing to enter its trigger sets it off, and the blast kills every fighter in reach
/// who has no shield up. Going off hides its own image and its child "Smoke", and shows "Exploder" and
/// "Image".
class BoomController : public Component {
public:
    /// Their touch does not set it off.
    std::vector<std::string> ignoreTags;
    /// The reach of the blast. Only its shape counts, so it can stay disabled.
    Ref<CircleCollider> affectArea;
    /// For a blast that kills nobody, and for one that does.
    AudioClip freeExplode;
    AudioClip damageExplode;

    bool exploded = false;
    /// Before the blast.
    Event<> onExplode;

    /// Sets it off, once, unless `coll` is a trigger. An arrow that does so is lost. A skill's ray passes
    /// neither argument.
    void OnBoomCollision(Node* obj = nullptr, Collider* coll = nullptr);

private:
    void whenCreated() override;

    /// True when it has killed.
    bool calculateExplosion(const Collider* coll);
    void showExplosion();

    Ref<AudioSource> audioSource_;
};
