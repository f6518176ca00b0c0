"""Makes a product's config.plist from its parameter table, config.toml, presets.toml and logo.svg.

make_config.py SOURCES TABLE_PRINTER ICON_SHEET OUT CLASS_PREFIX VERSION VERSION_INTEGER REVISION

config.toml has the keys of config.plist, and says only what the table does not:
  - a clump is one table, with its parameters in it, each found in the parameter table by its `name`;
  - pid, range, default, unit, value names, steps, colour and tab order come by themselves, unless given;
  - `label` is a text (by default the name; "" for none), which `labelDrop` moves down by some points;
  - `taggedLabels` maps each tag to a text, which stands upright;
  - a cue symbol ":name" is that glyph of the icon sheet.

presets.toml has a table [category.preset] for each preset, holding by codesafe name the values that differ from
the defaults (a number, or the name of a choice) and any `channelRestrictions`.
"""

import json
import plistlib
import re
import subprocess
import sys
import tomllib
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import labels

# By the table's unit: the configuration's unit, and the normal and the coarse step.
UNITS = {
    "%": ("Percent", 1, 10),
    "°": ("Degrees", 1, 15),
    "dB": ("Decibels", 0.5, 3),
    "dB/Oct": ("DecibelsPerOctave", 1, 6),
    "Hz": ("Hertz", 1, 10),
    "BPM": ("BPM", 1, 10),
}
PRESET_BAR_GREY = "#787878"


def codesafe(name):
    return re.sub(r"[^A-Za-z0-9]", "", name)


def read_glyphs(sheet):
    groups = ElementTree.parse(sheet).findall("*[@data-code]")
    return {":" + group.get("id"): chr(int(group.get("data-code"), 16)) for group in groups}


def from_row(row):
    """What a row of the parameter table settles."""
    if row["switch"] or row["labels"]:
        unit, step, coarse_step = "Boolean" if row["switch"] else "Indexed", 1, 1
    else:
        unit, step, coarse_step = UNITS.get(row["unit"], ("Generic", 1, 10))
    fine_step = 1 if row["whole"] else 1 / row["precision"]
    values = {
        "pid": row["pid"],
        "aaxName": row["name"],
        "codesafeName": codesafe(row["name"]),
        "minValue": row["minimum"],
        "maxValue": row["maximum"],
        "initialValue": row["default"],
        "unit": unit,
        "logarithmic": row["logarithmic"],
        "granularity": max(step, fine_step),
        "fineGranularity": fine_step,
        "coarseGranularity": coarse_step,
        "coarseGranularityShouldPreround": True,
    }
    names = row["labels"] or (["Off", "On"] if row["switch"] else None)
    return values | ({"stringValues": names} if names else {})


def with_label(entry, style):
    text, drop = entry.pop("label", entry["name"]), entry.pop("labelDrop", 0)
    return entry | ({"label": labels.label(text, style, drop), "labelString": text} if text else {})


def make_parameter(source, table, glyphs, color):
    parameter = {"color": color} | from_row(table[source["name"]]) | source
    if "cueSymbols" in parameter:
        parameter["cueSymbols"] = [glyphs[cue] if cue[0] == ":" else cue for cue in parameter["cueSymbols"]]
    return with_label(parameter, labels.PARAMETER)


def make_clump(source, table, glyphs, color):
    parameters = [make_parameter(entry, table, glyphs, color) for entry in source.pop("parameters")]
    metadata = {"codesafeName": codesafe(source["name"]) + "Clump", "clumpType": "Normal"} | source
    tagged = source.get("taggedLabels", {})
    metadata["taggedLabels"] = {tag: {"base64": labels.label(text, labels.TAG)} for tag, text in tagged.items()}
    return {"metadata": with_label(metadata, labels.CLUMP), "parameters": parameters}


def preset_values(changes, parameters):
    """A value for everything that presets set, so that a preset reads as unmodified once it is loaded."""
    settable = {p["codesafeName"]: p for p in parameters if not p.get("presetWildcard") and not p.get("hidden")}
    values = {name: parameter["initialValue"] for name, parameter in settable.items()}
    for name, value in changes.items():
        parameter = settable[name]
        values[name] = parameter["stringValues"].index(value) if isinstance(value, str) else value
    return values


def make_presets(source, parameters):
    names, values, sections = [], [], []
    for category, presets in source.items():
        sections.append({"section": category, "presets": []})
        for name, changes in presets.items():
            row = {"name": name, "presetID": len(names)}
            if "channelRestrictions" in changes:
                row["channelRestrictions"] = changes.pop("channelRestrictions")
            sections[-1]["presets"].append(row)
            names.append(name)
            values.append(preset_values(changes, parameters))

    row = {"pid": len(parameters), "name": "Preset", "minimum": 0, "maximum": len(names) - 1, "default": 0}
    selector = from_row(row | {"labels": names, "switch": False, "whole": True, "logarithmic": False})
    selector |= {"name": "Preset", "controlType": "Preset", "labelDisplay": "hidden", "color": PRESET_BAR_GREY}
    return {"presets": selector | {"values": values}, "categorizedPresets": {"sections": sections}}


def main(sources, table_printer, icon_sheet, out, class_prefix, version, version_integer, revision):
    source = tomllib.loads(Path(sources, "config.toml").read_text())
    rows = json.loads(subprocess.check_output([table_printer]))
    table = {row["name"]: row | {"pid": pid} for pid, row in enumerate(rows)}
    glyphs = read_glyphs(icon_sheet)

    clumps = [make_clump(clump, table, glyphs, source["metadata"]["color"]) for clump in source["clumps"]]
    parameters = [parameter for clump in clumps for parameter in clump["parameters"]]
    metadata = {
        "companyName": "Quelmar",
        "classPrefix": class_prefix,
        "version": version,
        "versionInteger": int(version_integer),
        "sha": revision,
        "logo": labels.logo(Path(sources, "logo.svg")),
        "hasParameterSketch": True,
        "tabOrder": [parameter["codesafeName"] for parameter in parameters],
    } | source["metadata"]
    presets = make_presets(tomllib.loads(Path(sources, "presets.toml").read_text()), parameters)
    Path(out).write_bytes(plistlib.dumps({"metadata": metadata, "clumps": clumps} | presets))


if __name__ == "__main__":
    main(*sys.argv[1:])
