/*
 * Exposes the sound source to reflection: its settings as fields, its playing state and counters
 * as properties computed on reading, and starting and stopping as operations.
 */
#include "platform/SoundSource.h"

namespace bd {

void SoundSource::Describe(Describer& d) {
    d.Field("clip", clip);
    d.Field("loop", loop);
    d.Field("pitch", pitch);
    d.Field("volume", volume);
    d.Field("mute", mute);
    d.Property("isPlaying", [this] { return Value(playing_); });
    d.Property("playCount", [this] { return Value(static_cast<std::int64_t>(playCount_)); });
    d.Property("lastOneShot", [this] { return Value(lastOneShot_); });
    d.Op("Play", [this] { Play(); });
    d.Op("Stop", [this] { Stop(); });
}

}  // namespace bd
