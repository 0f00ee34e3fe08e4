/*
 * Keeps a running total, rewrites the text on each change and then announces added points through
 * an event.
 */
#include "battle/modes/ScoreBarController.h"

#include "engine/draw/Text.h"

void ScoreBarController::initValue(int score) {
    value_ = score;
    auto& text = node().child("Value").get<Text>();
    text.text = std::to_string(score);
    text.setEnabled(!HideScore);
}

void ScoreBarController::addScore(int score, Vec2) {
    initValue(value_ + score);
    onScored();
}
