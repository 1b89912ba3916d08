"""A small writer of standard MIDI files (format 1), enough for the music
scripts: tempo, programs, controllers and notes on sixteen channels."""
import struct

TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Song:
    """Events in beats; one track per channel, tempo in the first track."""

    def __init__(self, bpm):
        self.bpm = bpm
        self.events = {}  # channel -> list of (tick, order, bytes)

    def _add(self, channel, beat, order, data):
        tick = int(round(beat * TICKS_PER_BEAT))
        self.events.setdefault(channel, []).append((tick, order, bytes(data)))

    def program(self, channel, program, volume=100, pan=64, reverb=0):
        self._add(channel, 0, 0, [0xC0 | channel, program])
        for controller, value in ((7, volume), (10, pan), (91, reverb), (93, 0)):
            self._add(channel, 0, 0, [0xB0 | channel, controller, value])

    def note(self, channel, beat, length, pitch, velocity):
        velocity = max(1, min(127, int(velocity)))
        # Offs sort before ons at the same tick, so repeated notes retrigger.
        self._add(channel, beat, 2, [0x90 | channel, pitch, velocity])
        self._add(channel, beat + length, 1, [0x80 | channel, pitch, 0])

    def controller(self, channel, beat, number, value):
        self._add(channel, beat, 0, [0xB0 | channel, number, max(0, min(127, int(value)))])

    def _track(self, events, head=b""):
        body, last = bytearray(head), 0
        for tick, _, data in sorted(events, key=lambda e: (e[0], e[1])):
            body += _varlen(tick - last) + data
            last = tick
        body += b"\x00\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)

    def save(self, path):
        tempo = int(round(60_000_000 / self.bpm))
        head = b"\x00\xff\x51\x03" + tempo.to_bytes(3, "big")
        tracks = [self._track([], head)] + [self._track(e) for _, e in sorted(self.events.items())]
        with open(path, "wb") as f:
            f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT) + b"".join(tracks))
