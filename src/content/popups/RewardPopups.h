#pragma once

class Node;

void buildDailyReward(Node& root);
void buildOnlineGift(Node& root);
void buildFreeVideoBenefit(Node& root);
void buildVideoReward(Node& root);

/// These four, the lucky wheel's scene and its notice.
void registerRewards();
