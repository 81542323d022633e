#!/usr/bin/env python3
# Prints the drag lines of 2.txt and 3.txt that treat the face-spa customer: each tool pressed on
# its page and moved so that its tip sweeps its area of the face, from the geometry of
# resources/Vestro/Prefabs/FaceSpa/FaceSpaPanel.json, worked out on the 540 x 960 screen and
# written in canvas units (the runner scales them to any screen). Run again after moving things
# there: strokes.py cleanse|acne|brows|mask|lips
S = 0.5                      # canvas scale at 540 wide
UNIT = round(1 / S)          # canvas units a screen pixel
FACE = (270, 590)            # the face frame's centre on screen
FS = 0.335 * 2.5 * S         # the face frame's scale on screen
LIFT = (0, 110 * S)          # the tool above the finger: m_offset, canvas units
SPA = "CanvasRoot/Canvas/FaceSpaPanel(Clone)/Tray/viewPort"

def face(x, y): return (FACE[0] + FS * x, FACE[1] + FS * y)

def tool_home(k, n): return (1080 / (n + 1) * k * S, 95)

def legs(start, points, speed=9.0, hold=1.0):
    out, at = [], start
    for p in points:
        dx, dy = p[0] - at[0], p[1] - at[1]
        d = (dx * dx + dy * dy) ** 0.5
        out.append(f"{round(dx) * UNIT + 0} {round(dy) * UNIT + 0} {max(d / speed / 60, 1 / 60):.3f}")
        at = (at[0] + round(dx), at[1] + round(dy))
    out.append(f"0 0 {hold}")
    return " ".join(out)

def finger(tip, offset):  # the finger for the tool's brush at `tip`
    return (tip[0] - LIFT[0] - offset[0] * S, tip[1] - LIFT[1] - offset[1] * S)

def sweep(cx, cy, w, h, offset, step=10):
    # rows over the picture's rectangle (w, h in mask pixels), inside it by a few pixels
    x0, x1 = cx - FS * w / 2 + 3, cx + FS * w / 2 - 3
    y0, y1 = cy - FS * h / 2 + 3, cy + FS * h / 2 - 3
    pts, y, right = [], y0, True
    while True:
        yy = min(y, y1)
        row = [(x0, yy), (x1, yy)] if right else [(x1, yy), (x0, yy)]
        pts += [finger(p, offset) for p in row]
        if yy >= y1: break
        y += step; right = not right
    return pts

def drag(page, k, n, pts, **kw):
    return f"drag {SPA}/{page}/{page}{k} " + legs(tool_home(k, n), pts, **kw)

bubbles = [(-170, 160), (150, 200), (-190, -110), (200, -90), (0, -300), (0, 330), (-60, 20), (80, -230)]
coll = (-40 * 1, 60 * 1)  # the cleanser's sensor from the tool, world units at scale 0.5 -> (-20, 30)
def cleanse():
    pts = []
    for b in sorted(bubbles, key=lambda b: -b[1]):
        c = face(*b)
        at = (c[0] + 20 - LIFT[0] - 0, c[1] - 30 - LIFT[1])
        pts += [(at[0] - 40, at[1]), at, (at[0] + 45, at[1] + 45)]
    return drag("facial", 1, 2, pts, speed=6, hold=0.2)

def acne():
    pts = []
    for x, y in [(90, 190), (160, -100), (-150, -120)]:
        c = face(x, y)
        pts += [finger((c[0] - 8, c[1]), (-50, 150)), finger((c[0] + 8, c[1]), (-50, 150))]
    return drag("acne_removing", 1, 2, pts, speed=4)

def brows(): return drag("eyebrow_trimmer", 1, 2, sweep(*face(0, 82), 420, 124, (-40, 140)))
def mask(): return drag("mask", 1, 2, sweep(*face(0, 0), 520, 680, (-75, 140)), speed=10)
def lips(): return drag("labial_membrane", 1, 2, sweep(*face(0, -222), 196, 108, (-40, 60), step=8))

if __name__ == "__main__":
    import sys
    print({"cleanse": cleanse, "acne": acne, "brows": brows, "mask": mask, "lips": lips}[sys.argv[1]]())
