"""The pictures that a config.plist carries as Base64 text. The window draws them at half their pixel size."""

import base64
import io
import math
import subprocess
from typing import NamedTuple

from PIL import Image, ImageDraw, ImageFont

import faces

PIXELS_PER_POINT = 2
OVERSAMPLING = 4  # Drawn large and reduced, so that hinting does not disturb the spacing.
CAP_HEIGHT = 0.729
LOGO_PIXELS = 100


class Style(NamedTuple):
    cap_height: int  # points; whole, so that the letters' tops and feet are sharp at scale 1
    tracking: float  # points
    tone: int  # 0 is black
    upright: bool = False  # turned to read from bottom to top, for a narrow margin


# A cell draws its label as it is in both themes; the dark theme inverts the others.
PARAMETER = Style(cap_height=7, tracking=0.6, tone=118)
CLUMP = Style(cap_height=9, tracking=1.6, tone=40)
TAG = Style(cap_height=7, tracking=0.6, tone=110, upright=True)


def label(text, style, drop=0):
    """`text` in capitals, `drop` points below the middle of the rectangle that it is drawn in."""
    text = text.upper()
    unit = PIXELS_PER_POINT * OVERSAMPLING
    font = ImageFont.truetype(faces.BOLD, round(style.cap_height * unit / CAP_HEIGHT))
    starts = [
        font.getlength(text[: index + 1]) - font.getlength(letter) + index * style.tracking * unit
        for index, letter in enumerate(text)
    ]
    length = starts[-1] + font.getlength(text[-1])
    width, margin = math.ceil(length / unit) + 2, 3 + abs(drop)

    ink = Image.new("L", (width * unit, (style.cap_height + 2 * margin) * unit))
    left, baseline = (ink.width - length) / 2, (margin + style.cap_height + drop) * unit
    for start, letter in zip(starts, text):
        ImageDraw.Draw(ink).text((round(left + start), baseline), letter, fill=255, font=font, anchor="ls")
    ink = ink.reduce(OVERSAMPLING)
    if style.upright:
        ink = ink.transpose(Image.Transpose.ROTATE_90)

    picture = io.BytesIO()
    Image.merge("LA", (Image.new("L", ink.size, style.tone), ink)).save(picture, "PNG")
    return "base64," + base64.b64encode(picture.getvalue()).decode()


def logo(svg):
    size = str(LOGO_PIXELS)
    return base64.b64encode(subprocess.check_output(["rsvg-convert", "-w", size, "-h", size, svg])).decode()
