"""Crops a shot of the game to the terminal's list picture and grades it, so
that the mission pictures read as one set: a touch more contrast, shadows
towards steel blue and lights towards amber, and a soft darkened edge.

    grade.py SHOT.png OUT.png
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


def crop_to_aspect(image):
    width, height = image.size
    want = width * SIZE[1] // SIZE[0]
    top = (height - want) // 2
    return image.crop((0, top, width, top + want)).resize(SIZE, Image.LANCZOS)


def split_tone(image):
    gray = image.convert("L")
    shadows = Image.new("RGB", SIZE, SHADOW_TINT)
    lifted = ImageChops.add(image, shadows)
    toned = Image.composite(image, lifted, gray)
    warm = ImageChops.multiply(toned, Image.new("RGB", SIZE, LIGHT_TINT))
    return Image.composite(warm, toned, gray.point(lambda v: max(0, v - 128) * 2))


def vignette(image):
    mask = Image.new("L", SIZE, 0)
    margin = (SIZE[0] // 10, SIZE[1] // 10)
    ImageDraw.Draw(mask).ellipse((-margin[0], -margin[1], SIZE[0] + margin[0], SIZE[1] + margin[1]), fill=255)
    mask = mask.filter(ImageFilter.GaussianBlur(SIZE[1] // 6))
    dark = ImageEnhance.Brightness(image).enhance(1 - VIGNETTE)
    return Image.composite(image, dark, mask)


def grade(source, target):
    image = crop_to_aspect(Image.open(source).convert("RGB"))
    image = ImageEnhance.Contrast(image).enhance(CONTRAST)
    image = ImageEnhance.Color(image).enhance(SATURATION)
    vignette(split_tone(image)).save(target, optimize=True)


if __name__ == "__main__":
    grade(sys.argv[1], sys.argv[2])
