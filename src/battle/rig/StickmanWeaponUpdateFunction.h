#pragma once

class QuiverlingCharacter;

class StickmanWeaponUpdateFunction {
public:
    /// Gives the living fighter `Archer` the stance, weapon parts, clips and timings of the template
    /// `Source`. A drawn bow stays drawn. The skill's clip is not touched.
    static void SetWeapon(QuiverlingCharacter& Archer, const QuiverlingCharacter& Source);
};
