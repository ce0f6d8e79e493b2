#pragma once
/// The sound components that templates may name: AudioPlay, MusicBgPlay, AudioPlayNAudio.

#include "engine/scene/registry.h"

void RegisterSoundClasses(engine::Registry& registry);
