/*
 * Registers the templates that the skills spawn, effects and flight alike.
 */
#include "content/skills/Skills.h"

#include "content/skills/Flight.h"
#include "content/skills/SkillEffects.h"

void skills::registerSkills() {
    registerSkillEffects();
    registerFlight();
}
