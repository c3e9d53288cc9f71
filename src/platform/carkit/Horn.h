#pragma once

#include "platform/Component.h"

namespace bd {

class SoundSource;

// The kit's horn: the looping "horn" clip of the SoundSource on its object. On starts the
// sound only when it is not already playing, so holding the horn keeps one sound going.
class Horn : public Component {
    BD_COMPONENT(Horn)
  public:
    void HornOn();
    void HornOff();
    bool sounding() const;

    void Start() override;
    void Describe(Describer& d) override;

  private:
    SoundSource* Source() const;
};

}  // namespace bd
