#pragma once

#include "battle/skills/CharacterSkill.h"
#include "battle/skills/SpiderSilkController.h"
#include "engine/audio/AudioClip.h"

/// Casts a thread at the first fighter in the line to the rival, and holds that one in a web.
class SpidermanSkillController : public CharacterSkill {
public:
    static constexpr float kWebSeconds = 3;

    Ref<SpiderSilkController> SpiderSilkPrefab;
    /// It is put under the target's root.
    Ref<Node> SpiderWebPrefab;
    /// Of the web closing.
    ::AudioClip AudioClip;

    void ApplySkill() override;

private:
    void wrap(QuiverlingCharacter& target) const;
};
