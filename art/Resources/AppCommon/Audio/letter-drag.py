"""A letter picked up and dragged -> letter-drag-1.wav ... letter-drag-4.wav: short wooden ticks, each a step of the
pentatonic scale above the one before, so that a run of drags climbs."""

from synth import bandpass, decay, finish, mix, noise, sine, write_wav
import music

NOTES = ("G5", "A5", "C6", "D6")
LENGTH = 0.09


def tick(note, seed):
    pitch = music.hertz(note)
    body = sine(pitch, LENGTH) * decay(LENGTH, 0.02)
    knock = bandpass(noise(LENGTH, seed=seed), 2 * pitch, pitch) * decay(LENGTH, 0.005)
    return finish(mix(0.8 * body, 0.3 * knock))


def main():
    for number, note in enumerate(NOTES, start=1):
        write_wav(f"letter-drag-{number}.wav", tick(note, number))


if __name__ == "__main__":
    main()
