"""Crops a shot of the game to the terminal's list picture and grades it, so
that the mission pictures read as one set: a touch more contrast, shadows
towards steel blue and lights towards amber, and a soft darkened edge.

    grade.py SHOT.png OUT.png [WIDTHxHEIGHT]

The size defaults to the list picture's; the main menu's crew picture is
graded the same way at its own size.
"""
import sys

from PIL import Image, ImageChops, ImageDraw, ImageEnhance, ImageFilter

# The terminal's picture frame is about twice as wide as it is tall at the
# screens we aim for; the image keeps its aspect inside it.
SIZE = (1024, 512)
CONTRAST = 1.15
SATURATION = 0.9
SHADOW_TINT = (6, 12, 22)  # added where the picture is dark
LIGHT_TINT = (255, 236, 205)  # multiplied in where it is bright
VIGNETTE = 0.35              # how dark the corners get, 0 to 1


def crop_to_aspect(image, size):
    """Cuts the middle of the shot to the wanted aspect, then scales it."""
    width, height = image.size
    if width * size[1] > height * size[0]:
        want = height * size[0] // size[1]
        left = (width - want) // 2
        box = (left, 0, left + want, height)
    else:
        want = width * size[1] // size[0]
        top = (height - want) // 2
        box = (0, top, width, top + want)
    return image.crop(box).resize(size, Image.LANCZOS)


def split_tone(image):
    size = image.size
    gray = image.convert("L")
    shadows = Image.new("RGB", size, SHADOW_TINT)
    lifted = ImageChops.add(image, shadows)
    toned = Image.composite(image, lifted, gray)
    warm = ImageChops.multiply(toned, Image.new("RGB", size, LIGHT_TINT))
    return Image.composite(warm, toned, gray.point(lambda v: max(0, v - 128) * 2))


def vignette(image):
    size = image.size
    mask = Image.new("L", size, 0)
    margin = (size[0] // 10, size[1] // 10)
    ImageDraw.Draw(mask).ellipse((-margin[0], -margin[1], size[0] + margin[0], size[1] + margin[1]), fill=255)
    mask = mask.filter(ImageFilter.GaussianBlur(min(size) // 6))
    dark = ImageEnhance.Brightness(image).enhance(1 - VIGNETTE)
    return Image.composite(image, dark, mask)


def grade(source, target, size=SIZE):
    image = crop_to_aspect(Image.open(source).convert("RGB"), size)
    image = ImageEnhance.Contrast(image).enhance(CONTRAST)
    image = ImageEnhance.Color(image).enhance(SATURATION)
    vignette(split_tone(image)).save(target, optimize=True)


if __name__ == "__main__":
    wanted = tuple(int(n) for n in sys.argv[3].split("x")) if len(sys.argv) > 3 else SIZE
    grade(sys.argv[1], sys.argv[2], wanted)
