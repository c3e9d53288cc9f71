#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Component.h"

namespace bd {

class GameObject;
class SoundSource;

// What the money wallet (MoneyCounter) and the cups wallet (T_Cups) share: the amount loaded from
// the store when the scene starts, the one add that changes, shows and stores it, the payment
// step every purchase uses, and the buy and error clips.
//
// Paying. A purchase never compares a price with the amount itself; it calls Pay:
//
//     if (!wallet->Pay(price, [&] { OwnCar(store(), car); })) { ShowNotEnoughPanel(); return; }
//     // paid: hide the lock, count the car, ...
//
// Pay refuses, with no effect at all, when the wallet holds less than the price (exactly the
// price is enough). Otherwise it runs the caller's writes first and then takes the price, so a
// purchase that records its fact before the money moves (the garage writes "Car" + n = 3 before
// the price is taken, a mode unlock its lock key) keeps that order. Whatever the caller does after
// the charge follows Pay's return. CanPay is the check alone, for a screen that only greys out
// what the player cannot afford.
class Wallet : public Component {
  public:
    SoundSource* audioSource = nullptr;  // on the wallet's own object, found at scene start
    std::string buyClip = "buy";
    std::string errorClip = "error";

    // Finds the sound source and loads the amount in Awake, so every other component's Start
    // already sees it.
    void Awake() override;

    // The wallet holds at least `price`.
    bool CanPay(std::int32_t price) const;
    // Takes `price` if the wallet holds it, running `beforeCharge` just before; returns whether
    // it paid.
    bool Pay(std::int32_t price, const std::function<void()>& beforeCharge = {});
    // Shows the wallet's offer window.
    void ShowOffer();
    // Plays the buy clip for id 0 and the error clip for any other id, once.
    void PlayAudio(int id);

    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

  protected:
    Wallet() = default;
    // Each wallet keeps its amount, store key and offer window in fields of its own names; its
    // constructor hands them over here.
    struct Fields {
        std::int32_t* amount;
        const char* amountName;
        std::string* key;
        const char* keyName;
        GameObject** offerWindow;
        const char* offerWindowName;
    };
    void Bind(const Fields& fields) { fields_ = fields; }
    // Writes the amount into the wallet's texts.
    virtual void Display() = 0;

    // amount + change (stopping at the limits of the 32-bit range), shown and stored at once.
    void Add(std::int64_t change);
    // The bound fields, the sound fields and the operations every wallet has.
    void DescribeShared(Describer& d);

  private:
    Fields fields_{};
};

}  // namespace bd
