"""Where the text faces are."""

from pathlib import Path

_FOLDER = Path("/usr/share/texmf/fonts/opentype/public/tex-gyre")

BOLD = str(_FOLDER / "texgyreheros-bold.otf")
NARROW_BOLD = str(_FOLDER / "texgyreheroscn-bold.otf")
