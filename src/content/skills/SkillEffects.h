#pragma once

/// What the posed skills send across the arena, by the names of the templates.
namespace skills {

constexpr char kGiftTemplate[] = "Flying Gift";
constexpr char kBulletTemplate[] = "Revolver Shot";
constexpr char kThreadTemplate[] = "Silk Thread";
constexpr char kWebTemplate[] = "Silk Web";
constexpr char kBeamTemplate[] = "Beam";

constexpr float kGiftSeconds = 0.75f;

void registerSkillEffects();

}  // namespace skills
