"""make_textures.py RECIPES FOLDER: makes the background tiles that a TOML file describes."""

import math
import random
import sys
import tomllib
from pathlib import Path

from PIL import Image


def tile(size, tone, grain, rib, rib_period):
    """Independent noise over a whole number of ribs, so the tile has no seam."""
    noise = random.Random(size)
    levels = (
        rib * math.sin(2 * math.pi * y / rib_period) + noise.gauss(0, grain) for y in range(size) for _ in range(size)
    )
    image = Image.new("RGB", (size, size))
    image.putdata([tuple(round(channel + level) for channel in tone) for level in levels])
    return image


def main(recipes, folder):
    for name, recipe in tomllib.loads(Path(recipes).read_text()).items():
        tile(**recipe).save(Path(folder, name), quality=98)


if __name__ == "__main__":
    main(*sys.argv[1:])
