/*
 * Spawns one archer at a time by cloning the inactive template, and plans the next when that one
 * dies. A spawn picks a spot, names a weapon by the score, activates the clone and listens for its
 * death; the death raises the events, adds to the score and calls the next spawn after a delay.
 * The score thus drives the choice of weapons through the table of armouries. Changes made to the
 * template, such as tougher health, reach later clones but not an archer that already stands.
 */
#include "battle/ai/AutomaticSpawnController.h"

#include "battle/Stage.h"
#include "battle/ai/AutomaticStickmanController.h"
#include "battle/arena/Walking.h"
#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/rig/StickmanUpdater.h"
#include "core/catalogue/WeaponPref.h"
#include "engine/base/Random.h"

namespace {

constexpr float kRespawnDelay = 2;
constexpr float kSuperHealthScale = 1.5f;
constexpr int kSpotRetries = 10;

struct Armoury {
    int lastScore;
    int weapon;
    /// Every other archer carries any weapon instead.
    bool alternates;
};

// Rows must stay in rising order of score, since the lookup stops at the first row that is not yet
// passed.
constexpr Armoury kArmouries[] = {
    {5, 0, false}, {10, 3, false}, {15, 4, false}, {20, 2, false}, {25, 1, false},
    {30, 6, true}, {35, 7, true},  {40, 5, true},  {45, 6, true},  {50, 5, true},
};
static_assert(WeaponPref::firstStrayWeapon(kArmouries, &Armoury::weapon) == -1,
              "a row of kArmouries names a weapon past the end of the catalogue: the row (from 0) that the "
              "comparison below reduces to");

// The template is inactive, and so is a fresh clone, hence the search through inactive nodes.
StickmanUpdater& holderOf(const Node& archer) {
    return *Ref(archer.findBelow<StickmanUpdater>(Search::IncludeInactive));
}

}  // namespace

// The last score of a row is inclusive: 5 still gives weapon 0, and 6 gives weapon 3. Scores above
// 50 pass the whole table and get any weapon.
std::vector<int> AutomaticSpawnController::getAutomaticStickmanSpawnID(int score) {
    for (const Armoury& armoury : kArmouries) {
        if (score > armoury.lastScore) continue;
        return armoury.alternates ? std::vector{armoury.weapon, kAnyWeapon} : std::vector{armoury.weapon};
    }
    return {kAnyWeapon};
}

bool AutomaticSpawnController::superHealth() {
    float& healthScale = holderOf(automaticBowquill()).healthScale;
    // A scale other than 1 marks the template as toughened, so repeated calls do not multiply it
    // further.
    if (healthScale != 1) return false;
    healthScale = kSuperHealthScale;
    return true;
}

void AutomaticSpawnController::setOriginPosition() {
    if (currentStickman) currentStickman->setWorldPosition(originPosition);
}

void AutomaticSpawnController::firstFrame() {
    callAfter(0, [this] { spawnBowquill(); });
}

void AutomaticSpawnController::spawnBowquill() {
    const Vec2 spot = findFreeSpot();
    Node& archer = instantiate(automaticBowquill(), node());
    StickmanUpdater& holder = holderOf(archer);
    holder.stickmanName = chooseWeapon();
    // Read before the move below, because setOriginPosition brings the archer back to this place.
    originPosition = archer.worldPosition();
    if (!forGuide) centerOn(archer, spot);
    archer.setActive(true);

    // This search does not ask for inactive nodes, so it follows the activation.
    if (forGuide) archer.findBelow<AutomaticStickmanController>()->remove();
    holder.onDie.add(*this, [this, fighter = holder.stickman] { oldBowquillDie(*fighter); });
    // Comes after the archer is centred on its spot, since walking takes the path to the x where
    // the holder stands now.
    if (isStickmanMove) walking::start(holder);
    currentStickman = archer;
}

// Listeners run before the score rises: at the first death they still read 0. What they change on
// the template is in place before the next spawn, two seconds later.
void AutomaticSpawnController::oldBowquillDie(QuiverlingCharacter& archer) {
    dieEvent(archer);
    onAStickmanDie();
    ++score;
    callAfter(kRespawnDelay, [this] { spawnBowquill(); });
}

std::string AutomaticSpawnController::chooseWeapon() const {
    const std::vector<int> turns = getAutomaticStickmanSpawnID(score);
    // The score picks the turn by its remainder: 26 gives weapon 6 and 27 any weapon, from the
    // list of 6 and any.
    const int id = turns[static_cast<std::size_t>(score) % turns.size()];
    const auto& weapons = WeaponPref::weapons();
    // The marker for any weapon is -1, so it must be caught before it is used as an index.
    return (id == kAnyWeapon ? rng().pick(weapons) : weapons[id]).resourceName;
}

// Half the template's size is kept off each edge: an archer 100 wide in an area from 0 to 1000
// gets an x from 50 to 950.
Vec2 AutomaticSpawnController::getRandomPosition() const {
    const Vec2 half = automaticBowquill().worldRect().size() / 2;
    const Rect area = node().worldRect();
    const float x = rng().real(area.min.x + half.x, area.max.x - half.x);
    return {x, rng().real(area.min.y + half.y, area.max.y - half.y)};
}

Vec2 AutomaticSpawnController::findFreeSpot() const {
    Vec2 spot = getRandomPosition();
    // Gives up after ten retries and returns the last spot even if it is taken, so a crowded area
    // cannot hang the game.
    for (int retry = 0; retry < kSpotRetries && isTaken(spot); ++retry) spot = getRandomPosition();
    return spot;
}

bool AutomaticSpawnController::isTaken(Vec2 spot) const {
    const Rect needed = Rect::around(spot, automaticBowquill().worldRect().size());
    return std::ranges::any_of(node().children(), [&](const Node* other) {
        // The inactive template and the path do not count as occupants.
        return other->isActive() && other->find<StickmanUpdater>() && needed.overlaps(other->worldRect());
    });
}
