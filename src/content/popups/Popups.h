#pragma once

class Node;

/// Registers each of the builders below as a template, under the name that its rule asks for.
void registerPopups();

void buildAchievementPopup(Node& root);
void buildGiftCode(Node& root);
void buildLeaderboard(Node& root);
void buildRateMe(Node& root);
void buildVideoPlacard(Node& root);

// rewards/
void buildDailyReward(Node& root);
void buildFreeVideoBenefit(Node& root);
void buildOnlineGift(Node& root);
void buildSpinNotification(Node& root);
void buildVideoReward(Node& root);

// shop/
void buildShop(Node& root);
void buildChestPopup(Node& root);
void buildCharacterOffer(Node& root);
void buildFreeTrial(Node& root);
