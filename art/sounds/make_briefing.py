"""The base's briefings: the lines spoken at the terminal before the first
objective of a group, in the crew's own voices.

    /usr/bin/python3 art/sounds/make_briefing.py <repo root>

Each line is made exactly as a member's spoken mission line (see
make_crew_voices.py): espeak-ng through SSML, shaped by sox into the member's
voice, matched in loudness with the rest of the crew.

The subtitles are resources/Settings/Subs/BRIEFING.txt; BRIEFINGS below must
keep the codes and English texts that table holds, and the speakers the
dialog templates "Prefabs/ShelterDialogs/Dialog<group>" give each line.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import dsp  # noqa: E402
from make_crew_voices import CREW, MAX_SPOKEN_S, line  # noqa: E402

DASK, SELA = 0, 3
# A briefing is calmer than a call in the field: a little slower, less range.
BRIEFING_DELIVERY = 'pitch="+0%" range="+30%" rate="95%"'

# By group: (code, speaking member, English text), in the order spoken.
BRIEFINGS = {
    0: [
        ("BRIEF0A", SELA, "A raider got into the Works with our ore ledger."),
        ("BRIEF0B", DASK, "The old Works? It's crawling with guards."),
        ("BRIEF0C", SELA, "Throw both pump switches, then clear the loading bay."),
        ("BRIEF0D", DASK, "Understood. Gear up, we move out."),
    ],
}


def main(root):
    for group, lines in BRIEFINGS.items():
        for code, member, text in lines:
            path = f"Sounds/Dialogs/Briefing/{code}"
            dsp.write_ogg(root, path, line(path, CREW[member], text, BRIEFING_DELIVERY, False, MAX_SPOKEN_S))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
