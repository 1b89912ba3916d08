"""The interface pictures the game looks up by name, and the nine-slice borders beside the panels."""
import glob
import os
import struct
import unittest

GUI = "resources/Textures/Gui"
NAMED_BY_THE_GAME = ["AimButton", "StabButton", "Avatars/GameInfo", "Upgrades/TeamHealth", "Upgrades/TeamAmmo",
                     "Upgrades/TeamRevive"]
HUD = ["FireButton", "GrenadeButton", "ActionButton", "WeaponButton", "MenuButton", "HealthButton",
       "JoystickFrame", "JoystickKnob", "Cross", "HealthBar", "ExpBar", "ActionBar", "BarBack",
       "Currency/Credits", "Currency/Premium", "Currency/Parts", "Logo"]
RGBA = 6


def png_header(path):
    with open(path, "rb") as f:
        head = f.read(26)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path
    width, height = struct.unpack(">II", head[16:24])
    return width, height, head[25]


class Pictures(unittest.TestCase):
    def test_every_picture_exists_with_an_alpha_channel(self):
        for name in NAMED_BY_THE_GAME + HUD:
            with self.subTest(name):
                width, height, colour_type = png_header(f"{GUI}/{name}.png")
                self.assertEqual(colour_type, RGBA)
                self.assertGreaterEqual(min(width, height), 32)

    def test_panel_borders_fit_their_picture(self):
        panels = glob.glob(f"{GUI}/Panels/*.png")
        self.assertTrue(panels)
        for path in panels:
            with self.subTest(path):
                width, height, _ = png_header(path)
                with open(path[:-4] + ".border.txt") as f:
                    sides = dict(line.split() for line in f if line.strip() and not line.startswith("#"))
                self.assertEqual(set(sides), {"left", "top", "right", "bottom"})
                self.assertLess(int(sides["left"]) + int(sides["right"]), width)
                self.assertLess(int(sides["top"]) + int(sides["bottom"]), height)


if __name__ == "__main__":
    unittest.main()
