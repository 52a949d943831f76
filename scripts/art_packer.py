"""Packs the SVG drawings under art/ into sprite atlases under resources/Sprites/.

art/atlases.json lists, per atlas, the drawings (art/<atlas>/<name>.svg), the
pixel size each is rendered at and its optional 9-slice borders. Each atlas
becomes one SVG that places every drawing in its own cell, rendered once by
rsvg-convert into <atlas>.png, with the <atlas>.json sidecar the engine's
SpriteAtlas reads. Everything is laid out in the manifest's terms only (no
dates, no file order from the disk), so the same drawings give the same bytes.
"""
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

PADDING = 4          # transparent pixels around each sprite, against bleeding
ATLAS_WIDTH = 1024

ROOT_TAG = re.compile(r"<svg\b[^>]*>", re.S)
VIEW_BOX = re.compile(r'viewBox="([^"]+)"')


def inner_svg(path):
    text = path.read_text(encoding="utf-8")
    text = re.sub(r"<\?xml[^>]*\?>", "", text)
    root = ROOT_TAG.search(text)
    if not root:
        sys.exit(f"{path}: no <svg> element")
    view_box = VIEW_BOX.search(root.group(0))
    if not view_box:
        sys.exit(f"{path}: the <svg> element needs a viewBox")
    end = text.rindex("</svg>")
    body = text[root.end():end]
    if "<svg" in body or " id=" in body:
        sys.exit(f"{path}: nested <svg> elements and ids would clash inside an atlas")
    return view_box.group(1), body.strip()


def pack(sprites):
    """Shelves, tallest first; ties keep the manifest's order."""
    order = sorted(range(len(sprites)), key=lambda i: (-sprites[i]["height"], i))
    x = y = shelf = 0
    places = {}
    for i in order:
        w = sprites[i]["width"] + 2 * PADDING
        h = sprites[i]["height"] + 2 * PADDING
        if w > ATLAS_WIDTH:
            sys.exit(f"{sprites[i]['name']}: wider than the atlas")
        if x + w > ATLAS_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        places[i] = (x + PADDING, y + PADDING)
        x += w
        shelf = max(shelf, h)
    height = y + shelf
    return places, (height + 3) // 4 * 4


def make_atlas(name, spec, art, out, work):
    sprites = spec["sprites"]
    places, height = pack(sprites)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{ATLAS_WIDTH}" height="{height}" '
             f'viewBox="0 0 {ATLAS_WIDTH} {height}">']
    entries = []
    for i, sprite in enumerate(sprites):
        view_box, body = inner_svg(art / name / f"{sprite['name']}.svg")
        x, y = places[i]
        w, h = sprite["width"], sprite["height"]
        parts.append(f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{view_box}" '
                     f'preserveAspectRatio="none">{body}</svg>')
        entry = {"name": sprite["name"],
                 # The engine counts rows from the bottom of the texture.
                 "rect": {"x": x, "y": height - y - h, "width": w, "height": h},
                 "pivot": sprite.get("pivot", {"x": 0.5, "y": 0.5})}
        if "border" in sprite:
            entry["border"] = sprite["border"]
        entries.append(entry)
    parts.append("</svg>")
    source = work / f"{name}.svg"
    source.write_text("\n".join(parts) + "\n", encoding="utf-8")
    png = out / f"{name}.png"
    subprocess.run(["rsvg-convert", "--width", str(ATLAS_WIDTH), "--height", str(height),
                    "--format", "png", "--output", str(png) + ".tmp", str(source)], check=True)
    Path(str(png) + ".tmp").replace(png)
    sidecar = {"texture": f"Sprites/{name}.png", "width": ATLAS_WIDTH, "height": height,
               "pixelsPerUnit": spec.get("pixelsPerUnit", 100), "sprites": entries}
    (out / f"{name}.json").write_text(json.dumps(sidecar, indent=1) + "\n", encoding="utf-8")
    print(f"{png}: {len(entries)} sprites, {ATLAS_WIDTH}x{height}")


def main():
    root = Path(__file__).resolve().parent.parent
    art = root / "art"
    out = root / "resources" / "Sprites"
    out.mkdir(parents=True, exist_ok=True)
    manifest = json.loads((art / "atlases.json").read_text(encoding="utf-8"))
    with tempfile.TemporaryDirectory() as work:
        for name, spec in manifest.items():
            make_atlas(name, spec, art, out, Path(work))


if __name__ == "__main__":
    main()
