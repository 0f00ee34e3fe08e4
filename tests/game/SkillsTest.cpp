/*
 * Checks the characters' special skills, first on a bare stage and then in real matches. On the
 * stage, a skill's owner and a sturdy target are placed face to face, the skill is charged and set
 * off, and the target's loss of health or frozen time is compared with a table. The matches follow
 * the witch's flight, in which a second body replaces her until she lands or is sent home, and
 * health, shield and death have to pass between the two.
 */
#include "battle/Stage.h"
#include "battle/ai/AutomaticStickmanController.h"
#include "battle/fighter/ShieldController.h"
#include "battle/skills/FlyStickmanController.h"
#include "battle/skills/StickmanSkillViewController.h"
#include "battle/weapons/BoomController.h"
#include "content/fighters/Characters.h"
#include "core/prefs/GamePref.h"
#include "engine/audio/Audio.h"
#include "support/BattleTest.h"
#include "support/FigureTest.h"

namespace {

using testing::Contains;

// The values index both the figures' list and the shop's armor list, so the order has to match
// theirs.
enum Character {
    Rookie,
    Santa,
    Guardian,
    Witch,
    Chevalier,
    Cowboy,
    Viking,
    Zombie,
    Weaver,
    Automaton,
    Golem
};

// What one use of a character's skill should do to the target.
struct Effect {
    Character character;
    float damage;
    /// Seconds from setting the skill off until its effect is on the way, but has not arrived.
    float onItsWay;
};

// Weaver does no damage because that skill freezes instead. Golem's figure is the sum of two
// blows, 157 in all.
constexpr Effect kEffects[] = {
    {Santa, 50, 0.7f},      {Guardian, 77, 0.4f},   {Witch, 100, 0.4f},  {Chevalier, 100, 0.4f},
    {Cowboy, 75, 0.5f},     {Viking, 150, 0.4f},    {Zombie, 100, 0.4f}, {Weaver, 0, 0.5f},
    {Automaton, 100, 0.5f}, {Golem, 90 + 67, 0.4f},
};
// More than two uses of the strongest skill take, 2 x 157 = 314, so the target outlives both
// rounds.
constexpr float kPlentyOfHealth = 1000;

std::string nameOf(Character character) {
    return figure::characters()[character].name;
}

float lossOf(const QuiverlingCharacter& fighter) {
    return fighter.health().maximumHealth - fighter.health().currentHealth;
}

// The first flag marks a skill that goes off by itself, the second one that waits for the next
// shot; useSkill() tells them apart.
bool isCharged(const QuiverlingCharacter& fighter) {
    return fighter.archer()->UsingSkill || fighter.archer()->SpecialControllableSkill;
}

class SkillsTest : public FigureTest {
protected:
    /// On a cleared stage, with the owner on the left for a `side` of 1 and on the right for -1.
    void meet(Character character, float side = 1) {
        // Tests call this in loops, so the figures and leftovers of the previous pass go first.
        clearStage();
        // The sign mirrors both the place and the facing: a side of -1 puts the owner at x = 270
        // and the target at x = -250.
        owner = stand({{-270 * side, -130}, side > 0, 0, character});
        // Longer than the 270 frames watched after each use, which last 4.5 s at sixty a second,
        // so a skill does not go off twice in one round.
        owner->archer()->SkillLoadingTime = 5;
        target = stand({{250 * side, -20}, side < 0});
        target->health().setMaximumHealth(kPlentyOfHealth);
    }

    /// Waits for the charge, and shoots if the skill is a weapon.
    void useSkill() {
        ASSERT_TRUE(waitUntil([&] { return isCharged(*owner); }));
        // Already going off by itself, so no shot is needed.
        if (owner->archer()->UsingSkill) return;
        draw(*owner, 30);
        game->wait(0.3f);
        shoot(*owner, 30, middleOf(*target, bones::LeftThigh));
    }

    Ref<QuiverlingCharacter> owner;
    Ref<QuiverlingCharacter> target;
};

TEST_F(SkillsTest, EverySkillTakesItsEffectFacingBothWaysAndComesAgain) {
    for (const Effect& effect : kEffects) {
        for (const float side : {1.f, -1.f}) {
            const std::string name = nameOf(effect.character);
            SCOPED_TRACE(fmt::format("{}, side {}", name, side));
            meet(effect.character, side);
            const Vec2 home = owner->node().worldPosition();
            // Clears the sounds of earlier passes, so the check at the end hears this character's
            // own.
            audio().forgetPlayed();

            // The second round shows that the skill recharges; losses add up, so Viking's 150
            // becomes 300.
            for (int round = 1; round <= 2; ++round) {
                useSkill();
                int heldFrames = 0;
                for (int frame = 0; frame < 270; ++frame) {
                    // One picture per character, taken in the first round with the owner on the
                    // left.
                    if (round == 1 && side > 0 && frame == 34) snapshot("skill-" + name);
                    game->frame();
                    // Adds one for each frame spent frozen, which gives the length of the freeze:
                    // about 180 frames for Weaver, none for the others.
                    heldFrames += target->freeze();
                }
                EXPECT_EQ(lossOf(*target), effect.damage * round);
                EXPECT_NEAR(heldFrames, effect.character == Weaver ? 180 : 0, 3);
                // Compared exactly: a skill that moves its owner has to put it back on the same
                // spot.
                EXPECT_EQ(owner->node().worldPosition(), home);
                EXPECT_TRUE(owner->isLive() && owner->archer()->isShootable());
            }
            EXPECT_THAT(audio().played(), Contains("skill-" + name));
        }
    }
}

TEST_F(SkillsTest, AnEffectEndsQuietlyWhenItsTargetOrItsOwnerGoesOnTheWay) {
    for (const Effect& effect : kEffects) {
        for (const int fate : {0, 1, 2, 3}) {
            // Bit 0 picks who goes and bit 1 how: 0 is the target dying, 1 the owner dying, 2 the
            // target destroyed and 3 the owner destroyed.
            const bool ownerGoes = fate & 1, isDestroyed = fate & 2;
            SCOPED_TRACE(
                fmt::format("{}, owner {}, destroyed {}", nameOf(effect.character), ownerGoes, isDestroyed));
            // Mirrors two of the four fates, so that either victim, and either way of going, is
            // seen from both sides.
            meet(effect.character, fate == 1 || fate == 2 ? -1 : 1);
            useSkill();
            game->wait(effect.onItsWay);

            QuiverlingCharacter& victim = ownerGoes ? *owner : *target;
            // Destroying the parent takes the whole figure away, so `victim` must not be used
            // after this line.
            isDestroyed ? victim.node().parent()->destroy() : victim.die();
            game->wait(8);
            EXPECT_THAT(takeFaults(), testing::IsEmpty());
            // The target may be destroyed by now, so the Ref is tested before it is followed.
            EXPECT_FALSE(target && target->freeze());
            EXPECT_TRUE(ownerGoes || owner->isLive());
            // Nodes that the skills create while they run; one still found after eight seconds
            // would have been left behind.
            for (const char* leftover :
                 {"Flying Gift", "Revolver Shot", "Silk Thread", "Silk Web", "Beam", "Flying Body"})
                EXPECT_EQ(world().findNode(leftover), nullptr) << leftover;
        }
    }
}

TEST_F(SkillsTest, ARayStopsAtTheFirstFighterOrWallButThePresentAtNothing) {
    for (const Character character : {Santa, Cowboy, Weaver, Automaton}) {
        for (const bool wall : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, wall {}", nameOf(character), wall));
            meet(character);
            // Stands between the owner at x = -270 and the target at x = 250, in the way of a ray.
            auto& bystander = stand({{120, -10}, false});
            if (wall) stage->addChild("Wall").add<BoxCollider>(Vec2{20, 400});
            useSkill();
            game->wait(1.5f);
            // The present passes both the wall and the bystander and reaches the target; the three
            // rays stop short of it.
            EXPECT_EQ(lossOf(*target) > 0 || target->freeze(), character == Santa);
            EXPECT_EQ(lossOf(bystander) > 0 || bystander.freeze(), character != Santa && !wall);
        }
    }
}

TEST_F(SkillsTest, ARayTakesPickupsAndSetsOffBombsOnItsWay) {
    meet(Cowboy);
    // Places a trigger on the pickup layer at the height of the ray. The two plain pickups differ
    // in nothing but their names, so the name decides what is gained.
    const auto inLine = [&](const char* name, float x) -> Node& {
        Node& node = stage->addChild(name).at({x, 45});
        node.layer = layers::kPickup;
        node.add<CircleCollider>(25).isTrigger = true;
        return node;
    };
    inLine("shield", -100);
    inLine("superarrow", 100);
    Node& bomb = inLine("Boom", 0);
    bomb.add<Image>();
    for (const char* part : {"Smoke", "Exploder", "Image"}) bomb.addChild(part);
    // The blast uses the bomb's own circle of radius 25, far from the target 250 away, so the loss
    // checked below is the ray's own.
    bomb.add<BoomController>().affectArea = bomb.get<CircleCollider>();

    useSkill();
    game->wait(0.8f);
    EXPECT_TRUE(bomb.get<BoomController>().exploded);
    EXPECT_TRUE(owner->shield());
    EXPECT_EQ(owner->archer()->superArrow, 1);
    // Exactly Cowboy's damage: the ray went on past all three objects undiminished.
    EXPECT_EQ(lossOf(*target), 75);
}

/// The witch in a real match, played by touch.
class FlightTest : public BattleTest {
protected:
    void startAs(Character character, const std::string& scene = scenes::kPlayingLeft) {
        // Bought first, so that the character is owned when it is made the current one.
        ShopArmorList::armors()[character].pref().buy();
        ShopArmorList::setCurrentArmor(character);
        startDuel(scene);
        // The archer looks on.
        for (auto* brain : world().findAll<AutomaticStickmanController>()) brain->remove();
    }

    /// `degrees` is above the horizon, whichever way she faces.
    void pull(float degrees, float length) {
        // The finger is dragged opposite to the shot, as on a bowstring. At 45 degrees and length
        // 70 it goes to about (-49, -49) when she faces right and (49, -49) when she faces left.
        const Vec2 finger = Vec2::fromAngle(degrees) * Vec2{player().facesLeft() ? length : -length, -length};
        game->press({});
        game->move(finger);
        game->wait(0.1f);
        game->release(finger);
        game->wait(0.2f);
    }

    void takeOff(float degrees, float length) {
        // Eleven seconds cover a full charge, which takes about ten in a match.
        EXPECT_TRUE(waitUntil([] { return isCharged(player()); }, 11));
        pull(degrees, length);
    }

    /// The body that stands in for her.
    static QuiverlingCharacter& rider() {
        return *Ref(world().find<FlyStickmanController>())->node().findBelow<QuiverlingCharacter>();
    }

    [[nodiscard]] bool comesBack() {
        return waitUntil([] { return player().isLive(); }, 6);
    }

    // Finds out by trying, so a success leaves a new arrow in flight. Ids are compared because the
    // earlier arrow may no longer exist.
    bool canShoot() {
        const Ref<ArrowController> last = player().archer()->latestArrow;
        pull(20, 100);
        return player().archer()->latestArrow && player().archer()->latestArrow.id() != last.id();
    }
};

TEST_F(FlightTest, AFlightThatLandsNowhereSafeEndsWhereItBegan) {
    for (const char* scene : {scenes::kPlayingLeft, scenes::kPlayingRight}) {
        startAs(Witch, scene);
        // Raised so that the second flight has something to run into.
        match().barrierPanel->setActive(true);
        const Vec2 home = player().node().worldPosition();
        // Off the side, into the barrier, and down into the clouds.
        for (const auto& [degrees, length] : {std::pair(49.f, 120.f), {5.f, 100.f}, {-5.f, 22.f}}) {
            SCOPED_TRACE(fmt::format("{}, {} degrees", scene, degrees));
            takeOff(degrees, length);
            // While she is away, the same pull must not release an arrow.
            EXPECT_FALSE(canShoot());
            ASSERT_TRUE(comesBack());
            EXPECT_EQ(player().node().worldPosition(), home);
            EXPECT_TRUE(canShoot());
        }
    }
}

TEST_F(FlightTest, HerCloudSetsHerDownAndHerTowerFollows) {
    for (const char* scene : {scenes::kPlayingLeft, scenes::kPlayingRight}) {
        startAs(Witch, scene);
        // A short pull aimed downwards, which lands her on the cloud instead of sending her home.
        takeOff(-35, 25);
        ASSERT_TRUE(comesBack());
        game->wait(0.6f);
        const Vec2 feet = player().node().worldPosition();
        // The absolute value covers both scenes, where she stands on opposite sides.
        EXPECT_NEAR(std::abs(feet.x), 182, 30);
        EXPECT_NEAR(feet.y, -130, 1);
        EXPECT_EQ(player().node().parent()->child("Perch").worldPosition(), feet);
        EXPECT_TRUE(canShoot());
    }
}

TEST_F(FlightTest, HealthShieldAndDeathCarryAcrossAFlight) {
    startAs(Witch);
    // Her full health is 115, so this leaves 100, and the body in the air has to start from that
    // figure.
    player().health().addHealth(-15);
    player().addShield(true, false, 15);
    takeOff(45, 70);
    QuiverlingCharacter& body = rider();
    EXPECT_EQ(body.health().currentHealth, 100);
    EXPECT_TRUE(body.shield());

    body.beHit(40, {}, {1, 0});
    // The healing is given to the player but reaches the body: 100 - 40 + 10 = 70. The shield does
    // not soften this hit.
    EXPECT_TRUE(player().addHealth(10));
    EXPECT_EQ(body.health().currentHealth, 70);
    game->wait(0.3f);
    snapshot("flight-shielded");
    ASSERT_TRUE(comesBack());
    EXPECT_EQ(player().health().currentHealth, 70);
    EXPECT_TRUE(player().shield());

    takeOff(45, 70);
    // Takes exactly the 70 that are left, so the death in the air has to count as the player's
    // own.
    rider().beHit(70, {}, {1, 0});
    EXPECT_FALSE(player().isAlive() || match().playerAlive);
    game->wait(0.2f);
    match().generatePlayer();
    game->wait(0.2f);
    EXPECT_TRUE(canShoot());
}

TEST_F(FlightTest, InATwoPlayerMatchSheIsHitInTheAirAndRamsTheOtherPlayer) {
    ShopArmorList::TwoPlayerArmorLeft.setValue(Witch);
    ShopArmorList::TwoPlayerArmorRight.setValue(Rookie);
    game->load(scenes::kTwoPlayer);
    // Long enough for the witch's skill to charge, so her next shot becomes a flight.
    game->wait(11);
    snapshot("flight-two-players");
    // One indicator for two players, because the rookie has no skill to show.
    EXPECT_EQ(world().findAll<StickmanSkillViewController>().size(), 1u);
    const auto fighters = world().findAll<QuiverlingCharacter>();
    ASSERT_EQ(fighters.size(), 2u);
    // The bool serves as an index: if the first fighter faces left, the second is taken, so the
    // witch is the one facing right.
    const Ref<QuiverlingCharacter> witch = fighters[fighters[0]->facesLeft()];
    const Ref<QuiverlingCharacter> rookie = witch->enemies().at(0);
    const Vec2 home = witch->node().worldPosition();

    witch->archer()->shot(500, 40, centerOf(rookie->node()));
    game->wait(0.5f);
    ASSERT_FALSE(witch->isLive());
    // With the witch in flight, the rookie's list of enemies leads to the body in the air, and the
    // hit must show on her after she returns.
    rookie->enemies().at(0)->beHit(30, {}, {-1, 0});
    ASSERT_TRUE(waitUntil([&] { return witch->isLive(); }));
    // The hit of 30 and no more: ramming the rookie costs her nothing.
    EXPECT_EQ(lossOf(*witch), 30);
    EXPECT_EQ(witch->node().worldPosition(), home);
    EXPECT_FALSE(rookie->isAlive());
    game->wait(5);
    EXPECT_EQ(world().findAll<QuiverlingCharacter>().size(), 2u);
}

TEST_F(FlightTest, TheIndicatorFillsInThePlayersCornerButNotForTheRookie) {
    startAs(Rookie);
    game->wait(0.1f);
    EXPECT_EQ(world().find<StickmanSkillViewController>(), nullptr);

    // The trial lends the witch while the rookie stays the equipped character.
    TrialArguments::armorID = Witch;
    GamePref::setLeftHand(false);
    startAs(Rookie, scenes::kTrial);
    game->wait(5);
    const auto& view = *world().find<StickmanSkillViewController>();
    snapshot("indicator");
    EXPECT_GT(view.node().worldPosition().x, 300);
    // Half full after five seconds, as a charge takes about ten.
    EXPECT_NEAR(view.TopImage->fillAmount, 0.5f, 0.02f);
    takeOff(45, 70);
    EXPECT_LT(view.TopImage->fillAmount, 0.05f);
}

}  // namespace
