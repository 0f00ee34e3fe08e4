#pragma once

class WitchSkillController;

namespace skills {

/// While the witch has her broom, a cloud waits a little ahead of her perch, which follows her if she lands
/// on it. There is none once she has moved up, nor beside a perch that travels.
void addLandingCloud(WitchSkillController& skill);

}  // namespace skills
