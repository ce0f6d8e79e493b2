/*
 * Adds the sound components to the given registry, each under its own class name.
 */
#include "app/sound/sound_classes.h"

#include "app/sound/audio_play.h"
#include "app/sound/music_bg_play.h"

void RegisterSoundClasses(engine::Registry& registry) {
    registry.Add<AudioPlay>("AudioPlay");
    registry.Add<MusicBgPlay>("MusicBgPlay");
    registry.Add<AudioPlayNAudio>("AudioPlayNAudio");
}
