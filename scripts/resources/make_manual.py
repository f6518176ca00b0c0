"""make_manual.py SOURCES COMMON OUT VERSION: makes a PDF of a product's manual.md, followed by the chapter COMMON.

It knows two levels of heading, paragraphs, bullet lists, tables of two columns, bold and italics.
"""

import sys
import tomllib
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import markdown
from reportlab.lib import colors, pagesizes
from reportlab.lib.styles import ParagraphStyle
from reportlab.platypus import PageBreak, Paragraph, SimpleDocTemplate, Table

PAGE_WIDTH, PAGE_HEIGHT = pagesizes.A4
MARGIN = 60
TEXT_WIDTH = PAGE_WIDTH - 2 * MARGIN - 12
TERM_WIDTH = 125


def styles(accent):
    body = ParagraphStyle("body", fontName="Helvetica", fontSize=10, leading=14, spaceAfter=7, textColor="#222222")
    heading = ParagraphStyle("heading", body, fontName="Helvetica-Bold", textColor=accent, keepWithNext=True)
    return {
        "h1": ParagraphStyle("h1", heading, fontSize=28, leading=34, spaceAfter=12),
        "h2": ParagraphStyle("h2", heading, fontSize=14, leading=18, spaceBefore=16),
        "p": body,
        "li": ParagraphStyle("li", body, leftIndent=12, spaceAfter=3),
        "term": ParagraphStyle("term", body, fontName="Helvetica-Bold"),
    }


def markup(element):
    return (element.text or "").replace("&", "&amp;") + "".join(ElementTree.tostring(e, "unicode") for e in element)


def table(element, style):
    rows = [
        [Paragraph(markup(term), style["term"]), Paragraph(markup(meaning), style["p"])]
        for term, meaning in element.find("tbody")
    ]
    everywhere = ((0, 0), (-1, -1))
    look = [
        ("VALIGN", *everywhere, "TOP"),
        ("LEFTPADDING", *everywhere, 0),
        ("BOTTOMPADDING", *everywhere, 4),
        ("LINEABOVE", *everywhere, 0.4, colors.lightgrey),
    ]
    return Table(rows, [TERM_WIDTH, TEXT_WIDTH - TERM_WIDTH], style=look, spaceAfter=7)


def flowables(text, style):
    for element in ElementTree.fromstring(f"<body>{markdown.markdown(text, extensions=['tables'])}</body>"):
        if element.tag == "table":
            yield table(element, style)
        elif element.tag == "ul":
            yield from (Paragraph(markup(item), style["li"], bulletText="•") for item in element)
        else:
            yield Paragraph(markup(element), style[element.tag])


def main(sources, common, out, version):
    metadata = tomllib.loads(Path(sources, "config.toml").read_text())["metadata"]
    accent, title = colors.HexColor(metadata["color"]), f"{metadata['pluginLongName']} {version}"

    def decorate(canvas, document):
        canvas.setFillColor(accent)
        canvas.rect(PAGE_WIDTH - 18, 0, 18, PAGE_HEIGHT, stroke=0, fill=1)
        canvas.setFillColor(colors.grey)
        canvas.setFont("Helvetica", 8)
        canvas.drawString(MARGIN + 6, MARGIN / 2, f"{title}  ·  {document.page}")

    product, window = (flowables(Path(file).read_text(), styles(accent)) for file in (f"{sources}/manual.md", common))
    margins = {f"{side}Margin": MARGIN for side in ("left", "right", "top", "bottom")}
    document = SimpleDocTemplate(out, title=title, author="Quelmar", invariant=True, **margins)
    document.build([*product, PageBreak(), *window], onFirstPage=decorate, onLaterPages=decorate)


if __name__ == "__main__":
    main(*sys.argv[1:])
