#pragma once

#include "engine/scene/Component.h"

/// Plays short animations on one side of a match's header. Each is a clone of a hidden template, and is
/// expected to destroy itself.
class ScoreViewEffectController : public Component {
public:
    Ref<Node> die;
    Ref<Node> health;
    Ref<Node> superdamage;
    Ref<Node> shield;
    Ref<Node> freeze;

    void triggerDie() const { play(*die); }
    void triggerHealth() const { play(*health); }
    void triggerSuperdamage() const { play(*superdamage); }
    void triggerShield() const { play(*shield); }
    void triggerFreeze() const { play(*freeze); }

private:
    void whenCreated() override {
        for (Node* effect : {die, health, superdamage, shield, freeze}) effect->setActive(false);
    }
    static void play(const Node& effect) { instantiate(effect, effect.parent()).setActive(true); }
};
