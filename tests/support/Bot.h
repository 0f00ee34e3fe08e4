#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "playtest/Playtest.h"

enum class Aim { Chest, Head };

/// What a player learns about a weapon by using it. The defaults serve for all ten.
struct Ballistics {
    float gravity = 200;
    /// The launch speeds of the shortest pull that shoots and of a full one, and the lengths of those pulls.
    float slowest = 200;
    float fastest = 600;
    float shortestPull = 20;
    float fullPull = 120;
    float steepest = 49.5f;
    /// Seconds from letting go until the missile leaves.
    float releaseDelay = 0.08f;

    struct Shot {
        Vec2 pull;
        float flightSeconds;
    };

    /// The flatter of the two shots that carry `offset` at that speed, or at the next faster one that can.
    std::optional<Shot> solve(Vec2 offset, float speed) const {
        const float reach = std::abs(offset.x);
        for (; speed <= fastest; speed += 5) {
            const float square = speed * speed;
            const float root = square * square - gravity * (gravity * reach * reach + 2 * offset.y * square);
            const float angle = toDegrees(std::atan2(square - std::sqrt(root), gravity * reach));
            if (root < 0 || angle > steepest) continue;
            const Vec2 along = Vec2::fromAngle(angle);
            const float length = mix(shortestPull, fullPull, (speed - slowest) / (fastest - slowest));
            return Shot{Vec2{std::copysign(along.x, offset.x), along.y} * length, reach / (speed * along.x)};
        }
        return std::nullopt;
    }
};

/// Foretells a point that stands still or rides up and down, from seeing it frame by frame.
class Tracker {
public:
    void see(Vec2 point, float seconds) {
        constexpr float kSameFighter = 25;
        constexpr float kRiding = 60;
        const float speed = distance(point, last_) < kSameFighter ? (point.y - last_.y) / seconds : 0;
        if (std::abs(speed) < kRiding) {
            // A frame in which it turns round shows no speed.
            if (std::exchange(resting_, true)) speed_ = 0;
        } else {
            if (speed * speed_ < 0) (speed > 0 ? low_ : high_) = last_.y;
            speed_ = speed;
            resting_ = false;
        }
        last_ = point;
    }

    /// How far it will have moved in that time.
    Vec2 drift(float seconds) const {
        float y = last_.y + speed_ * seconds;
        if (speed_ == 0 || high_ - low_ < kShortestRide) return {0, y - last_.y};
        while (y < low_ || y > high_) y = 2 * (y < low_ ? low_ : high_) - y;
        return {0, y - last_.y};
    }

private:
    static constexpr float kShortestRide = 50;

    Vec2 last_;
    float speed_ = 0;
    bool resting_ = true;
    float low_ = -kInfinity;
    float high_ = kInfinity;
};

/// A player who sees nothing but where the fighters are (and what it is told to shoot at), and does nothing
/// but drag. It leads a moving target, and after a miss tries a higher arc, which is how it gets over the
/// barrier.
///
/// `Game` is a `Playtest`, or anything with its `fighters`, `wait`, `press`, `move` and `release`, such as
/// the remote control of another process.
template <class Game = Playtest>
class Bot {
public:
    explicit Bot(Game& game) : game_(game) {}

    Ballistics ballistics;
    /// Of two players it plays the one on the left (-1) or on the right (1).
    int side = 0;
    int finger = 0;

    /// Shoots once at the nearest enemy and watches the flight. True when that enemy was hurt.
    bool shoot(Aim aim = Aim::Chest) {
        const auto shot = pull([&] {
            const Vec2 mark = aim == Aim::Head ? target_.head : target_.chest;
            return plan(mark, [this](float seconds) { return targetTracker_.drift(seconds); });
        });
        const bool hit = shot && watchFlight(ballistics.releaseDelay + shot->flightSeconds);
        if (!hit) arc_ = (arc_ + 1) % kArcs.size();
        return hit;
    }

    /// Shoots once at what is at `mark` now and moves at a steady `velocity`, such as a pickup on its way
    /// down, and waits out the flight. False when it did not shoot.
    bool shootAt(Vec2 mark, Vec2 velocity) {
        int frames = 0;
        const auto shot = pull([&] {
            const Vec2 now = mark + velocity * (static_cast<float>(++frames) * kFrame);
            return plan(now, [velocity](float seconds) { return velocity * seconds; });
        });
        if (shot) game_.wait(ballistics.releaseDelay + shot->flightSeconds);
        return shot.has_value();
    }

    /// Waits for an enemy and shoots until one falls. False when none has within the shots or the patience.
    bool kill(Aim aim = Aim::Chest, int shots = 40) {
        for (; shots > 0 && awaitEnemy(); --shots) {
            if (shoot(aim) && targetFell_) return true;
        }
        return false;
    }

    /// Until both it and an enemy stand.
    bool awaitEnemy(float patience = 10) {
        for (; patience > 0 && !look(); patience -= kFrame) game_.wait(kFrame);
        return patience > 0;
    }

private:
    using Fighter = Playtest::SeenFighter;

    static constexpr float kFrame = 1.f / Playtest::kFramesPerSecond;
    static constexpr int kAimingFrames = 24;
    /// Where the finger goes down, on the bot's own half.
    static constexpr Vec2 kGrip{160, 40};
    /// Launch speeds, from the flattest shot to a lob.
    static constexpr std::array<float, 4> kArcs{600, 450, 400, 370};

    /// False unless both it and an enemy stand.
    bool look() { return follow(game_.fighters()); }

    bool follow(std::vector<Fighter> fighters) {
        std::erase_if(fighters, [](const Fighter& fighter) { return !fighter.alive; });
        const auto self = std::ranges::find_if(fighters, [this](const Fighter& fighter) {
            return fighter.player && fighter.chest.x * static_cast<float>(side) >= 0;
        });
        if (self == fighters.end()) return false;
        self_ = *self;
        fighters.erase(self);
        if (fighters.empty()) return false;
        target_ = std::ranges::min(fighters, {}, [this](const Fighter& enemy) { return reachTo(enemy); });

        selfTracker_.see(self_.chest, kFrame);
        targetTracker_.see(target_.chest, kFrame);
        return true;
    }

    float reachTo(const Fighter& enemy) const { return std::abs(enemy.chest.x - self_.chest.x); }

    /// Presses, aims for a moment as `aim` says, in which the bot learns how everybody moves, and lets go.
    /// The shot, unless it could not see both itself and an enemy.
    template <class Aiming>
    std::optional<Ballistics::Shot> pull(Aiming aim) {
        if (!look()) return std::nullopt;
        const Vec2 grip{std::copysign(kGrip.x, self_.chest.x), kGrip.y};
        game_.press(grip, finger);
        std::optional<Ballistics::Shot> shot;
        for (int frame = 0; frame < kAimingFrames && look(); ++frame) {
            shot = aim();
            game_.move(shot ? grip - shot->pull : grip, finger);
        }
        shot = look() ? aim() : std::nullopt;
        game_.release(shot ? grip - shot->pull : grip, finger);
        return shot;
    }

    /// A shot at `mark`, which will have moved by `drift(seconds)` in that time.
    template <class Drift>
    std::optional<Ballistics::Shot> plan(Vec2 mark, Drift drift) const {
        constexpr int kRefinements = 4;
        const float delay = ballistics.releaseDelay;
        // However a weapon is wound up, it leaves on a line through the shoulder.
        const Vec2 from = mix(self_.chest, self_.head, 0.5f) + selfTracker_.drift(delay);
        std::optional shot = ballistics.solve(mark - from, kArcs[arc_]);
        for (int i = 0; i < kRefinements && shot; ++i)
            shot = ballistics.solve(mark + drift(delay + shot->flightSeconds) - from, kArcs[arc_]);
        return shot;
    }

    bool watchFlight(float seconds) {
        constexpr float kGrace = 0.3f;
        constexpr float kSameFighter = 30;
        const Fighter before = target_;
        const auto isTarget = [&](const Fighter& fighter) {
            return fighter.alive && std::abs(fighter.chest.x - before.chest.x) < kSameFighter;
        };
        for (seconds += kGrace; seconds > 0; seconds -= kFrame) {
            const auto fighters = game_.fighters();
            const auto target = std::ranges::find_if(fighters, isTarget);
            targetFell_ = target == fighters.end();
            if (targetFell_ || target->health < before.health) return true;
            follow(fighters);
            game_.wait(kFrame);
        }
        return false;
    }

    Game& game_;
    Fighter self_{};
    Fighter target_{};
    Tracker selfTracker_;
    Tracker targetTracker_;
    std::size_t arc_ = 0;
    bool targetFell_ = false;
};
