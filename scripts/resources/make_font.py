"""make_font.py SHEET OUT: makes the icon font from its SVG sheet."""

import functools
import math
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.transform import Identity, Transform
from fontTools.pens.basePen import BasePen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.svgLib.path import parse_path
from fontTools.ttLib import TTFont
from shapely.geometry import LineString, Polygon
from shapely.geometry.polygon import orient

import faces

EM, ASCENT, DESCENT = 1000, 1000, 300
CELL, BASELINE = 24, 20.4
SHEET_TO_FONT = Transform(EM / CELL, 0, 0, -EM / CELL, 0, BASELINE * EM / CELL)
STROKE_WIDTHS = {None: 2.0, "fine": 1.1}
CURVE_STEPS = 12
TEXT_CHARACTERS = [chr(code) for code in range(0x20, 0x7F)] + list("°×−∞")


class FlatteningPen(BasePen):
    """Collects each contour as a list of points."""

    def __init__(self, glyphs=None):
        super().__init__(glyphs)
        self.contours = []

    def _moveTo(self, point):
        self.contours.append([point])

    def _lineTo(self, point):
        self.contours[-1].append(point)

    def _curveToOne(self, *controls):
        points = (self.contours[-1][-1], *controls)
        for step in range(1, CURVE_STEPS + 1):
            t = step / CURVE_STEPS
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
            self._lineTo(tuple(sum(w * p[axis] for w, p in zip(weights, points)) for axis in (0, 1)))

    def _closePath(self):
        self._lineTo(self.contours[-1][0])


@functools.cache
def face(path):
    """The outlines of a text face, by character."""
    font = TTFont(path)
    glyphs = font.getGlyphSet()
    return {chr(code): glyphs[name] for code, name in font.getBestCmap().items()}


def transform_of(element):
    result = Identity
    for name, text in re.findall(r"(\w+)\(([^)]*)\)", element.get("transform", "")):
        values = [float(value) for value in text.split()]
        if name == "rotate":
            degrees, x, y = values
            result = result.translate(x, y).rotate(math.radians(degrees)).translate(-x, -y)
        else:
            result = {"translate": result.translate, "matrix": lambda *m: result.transform(m)}[name](*values)
    return result


def draw_text(element, pen):
    glyphs = face(faces.NARROW_BOLD if element.get("class") == "narrow" else faces.BOLD)
    x, y, scale = float(element.get("x")), float(element.get("y")), float(element.get("font-size")) / EM
    for character in element.text:
        glyphs[character].draw(TransformPen(pen, (scale, 0, 0, -scale, x, y)))
        x += glyphs[character].width * scale


def path_data(element):
    if "d" in element.attrib:
        return element.get("d")
    x, y, rx, ry = (float(element.get(key, element.get("r"))) for key in ("cx", "cy", "rx", "ry"))
    return f"M{x - rx} {y}A{rx} {ry} 0 0 0 {x + rx} {y}A{rx} {ry} 0 0 0 {x - rx} {y}Z"


def paint(ink, element, transform, definitions):
    """The area `ink` after `element` has been painted over it."""
    transform = transform.transform(transform_of(element))
    tag, style = element.tag.rpartition("}")[2], element.get("class")
    if tag in ("g", "use"):
        for child in element if tag == "g" else [definitions[element.get("href")[1:]]]:
            ink = paint(ink, child, transform, definitions)
        return ink

    pen = FlatteningPen()
    if tag == "text":
        draw_text(element, TransformPen(pen, transform))
    else:
        parse_path(path_data(element), TransformPen(pen, transform))

    shape = Polygon()
    for contour in pen.contours:
        if tag == "text" or style in ("solid", "hole"):
            shape = shape.symmetric_difference(Polygon(contour).buffer(0))
        else:
            shape = shape.union(LineString(contour).buffer(STROKE_WIDTHS[style] / 2 * EM / CELL))
    return ink.difference(shape) if style == "hole" else ink.union(shape)


def draw_area(area, pen):
    for polygon in getattr(area, "geoms", [area]):
        polygon = orient(polygon.simplify(0.3))
        for ring in (polygon.exterior, *polygon.interiors):
            first, *rest, _ = ring.coords
            pen.moveTo(first)
            for point in rest:
                pen.lineTo(point)
            pen.closePath()


def sheet_glyphs(sheet):
    """Yields (code point, advance, drawing function) for each glyph of the sheet."""
    root = ElementTree.parse(sheet).getroot()
    definitions = {element.get("id"): element for element in root.iter()}
    for group in root.findall("*[@data-code]"):
        del group.attrib["transform"]
        area = paint(Polygon(), group, SHEET_TO_FONT, definitions)
        advance = round(float(group.get("data-width", CELL)) * EM / CELL)
        yield int(group.get("data-code"), 16), advance, functools.partial(draw_area, area)


def text_glyphs():
    for character in TEXT_CHARACTERS:
        glyph = face(faces.BOLD)[character]
        yield ord(character), glyph.width, glyph.draw


def main(sheet, out):
    outlines = {".notdef": T2CharStringPen(EM, None).getCharString()}
    advances, characters = {".notdef": EM}, {}
    for code, advance, draw in sorted([*text_glyphs(), *sheet_glyphs(sheet)], key=lambda glyph: glyph[0]):
        name = characters[code] = f"uni{code:04X}"
        pen = T2CharStringPen(advance, None)
        draw(pen)
        outlines[name], advances[name] = pen.getCharString(), advance

    builder = FontBuilder(EM, isTTF=False)
    builder.setupGlyphOrder(list(outlines))
    builder.setupCharacterMap(characters)
    builder.setupCFF(Path(out).stem, {}, outlines, {})
    left_edges = {name: (outline.calcBounds(None) or [0])[0] for name, outline in outlines.items()}
    builder.setupHorizontalMetrics({name: (advances[name], round(left_edges[name])) for name in outlines})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable({"familyName": "QLM Icons", "styleName": "Regular", "psName": Path(out).stem})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, usWinAscent=ASCENT, usWinDescent=DESCENT)
    builder.setupPost()
    builder.save(out)


if __name__ == "__main__":
    main(*sys.argv[1:])
