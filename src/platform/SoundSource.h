#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace bd {

// A sound player on an object. Clips are named ("engine", "horn", "click", "buy", "error",
// "success", "failure", "alarm", and the ambient beds "hum", "traffic", "outdoors", "rain"); the
// desktop front-end mixes what is playing, the headless one only keeps the state.
class SoundSource : public Component {
    BD_COMPONENT(SoundSource)
public:
    std::string clip;
    bool loop = false;
    float pitch = 1.f;
    float volume = 1.f;
    bool mute = false;

    void Play() {
        playing_ = true;
        ++playCount_;
    }
    void Stop() { playing_ = false; }
    void PlayOneShot(const std::string& oneShotClip) {
        oneShots_.push_back(oneShotClip);
        lastOneShot_ = oneShotClip;
        ++playCount_;
    }
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }
    const std::string& lastOneShot() const { return lastOneShot_; }
    // One-shots asked for since the last call; the audio front-end drains them each frame.
    std::vector<std::string> TakeOneShots() { return std::exchange(oneShots_, {}); }
    // A clip that does not loop ends by itself; the front-end reports it.
    void MarkFinished() { playing_ = false; }

    void Describe(Describer& d) override;

private:
    bool playing_ = false;
    int playCount_ = 0;
    std::string lastOneShot_;
    std::vector<std::string> oneShots_;
};

}  // namespace bd
