#!/usr/bin/env python3
"""Bakes one SVG sheet into PNG sprites and a list that describes them. docs/art.md explains the sheet format."""
import argparse
import copy
import hashlib
import itertools
import json
import math
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

SVG = "{http://www.w3.org/2000/svg}"
SHARED = Path(__file__).resolve().parents[2] / "assets/art/shared"
EXPRESSION = re.compile(r"\{([^{}]+)\}")
REFERENCE = re.compile(r'(?:url\(|href=")#([^)"]+)')
MATHS = {name: getattr(math, name) for name in ("sin", "cos", "radians", "sqrt", "pi")}

ET.register_namespace("", SVG[1:-1])


def values_of(text):
    """'1..3' or 'a,b,c' as a list; whole numbers become ints."""
    if span := re.fullmatch(r"(-?\d+)\.\.(-?\d+)", text):
        return list(range(int(span[1]), int(span[2]) + 1))
    return [int(value) if re.fullmatch(r"-?\d+", value) else value for value in map(str.strip, text.split(","))]


def variants(declaration):
    """Every combination of 'tier=1..5; skin=a,b'."""
    axes = [axis.split("=", 1) for axis in declaration.split(";") if axis.strip()]
    for combination in itertools.product(*(values_of(values.strip()) for _, values in axes)):
        yield {name.strip(): value for (name, _), value in zip(axes, combination)}


def evaluate(expression, scope):
    return eval(expression.strip(), {**MATHS, **scope})


def expand(element, scope):
    """The elements that one source element stands for, once its data- attributes are applied."""
    results = []
    for variant in variants(element.get("data-vary", "")):
        local = {**scope, **variant}
        for binding in filter(str.strip, element.get("data-let", "").split(";")):
            name, expression = binding.split("=", 1)
            local[name.strip()] = evaluate(expression, local)
        if not evaluate(element.get("data-if", "True"), local):
            continue

        def fill(text, local=local):
            return text and EXPRESSION.sub(lambda match: str(evaluate(match[1], local)), text)

        directives = ("data-vary", "data-let", "data-if", "data-mirror")
        result = ET.Element(element.tag, {k: fill(v) for k, v in element.attrib.items() if k not in directives})
        result.text = fill(element.text)
        for child in element:
            result.extend(expand(child, local))
        if "data-mirror" in element.attrib:
            both = ET.Element(SVG + "g", {"id": result.attrib.pop("id")} if "id" in result.attrib else {})
            both.append(result)
            ET.SubElement(both, SVG + "g", transform="scale(-1 1)").append(copy.deepcopy(result))
            result = both
        results.append(result)
    return results


def definitions(root):
    found = {}
    for defs in root.findall(SVG + "defs"):
        for source in defs:
            found.update({element.get("id"): element for element in expand(source, {})})
    return found


def document(sprite, known):
    """A stand-alone SVG: the sprite with just the definitions that it uses."""
    root = ET.Element(SVG + "svg", {k: v for k, v in sprite.attrib.items() if k != "id"})
    defs = ET.SubElement(root, SVG + "defs")
    root.extend(sprite)
    present = {element.get("id") for element in root.iter()}
    pending = REFERENCE.findall(ET.tostring(root, encoding="unicode"))
    while pending:
        name = pending.pop()
        if name in present:
            continue
        if name not in known:
            raise ValueError(f"sprite {sprite.get('id')} uses the unknown #{name}")
        defs.append(known[name])
        present.update(element.get("id") for element in known[name].iter())
        pending += REFERENCE.findall(ET.tostring(known[name], encoding="unicode"))
    return ET.tostring(root)


def halves(width, pixels):
    """A window that shows the canvas at half size or less draws a sprite this wide, baked this many pixels wide, from
    a copy at half size: the game's rule for halving art as it reads it."""
    return pixels + 1 >= width


def bake(sheet, output, halve=None):
    root = ET.parse(sheet).getroot()
    known = {}
    for path in sorted(SHARED.glob("*.svg")):
        known.update(definitions(ET.parse(path).getroot()))
    known.update(definitions(root))
    sprites = [sprite for source in root.findall(SVG + "svg") for sprite in expand(source, {})]
    known = {**{s.get("id"): as_group(s) for s in sprites}, **known}

    output.mkdir(parents=True, exist_ok=True)
    index = output / "sheet.json"
    before = json.loads(index.read_text()) if index.exists() else {}
    entries = {}
    to_halve = []
    for sprite in sprites:
        name = sprite.get("id")
        if name in entries:
            raise ValueError(f"two sprites are named {name}")
        left, top, width, height = map(float, sprite.get("viewBox").split())
        density = float(sprite.get("data-density", 1))
        source = document(sprite, known)
        entry = {"size": [width, height], "origin": [-left, -top], "hash": hashlib.sha1(source).hexdigest()}
        if "data-slice" in sprite.attrib:
            entry["slice"] = ([float(value) for value in sprite.get("data-slice").split()] * 4)[:4]
        pixels = [max(1, round(width * density)), max(1, round(height * density))]
        if halve and halves(width, pixels[0]):
            entry["half"] = pixels
        picture = output / f"{name}.png"
        half = output / f"{name}.half.png"
        if before.get(name) != entry or not picture.exists():
            size = ["-w", str(pixels[0]), "-h", str(pixels[1])]
            subprocess.run(["rsvg-convert", *size, "-o", picture], input=source, check=True)
            half.unlink(missing_ok=True)
        if "half" in entry and not half.exists():
            to_halve.append(picture)
        elif "half" not in entry:
            half.unlink(missing_ok=True)
        entries[name] = entry
    for name in before.keys() - entries.keys():
        (output / f"{name}.png").unlink(missing_ok=True)
        (output / f"{name}.half.png").unlink(missing_ok=True)
    if to_halve:
        subprocess.run([halve, *to_halve], check=True)
    index.write_text(json.dumps(entries))


def as_group(sprite):
    """Lets one sprite <use> another of its sheet."""
    group = ET.Element(SVG + "g", {k: v for k, v in sprite.attrib.items() if k != "viewBox"})
    group.extend(sprite)
    return group


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--halve", help="the program that bakes the half-size copies for small windows")
    arguments = parser.parse_args()
    try:
        bake(arguments.sheet, arguments.output, arguments.halve)
    except Exception as error:
        sys.exit(f"{arguments.sheet}: {type(error).__name__}: {error}")
