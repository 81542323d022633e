#pragma once
#include "records/EnumName.h"

namespace Zel {

// Event-bus keys for the two sound switches; each is broadcast with the switch's new state.
enum class AudioSetting {
    MusicSetting = 0,
    SoundSetting = 1,
};
ZEL_ENUM_NAMES(AudioSetting, "MusicSetting", "SoundSetting")

}  // namespace Zel
