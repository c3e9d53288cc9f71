#pragma once

#include <cstdint>

namespace bd {

class ProgressStore;

// The player data record: coins and spin tickets kept under their own keys, plus a best distance
// that lives only as long as the record. A plain value, not a scene component.
class PlayerDataPersistant {
  public:
    // Reads both stored values; an empty store gives 10000 coins and 2 spin tickets.
    void Load(const ProgressStore& store);
    // Writes both values and makes them durable at once.
    void SaveGameData(ProgressStore& store) const;

    std::int32_t Coins() const { return _coins; }
    void SetCoins(std::int32_t v) { _coins = v; }
    std::int32_t TicketSpin() const { return _spinTicket; }
    void SetTicketSpin(std::int32_t v) { _spinTicket = v; }
    std::int32_t BestMeters() const { return _bestMeters; }
    void SetBestMeters(std::int32_t v) { _bestMeters = v; }

  private:
    std::int32_t _coins = 1000;
    std::int32_t _spinTicket = 0;
    std::int32_t _bestMeters = 0;
};

}  // namespace bd
