"""Template nodes (the JSON node trees of docs/content.md) for the generators that write screens:
a node, its rectangle, an image and a text component, in the key order the committed templates
have."""


def rect(anchor="center", pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5), **extra):
    r = {"anchor": anchor, "pivot": list(pivot), "pos": list(pos), "size": list(size)}
    r.update(extra)
    return r


def node(name, r=None, components=None, children=None, active=True, template=None):
    n = {"name": name}
    if template:
        n["template"] = template
    if not active:
        n["active"] = False
    if r is not None:
        n["rect"] = r
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite=None, color=None, raycast=False, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    c["raycastTarget"] = raycast
    c.update(extra)
    return c


def text(value, size, color, align="center", outline=None, best_fit=None, wrap=False, font="Bold", kind="Text", **extra):
    """A text component; `best_fit` (smallest, largest) lets it shrink to fit, `outline` is
    (colour, width), `kind` a component that is a text (UITextNumber)."""
    c = {"type": kind, "text": value, "font": font, "fontSize": size, "alignment": align, "color": color,
         "wrap": wrap, "raycastTarget": False}
    if best_fit:
        c["bestFit"] = list(best_fit)
    if outline:
        c["outline"] = {"color": outline[0], "width": outline[1]}
    c.update(extra)
    return c
