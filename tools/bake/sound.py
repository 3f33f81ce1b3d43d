#!/usr/bin/env python3
"""Bakes one sound: `sound.py NAME.sfx NAME.wav` or `sound.py NAME.abc NAME.ogg`. docs/sound.md describes the sources."""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
MUSIC_RMS_DB = -17.0
HEADROOM_DB = 6  # the limiter works this far down, where the peaks it has to catch still fit
MUSIC_LIMITER = "compand 0.001,0.12 3:-60,-60,-14,-14,0,-10.5 0 -20 0.003".split()
FLOAT = ["-e", "floating-point", "-b", "32"]


class BakeError(Exception):
    pass


def run(*command):
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if done.returncode != 0:
        raise BakeError(f"{command[0]}: {(done.stderr or done.stdout).strip()}")
    return done.stdout + done.stderr


def sox(*arguments):
    # -R seeds the noise and the Ogg serial number, so that the same source always gives the same bytes.
    return run("sox", "-R", "-D", *arguments)


def mix_inputs(files):
    words = [word for file in files for word in ("-v", "1", file)]
    return ["-m", *words] if len(files) > 1 else words


def bake_effect(source, output, work):
    layers, master, peak = [], [], None
    for number, line in enumerate(source.read_text().splitlines(), 1):
        words = line.split(";")[0].split()
        if not words:
            continue
        if words[0] == "at":
            layers.append(work / f"layer{number}.wav")
            # Layers are mixed 18 dB down, which leaves room for their sum and for the master effects.
            sox("-r", RATE, "-c", 1, "-n", *FLOAT, layers[-1], *words[2:], "gain", -18, "pad", words[1])
        elif words[0] == "master":
            master += words[1:]
        elif words[0] == "peak":
            peak = words[1]
        else:
            raise BakeError(f"line {number}: unknown word '{words[0]}'")
    if not layers or peak is None:
        raise BakeError("a recipe needs a layer and a peak")
    mixed = work / "mixed.wav"
    sox(*mix_inputs(layers), "-c", 1, mixed, *master, "highpass", 30)
    sox(mixed, "-b", 16, output, "reverse", "fade", "t", 0.02, "reverse", "gain", "-n", peak)


def loop_samples(score):
    tempo = re.search(r"^Q: *1/4 *= *(\d+)", score, re.MULTILINE)
    beats = re.search(r"^% *loop: *(\d+) beats", score, re.MULTILINE)
    if not tempo or not beats:
        raise BakeError("a score needs 'Q:1/4=TEMPO' and '% loop: N beats'")
    return round(int(beats[1]) * 60 / int(tempo[1]) * RATE)


def bake_music(source, output, work):
    midi, played, head, tail, loop = (work / name for name in "a.mid a.wav head.wav tail.wav loop.wav".split())
    report = run("abc2midi", source, "-o", midi, "-NFER")
    if re.search("Error|Warning", report):
        raise BakeError(report.strip())
    run("fluidsynth", "-niq", "-g", 0.3, "-r", RATE, "-O", "float", "-F", played, SOUND_FONT, midi)

    # What rings on after the last bar is laid over the first, so that the loop has no seam.
    length = f"{loop_samples(source.read_text())}s"
    sox(played, head, "pad", 0, 1, "trim", 0, length)
    sox(played, tail, "pad", 0, 1, "trim", length)
    sox(*mix_inputs([head, tail]), loop)

    # The filters and the limiter have a memory too: run them over three rounds and keep the middle one.
    rms = float(re.search(r"RMS lev dB +(\S+)", sox(loop, "-n", "stats"))[1])
    level = ["gain", MUSIC_RMS_DB - rms - HEADROOM_DB, *MUSIC_LIMITER, "gain", HEADROOM_DB]
    sox(loop, loop, loop, "-C", 4, output, "highpass", 30, *level, "trim", length, length)


def main():
    source, output = map(Path, sys.argv[1:])
    output.parent.mkdir(parents=True, exist_ok=True)
    try:
        with tempfile.TemporaryDirectory() as work:
            (bake_music if source.suffix == ".abc" else bake_effect)(source, output, Path(work))
    except BakeError as error:
        sys.exit(f"{source}: {error}")


if __name__ == "__main__":
    main()
