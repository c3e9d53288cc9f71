#pragma once

namespace bd {

// The kinds of place a scene is, each with an ambient loop of its own.
enum class Ambience {
    Garage,  // the garage and its menus: a room's hum and ventilation
    City,    // the streets: traffic all round, far off
    Yard,    // the open yards of the levels: wind and birds
};

struct AmbienceSound {
    const char* clip;  // a sound clip's name (SoundSource::clip)
    float volume;
};

AmbienceSound AmbienceOf(Ambience kind);

}  // namespace bd
