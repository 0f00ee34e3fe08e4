/*
 * Takes the calls that the code under test makes to the menus, so that a test can expect them and
 * script the answers.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/services/MenuServices.h"
#include "engine/scene/Node.h"

/// Stands in for the menus for as long as it exists.
class MockMenus : public MenuServices {
public:
    MOCK_METHOD(void, showShopTab, (Node&, ShopTab), (override));
    MOCK_METHOD(void, openShopAtStart, (ShopTab), (override));
    MOCK_METHOD(void, cancelShopAtStart, (), (override));
    MOCK_METHOD(void, openChest, (int), (override));
    // Until a test sets an action, gMock answers false here and for `isFirstPlayRewardedToday`,
    // and 0 for `firstPlayBonus`.
    MOCK_METHOD(bool, showRateMe, (), (override));
    MOCK_METHOD(void, showCharacterOffer, (), (override));
    MOCK_METHOD(int, firstPlayBonus, (), (const, override));
    MOCK_METHOD(bool, isFirstPlayRewardedToday, (), (const, override));
    MOCK_METHOD(void, rewardFirstPlay, (), (override));
    MOCK_METHOD(void, potentialVideoReward, (), (override));
};
