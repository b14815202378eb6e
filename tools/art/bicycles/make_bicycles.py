#!/usr/bin/env python3
"""Assembles the bicycle's clips from the pictures of the models, wheels and dress items.

It reads assets/art/bicycles/models/NN/ (NN = 01..14), wheels/ and parts/1..6/, and writes
assets/art/bicycles/bicycles.clips.json. Whatever is not drawn yet is replaced by a stand-in, so that the
library always loads: a model without a file takes that file of model 01 (or, while model 01 is not drawn,
of the first model that is), a missing wheel the plain wheel, a missing saddle or tyre the plain one, and
any other missing item shows nothing. Stand-ins are printed and named in the notes of the clips.

Wheels and items are found by the number that begins their file name ("07.svg", "7.svg", "07-bell.svg").
Run it from anywhere with the system's Python 3; it needs nothing beyond the standard library. `--art`
names another bicycles folder, to try a set of files without touching the shipped one.
"""
import argparse
import json
import pathlib
import re
import sys

ART = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art" / "bicycles"

MODELS = 14
FIRST_MODEL = 1
WHEELS = 27
PLAIN_WHEEL = 27

# Mount points in bike coordinates.
BASKET = (110, 20)
BAR_TOY = (262, -102)
SADDLE = (447, 30)
GUARD = (462, 300)
FENDER_TOP = (600, 128)

MODEL_FILES = ["body-base", "body-lines", "fender-base", "fender-lines", "hardware-back", "hardware-front",
               "scrub", "dirt"]

# The body clips by model: the first six keep the names the game's classes bind to.
BODY_CLIPS = ["元件11_203", "元件12_206", "元件19_208", "元件14_211", "元件15_214", "元件16_217"] + [
    f"BicycleBody{n}" for n in range(7, MODELS + 1)]

CHAIN_GUARD_ON_BODY = 13  # this model carries the chain guard item on its moulded body
FENDER_TOP_ON_BODY = 14  # this model carries the mudguard decoration on its moulded body


class Category:
    """One family of dress items: its folder, clip, frame count and what a missing item becomes."""

    def __init__(self, folder, clip, frames, empty_first=False, fallback=None):
        self.folder = folder
        self.clip = clip
        self.frames = frames
        self.empty_first = empty_first  # frame 1 means "none"
        self.fallback = fallback  # the stand-in picture for an item with no file, else nothing


BASKETS = Category(1, "BicycleBaskets", 25, empty_first=True)
BAR_TOYS = Category(2, "BarToys", 25, empty_first=True)
SADDLES = Category(3, "BicycleSaddles", 24, fallback="saddle")
CHAIN_GUARDS = Category(4, "ChainGuards", 25)
FENDER_DECORATIONS = Category(5, "FenderDecorations", 25)
TYRES = Category(6, "TyreItems", 25, fallback="tyre")
CATEGORIES = [BASKETS, BAR_TOYS, SADDLES, CHAIN_GUARDS, FENDER_DECORATIONS, TYRES]

PLUM = "#43295c"
SVG_HEAD = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" stroke-linecap="round" stroke-linejoin="round">\n'

# Plain pictures for what nobody has drawn yet, all in bike coordinates or at their mount point.
STANDIN_PICTURES = {
    "empty": (SVG_HEAD.format("0 0 1 1") + "</svg>\n"),
    "wheel": (SVG_HEAD.format("-40 170 740 250") + "".join(
        f'<g transform="translate({x} 295)" fill="none">'
        f'<circle r="110" stroke="{PLUM}" stroke-width="22"/><circle r="110" stroke="#fff6e0" stroke-width="12"/>'
        f'<path d="M0-100V100M-100 0H100M-71-71L71 71M-71 71L71-71" stroke="#8792b5" stroke-width="4"/>'
        f'<circle r="22" fill="#dfe6f5" stroke="{PLUM}" stroke-width="5"/></g>' for x in (85, 575)) + "</svg>\n"),
    "tyre": (SVG_HEAD.format("-78 132 816 326") + "".join(
        f'<g transform="translate({x} 295)" fill="none"><circle r="138" stroke="{PLUM}" stroke-width="50"/>'
        f'<circle r="138" stroke="#62557f" stroke-width="38"/></g>' for x in (85, 575)) + "</svg>\n"),
    "saddle": (SVG_HEAD.format("-84 -58 180 86") +
               f'<path d="M-70-18q0-18 30-18q34 2 60-10q52-12 56 22q0 36-56 36q-40 0-60-10q-30-2-30-20z" '
               f'fill="#62557f" stroke="{PLUM}" stroke-width="5"/></svg>\n'),
}


def warn(text):
    print("stand-in:", text, file=sys.stderr)


def relative(path):
    return path.relative_to(ART).as_posix()


def standin(kind):
    return f"standins/{kind}.svg"


def write_standins():
    folder = ART / "standins"
    folder.mkdir(exist_ok=True)
    for kind, svg in STANDIN_PICTURES.items():
        (folder / f"{kind}.svg").write_text(svg, encoding="utf-8")


def numbered_files(folder):
    """Maps the number of each SVG file named "07.svg", "07-bell.svg", "item-07.svg", "wheel-07.svg" or
    "tyre-07.svg" in the folder to its path; the first in order wins. Icons and single wheels are not frames."""
    found = {}
    if not folder.is_dir():
        return found
    for path in sorted(folder.glob("*.svg")):
        match = re.fullmatch(r"(?:item-|wheel-|tyre-)?0*(\d+)(?:-.*)?", path.stem)
        if match and int(match.group(1)) not in found:
            found[int(match.group(1))] = relative(path)
    return found


def frame_ranges(frames):
    """Writes frame numbers as short ranges: [2, 3, 4, 9] -> "2-4, 9"."""
    ranges = []
    for frame in sorted(frames):
        if ranges and ranges[-1][1] == frame - 1:
            ranges[-1][1] = frame
        else:
            ranges.append([frame, frame])
    return ", ".join(str(a) if a == b else f"{a}-{b}" for a, b in ranges)


class Models:
    """The files and mount offsets of every model, with model 01's files standing in for missing ones."""

    def __init__(self):
        self.standins = {}  # file kind -> models that borrow it
        drawn = [n for n in range(1, MODELS + 1) if self.folder(n).is_dir()]
        # Model 01 stands in for the others; while it is not drawn, the first model that is.
        self.lender = FIRST_MODEL if FIRST_MODEL in drawn or not drawn else drawn[0]
        self.files = {n: {kind: self._find(n, kind) for kind in MODEL_FILES} for n in range(1, MODELS + 1)}
        self.offsets = {n: self._read_offsets(n) for n in range(1, MODELS + 1)}

    @staticmethod
    def folder(n):
        return ART / "models" / f"{n:02d}"

    def _find(self, n, kind):
        for owner in (n, self.lender):
            path = self.folder(owner) / f"{kind}.svg"
            if path.is_file():
                if owner != n:
                    self.standins.setdefault(kind, []).append(n)
                return relative(path)
        self.standins.setdefault(kind, []).append(n)
        return None

    def _read_offsets(self, n):
        path = self.folder(n) / "model.json"
        offsets = {"barToy": (0, 0), "guard": (0, 0), "fenderTop": (0, 0)}
        if not path.is_file():
            return offsets
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
            for key in offsets:
                dx, dy = data.get(key, [0, 0])
                offsets[key] = (float(dx), float(dy))
        except (ValueError, TypeError) as error:
            warn(f"{relative(path)} cannot be read ({error}); its mount points stay where they are")
        return offsets

    def picture(self, n, kind):
        """The file of a model, or the empty stand-in where no model has one."""
        return self.files[n][kind] or standin("empty")

    def pictures(self, kind):
        return [self.files[n][kind] for n in range(1, MODELS + 1)]

    def mount(self, n, key, point):
        dx, dy = self.offsets[n][key]
        return {"x": whole(point[0] + dx), "y": whole(point[1] + dy)}

    def note(self):
        """Says which model frames borrow a file, or show nothing where no model has one."""
        if not self.standins:
            return None
        return f"Stand-ins (model {self.lender:02d}'s file, or nothing): " + "; ".join(
            f"{kind} of models {frame_ranges(models)}" for kind, models in sorted(self.standins.items()))

    def report(self):
        for kind, models in sorted(self.standins.items()):
            warn(f"{kind} of models {frame_ranges(models)} from model {self.lender:02d}")


def whole(value):
    """Writes 462.0 as 462, and keeps real fractions."""
    return int(value) if float(value).is_integer() else value


def held(values):
    """Keys that jump from frame to frame: one position per frame of a holder."""
    return [dict(frame=frame, ease="hold", **value) for frame, value in enumerate(values, start=1)]


def with_note(clip, note):
    if note:
        clip["note"] = note
    return clip


def item_clip(category):
    files = numbered_files(ART / "parts" / str(category.folder))
    pictures, missing = [], []
    for frame in range(1, category.frames + 1):
        if category.empty_first and frame == 1:
            pictures.append(None)
            continue
        path = files.get(frame) or (category.fallback and files.get(1))
        if not path:
            missing.append(frame)
            path = category.fallback and standin(category.fallback)
        pictures.append(path)
    if missing:
        shown = f"the plain {category.fallback}" if category.fallback else "nothing"
        warn(f"{category.clip} frames {frame_ranges(missing)} show {shown}")
    note = missing and f"Stand-ins: frames {frame_ranges(missing)} are not drawn yet and show " + (
        f"the plain {category.fallback}" if category.fallback else "nothing")
    return with_note({"frames": category.frames, "stops": "all", "layers": [{"pictures": pictures}]}, note)


def wheel_clip():
    files = numbered_files(ART / "wheels")
    plain = files.get(PLAIN_WHEEL) or standin("wheel")
    missing = [n for n in range(1, WHEELS + 1) if n not in files]
    if missing:
        warn(f"wheel frames {frame_ranges(missing)} show the plain wheel")
    pictures = [files.get(n, plain) for n in range(1, WHEELS + 1)]
    note = missing and f"Stand-ins: frames {frame_ranges(missing)} are not drawn yet and show the plain wheel"
    return with_note({"frames": WHEELS, "stops": "all", "layers": [{"pictures": pictures}]}, note)


def paint_layers(base):
    """The paint layer: a clip holding the container `cont`, shown only through the base shape."""
    return [
        {"picture": base},
        {"name": "paintMask", "picture": base},
        {"name": "changeMC", "clip": {"layers": [{"name": "cont", "clip": {}}]}, "mask": "paintMask"},
    ]


def body_clip(models, n):
    layers = paint_layers(models.picture(n, "body-base")) + [{"picture": models.picture(n, "body-lines")}]
    if n == CHAIN_GUARD_ON_BODY:
        layers.append({"name": "mc", "clip": CHAIN_GUARDS.clip, "stopped": True,
                       **models.mount(n, "guard", GUARD)})
    if n == FENDER_TOP_ON_BODY:
        layers.append({"name": "mc", "clip": FENDER_DECORATIONS.clip, "stopped": True,
                       **models.mount(n, "fenderTop", FENDER_TOP)})
    return {"layers": layers}


def fender_clip(models, n):
    decoration = {"name": "mc", "clip": FENDER_DECORATIONS.clip, "stopped": True,
                  **models.mount(n, "fenderTop", FENDER_TOP)}
    if n == FENDER_TOP_ON_BODY:
        decoration["visible"] = False  # this model shows the decoration on its body
    return {"layers": paint_layers(models.picture(n, "fender-base")) + [
        {"picture": models.picture(n, "fender-lines")}, decoration]}


def frame_layers(name, clips):
    """One layer per frame, all of the same name: the holder shows clip n on frame n."""
    return [{"name": name, "clip": clip, "from": n, "to": n} for n, clip in enumerate(clips, start=1)]


def holder(layers):
    return {"frames": MODELS, "stops": "all", "layers": layers}


def mount_holder(models, key, point, category, hidden_on=None):
    """A holder whose one `mc` moves to the model's mount point on each frame and keeps its item."""
    layer = {"name": "mc", "clip": category.clip, "stopped": True,
             "keys": held(models.mount(n, key, point) for n in range(1, MODELS + 1))}
    if hidden_on:
        # That model carries the item on its body instead. Every key says whether it shows, since the
        # first key's value would also hold on the frames before it.
        for frame, key in enumerate(layer["keys"], start=1):
            key["visible"] = frame != hidden_on
    return {"frames": MODELS, "stops": "all", "layers": [layer]}


def bicycle_clip(models):
    clip = thumbnail_clip(models)
    clip["note"] = ("Frame n is model n. The holders choose their own frame from the chosen model when the game "
                    "runs, and keep their children, paint and items over the frames of this clip. The scrub area "
                    "`gr` is unseen but hit; the mud `dirt` stays hidden until a wash screen shows it.")
    layers = clip["layers"]
    # The workshop's pieces, hidden until their screens show them: the inner tube that the wrench pulls out
    # and the rear tyre that the pump fills, both over the tyres.
    tyres = next(n for n, layer in enumerate(layers) if layer.get("name") == "p6") + 1
    layers[tyres:tyres] = [{"name": "mc", "clip": TYRE_HOLDER, "visible": False},
                           {"name": "tube", "clip": TUBE, "visible": False}]
    clip["layers"] = [{"name": "gr", "pictures": models.pictures("scrub"), "alpha": 0}] + layers + [
        {"name": "dirt", "pictures": models.pictures("dirt"), "visible": False},
    ] + water_layers() + hit_box_layers()
    return clip


def thumbnail_clip(models):
    """The bicycle with its holders and part clips alone, for the small pictures of saved designs."""
    return {
        "stops": "all",
        "frames": MODELS,
        "layers": [
            {"picture": "shadow.svg"},
            {"name": "bikeWheel", "clip": "元件5copia2_199"},
            {"name": "p6", "clip": "BicycleTyres"},
            {"name": "m2", "clip": "元件7副本2_246"},
            {"pictures": models.pictures("hardware-back")},
            {"name": "m3", "clip": "元件8_202"},
            {"pictures": models.pictures("hardware-front")},
            {"name": "p4", "clip": "元件6copia2_324"},
            {"name": "p3", "clip": SADDLES.clip, "stopped": True, "x": SADDLE[0], "y": SADDLE[1]},
            {"name": "p2", "clip": "_copia_181"},
            {"name": "p1", "clip": BASKETS.clip, "stopped": True, "x": BASKET[0], "y": BASKET[1]},
        ],
    }


def water_layers():
    """The water stains and drips of each model, at the points of its model.json. A stain is dry, and so
    unseen, until the rinse wets it; a drip hides itself until the shower reaches it."""
    layers = []
    for model in range(1, MODELS + 1):
        described = ART / "models" / f"{model:02}" / "model.json"
        if not described.is_file():
            continue
        points = json.loads(described.read_text(encoding="utf-8"))
        for x, y in points.get("stains", []):
            layers.append({"clip": WATER_STAIN, "spans": [model], "x": x, "y": y, "alpha": 0})
        for x, y in points.get("drips", []):
            layers.append({"clip": DRIP, "spans": [model], "x": x, "y": y})
    return layers


TYRE_HOLDER = "Symbol163_474"
TUBE = "BicycleTube"
WATER_STAIN = "Waterstain"
DRIP = "Drip"


def hit_box_layers():
    """The sponge's hit boxes of each model, from models/NN/boxes.json: unit squares scaled to their boxes."""
    layers = []
    for model in range(1, MODELS + 1):
        boxes = ART / "models" / f"{model:02}" / "boxes.json"
        if not boxes.is_file():
            warn(f"model {model} has no hit boxes: run make_foam_points.py")
            continue
        for x, y, width, height in json.loads(boxes.read_text(encoding="utf-8")):
            layers.append({"clip": HIT_BOX, "spans": [model], "x": x, "y": y,
                           "scaleX": width / HIT_BOX_SIDE, "scaleY": height / HIT_BOX_SIDE})
    return layers


HIT_BOX = "HitBox"
HIT_BOX_SIDE = 10


def first_picture(category):
    """The plain item of a category as one picture, or None where it shows nothing."""
    files = numbered_files(ART / "parts" / str(category.folder))
    return files.get(1) or (category.fallback and standin(category.fallback))


def model_picture_clip(models, wheel):
    """Every model finished with the plain wheel, tyre, saddle, guard and decoration, for the galleries."""
    per_model = range(1, MODELS + 1)

    def mounted(category, key, point, skip=None):
        picture = first_picture(category)
        return {"pictures": [None if n == skip else picture for n in per_model],
                "keys": held(models.mount(n, key, point) for n in per_model)}

    layers = [
        {"picture": "shadow.svg"},
        {"picture": wheel["layers"][0]["pictures"][PLAIN_WHEEL - 1]},
        {"pictures": [first_picture(TYRES)] * MODELS},
        {"pictures": models.pictures("fender-base")},
        {"pictures": models.pictures("fender-lines")},
        mounted(FENDER_DECORATIONS, "fenderTop", FENDER_TOP),
        {"pictures": models.pictures("hardware-back")},
        {"pictures": models.pictures("body-base")},
        {"pictures": models.pictures("body-lines")},
        {"pictures": models.pictures("hardware-front")},
        mounted(CHAIN_GUARDS, "guard", GUARD),
        {"picture": first_picture(SADDLES), "x": SADDLE[0], "y": SADDLE[1]},
    ]
    layers = [layer for layer in layers if layer.get("picture", True) and any(layer.get("pictures", [1]))]
    return with_note({"frames": MODELS, "stops": "all", "layers": layers}, models.note())


def library():
    models = Models()
    models.report()
    wheel = wheel_clip()
    clips = {
        "Bicycle": bicycle_clip(models),
        "bike1": with_note(thumbnail_clip(models), "A bicycle of a saved design: the holders and parts of "
                           "`Bicycle`, without the wash layers and hit boxes."),
        "元件5copia2_199": wheel,
        "BicycleTyres": holder([{"name": "mc", "clip": TYRES.clip, "stopped": True}]),
        "元件7副本2_246": with_note(holder(frame_layers("fender", [
            fender_clip(models, n) for n in range(1, MODELS + 1)])), models.note()),
        "元件8_202": with_note(holder(frame_layers("bodyMC", BODY_CLIPS)), models.note()),
        "元件6copia2_324": mount_holder(models, "guard", GUARD, CHAIN_GUARDS, hidden_on=CHAIN_GUARD_ON_BODY),
        "_copia_181": mount_holder(models, "barToy", BAR_TOY, BAR_TOYS),
        "元件10copia_780": model_picture_clip(models, wheel),
    }
    for n, name in enumerate(BODY_CLIPS, start=1):
        clips[name] = body_clip(models, n)
    for category in CATEGORIES:
        clips[category.clip] = item_clip(category)
    return clips


def main():
    global ART
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--art", type=pathlib.Path, default=ART, help="the bicycles folder to read and write")
    ART = parser.parse_args().art.resolve()
    write_standins()
    clips = library()
    out = ART / "bicycles.clips.json"
    out.write_text(json.dumps(clips, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print(f"wrote {relative(out)}: {len(clips)} clips")


if __name__ == "__main__":
    main()
