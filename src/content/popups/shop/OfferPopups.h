/*
 * Declares the builders of the two popups that offer a character.
 */
#pragma once

class Node;

void buildCharacterOffer(Node& root);
void buildFreeTrial(Node& root);
