#!/usr/bin/env python3
"""Draws the pictures of the leave, resume and no-network dialogs and of the two small round buttons.

The faces share one panel, ribbon and banner tray, so they are made here from the same pieces. Run it from
anywhere; it writes into assets/art/dialogs/.
"""
from pathlib import Path

OUT = Path(__file__).resolve().parents[3] / "assets" / "art" / "dialogs"

PLUM = "#43295c"
CREAM = "#fff6e0"
CREAM_SHADE = "#f2dcb0"
CREAM_DEEP = "#f6e6c4"
PINK, PINK_SHADE, PINK_LIGHT = "#ff5d9e", "#d63384", "#ffd0e4"
GREEN, GREEN_SHADE, GREEN_LIGHT = "#5cd65c", "#2fa344", "#d9fbc9"
VIOLET, VIOLET_SHADE, VIOLET_LIGHT = "#9d6bff", "#7b48e0", "#e0d0ff"
TEAL, TEAL_SHADE, TEAL_LIGHT = "#27c8c0", "#16948e", "#c4f3ef"
YELLOW, YELLOW_SHADE = "#ffd23f", "#f0a81c"
ORANGE = "#ffa630"
TYRE = "#62557f"
CHROME = "#dfe6f5"

# The faces are drawn in this box; code scales them to the dialog's size.
FACE_W, FACE_H = 800, 480
# The house banner is placed here by code, so nothing may be drawn in it.
BANNER = (206, 300, 386, 148)


def svg(view_box, body, stroked=True):
    style = f' stroke="{PLUM}" stroke-width="5"' if stroked else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}"{style}'
            f' stroke-linecap="round" stroke-linejoin="round">\n{body}</svg>\n')


def backdrop_and_panel(w, h):
    """A soft plum rim over the whole box, and a cream panel with its shade, highlight and a few dots."""
    inset = 14
    pw, ph = w - 2 * inset, h - 2 * inset - 10
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in
                   [(70, 150, 18), (110, 230, 9), (w - 80, 160, 16), (w - 120, 240, 8), (60, h - 110, 10),
                    (w - 60, h - 120, 12), (w / 2 - 250, 150, 7), (w / 2 + 260, 140, 7)])
    return (
        f'<rect width="{w}" height="{h}" rx="46" fill="{PLUM}" fill-opacity=".34" stroke="none"/>\n'
        f'<rect x="{inset}" y="{inset + 10}" width="{pw}" height="{ph}" rx="38" fill="{CREAM_SHADE}"/>\n'
        f'<rect x="{inset}" y="{inset}" width="{pw}" height="{ph}" rx="38" fill="{CREAM}"/>\n'
        f'<g fill="{CREAM_DEEP}" stroke="none">{dots}</g>\n'
        f'<path d="M{inset + 12} {inset + 70}Q{inset + 12} {inset + 12} {inset + 70} {inset + 12}" fill="none"'
        f' stroke="#fff" stroke-width="8"/>\n')


def ribbon(cx, y, w, color, shade, light):
    """A title ribbon whose folded tails hang behind its ends."""
    h = 84
    left, right = cx - w / 2, cx + w / 2
    tail_l = (f'M{left + 30} {y + 22}H{left - 34}l20 {h / 2 - 8}-20 {h / 2 - 8}H{left + 30}z')
    tail_r = (f'M{right - 30} {y + 22}H{right + 34}l-20 {h / 2 - 8}20 {h / 2 - 8}H{right - 30}z')
    return (
        f'<path d="{tail_l}" fill="{shade}"/><path d="{tail_r}" fill="{shade}"/>\n'
        f'<rect x="{left}" y="{y + 8}" width="{w}" height="{h}" rx="26" fill="{shade}"/>\n'
        f'<rect x="{left}" y="{y}" width="{w}" height="{h}" rx="26" fill="{color}"/>\n'
        f'<path d="M{left + 18} {y + 30}Q{left + 18} {y + 14} {left + 40} {y + 14}H{left + 150}" fill="none"'
        f' stroke="{light}" stroke-width="7"/>\n')


def banner_tray():
    x, y, w, h = BANNER
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="22" fill="{CREAM_DEEP}" stroke="none"/>\n'


def wheel(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{TYRE}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 10}" fill="{CREAM}" stroke-width="4"/>'
            f'<path d="M{cx - r + 12} {cy}H{cx + r - 12}M{cx} {cy - r + 12}V{cy + r - 12}" stroke="{CHROME}"'
            f' stroke-width="3"/>'
            f'<circle cx="{cx}" cy="{cy}" r="7" fill="{YELLOW}" stroke-width="4"/>\n')


def little_bicycle(x, y, face):
    """A small bicycle facing left, wheels on the ground at y, with a face on its chain guard."""
    r = 32
    fx, rx, cy = x - 54, x + 54, y - r
    frame = (f'M{rx} {cy}L{x + 2} {cy + 2}L{x - 32} {cy - 50}M{x + 2} {cy + 2}L{x + 24} {cy - 52}'
             f'M{x + 24} {cy - 46}L{x - 32} {cy - 44}M{x - 32} {cy - 50}L{fx} {cy}M{x + 24} {cy - 46}L{rx} {cy}')
    return (
        f'<ellipse cx="{x}" cy="{y + 2}" rx="92" ry="9" fill="{PLUM}" fill-opacity=".16" stroke="none"/>\n'
        + wheel(fx, cy, r) + wheel(rx, cy, r) +
        f'<path d="{frame}" fill="none" stroke-width="20"/>'
        f'<path d="{frame}" fill="none" stroke="{PINK}" stroke-width="11"/>\n'
        f'<path d="M{x - 32} {cy - 48}L{x - 38} {cy - 68}" fill="none" stroke-width="11"/>'
        f'<path d="M{x - 32} {cy - 48}L{x - 38} {cy - 68}" fill="none" stroke="{CHROME}" stroke-width="4"/>'
        f'<rect x="{x - 54}" y="{cy - 76}" width="34" height="14" rx="7" fill="{VIOLET}" stroke-width="4"/>\n'
        f'<path d="M{x + 6} {cy - 62}q22-10 42-2q4 9-8 11h-28q-12-1-6-9z" fill="{VIOLET}" stroke-width="4"/>\n'
        f'<path d="M{x + 2} {cy + 2}L{x - 8} {cy + 22}" fill="none" stroke-width="9"/>'
        f'<rect x="{x - 20}" y="{cy + 18}" width="22" height="9" rx="4" fill="{VIOLET}" stroke-width="4"/>\n'
        f'<path d="M{x + 2} {cy - 23}L{x + 54} {cy - 11}a11 11 0 0 1 0 22L{x + 2} {cy + 27}a25 25 0 0 1 0-50z"'
        f' fill="{CREAM}" stroke-width="4"/>\n'
        + face(x + 4, cy + 2))


def sad_face(cx, cy):
    return (f'<g stroke="none" fill="{PLUM}"><circle cx="{cx - 12}" cy="{cy - 2}" r="6"/>'
            f'<circle cx="{cx + 12}" cy="{cy - 2}" r="6"/></g>'
            f'<g fill="#fff" stroke="none"><circle cx="{cx - 10}" cy="{cy - 4}" r="2.2"/>'
            f'<circle cx="{cx + 14}" cy="{cy - 4}" r="2.2"/></g>'
            f'<path d="M{cx - 19} {cy - 14}l9-3M{cx + 19} {cy - 14}l-9-3" fill="none" stroke-width="3"/>'
            f'<path d="M{cx - 6} {cy + 11}q6-5 12 0" fill="none" stroke-width="3"/>'
            f'<path d="M{cx + 17} {cy + 5}q4 6 0 8q-4-2 0-8z" fill="#8fd8ff" stroke-width="2"/>'
            f'<g fill="{PINK}" fill-opacity=".45" stroke="none"><ellipse cx="{cx - 22}" cy="{cy + 7}" rx="5"'
            f' ry="3"/><ellipse cx="{cx + 22}" cy="{cy + 7}" rx="5" ry="3"/></g>\n')


def sleepy_face(cx, cy):
    return (f'<path d="M{cx - 18} {cy - 3}q6 6 12 0M{cx + 6} {cy - 3}q6 6 12 0" fill="none" stroke-width="3.5"/>'
            f'<path d="M{cx - 5} {cy + 9}q5 5 10 0" fill="none" stroke-width="3"/>'
            f'<g fill="{PINK}" fill-opacity=".45" stroke="none"><ellipse cx="{cx - 21}" cy="{cy + 6}" rx="5"'
            f' ry="3"/><ellipse cx="{cx + 21}" cy="{cy + 6}" rx="5" ry="3"/></g>\n')


def heart(cx, cy, s, color):
    return (f'<path transform="translate({cx} {cy}) scale({s})" d="M0 14C-22 0-22-16-10-16C-4-16 0-10 0-8'
            f'C0-10 4-16 10-16C22-16 22 0 0 14z" fill="{color}" stroke-width="{5 / s:.2f}"/>\n')


def star_path(cx, cy, outer, inner, points=5):
    import math
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / points - math.pi / 2
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + "L".join(pts) + "z"


def twinkle(cx, cy, r, color="#fff"):
    return (f'<path d="M{cx} {cy - r}Q{cx + r * .15} {cy - r * .15} {cx + r} {cy}Q{cx + r * .15} {cy + r * .15}'
            f' {cx} {cy + r}Q{cx - r * .15} {cy + r * .15} {cx - r} {cy}Q{cx - r * .15} {cy - r * .15} {cx}'
            f' {cy - r}z" fill="{color}" stroke-width="3"/>\n')


def leave_face():
    body = (backdrop_and_panel(FACE_W, FACE_H) + ribbon(400, 26, 620, VIOLET, VIOLET_SHADE, VIOLET_LIGHT)
            + banner_tray() + little_bicycle(116, 450, sad_face)
            + heart(676, 360, 1.5, PINK) + heart(728, 318, 0.9, PINK_LIGHT) + heart(650, 420, 0.8, VIOLET))
    return svg(f"0 0 {FACE_W} {FACE_H}", body)


def resume_face():
    zs = "".join(f'<path d="M{x} {y}h{s}l-{s} {s}h{s}" fill="none" stroke-width="{3 + s / 8:.1f}"/>'
                 for x, y, s in [(150, 322, 18), (176, 292, 13)])
    body = (backdrop_and_panel(FACE_W, FACE_H) + ribbon(400, 26, 620, TEAL, TEAL_SHADE, TEAL_LIGHT)
            + banner_tray() + little_bicycle(116, 450, sleepy_face) + zs
            + twinkle(690, 400, 16, YELLOW) + twinkle(735, 360, 10) + twinkle(655, 342, 9))
    return svg(f"0 0 {FACE_W} {FACE_H}", body)


NET_W, NET_H = 640, 420


def network_face():
    arcs = "M-40-4a58 58 0 0 1 80 0M-23 14a34 34 0 0 1 46 0"
    cloud = (f'<g transform="translate(320 112)"><path d="M-96 42a34 34 0 0 1 8-66a52 52 0 0 1 96-22'
             f'a42 42 0 0 1 72 28a32 32 0 0 1 4 60z" fill="#fff"/>'
             f'<path d="M-76 38h144" fill="none" stroke="{CHROME}" stroke-width="7"/>'
             f'<path d="{arcs}" fill="none" stroke-width="13"/>'
             f'<path d="{arcs}" fill="none" stroke="#b9acd6" stroke-width="6"/>'
             f'<circle cy="32" r="8" fill="#b9acd6"/>'
             f'<path d="M-34-30 34 46" fill="none" stroke-width="20"/>'
             f'<path d="M-34-30 34 46" fill="none" stroke="{PINK}" stroke-width="11"/></g>\n')
    body = backdrop_and_panel(NET_W, NET_H) + cloud
    return svg(f"0 0 {NET_W} {NET_H}", body)


def pill(w, h, color, shade, light):
    return (f'<rect x="{-w / 2}" y="{-h / 2 + 10}" width="{w}" height="{h}" rx="{h / 2.6:.0f}" fill="{shade}"/>\n'
            f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="{h / 2.6:.0f}" fill="{color}"/>\n'
            f'<path d="M{-w / 2 + 16} {-h / 2 + 40}Q{-w / 2 + 16} {-h / 2 + 16} {-w / 2 + 44} {-h / 2 + 16}'
            f'H{-w / 2 + 110}" fill="none" stroke="{light}" stroke-width="8"/>\n')


def button_svg(w, h, body):
    return svg(f"{-w / 2 - 3} {-h / 2 - 3} {w + 6} {h + 16}", body)


def leave_yes():
    w, h = 260, 132
    door = (f'<rect x="-96" y="-48" width="60" height="96" rx="8" fill="#5d3f7d" stroke="{CREAM}"'
            f' stroke-width="6"/>'
            f'<rect x="-100" y="-52" width="68" height="104" rx="10" fill="none"/>'
            f'<path d="M-93-45L-112-54V56L-93 45z" fill="{YELLOW}"/>'
            f'<circle cx="-104" cy="4" r="3.5" fill="{PLUM}" stroke="none"/>'
            f'<path d="M-80 0H-30M-48-18-28 0-48 18" fill="none" stroke-width="19"/>'
            f'<path d="M-80 0H-30M-48-18-28 0-48 18" fill="none" stroke="#fff" stroke-width="9"/>\n')
    return button_svg(w, h, pill(w, h, PINK, PINK_SHADE, PINK_LIGHT) + door)


def play_arrow(cx, s):
    return (f'<path transform="translate({cx} 0) scale({s})" d="M-20-32Q-26-32-26-24V24Q-26 32-20 32L26 6'
            f'Q32 0 26-6z" fill="#fff" stroke-width="{5 / s:.2f}"/>\n')


def leave_no():
    w, h = 260, 132
    return button_svg(w, h, pill(w, h, GREEN, GREEN_SHADE, GREEN_LIGHT) + play_arrow(-76, 1.15))


def resume_ok():
    w, h = 330, 136
    return button_svg(w, h, pill(w, h, GREEN, GREEN_SHADE, GREEN_LIGHT) + play_arrow(-96, 1.4))


def network_ok():
    w, h = 240, 96
    check = (f'<path d="M-90 0-74 16-46-16" fill="none" stroke-width="18"/>'
             f'<path d="M-90 0-74 16-46-16" fill="none" stroke="#fff" stroke-width="9"/>\n')
    return button_svg(w, h, pill(w, h, GREEN, GREEN_SHADE, GREEN_LIGHT) + check)


def round_button(r, color, shade, light, icon):
    body = (f'<circle cy="9" r="{r}" fill="{shade}"/>\n<circle r="{r}" fill="{color}"/>\n'
            f'<path d="M{-r * .75:.0f} {-r * .25:.0f}A{r * .8:.0f} {r * .8:.0f} 0 0 1 {-r * .25:.0f}'
            f' {-r * .75:.0f}" fill="none" stroke="{light}" stroke-width="6"/>\n' + icon)
    return svg(f"{-r - 3} {-r - 3} {2 * r + 6} {2 * r + 15}", body)


def config_button():
    lock = ('<path d="M-13-6V-14a13 13 0 0 1 26 0V-6" fill="none" stroke-width="15"/>'
            f'<path d="M-13-6V-14a13 13 0 0 1 26 0V-6" fill="none" stroke="{CHROME}" stroke-width="6"/>'
            '<rect x="-22" y="-8" width="44" height="34" rx="8" fill="#fff"/>'
            f'<path d="M-16 20H16" stroke="{CHROME}" stroke-width="5"/>'
            f'<circle cy="5" r="5" fill="{PLUM}" stroke="none"/><path d="M0 6V14" stroke-width="5"/>\n')
    return round_button(40, TEAL, TEAL_SHADE, TEAL_LIGHT, lock)


def rate_button():
    star = star_path(0, 3, 36, 16)
    icon = (f'<path d="{star}" fill="{YELLOW}"/>'
            f'<path d="M-8-9l6-14" fill="none" stroke="#fff6c2" stroke-width="5"/>'
            f'<g fill="{PLUM}" stroke="none"><circle cx="-7" cy="2" r="3.5"/><circle cx="7" cy="2" r="3.5"/></g>'
            f'<path d="M-6 10q6 6 12 0" fill="none" stroke-width="3"/>\n'
            + twinkle(-30, -30, 9) + twinkle(33, -26, 6))
    return round_button(52, PINK, PINK_SHADE, PINK_LIGHT, icon)


def wave_hand():
    """An open white hand, its wrist at the origin, fingers up."""
    fingers = "".join(f'<rect x="{x}" y="{y}" width="12" height="30" rx="6" transform="rotate({a} {x + 6} {y + 26})"'
                      f' fill="#fff"/>' for x, y, a in [(-22, -52, -14), (-9, -60, -4), (4, -58, 6), (16, -50, 16), (-24, -40, -55)])
    body = (fingers +
            '<path d="M-20-30H20Q24-4 10 2H-10Q-24-4-20-30z" fill="#fff"/>'
            '<path d="M-19-29H19Q22-8 10-1H-10Q-22-8-19-29z" fill="#fff" stroke="none"/>'
            f'<rect x="-13" y="-2" width="26" height="12" rx="5" fill="{PINK}" stroke-width="4"/>\n')
    return svg("-42 -66 80 80", body)


PICTURES = {
    "wave-hand.svg": wave_hand,
    "leave-face.svg": leave_face,
    "resume-face.svg": resume_face,
    "network-face.svg": network_face,
    "leave-yes.svg": leave_yes,
    "leave-no.svg": leave_no,
    "resume-ok.svg": resume_ok,
    "network-ok.svg": network_ok,
    "config-button.svg": config_button,
    "rate-button.svg": rate_button,
}

if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for name, draw in PICTURES.items():
        (OUT / name).write_text(draw())
