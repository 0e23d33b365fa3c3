/*
 * Pays out coins and lines up the messages that tell of them. Activate credits the amount first
 * and then appends the pop-up to a shared queue, which ShowNext empties from the front. ShowNext
 * also raises isShowing, so the view has to call Hidden after each pop-up or the rest of the queue
 * stays blocked.
 */
#include "src/grid/model/CoinsEarnedPopups.h"

#include "engine/core/ClassState.h"
#include "src/language/DBManager.h"

namespace zorvane {

namespace {

const bool resetRegistered =
    engine::ClassState::Register("CoinsEarnedPopups", &CoinsEarnedPopups::ResetClassState);

constexpr const char* firstPart = "You just earned\n";
constexpr const char* finalPart = "\nfor watching an ad!";
constexpr const char* finalPartRating = "\nfor rating\nthis app!";
constexpr const char* finalPartBombs = "\nfor upgrading!";
constexpr const char* finalPartStreak = "\nfor playing\n3 days in a row";

const char* FinalPart(CoinsEarnedPopups::EARN_TYPE earnType) {
    using Earn = CoinsEarnedPopups::EARN_TYPE;
    switch (earnType) {
        case Earn::NORMAL:
            return finalPart;
        case Earn::RATING:
            return finalPartRating;
        case Earn::BOMB_CONVERSION:
            return finalPartBombs;
        // STREAK has no case of its own and lands here, as would a value added to the enum without
        // a case.
        default:
            return finalPartStreak;
    }
}

}  // namespace

void CoinsEarnedPopups::ResetClassState() {
    messageQueue.clear();
    isShowing = false;
}

std::string CoinsEarnedPopups::Message(int numCoinsAdded, EARN_TYPE earnType) {
    return firstPart + std::to_string(numCoinsAdded) + (numCoinsAdded == 1 ? " coin" : " coins") +
           FinalPart(earnType);
}

void CoinsEarnedPopups::Activate(int numCoinsAdded, EARN_TYPE earnType) {
    Activate(Message(numCoinsAdded, earnType), BOX_TYPE::COIN, numCoinsAdded);
}

void CoinsEarnedPopups::Activate(std::string text, BOX_TYPE boxType, int coinsAdded) {
    Credit(coinsAdded);
    Queue({std::move(text), boxType, coinsAdded});
}

void CoinsEarnedPopups::Credit(int coinsAdded) {
    // An amount of 0 or less leaves the item store untouched, yet Activate still queues its
    // pop-up.
    if (coinsAdded >= 1) {
        DBManager::AddCurrency("coins", coinsAdded);
    }
}

void CoinsEarnedPopups::Queue(CoinsEarnedPopupControllerData popup) {
    messageQueue.push_back(std::move(popup));
}

std::optional<CoinsEarnedPopups::CoinsEarnedPopupControllerData> CoinsEarnedPopups::ShowNext() {
    // Nothing leaves the queue on this path, so the same pop-up is still first at the next call.
    if (isShowing || messageQueue.empty()) {
        return std::nullopt;
    }
    // Moved out before pop_front, which destroys the front element.
    CoinsEarnedPopupControllerData popup = std::move(messageQueue.front());
    messageQueue.pop_front();
    isShowing = true;
    return popup;
}

}  // namespace zorvane
