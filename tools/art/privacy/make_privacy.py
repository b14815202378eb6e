#!/usr/bin/python3
"""Draws the screens that a grown-up answers before a child plays, and writes their clips.

Writes, under assets/art/privacy/:
  button-privacy.svg         the round privacy-policy button: a page with a padlock, centred on its origin
  button-consent.svg         the round choices button: two sliders, centred on its origin
  panel-dark.svg             a deep plum panel, 600 x 400
  panel-honey.svg            a honey panel, 600 x 400
  button-honey.svg           a honey button, 300 x 90
  flag-up.svg, flag-down.svg a green raised pennant and a red-orange lowered one, 100 x 100
  vector-honey.svg, vector-blue.svg   backgrounds of 400 x 300 that stretch to any size
  key-*.svg                  the keys of the age pads, the answers of the parents' task and the scroller's arrows
  age9-panel.svg, age20-panel.svg, scroll-panel.svg, task-panel.svg   the plates behind them
  policy-panel.svg, policy-thumb.svg, policy-close.svg                 the policy viewer
  bar-strip.svg, bar-ok.svg  the notice bar's strip and its Okay button
  gear-1.svg, gear-2.svg     the settings gear, at rest and lit
  menu-tray-1.svg, menu-tray-2.svg, menu-slot.svg   the gear's tray and the faint rings that hold its buttons
  system-*.svg               the stand-ins for the phone's own consent sheet and tracking alert
  privacy.clips.json         all the clips

The game's controls are toys: a plum outline, a base colour, a darker lip underneath and a highlight at the
upper left. These screens are for a parent, so they are calmer: cream and honey plates, one button colour a
screen, large keys. The two stand-ins for the phone's own screens are drawn in plain white, grey and system blue,
without plum, so that nobody takes them for the game. No picture holds a word: every label is a text field that
code fills.

Run it with the system's Python 3 (it needs python3-shapely), from anywhere.
"""
import math
import pathlib
import sys

from shapely import affinity
from shapely.geometry import Point, Polygon, box
from shapely.ops import unary_union

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from toy_kit import (CHROME, CHROME_SHADE, CREAM, CREAM_SHADE, GREEN, ORANGE, PINK, PLUM, TEAL,  # noqa: E402
                     VIOLET, YELLOW, Picture, clips_text, fmt, light_colour, mix, path_d, rounded_box, shade_colour,
                     shade_within, write)

OUT = pathlib.Path(__file__).resolve().parents[3] / "assets" / "art" / "privacy"

HONEY = "#ffcb45"
HONEY_LIGHT = "#ffe7a3"
HONEY_DEEP = "#eea021"
HONEY_RIM = "#c9791a"
SKY = "#8fd3f4"
SKY_LIGHT = "#d4f0fd"
SKY_DEEP = "#5fb3e0"
NIGHT = "#3b2a5c"
NIGHT_DEEP = "#281b43"
INK = "#4a2c6b"
RED = "#f0505a"
WRONG = "#e0352b"
KEY = "#8d5cf6"            # the keys of the age pads: a violet deep enough for white digits
KEY_BACK = "#f0609e"
ANSWER = "#1fb1a8"         # the answers of the parents' task
OK_GREEN = "#43c24a"

SYSTEM_BLUE = "#1a73e8"
SYSTEM_TEXT = "#202124"
SYSTEM_BODY = "#3c4043"
SYSTEM_GREY = "#dadce0"
SYSTEM_PALE = "#f1f3f4"
SYSTEM_BADGE = "#b00020"


def svg(view, body, defs="", stroked=True):
    style = f' stroke="{PLUM}" stroke-width="5"' if stroked else ""
    head = f"  <defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{" ".join(fmt(v) for v in view)}"{style}'
            f' stroke-linecap="round" stroke-linejoin="round">\n{head}'
            + "".join(f"  {line}\n" for line in body) + "</svg>\n")


def rrect(x, y, w, h, r, fill, extra=""):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(r)}" '
            f'fill="{fill}"{extra}/>')


def gloss(x, y, r, length, colour, width=6):
    """The highlight at the upper left of a rounded shape: a stroke round its corner and along its top."""
    return (f'<path d="M{fmt(x)} {fmt(y + r)}Q{fmt(x)} {fmt(y)} {fmt(x + r)} {fmt(y)}H{fmt(x + r + length)}" '
            f'fill="none" stroke="{colour}" stroke-width="{fmt(width)}"/>')


# ---- round buttons -------------------------------------------------------------------------------------------

def round_face(r, colour, lip=8):
    """A round toy button centred on (0, 0): a darker lip below, the face, a highlight at the upper left."""
    a = r - 12
    return [f'<circle cy="{lip}" r="{r}" fill="{shade_colour(colour)}"/>',
            f'<circle r="{r}" fill="{colour}"/>',
            f'<path d="M{fmt(-a * 0.94)} {fmt(-a * 0.34)}A{a} {a} 0 0 1 {fmt(-a * 0.34)} {fmt(-a * 0.94)}" '
            f'fill="none" stroke="{light_colour(colour)}" stroke-width="7"/>']


def round_view(r, lip=8):
    m = 3
    return (-r - m, -r - m, 2 * (r + m), 2 * (r + m) + lip)


def privacy_button_svg():
    """A page of the policy with a padlock in front of its lower right corner."""
    body = round_face(45, TEAL)
    body += [
        '<path d="M-24 -30H8L20 -18V26H-24Z" fill="#ffffff" stroke-width="4.5"/>',
        '<path d="M8 -30V-18H20" fill="#e3f3f2" stroke-width="4"/>',
        f'<path d="M-15 -16H0M-15 -6H8M-15 4H2" fill="none" stroke="{CHROME_SHADE}" stroke-width="4"/>',
        '<path d="M8 6V0A10 10 0 0 1 28 0V6" fill="none" stroke-width="13"/>',
        f'<path d="M8 6V0A10 10 0 0 1 28 0V6" fill="none" stroke="{CHROME}" stroke-width="5"/>',
        f'<rect x="0" y="4" width="36" height="28" rx="7" fill="{YELLOW}" stroke-width="4.5"/>',
        f'<path d="M5 24V12" fill="none" stroke="#fff1b0" stroke-width="4"/>',
        f'<circle cx="18" cy="15" r="4.5" fill="{PLUM}" stroke="none"/>',
        f'<path d="M18 17V24" fill="none" stroke-width="4.5"/>',
    ]
    return svg(round_view(45), body)


def consent_button_svg():
    """Two sliders, one knob pushed left and one right: the choices a parent can change."""
    body = round_face(45, VIOLET)
    for y, knob, colour in ((-12, -10, PINK), (14, 12, YELLOW)):
        body.append(f'<path d="M-26 {y}H26" fill="none" stroke-width="13"/>')
        body.append(f'<path d="M-26 {y}H26" fill="none" stroke="#ffffff" stroke-width="5"/>')
        body.append(f'<path d="M-26 {y}H{knob}" fill="none" stroke="{colour}" stroke-width="5"/>')
        body.append(f'<circle cx="{knob}" cy="{y}" r="10" fill="{colour}" stroke-width="4.5"/>')
        body.append(f'<circle cx="{knob - 3}" cy="{y - 3}" r="3" fill="#ffffff" stroke="none"/>')
    return svg(round_view(45), body)


# ---- the built-in panels, button, flags and vector backgrounds -----------------------------------------------

def panel_svg(w, h, r, top, bottom, rim, inner, sparkle):
    """A plate with a vertical gradient, a darker rim and a soft line inside its edge; `sparkle` adds a few faint
    dots in the corners, away from any text."""
    defs = (f'<linearGradient id="fill" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    body = [rrect(0, 0, w, h, r, rim, ' stroke="none"'),
            rrect(5, 5, w - 10, h - 10, r - 5, "url(#fill)", ' stroke="none"'),
            rrect(16, 16, w - 32, h - 32, r - 14, "none", f' stroke="{inner}" stroke-width="4"'),
            gloss(26, 26, r - 18, 70, light_colour(top, 0.5), 6)]
    dots = [(w - 46, 40, 7), (w - 70, 58, 4), (46, h - 44, 6), (66, h - 30, 3.5), (w - 40, h - 46, 4)]
    body.append(f'<g fill="{sparkle}" stroke="none">' + "".join(
        f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(s)}"/>' for x, y, s in dots) + "</g>")
    return svg((0, 0, w, h), body, defs, stroked=False)


def honey_button_svg():
    """A honey pill with the plum rim of every control, a lip that makes it stand up and a glossy band along its
    top."""
    w, h = 300, 90
    defs = (f'<linearGradient id="face" x2="0" y2="1"><stop stop-color="#ffdc6a"/>'
            f'<stop offset="1" stop-color="{HONEY}"/></linearGradient>')
    body = [rrect(0, 0, w, h, 45, PLUM, ' stroke="none"'),
            rrect(5, 5, w - 10, h - 10, 40, HONEY_DEEP, ' stroke="none"'),
            rrect(5, 5, w - 10, h - 18, 36, "url(#face)", ' stroke="none"'),
            rrect(24, 11, w - 48, 20, 10, "#ffffff", ' stroke="none" opacity=".42"'),
            '<path d="M30 40Q30 20 48 18" fill="none" stroke="#ffffff" stroke-width="6" opacity=".8"/>']
    return svg((0, 0, w, h), body, defs, stroked=False)


def flag_svg(up):
    """A pennant on a little pole: raised and green, or lowered and red-orange, with a white chevron that points
    the same way. The flag down is the flag up turned over, shaded afresh so that its light still comes from the
    upper left."""
    colour = GREEN if up else "#ff6a3d"

    def placed(geometry):
        return geometry if up else affinity.scale(geometry, 1, -1, origin=(50, 50))

    def line(points):
        return "M" + "L".join(f"{fmt(x)} {fmt(y if up else 100 - y)}" for x, y in points)

    p = Picture()
    pennant = placed(Polygon([(34, 12), (90, 20), (34, 52)]).buffer(4, 12))
    pole = placed(rounded_box(27, 8, 37, 88, 5))
    foot = placed(rounded_box(16, 82, 48, 94, 6))
    knob = placed(Point(32, 9).buffer(7, 16))
    p.toy(pole, CHROME, CHROME_SHADE, shift=(-3, 0))
    p.outline_of(pole, 4)
    p.toy(pennant, colour, shade_colour(colour), shift=(-4, -5))
    highlight = [(41, 18), (60, 21)] if up else [(41, 46), (48, 42)]
    p.add(f'<path d="{line(highlight)}" fill="none" stroke="{light_colour(colour)}" stroke-width="4"/>')
    p.add(f'<path d="{line([(45, 35), (53, 27), (61, 35)])}" fill="none" stroke="#ffffff" stroke-width="5.5"/>')
    p.outline_of(pennant, 4.5)
    p.toy(foot, colour, shade_colour(colour), shift=(-3, -4))
    p.outline_of(foot, 4)
    p.toy(knob, YELLOW, shade_colour(YELLOW), shift=(-3, -3))
    p.outline_of(knob, 4)
    return p.text((0, 0, 100, 100))


def vector_svg(top, bottom, rim, light):
    """A background of 400 x 300 that code stretches: a plain gradient, a rim and a soft inner line, nothing that a
    stretch would show as out of shape."""
    w, h = 400, 300
    defs = (f'<linearGradient id="fill" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    body = [rrect(0, 0, w, h, 30, rim, ' stroke="none"'),
            rrect(4, 4, w - 8, h - 8, 26, "url(#fill)", ' stroke="none"'),
            rrect(13, 13, w - 26, h - 26, 19, "none", f' stroke="{light}" stroke-width="3" opacity=".8"')]
    return svg((0, 0, w, h), body, defs, stroked=False)


# ---- keys ----------------------------------------------------------------------------------------------------

def key_svg(w, h, colour, radius=24, lip=8):
    """A key with its top left corner at (0, 0): a plum outline, a darker lip below that shows it stands up, a
    highlight at the upper left. Its label is a text field over it."""
    o = 2.5
    body = [rrect(o, o + lip, w - 2 * o, h - 2 * o - lip, radius, shade_colour(colour)),
            rrect(o, o, w - 2 * o, h - 2 * o - lip, radius, colour),
            gloss(o + 9, o + 8, radius - 10, min(40, w * 0.3), light_colour(colour), 6)]
    return svg((0, 0, w, h), body)


def arrow_key_svg(w, h, up):
    """A wide key centred on its origin, with a white arrow that points up or down."""
    colour = KEY
    lip = 8
    x0, y0 = -w / 2, -h / 2
    body = [rrect(x0 + 2.5, y0 + 2.5 + lip, w - 5, h - 5 - lip, 26, shade_colour(colour)),
            rrect(x0 + 2.5, y0 + 2.5, w - 5, h - 5 - lip, 26, colour),
            gloss(x0 + 12, y0 + 10, 16, 30, light_colour(colour), 6)]
    cy = -lip / 2
    s = 1 if up else -1
    body.append(f'<path d="M{-24} {fmt(cy + s * 10)}L0 {fmt(cy - s * 14)}L24 {fmt(cy + s * 10)}Z" fill="#ffffff" '
                f'stroke-width="4.5"/>')
    return svg((x0, y0, w, h), body)


# ---- the plates of the grown-up screens ----------------------------------------------------------------------

def cream_plate(x, y, w, h, r=36, lip=10):
    """A cream plate with a plum outline and a shaded lip, like the game's dialogs, but without decoration."""
    o = 2.5
    return [rrect(x + o, y + o + lip, w - 2 * o, h - 2 * o - lip, r, CREAM_SHADE),
            rrect(x + o, y + o, w - 2 * o, h - 2 * o - lip, r, CREAM),
            gloss(x + 16, y + 14, r - 12, 60, "#ffffff", 7)]


def display_plate(x, y, w, h, r=20):
    """A white window set into the plate, its top edge in shade, for a value that code shows."""
    return [rrect(x, y, w, h, r, "#ffffff", ' stroke-width="4"'),
            f'<path d="M{fmt(x + 8)} {fmt(y + 10)}Q{fmt(x + w / 2)} {fmt(y + 4)} {fmt(x + w - 8)} {fmt(y + 10)}" '
            f'fill="none" stroke="#efe4cf" stroke-width="6"/>']


def age9_panel_svg():
    return svg((0, 0, 420, 600), cream_plate(0, 0, 420, 600) + display_plate(50, 14, 320, 102))


def age20_panel_svg():
    return svg((0, 0, 760, 520), cream_plate(0, 0, 760, 520) + display_plate(220, 6, 320, 88))


def scroll_panel_svg(band_y, band_h):
    """The scroller: a plate, a white window for the three years, and a honey band behind the middle one, with
    little notches at its ends that point at it."""
    body = cream_plate(0, 0, 320, 460) + display_plate(26, 94, 268, 274, 24)
    body.append(rrect(34, band_y, 252, band_h, 16, HONEY_LIGHT, f' stroke="{HONEY_DEEP}" stroke-width="3"'))
    mid = band_y + band_h / 2
    body.append(f'<path d="M30 {fmt(mid - 9)}L42 {fmt(mid)}L30 {fmt(mid + 9)}Z" fill="{HONEY_DEEP}" stroke="none"/>')
    body.append(f'<path d="M290 {fmt(mid - 9)}L278 {fmt(mid)}L290 {fmt(mid + 9)}Z" fill="{HONEY_DEEP}" stroke="none"/>')
    # the years above and below fade into the window's edge
    return svg((0, 0, 320, 460), body)


def task_panel_svg():
    body = cream_plate(0, 0, 720, 520) + display_plate(40, 26, 640, 206, 26)
    return svg((0, 0, 720, 520), body)


# ---- the policy viewer ---------------------------------------------------------------------------------------

POLICY_PLATE = (-620, -380, 1240, 760)
POLICY_WINDOW = (-570, -345, 1080, 700)
TRACK_X, TRACK_TOP, TRACK_BOTTOM = 585, -290, 325


def policy_panel_svg():
    x, y, w, h = POLICY_PLATE
    wx, wy, ww, wh = POLICY_WINDOW
    body = cream_plate(x, y, w, h, 40, 12)
    body.append(rrect(wx - 6, wy - 6, ww + 12, wh + 12, 22, "#fffdf8", ' stroke-width="4"'))
    # the scroll track
    body.append(f'<path d="M{TRACK_X} {TRACK_TOP}V{TRACK_BOTTOM}" fill="none" stroke-width="22"/>')
    body.append(f'<path d="M{TRACK_X} {TRACK_TOP}V{TRACK_BOTTOM}" fill="none" stroke="{CREAM_SHADE}" stroke-width="12"/>')
    body.append(f'<path d="M{TRACK_X - 2} {TRACK_TOP + 4}V{TRACK_BOTTOM - 4}" fill="none" stroke="#dcc197" stroke-width="4"/>')
    return svg((x, y, w, h), body)


def policy_thumb_svg():
    """The thumb of the scroll track, 34 x 60, centred on its origin, with three grip lines."""
    w, h = 34, 60
    body = [rrect(-w / 2 + 2.5, -h / 2 + 2.5 + 4, w - 5, h - 9, 14, shade_colour(VIOLET)),
            rrect(-w / 2 + 2.5, -h / 2 + 2.5, w - 5, h - 9, 14, VIOLET),
            f'<path d="M-7 -10H7M-7 -2H7M-7 6H7" fill="none" stroke="{light_colour(VIOLET)}" stroke-width="4"/>']
    return svg((-w / 2, -h / 2, w, h), body)


def close_button_svg():
    """The close button: round and red with a white cross, 80 across."""
    r = 38
    body = round_face(r, RED, 6)
    body.append('<path d="M-14 -17L14 11M14 -17L-14 11" fill="none" stroke-width="17"/>')
    body.append('<path d="M-14 -17L14 11M14 -17L-14 11" fill="none" stroke="#ffffff" stroke-width="8"/>')
    return svg(round_view(r, 6), body)


# ---- the notice bar ------------------------------------------------------------------------------------------

def bar_strip_svg():
    """The notice bar's strip, 1280 x 100, stretched up and down by code: a deep plum band with a honey edge
    along its top."""
    defs = (f'<linearGradient id="fill" x2="0" y2="1"><stop stop-color="#4e3470"/>'
            f'<stop offset="1" stop-color="{NIGHT_DEEP}"/></linearGradient>')
    body = [rrect(0, 0, 1280, 100, 0, "url(#fill)", ' stroke="none"'),
            rrect(0, 0, 1280, 6, 0, HONEY, ' stroke="none"'),
            rrect(0, 6, 1280, 3, 0, HONEY_RIM, ' stroke="none" opacity=".6"')]
    return svg((0, 0, 1280, 100), body, defs, stroked=False)


def ok_button_svg():
    """The Okay button, 200 x 70, centred on its origin: the game's green 'go on' pill."""
    w, h, lip = 200, 70, 8
    x0, y0 = -w / 2, -h / 2
    body = [rrect(x0 + 2.5, y0 + 2.5 + lip, w - 5, h - 5 - lip, 27, shade_colour(OK_GREEN)),
            rrect(x0 + 2.5, y0 + 2.5, w - 5, h - 5 - lip, 27, OK_GREEN),
            gloss(x0 + 12, y0 + 9, 14, 36, light_colour(OK_GREEN), 6)]
    return svg((x0, y0, w, h), body)


# ---- the settings gear and its menu --------------------------------------------------------------------------

MENU_DX = (106, 210)        # the centres of the two slots, away from the gear
MENU_DY = 36                # and off the gear's line, towards the middle of the stage
SLOT_R = 48


def gear_shape(turn=0.0):
    teeth = []
    for k in range(8):
        tooth = rounded_box(-9, -45, 9, -24, 5, 6)
        teeth.append(affinity.rotate(tooth, k * 45 + turn, origin=(0, 0)))
    return unary_union([Point(0, 0).buffer(33, 48)] + teeth).buffer(-2, 8).buffer(2, 8)


def gear_svg(lit):
    """The gear, 90 across, centred on its origin: violet with a cream hub that smiles. Lit, it is yellow, turned
    half a tooth on, and glows."""
    colour = YELLOW if lit else VIOLET
    shape = gear_shape(22.5 if lit else 0)
    p = Picture()
    if lit:
        p.defs.append(f'<radialGradient id="glow"><stop offset=".55" stop-color="#fff3b0" stop-opacity=".9"/>'
                      f'<stop offset="1" stop-color="#fff3b0" stop-opacity="0"/></radialGradient>')
        p.add('<circle r="62" fill="url(#glow)" stroke="none"/>')
    p.toy(shape, colour, shade_colour(colour), shift=(-5, -6))
    p.add(f'<path d="M-26 -8A27 27 0 0 1 -8 -26" fill="none" stroke="{light_colour(colour)}" stroke-width="5"/>')
    p.outline_of(shape)
    hub = Point(0, 0).buffer(17, 32)
    p.toy(hub, CREAM, CREAM_SHADE, shift=(-3, -4))
    p.outline_of(hub, 4)
    p.add(f'<g fill="{PLUM}" stroke="none"><circle cx="-6" cy="-3" r="2.8"/><circle cx="6" cy="-3" r="2.8"/></g>')
    p.add('<path d="M-6 5Q0 10 6 5" fill="none" stroke-width="3"/>')
    view = (-64, -64, 128, 128) if lit else (-48, -48, 96, 96)
    return p.text(view)


def menu_tray_svg(slots):
    """The soft tray that the menu's buttons sit in, drawn for the top left corner (to the right of the gear and
    a little below it); the other corners mirror it. It starts under the gear, so that it grows out of it. Its soft rim lies all round it, so that it
    mirrors well."""
    end = MENU_DX[slots - 1] + SLOT_R + 10
    r = SLOT_R + 10
    x0, y0 = 8, MENU_DY - r
    body = [rrect(x0 - 4, y0 - 4, end - x0 + 8, 2 * r + 8, r + 4, PLUM, ' stroke="none" opacity=".14"'),
            rrect(x0, y0, end - x0, 2 * r, r, "#fff6e0", f' stroke="{PLUM}" stroke-width="4" fill-opacity=".92"')]
    return svg((x0 - 4, y0 - 4, end - x0 + 8, 2 * r + 8), body, stroked=False)


def menu_slot_svg():
    """The faint ring that marks a slot until its button is put in."""
    return svg((-SLOT_R, -SLOT_R, 2 * SLOT_R, 2 * SLOT_R),
               [f'<circle r="{SLOT_R - 2}" fill="none" stroke="{PLUM}" stroke-width="3" stroke-dasharray="6 8" '
                f'opacity=".3"/>'], stroked=False)


# ---- the phone's own screens ---------------------------------------------------------------------------------

def system_key_svg(w, h, filled):
    """A flat system button with a faint shadow under it; blue and filled, or white with a grey rim."""
    if filled:
        body = [rrect(0, 3, w, h - 3, 12, "#0f4fa8", ' opacity=".35"'),
                rrect(0, 0, w, h - 3, 12, SYSTEM_BLUE)]
    else:
        body = [rrect(1, 3, w - 2, h - 4, 12, SYSTEM_GREY),
                rrect(1, 1, w - 2, h - 4, 12, "#ffffff", f' stroke="{SYSTEM_GREY}" stroke-width="2"')]
    return svg((0, 0, w, h), body, stroked=False)


def system_sheet_svg():
    """A plain system sheet over the whole stage: white, a grey handle, a grey rule above the buttons."""
    body = [rrect(0, 0, 1280, 768, 0, "#ffffff"),
            rrect(0, 0, 1280, 24, 0, SYSTEM_PALE),
            rrect(600, 8, 80, 8, 4, "#bdc1c6"),
            rrect(140, 560, 1000, 2, 0, SYSTEM_GREY)]
    return svg((0, 0, 1280, 768), body, stroked=False)


ALERT = (-310, -225, 620, 475)


def system_alert_svg():
    """A plain system alert box with a rule above each button."""
    x, y, w, h = ALERT
    body = [rrect(x, y + 3, w, h, 26, "#000000", ' opacity=".18"'),
            rrect(x, y, w, h, 26, "#f8f9fa"),
            rrect(x, 68, w, 1.5, 0, SYSTEM_GREY),
            rrect(x, 152, w, 1.5, 0, SYSTEM_GREY)]
    return svg((x, y, w, h + 3), body, stroked=False)


# ---- the clips -----------------------------------------------------------------------------------------------

def field(name, x, y, w, h, size, color=INK, align="center", wrap=False, text=None):
    box = {"width": w, "height": h, "size": size, "color": color, "align": align, "bold": True}
    if wrap:
        box["wrap"] = True
    if text is not None:
        box["text"] = text
    return {"name": name, "x": x, "y": y, "text": box}


def key_clip(picture, w, h, tw, th, size, color="#ffffff"):
    """A button clip: its picture and a text field `txt` centred on it."""
    return {"stops": "all", "layers": [
        {"picture": picture},
        field("txt", (w - tw) / 2, (h - th) / 2, tw, th, size, color)]}


def keys_of(clip, origins):
    return [{"name": name, "x": x, "y": y, "clip": clip} for name, (x, y) in origins]


def age9_layers():
    col = [15, 150, 285]
    row = [135, 247, 359, 471]
    origins = [(f"b{n}", (col[(n - 1) % 3], row[(n - 1) // 3])) for n in range(1, 10)]
    return ([{"picture": "age9-panel.svg"}, field("txt_age", 60, 20, 300, 90, 64)]
            + keys_of("PrivacyAge9Key", origins)
            + keys_of("PrivacyAge9Back", [("bb", (col[2], row[3]))])
            + keys_of("PrivacyAge9Key", [("b0", (col[1], row[3]))]))


def age20_layers():
    origins = [(f"b{n}", (15 + (n % 5) * 150, 110 + (n // 5) * 105)) for n in range(20)]
    return ([{"picture": "age20-panel.svg"}, field("txt_age", 230, 10, 300, 80, 56)]
            + keys_of("PrivacyAge20Key", origins)
            + keys_of("PrivacyAge20Back", [("bb", (615, 10))]))


SCROLL_BAND = (172, 66)     # y and height of the band behind the middle line of the scroller's years


def scroll_layers():
    return [{"picture": "scroll-panel.svg"},
            field("txt", 40, 100, 240, 260, 56),
            {"name": "btnUp", "x": 160, "y": 48, "clip": {"stops": "all", "layers": [{"picture": "key-up.svg"}]}},
            {"name": "btnDown", "x": 160, "y": 412,
             "clip": {"stops": "all", "layers": [{"picture": "key-down.svg"}]}}]


def task_layers():
    origins = [(f"b{n}", (60 + (n % 3) * 210, 250 + (n // 3) * 130)) for n in range(6)]
    return ([{"picture": "task-panel.svg"},
             field("txt_task", 60, 40, 600, 80, 60),
             field("txt_X", 60, 150, 600, 70, 52),
             field("txt_wrong", 560, 40, 120, 80, 64, WRONG, text="\u2717")]
            + keys_of("PrivacyTaskAnswer", origins))


def policy_layers():
    wx, wy, ww, wh = POLICY_WINDOW
    return [{"picture": "policy-panel.svg"},
            {"name": "txtMask", "rect": [wx, wy, ww, wh], "color": "#ffffff"},
            dict(field("txt", -560, -340, 1040, 100, 26, "#3a2a4a", "left", wrap=True), mask="txtMask"),
            {"name": "btnScroll", "x": TRACK_X, "y": -260,
             "clip": {"stops": "all", "layers": [{"picture": "policy-thumb.svg"}]}},
            {"name": "btnClose", "x": 585, "y": -335,
             "clip": {"stops": "all", "layers": [{"picture": "policy-close.svg"}]}}]


def bar_layers():
    okay = field("txt", 0, 0, 180, 56, 28, "#ffffff")
    okay["text"]["outline"] = {"color": PLUM, "width": 2.5}
    label = {"stops": "all", "layers": [okay]}
    return [{"name": "bg", "x": -640, "y": 0, "clip": {"stops": "all", "layers": [{"picture": "bar-strip.svg"}]}},
            field("txt", -620, 0, 960, 100, 30, "#ffffff", "left"),
            {"name": "link", "x": -620, "y": 25, "alpha": 0,
             "clip": {"stops": "all", "layers": [{"rect": [0, 0, 220, 50], "color": "#ffffff"}]}},
            {"name": "btnOk", "x": 470, "y": 50, "clip": {"stops": "all", "layers": [
                {"picture": "bar-ok.svg"},
                {"name": "txt", "x": -90, "y": -28, "clip": label}]}}]


CORNERS = [  # frames, and which way the menu goes from the gear: right (+1) or left (-1), down (+1) or up (-1)
    (1, 1, 1), (3, -1, 1), (5, -1, -1), (7, 1, -1)]


def menu_layers():
    layers = []
    for first, sx, sy in CORNERS:
        for frame, slots in ((first, 1), (first + 1, 2)):
            layers.append({"picture": f"menu-tray-{slots}.svg", "from": frame, "to": frame,
                           "scaleX": sx, "scaleY": sy})
    slot = {"stops": "all", "layers": [{"name": "ring", "picture": "menu-slot.svg"}]}
    for first, sx, sy in CORNERS:
        layers.append({"name": "btnPrv", "from": first, "to": first + 1, "x": sx * MENU_DX[0],
                       "y": sy * MENU_DY, "clip": slot})
    for first, sx, sy in CORNERS:
        layers.append({"name": "btnCns", "from": first, "to": first + 1, "x": sx * MENU_DX[1],
                       "y": sy * MENU_DY, "visible": False, "keys": [{"frame": first + 1, "visible": True}],
                       "clip": slot})
    return layers


def stand_in_key(picture, tw, th, size, color):
    return {"stops": "all", "layers": [{"picture": picture},
                                       field("txt", 10, 10 if th == 70 else 7, tw, th, size, color)]}


def clips():
    def one(picture, note):
        return {"note": note, "stops": "all", "layers": [{"picture": picture}]}

    return {
        "McBgCover": {
            "note": "A plum shade over everything behind a popup, centred on its origin: the game's own dark, "
                    "never black, so the popup stands out and the screen behind stays a warm, friendly place.",
            "stops": "all",
            "layers": [{"rect": [-2000, -1500, 4000, 3000], "color": PLUM, "alpha": 0.5}]},
        "BtnMainPrivacy": one("button-privacy.svg", "Opens the privacy policy: round, 96 across, centred on its origin."),
        "BtnMainConsent": one("button-consent.svg", "Reopens the consent choices: round, 96 across, centred on its origin."),
        "BmpBgDark": one("panel-dark.svg", "A deep plum panel, 600 x 400, its top left corner at the origin."),
        "BmpBgHoney": one("panel-honey.svg", "A honey panel, 600 x 400, its top left corner at the origin."),
        "BmpBtnHoney": one("button-honey.svg", "A honey button, 300 x 90, its top left corner at the origin."),
        "BmpFlagUp": one("flag-up.svg", "A raised green pennant, 100 x 100, its top left corner at the origin."),
        "BmpFlagDown": one("flag-down.svg", "A lowered red-orange pennant, 100 x 100, its top left corner at the origin."),
        "VecBgHoney": one("vector-honey.svg", "A honey background, 400 x 300 from the origin, that code stretches."),
        "VecBgBlue": one("vector-blue.svg", "A sky-blue background, 400 x 300 from the origin, that code stretches."),

        "PrivacyAge9Key": key_clip("key-age9.svg", 120, 100, 110, 80, 52),
        "PrivacyAge9Back": key_clip("key-age9-back.svg", 120, 100, 110, 80, 52),
        "McAge9": {
            "note": "The age keypad, 420 x 600 from the origin: the display txt_age, keys b1 .. b9 in a 3 x 3 grid, "
                    "then b0 in the middle and the back key bb on the right. Each key is 120 x 100 from its top left "
                    "corner, its label txt centred on it.",
            "stops": "all", "layers": age9_layers()},
        "PrivacyAge20Key": key_clip("key-age20.svg", 130, 80, 120, 64, 40),
        "PrivacyAge20Back": key_clip("key-age20-back.svg", 130, 80, 120, 64, 40),
        "McAge20": {
            "note": "The age list, 760 x 520 from the origin: the display txt_age, 20 answers b0 .. b19 in 4 rows of 5 "
                    "and the back key bb right of the display. Each key is 130 x 80 from its top left corner.",
            "stops": "all", "layers": age20_layers()},
        "McScroll": {
            "note": "The birth-year scroller, 320 x 460 from the origin: three years in txt, the middle one on a honey "
                    "band, and the arrows btnUp and btnDown, each centred on its origin.",
            "stops": "all", "layers": scroll_layers()},
        "PrivacyTaskAnswer": key_clip("key-task.svg", 180, 110, 170, 90, 56),
        "McParentsTask": {
            "note": "The parents' task, 720 x 520 from the origin: the task txt_task and txt_X on a white plate, the "
                    "cross txt_wrong at its right, and six answers b0 .. b5 of 180 x 110, each from its top left corner.",
            "stops": "all", "layers": task_layers()},

        "McPolicy": {
            "note": "The policy viewer, centred on its origin. Code grows txt and moves it up under the window txtMask; "
                    "btnScroll runs along the track at x 585 from y -290 to 325; btnClose closes it.",
            "stops": "all", "layers": policy_layers()},
        "McPrivacyBottomBar": {
            "note": "The notice bar; its origin is the middle of its top edge. Code sets the height of bg, fills txt, "
                    "hides link over the link word, and fits the Okay label into btnOk.txt.txt.",
            "stops": "all", "layers": bar_layers()},

        "BtnConfigMc": {
            "note": "The settings control, centred on the gear. Menu frames 1 and 2 go right and down from the gear "
                    "(top left corner), 3 and 4 left and down, 5 and 6 left and up, 7 and 8 right and up; odd frames "
                    "show only the slot btnPrv, even frames btnCns beside it as well.",
            "stops": "all",
            "layers": [
                {"name": "menu", "clip": {"frames": 8, "stops": "all", "layers": menu_layers()}},
                {"name": "btnConfig", "clip": {"stops": "all", "layers": [
                    {"pictures": ["gear-1.svg", "gear-2.svg"]}]}}]},

        "PrivacySystemAccept": stand_in_key("system-accept.svg", 400, 70, 32, "#ffffff"),
        "PrivacySystemRefuse": stand_in_key("system-refuse.svg", 400, 70, 32, SYSTEM_BLUE),
        "StandInConsentForm": {
            "note": "Stands in for the phone's own consent sheet: plain system white, grey and blue, not the game.",
            "stops": "all",
            "layers": [
                {"picture": "system-sheet.svg"},
                field("badge", 140, 40, 1000, 50, 26, SYSTEM_BADGE, "left"),
                field("title", 140, 120, 1000, 70, 40, SYSTEM_TEXT, "left"),
                field("body", 140, 210, 1000, 300, 28, SYSTEM_BODY, "left", wrap=True),
                {"name": "btnAccept", "x": 700, "y": 600, "clip": "PrivacySystemAccept"},
                {"name": "btnRefuse", "x": 160, "y": 600, "clip": "PrivacySystemRefuse"}]},
        "PrivacyAlertAccept": stand_in_key("alert-accept.svg", 540, 56, 28, "#ffffff"),
        "PrivacyAlertRefuse": stand_in_key("alert-refuse.svg", 540, 56, 28, SYSTEM_BLUE),
        "StandInTrackingPrompt": {
            "note": "Stands in for the phone's own tracking alert, centred on its origin, over a dim rect.",
            "stops": "all",
            "layers": [
                {"rect": [-2000, -1500, 4000, 3000], "color": "#000000", "alpha": 0.4},
                {"picture": "system-alert.svg"},
                field("badge", -280, -205, 560, 30, 20, SYSTEM_BADGE),
                field("title", -280, -180, 560, 60, 30, SYSTEM_TEXT),
                field("body", -280, -110, 560, 170, 24, SYSTEM_BODY, wrap=True),
                {"name": "btnAccept", "x": -280, "y": 80, "clip": "PrivacyAlertAccept"},
                {"name": "btnRefuse", "x": -280, "y": 160, "clip": "PrivacyAlertRefuse"}]},
    }


def main():
    pictures = {
        "button-privacy.svg": privacy_button_svg(),
        "button-consent.svg": consent_button_svg(),
        "panel-dark.svg": panel_svg(600, 400, 36, "#4a3470", NIGHT_DEEP, "#1d1233", "#5d4785", "#6a5590"),
        "panel-honey.svg": panel_svg(600, 400, 36, "#ffd866", HONEY, PLUM, HONEY_LIGHT, "#ffe08a"),
        "button-honey.svg": honey_button_svg(),
        "flag-up.svg": flag_svg(True),
        "flag-down.svg": flag_svg(False),
        "vector-honey.svg": vector_svg("#ffd866", HONEY, PLUM, HONEY_LIGHT),
        "vector-blue.svg": vector_svg("#a6dcf7", SKY, SKY_DEEP, SKY_LIGHT),
        "key-age9.svg": key_svg(120, 100, KEY),
        "key-age9-back.svg": key_svg(120, 100, KEY_BACK),
        "key-age20.svg": key_svg(130, 80, KEY, 22, 7),
        "key-age20-back.svg": key_svg(130, 80, KEY_BACK, 22, 7),
        "key-task.svg": key_svg(180, 110, ANSWER, 28),
        "key-up.svg": arrow_key_svg(130, 72, True),
        "key-down.svg": arrow_key_svg(130, 72, False),
        "age9-panel.svg": age9_panel_svg(),
        "age20-panel.svg": age20_panel_svg(),
        "scroll-panel.svg": scroll_panel_svg(*SCROLL_BAND),
        "task-panel.svg": task_panel_svg(),
        "policy-panel.svg": policy_panel_svg(),
        "policy-thumb.svg": policy_thumb_svg(),
        "policy-close.svg": close_button_svg(),
        "bar-strip.svg": bar_strip_svg(),
        "bar-ok.svg": ok_button_svg(),
        "gear-1.svg": gear_svg(False),
        "gear-2.svg": gear_svg(True),
        "menu-tray-1.svg": menu_tray_svg(1),
        "menu-tray-2.svg": menu_tray_svg(2),
        "menu-slot.svg": menu_slot_svg(),
        "system-sheet.svg": system_sheet_svg(),
        "system-accept.svg": system_key_svg(420, 90, True),
        "system-refuse.svg": system_key_svg(420, 90, False),
        "system-alert.svg": system_alert_svg(),
        "alert-accept.svg": system_key_svg(560, 70, True),
        "alert-refuse.svg": system_key_svg(560, 70, False),
    }
    for name, text in pictures.items():
        write(OUT / name, text)
    write(OUT / "privacy.clips.json", clips_text(clips(), ensure_ascii=False))


if __name__ == "__main__":
    main()
