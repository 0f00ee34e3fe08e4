#pragma once

/// The surface of a collider. Content registers one by name with `resources().addAsset<PhysicsMaterial>`.
struct PhysicsMaterial {
    /// Two surfaces rub with the geometric mean of their frictions.
    float friction = 0.4f;
    /// 0 to 1; of two surfaces the bouncier one counts.
    float bounciness = 0;

    bool operator==(const PhysicsMaterial&) const = default;
};
