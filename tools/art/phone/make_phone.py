#!/usr/bin/python3
"""Draws the cards that stand in for the phone's advertising SDK and its application rater, and writes their clips.

Writes, under assets/art/phone/:
  advert-card.svg        a full-screen test advert, 1280 x 768: a plain white page with an empty advert frame
  advert-close.svg       its close button, round and grey with a white cross, centred on its origin
  reward-track.svg, reward-bar.svg   the rewarded advert's progress: a grey track and the blue bar, 800 x 16
  banner.svg             a test banner strip, 320 x 50, with a blue tag at its left end
  review-card.svg        the in-app review card, 600 x 260, centred on its origin, with five empty stars
  rater-alert.svg        the rating dialog's box, centred on its origin, with a rule above each of three buttons
  phone.clips.json       the clips

They are drawn as the consent stand-ins are, in plain white, grey and system blue, without the game's plum and
toy shading, so that nobody takes them for the game; the rating dialog's buttons are the consent stand-in's own.
No picture holds a word: each card says in its text fields, which code fills, that it is a stand-in.

Run it with the system's Python 3 (it needs python3-shapely, through the consent screens' script), from anywhere.
"""
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve()
sys.path.insert(0, str(HERE.parents[1]))
sys.path.insert(0, str(HERE.parents[1] / "privacy"))
from toy_kit import clips_text, fmt, write  # noqa: E402
from make_privacy import (SYSTEM_BADGE, SYSTEM_BLUE, SYSTEM_BODY, SYSTEM_GREY, SYSTEM_PALE,  # noqa: E402
                          SYSTEM_TEXT, field, rrect, svg)

OUT = HERE.parents[3] / "assets" / "art" / "phone"

SYSTEM_DARK_GREY = "#5f6368"
SYSTEM_FRAME = "#f8f9fa"
SYSTEM_STAR = "#bdc1c6"

ADVERT_FRAME = (140, 120, 1000, 470)
REWARD_TRACK = (240, 640, 800, 16)
CLOSE_R = 30
BANNER = (320, 50)
BANNER_TAG = 50
REVIEW = (-300, -130, 600, 260)
RATER = (-310, -225, 620, 500)
RATER_BUTTONS_Y = (25, 105, 185)


def flat(view, body):
    return svg(view, body, stroked=False)


# ---- the test advert -----------------------------------------------------------------------------------------

def placeholder_glyph(cx, cy):
    """The system's sign for a picture that is not there: a frame with a sun and two hills, in grey outline."""
    w, h = 132, 96
    x, y = cx - w / 2, cy - h / 2
    hills = (f"M{fmt(x + 10)} {fmt(y + h - 12)}L{fmt(x + 46)} {fmt(y + 44)}L{fmt(x + 70)} {fmt(y + 70)}"
             f"L{fmt(x + 88)} {fmt(y + 54)}L{fmt(x + w - 10)} {fmt(y + h - 12)}")
    return [rrect(x, y, w, h, 12, "none", f' stroke="{SYSTEM_STAR}" stroke-width="5"'),
            f'<circle cx="{fmt(x + 96)}" cy="{fmt(y + 28)}" r="10" fill="none" stroke="{SYSTEM_STAR}" '
            f'stroke-width="5"/>',
            f'<path d="{hills}" fill="none" stroke="{SYSTEM_STAR}" stroke-width="5" stroke-linejoin="round"/>']


def advert_card_svg():
    """The page of a test advert: white, a pale bar along the top for the badge, and a framed empty space with a
    dashed grey rim where a real advert would be."""
    x, y, w, h = ADVERT_FRAME
    body = [rrect(0, 0, 1280, 768, 0, "#ffffff"),
            rrect(0, 0, 1280, 96, 0, SYSTEM_PALE),
            rrect(0, 96, 1280, 2, 0, SYSTEM_GREY),
            rrect(x, y, w, h, 24, SYSTEM_FRAME, f' stroke="{SYSTEM_GREY}" stroke-width="3" stroke-dasharray="14 10"')]
    body += placeholder_glyph(640, y + 90)
    return flat((0, 0, 1280, 768), body)


def close_svg():
    r = CLOSE_R
    a = r * 0.38
    return flat((-r - 2, -r - 2, 2 * r + 4, 2 * r + 6), [
        f'<circle cy="2" r="{r}" fill="#000000" opacity=".2"/>',
        f'<circle r="{r}" fill="{SYSTEM_DARK_GREY}"/>',
        f'<path d="M{fmt(-a)} {fmt(-a)}L{fmt(a)} {fmt(a)}M{fmt(a)} {fmt(-a)}L{fmt(-a)} {fmt(a)}" fill="none" '
        f'stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>'])


def reward_track_svg():
    w, h = REWARD_TRACK[2:]
    return flat((0, 0, w, h), [rrect(0, 0, w, h, h / 2, SYSTEM_GREY)])


def reward_bar_svg():
    w, h = REWARD_TRACK[2:]
    return flat((0, 0, w, h), [rrect(0, 0, w, h, h / 2, SYSTEM_BLUE)])


# ---- the test banner -----------------------------------------------------------------------------------------

def banner_svg():
    """A white strip with a grey rim and a blue square at its left end for the tag."""
    w, h = BANNER
    t = BANNER_TAG
    return flat((0, 0, w, h), [rrect(0.75, 0.75, w - 1.5, h - 1.5, 4, "#ffffff",
                                     f' stroke="{SYSTEM_GREY}" stroke-width="1.5"'),
                               rrect(0, 0, t, h, 4, SYSTEM_BLUE),
                               rrect(t - 4, 0, 4, h, 0, SYSTEM_BLUE)])


# ---- the rater's cards ---------------------------------------------------------------------------------------

def star_d(cx, cy, r):
    points = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rk = r if k % 2 == 0 else r * 0.45
        points.append(f"{fmt(cx + rk * math.cos(a))} {fmt(cy + rk * math.sin(a))}")
    return "M" + "L".join(points) + "Z"


def review_card_svg():
    """A white card with a soft shadow, a grey rule under its texts and five empty stars in a row."""
    x, y, w, h = REVIEW
    body = [rrect(x, y + 4, w, h, 24, "#000000", ' opacity=".18"'),
            rrect(x, y, w, h, 24, "#ffffff", f' stroke="{SYSTEM_GREY}" stroke-width="1.5"'),
            rrect(x + 40, 36, w - 80, 1.5, 0, SYSTEM_GREY)]
    for k in range(5):
        body.append(f'<path d="{star_d(-160 + k * 80, 82, 26)}" fill="none" stroke="{SYSTEM_STAR}" '
                    f'stroke-width="4" stroke-linejoin="round"/>')
    return flat((x, y, w, h + 4), body)


def rater_alert_svg():
    """The plain alert box of the consent stand-in's tracking prompt, taller, with a rule above each button."""
    x, y, w, h = RATER
    body = [rrect(x, y + 3, w, h, 26, "#000000", ' opacity=".18"'),
            rrect(x, y, w, h, 26, SYSTEM_FRAME)]
    body += [rrect(x, top - 8, w, 1.5, 0, SYSTEM_GREY) for top in RATER_BUTTONS_Y]
    return flat((x, y, w, h + 3), body)


# ---- the clips -----------------------------------------------------------------------------------------------

def advert_layers():
    x, y, w, h = REWARD_TRACK
    reward = {"stops": "all", "layers": [
        {"picture": "reward-track.svg", "x": x, "y": y},
        {"name": "bar", "x": x, "y": y, "scaleX": 0,
         "clip": {"stops": "all", "layers": [{"picture": "reward-bar.svg"}]}},
        field("txt", x, y + 28, w, 40, 26, SYSTEM_BODY)]}
    return [{"picture": "advert-card.svg"},
            field("badge", 40, 24, 1080, 50, 30, SYSTEM_BADGE, "left"),
            field("title", 180, 310, 920, 64, 44, SYSTEM_TEXT),
            field("body", 180, 390, 920, 180, 26, SYSTEM_BODY, wrap=True),
            {"name": "reward", "clip": reward},
            {"name": "btnClose", "x": 1220, "y": 48,
             "clip": {"stops": "all", "layers": [{"picture": "advert-close.svg"}]}}]


def banner_layers():
    w, h = BANNER
    t = BANNER_TAG
    return [{"picture": "banner.svg"},
            field("tag", 0, 14, t, 22, 14, "#ffffff"),
            field("badge", t + 8, 5, w - t - 14, 20, 13, SYSTEM_BADGE, "left"),
            field("title", t + 8, 26, w - t - 14, 20, 12, SYSTEM_BODY, "left")]


def review_layers():
    x, y, w, _ = REVIEW
    return [{"picture": "review-card.svg"},
            field("badge", x + 20, y + 16, w - 40, 28, 20, SYSTEM_BADGE),
            field("title", x + 20, y + 46, w - 40, 44, 30, SYSTEM_TEXT),
            field("body", x + 20, y + 96, w - 40, 60, 20, SYSTEM_BODY, wrap=True)]


def rater_layers():
    x, y, w, _ = RATER
    buttons = [{"name": name, "x": -280, "y": top, "clip": clip}
               for name, top, clip in zip(("btnRate", "btnLater", "btnNever"), RATER_BUTTONS_Y,
                                          ("PrivacyAlertAccept", "PrivacyAlertRefuse", "PrivacyAlertRefuse"))]
    return ([{"rect": [-2000, -1500, 4000, 3000], "color": "#000000", "alpha": 0.4},
             {"picture": "rater-alert.svg"},
             field("badge", x + 30, y + 20, w - 60, 30, 20, SYSTEM_BADGE),
             field("title", x + 30, y + 54, w - 60, 60, 32, SYSTEM_TEXT),
             field("body", x + 30, y + 124, w - 60, 100, 24, SYSTEM_BODY, wrap=True)]
            + buttons)


def clips():
    return {
        "StandInAdvert": {
            "note": "A full-screen test advert of the advertising SDK's stand-in, 1280 x 768 from the origin: the "
                    "badge, title and body that code fills, the rewarded progress reward (its bar grows from the "
                    "left, its txt counts down; code hides it for an interstitial) and the close button btnClose.",
            "stops": "all", "layers": advert_layers()},
        "StandInBanner": {
            "note": "A test banner of the advertising SDK's stand-in, 320 x 50 from its top left corner; code scales "
                    "it to the banner's size and fills tag, badge and title.",
            "stops": "all", "layers": banner_layers()},
        "StandInReview": {
            "note": "The rater stand-in's in-app review card, centred on its origin; code fills badge, title and "
                    "body, and a tap anywhere on it closes it.",
            "stops": "all", "layers": review_layers()},
        "StandInRater": {
            "note": "The rater stand-in's rating dialog, centred on its origin, over a dim rect: badge, title, body "
                    "and the buttons btnRate, btnLater and btnNever, whose labels code writes into their txt.",
            "stops": "all", "layers": rater_layers()},
    }


def main():
    pictures = {
        "advert-card.svg": advert_card_svg(),
        "advert-close.svg": close_svg(),
        "reward-track.svg": reward_track_svg(),
        "reward-bar.svg": reward_bar_svg(),
        "banner.svg": banner_svg(),
        "review-card.svg": review_card_svg(),
        "rater-alert.svg": rater_alert_svg(),
    }
    for name, text in pictures.items():
        write(OUT / name, text)
    write(OUT / "phone.clips.json", clips_text(clips(), ensure_ascii=False))


if __name__ == "__main__":
    main()
