#!/usr/bin/env python3
"""Writes the game's built-in tables and configuration from one description, so that prices,
scores, rewards and the economy notes stay consistent with each other.

    tools/content/generate.py           write the files under assets/ and docs/economy.md
    tools/content/generate.py --check   exit 1 if any written file differs from what is committed

Outputs: assets/CONFIG/{OutfitConfig,MakeupConfig,WardrobeConfig,DecorationConfig}.tsv,
assets/BUILTIN/{GameConfig,ShopConfig}.json, assets/Names.txt, docs/economy.md.
"""
import json
import os
import re
import sys
import textwrap
from fractions import Fraction

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

FREE, COIN, VIDEO, REWARD = 0, 1, 2, 3
PAYMENT_NAMES = {FREE: "Free", COIN: "Coin", VIDEO: "Video", REWARD: "Reward"}

OUTFITS = ["Hair", "Top", "Bottom", "Dress", "Socks", "Shoes", "Necklace", "Hat", "Bag"]
MAKEUPS = ["Eyes", "Lip", "Eyebrows", "Blush", "Earrings"]

# ---------------------------------------------------------------------------------------------
# Battle rewards (the configuration defaults) and the opponent's draw, as the battle rules make it.
WIN_STARS, WIN_COINS, LOSE_COINS, FIRST_WIN_STARS = 1, 100, 50, 2

# Per type: the row pattern in list order (F free, C coin, V video, R reward), the coin prices in
# ascending order (one per C), and the base score (a plain free item of that type).
# Garments carry most of a look and score most; a dress stands for a top and a bottom together.
# The first rows are free so that a new player can dress every slot; the guided first dress-up
# points at the 3rd hair, 4th dress, 2nd shoes, 3rd eyes and 3rd lip, all free ones.
OUTFIT_TYPES = {
    "Hair":     ("FFFFCCVCCVCCVR", [200, 250, 350, 450, 600, 800], 120),
    "Top":      ("FFFFCCVCCVCCVR", [200, 250, 350, 450, 600, 800], 100),
    "Bottom":   ("FFFCCVCCVCCV",   [200, 250, 350, 450, 600, 750], 100),
    "Dress":    ("FFFFCVCCVCCR",   [300, 400, 550, 750, 1000], 200),
    "Socks":    ("FFFCCVCCVC",     [150, 200, 250, 300, 400], 40),
    "Shoes":    ("FFFCCVCCVC",     [150, 250, 350, 450, 600], 80),
    "Necklace": ("FFFCCVCCVC",     [150, 200, 300, 400, 550], 50),
    "Hat":      ("FFFCCVCVCR",     [150, 250, 350, 500], 55),
    "Bag":      ("FFFCCVCCVC",     [150, 250, 350, 450, 600], 70),
}
MAKEUP_TYPES = {
    "Eyes":     ("FFFCVCVC", [150, 250, 400], 30),
    "Lip":      ("FFFCVCVC", [150, 200, 350], 25),
    "Eyebrows": ("FFCVCV",   [150, 250], 20),
    "Blush":    ("FFCVCV",   [150, 250], 20),
    "Earrings": ("FFCVCC",   [150, 250, 400], 25),
}
# Fixed counts the art is drawn to.
OUTFIT_COUNTS = {"Hair": 14, "Top": 14, "Bottom": 12, "Dress": 12, "Socks": 10, "Shoes": 10,
                 "Necklace": 10, "Hat": 10, "Bag": 10}
MAKEUP_COUNTS = {"Eyes": 8, "Lip": 8, "Eyebrows": 6, "Blush": 6, "Earrings": 6}


# Score factors over the type's base score.
FREE_FACTOR, FREE_STEP = 1.0, 0.05         # free items 1.0, 1.05, 1.1, 1.15 in list order
COIN_FACTOR, COIN_PER_FACTOR = 1.0, 700.0  # coin items 1.0 + price / 700
VIDEO_FACTOR, VIDEO_STEP = 1.25, 0.1       # video items 1.25, 1.35, 1.45
REWARD_FACTOR = 2.6                         # daily-gift items, the best of their type


def multiplier(payment, price, order):
    """How much better than a plain free item. Coin items scale with their price, video items sit
    with the cheap coin items (an ad is worth a couple of battles), reward items are the best."""
    if payment == FREE:
        return FREE_FACTOR + FREE_STEP * order
    if payment == COIN:
        return COIN_FACTOR + price / COIN_PER_FACTOR
    if payment == VIDEO:
        return VIDEO_FACTOR + VIDEO_STEP * order
    return REWARD_FACTOR


def round_score(x, base):
    # Garment scores in steps of 5; the small accessory and make-up scores in steps of 1.
    step = 5 if base >= 100 else 1
    return int(step * round(x / step))


def build_items(types, counts, type_names):
    rows = []
    next_id = 1
    for t_index, name in enumerate(type_names, start=1):
        pattern, prices, base = types[name]
        assert len(pattern) == counts[name], name
        assert pattern.count("C") == len(prices), name
        prices = list(prices)
        order = {"F": 0, "V": 0}
        for item_id, kind in enumerate(pattern, start=1):
            payment = {"F": FREE, "C": COIN, "V": VIDEO, "R": REWARD}[kind]
            price = prices.pop(0) if kind == "C" else 0
            k = order.get(kind, 0)
            if kind in order:
                order[kind] += 1
            score = round_score(base * multiplier(payment, price, k), base)
            rows.append(dict(ID=next_id, ItemType=t_index, ItemID=item_id, PaymentType=payment,
                             Price=price, Score=score, type=name))
            next_id += 1
    return rows


OUTFIT_ROWS = build_items(OUTFIT_TYPES, OUTFIT_COUNTS, OUTFITS)
MAKEUP_ROWS = build_items(MAKEUP_TYPES, MAKEUP_COUNTS, MAKEUPS)


def outfit_row(type_name, item_id, rows=OUTFIT_ROWS):
    for r in rows:
        if r["type"] == type_name and r["ItemID"] == item_id:
            return r
    raise KeyError((type_name, item_id))


# Wardrobe: 28 rows reusing outfit looks, in a fixed order; the first one or two of each group
# are free, the rest are unlocked with a video.
WARDROBE_GROUPS = [("Hair", 4, 2), ("Top", 4, 2), ("Bottom", 4, 2), ("Dress", 4, 1), ("Shoes", 3, 1),
                   ("Hat", 3, 1), ("Bag", 3, 1), ("Necklace", 3, 1)]


def build_wardrobe():
    rows = []
    wid = 1
    for name, count, free in WARDROBE_GROUPS:
        for n in range(1, count + 1):
            src = outfit_row(name, n)
            rows.append(dict(ID=wid, ItemType=OUTFITS.index(name) + 1, ItemID=n,
                             PaymentType=FREE if n <= free else VIDEO, Price=0, Score=src["Score"], type=name))
            wid += 1
    return rows


WARDROBE_ROWS = build_wardrobe()

# ---------------------------------------------------------------------------------------------
# Rooms. Option 1 is always free: unlocking a slot shows option 1 and its card shows its picture.
# "(2)" slots have no option 3. Video options are the fancier looks.
F, V, NONE = FREE, VIDEO, -1
ROOMS = [
    dict(id=1, name="Pinnet's Bedroom", coinReward=300, slots=[
        ("Cozy Bed", 1, (F, F, V)),
        ("Reading Lamp", 2, (F, V, V)),
        ("Fluffy Rug", 2, (F, V, NONE)),
        ("Window Curtains", 3, (F, F, V)),
        ("Dressing Table", 3, (F, V, NONE)),
    ]),
    dict(id=2, name="Sunny Living Room", coinReward=500, slots=[
        ("Comfy Sofa", 3, (F, F, V)),
        ("Coffee Table", 3, (F, V, V)),
        ("Potted Plant", 4, (F, F, NONE)),
        ("Wall Art", 4, (F, V, F)),
        ("Bookshelf", 5, (F, V, V)),
        ("Floor Lamp", 5, (F, V, NONE)),
    ]),
    dict(id=3, name="Dream Closet", coinReward=800, slots=[
        ("Grand Wardrobe", 5, (F, V, V)),
        ("Vanity Mirror", 5, (F, F, V)),
        ("Shoe Rack", 6, (F, V, NONE)),
        ("Crystal Chandelier", 6, (F, V, V)),
        ("Velvet Pouf", 7, (F, F, V)),
        ("Jewelry Stand", 7, (F, V, NONE)),
        ("Runway Carpet", 8, (F, V, V)),
    ]),
]


def build_decorations():
    rows = []
    did = 1
    for room in ROOMS:
        for t, (name, star, pay) in enumerate(room["slots"], start=1):
            rows.append(dict(ID=did, Name=name, Room=room["id"], Type=t, Star=star,
                             OptionPayment1=pay[0], OptionPayment2=pay[1], OptionPayment3=pay[2]))
            did += 1
    return rows


DECORATION_ROWS = build_decorations()

# ---------------------------------------------------------------------------------------------
# Daily rewards: coins growing over the week, and the four reward-only outfit items on days 3, 5,
# 6 and 7 (a reward item is only ever obtained here).
DAILY = [
    (1, 100, []),
    (2, 150, []),
    (3, 200, [("Hair", 14)]),
    (4, 250, []),
    (5, 300, [("Hat", 10)]),
    (6, 400, [("Top", 14)]),
    (7, 600, [("Dress", 12)]),
]
# Avatars: three from the start, then thresholds spread over the 79 stars of the three rooms.
AVATAR_STARS = [0, 0, 0, 3, 6, 10, 15, 22, 30, 40, 55, 75]

SHOP = dict(freeCoinValue=100, freeCoinCooldown=4 * 3600, popularCoinValue=300, popularCooldown=30 * 60)

NAMES = """Luna Mia Chloe Aria Zoe Lily Emma Sofia Yuki Hana Mei Amara Nia Isla Ivy Ruby Stella Bella
Coco Daisy Rosie Jade Nova Skye Maya Leila Priya Anya Elena Camila Lucia Freya Noor Sakura Aiko
Mina Sora Kiki Lola Gigi Fifi Bea Cleo Dahlia Iris Violet Poppy Willow Hazel Olive Pearl Opal
Amber Ember Aurora Celeste Serena Vivi Roxy Trixie Belle Dolly Minnie Penny Sunny Tilly""".split()


def build_game_config():
    for _, _, items in DAILY:
        for t, n in items:
            assert outfit_row(t, n)["PaymentType"] == REWARD, (t, n)
    rewards = []
    for day, coins, items in DAILY:
        datas = [{"currency": "Coin", "quantity": coins}]
        datas += [{"currency": "Item", "type": t, "id": n} for t, n in items]
        rewards.append({"day": day, "rewardDatas": datas})
    return {
        "rewardStars": WIN_STARS,
        "rewardCoin": {"x": LOSE_COINS, "y": WIN_COINS},
        "availableRoom": len(ROOMS),
        "roomConfigs": [{"id": r["id"], "name": r["name"], "coinReward": r["coinReward"]} for r in ROOMS],
        "dailyRewards": rewards,
        "defaultProfileName": "Pinnet",
        "profileConfigs": [{"id": i + 1, "reachStar": s} for i, s in enumerate(AVATAR_STARS)],
        "privacyPolicyUrl": "https://pinnet.example/privacy",
        "storeUrl": "https://pinnet.example/store",
    }


# ---------------------------------------------------------------------------------------------
# Writers

def tsv(columns, rows):
    lines = ["\t".join(columns)]
    lines += ["\t".join(str(r[c]) for c in columns) for r in rows]
    return "\n".join(lines)  # no line after the last row: every line after the header is a row


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def pretty_config(obj):
    """Top-level fields one per line, lists of records one record per line."""
    out = ["{"]
    items = list(obj.items())
    for i, (k, v) in enumerate(items):
        comma = "," if i + 1 < len(items) else ""
        if isinstance(v, list) and v and isinstance(v[0], dict):
            out.append(f'  "{k}": [')
            for j, e in enumerate(v):
                out.append("    " + compact(e) + ("," if j + 1 < len(v) else ""))
            out.append("  ]" + comma)
        else:
            out.append(f'  "{k}": ' + compact(v) + comma)
    out.append("}")
    return "\n".join(out) + "\n"


ITEM_COLUMNS = ["ID", "ItemType", "ItemID", "PaymentType", "Price", "Score"]
DECO_COLUMNS = ["ID", "Name", "Room", "Type", "Star", "OptionPayment1", "OptionPayment2", "OptionPayment3"]

# ---------------------------------------------------------------------------------------------
# Economy: exact win chances of a few player outfits against the opponent's random outfit.

def dist_add(a, b):
    out = {}
    for x, p in a.items():
        for y, q in b.items():
            out[x + y] = out.get(x + y, 0) + p * q
    return out


def uniform(scores):
    n = len(scores)
    d = {}
    for s in scores:
        d[s] = d.get(s, 0) + Fraction(1, n)
    return d


def bot_distribution():
    """The opponent wears hair, shoes and a bag always; a dress or a top and bottom; a necklace,
    socks and hat by outfit pattern; each make-up type with chance 0.34; every item drawn uniformly
    from all rows of its type."""
    by_type = {t: [r["Score"] for r in OUTFIT_ROWS if r["type"] == t] for t in OUTFITS}
    mk = {t: [r["Score"] for r in MAKEUP_ROWS if r["type"] == t] for t in MAKEUPS}
    makeup = {0: Fraction(1)}
    for t in MAKEUPS:
        d = {0: Fraction(66, 100)}
        for s, p in uniform(mk[t]).items():
            d[s] = d.get(s, 0) + p * Fraction(34, 100)
        makeup = dist_add(makeup, d)
    total = {}
    patterns = [(1, Fraction(40, 100), Fraction(1, 2)), (2, Fraction(30, 100), Fraction(6, 10)),
                (3, Fraction(30, 100), Fraction(4, 10))]
    for pattern, weight, dress_chance in patterns:
        for dress, pd in ((True, dress_chance), (False, 1 - dress_chance)):
            worn = {"Hair", "Shoes", "Bag"}
            worn |= {"Dress"} if dress else {"Top", "Bottom"}
            if pattern == 1:
                worn.add("Necklace")
            if pattern != 2:
                worn.add("Socks")
            if pattern != 3:
                worn.add("Hat")
            d = dict(makeup)
            for t in OUTFITS:
                if t in worn:
                    d = dist_add(d, uniform(by_type[t]))
            for s, p in d.items():
                total[s] = total.get(s, 0) + p * weight * pd
    return total


def win_chance(player_score, bot):
    # Equal totals go to the player (+1), so the player wins when the opponent is not above.
    return float(sum(p for s, p in bot.items() if s <= player_score))


def best(rows, type_name, allowed):
    cands = [r["Score"] for r in rows if r["type"] == type_name and r["PaymentType"] in allowed]
    return max(cands) if cands else 0


def cheapest_coin(rows, type_name):
    coins = sorted((r for r in rows if r["type"] == type_name and r["PaymentType"] == COIN), key=lambda r: r["Price"])
    return coins[0]


def outfit_total(choice):
    """choice: type -> score; takes the better of a dress and a top with a bottom."""
    tb = choice.get("Top", 0) + choice.get("Bottom", 0)
    garment = max(tb, choice.get("Dress", 0))
    rest = sum(v for k, v in choice.items() if k not in ("Top", "Bottom", "Dress"))
    return garment + rest


def scenarios():
    free = {t: best(OUTFIT_ROWS, t, {FREE}) for t in OUTFITS}
    free.update({t: best(MAKEUP_ROWS, t, {FREE}) for t in MAKEUPS})
    minimal = {"Top": free["Top"], "Bottom": free["Bottom"], "Shoes": free["Shoes"]}
    first_buys = dict(free)
    spent = 0
    for t in ("Hair", "Top", "Bottom"):
        r = cheapest_coin(OUTFIT_ROWS, t)
        first_buys[t] = r["Score"]
        spent += r["Price"]
    videos = dict(free)
    for t in ("Hair", "Top", "Bottom"):
        videos[t] = best(OUTFIT_ROWS, t, {VIDEO})
    mid = {}
    mid_cost = 0
    for rows, types in ((OUTFIT_ROWS, OUTFITS), (MAKEUP_ROWS, MAKEUPS)):
        for t in types:
            coins = sorted((r for r in rows if r["type"] == t and r["PaymentType"] == COIN), key=lambda r: r["Price"])
            m = coins[len(coins) // 2]
            mid[t] = m["Score"]
    top_all = {t: best(OUTFIT_ROWS, t, {FREE, COIN, VIDEO, REWARD}) for t in OUTFITS}
    top_all.update({t: best(MAKEUP_ROWS, t, {FREE, COIN, VIDEO}) for t in MAKEUPS})
    return [
        ("Shoes, top and bottom, free (the least the judges accept)", outfit_total(minimal)),
        ("Every slot, the best free items", outfit_total(free)),
        (f"Every slot free, plus the cheapest coin hair, top and bottom ({spent} coins)", outfit_total(first_buys)),
        ("Every slot free, plus video hair, top and bottom (three ads)", outfit_total(videos)),
        ("Every slot, its middle coin item", outfit_total(mid)),
        ("Every slot, the best item there is", outfit_total(top_all)),
    ]


BALANCE_REPORT = re.compile(r"^<!-- balance report: .*?^<!-- end of balance report -->\n", re.M | re.S)


def kept_balance_report():
    """The balance command's section as it stands in the doc; balance_doc.py writes it."""
    try:
        with open(os.path.join(ROOT, "docs/economy.md"), encoding="utf-8", newline="") as f:
            found = BALANCE_REPORT.search(f.read())
    except FileNotFoundError:
        found = None
    if found:
        return found.group(0)
    return ("<!-- balance report: pinnet --balance 10000 --seed 1 -->\n"
            "(run tools/content/balance_doc.py with the built game)\n<!-- end of balance report -->\n")


def economy_doc():
    bot = bot_distribution()
    mean = float(sum(s * p for s, p in bot.items()))
    rows = [(label, score, win_chance(score, bot)) for label, score in scenarios()]
    p_free = rows[1][2]
    coins_per_battle = WIN_COINS * p_free + LOSE_COINS * (1 - p_free)

    def cheapest(rows_, types):
        return min(r["Price"] for r in rows_ if r["PaymentType"] == COIN)

    cheapest_item = min(cheapest(OUTFIT_ROWS, OUTFITS), cheapest(MAKEUP_ROWS, MAKEUPS))
    garment_cheapest = min(r["Price"] for r in OUTFIT_ROWS if r["PaymentType"] == COIN and r["type"] in ("Hair", "Top", "Bottom", "Dress"))
    room_stars = [sum(s for _, s, _ in r["slots"]) for r in ROOMS]
    coin_total = sum(r["Price"] for r in OUTFIT_ROWS + MAKEUP_ROWS if r["PaymentType"] == COIN)
    n_coin = sum(1 for r in OUTFIT_ROWS + MAKEUP_ROWS if r["PaymentType"] == COIN)
    n_video = sum(1 for r in OUTFIT_ROWS + MAKEUP_ROWS if r["PaymentType"] == VIDEO)
    n_free = sum(1 for r in OUTFIT_ROWS + MAKEUP_ROWS if r["PaymentType"] == FREE)
    n_reward = sum(1 for r in OUTFIT_ROWS + MAKEUP_ROWS if r["PaymentType"] == REWARD)
    week_coins = sum(c for _, c, _ in DAILY)

    def pct(x):
        if 0 < x < 0.005:
            return "< 1 %"
        if 0.995 < x < 1:
            return "> 99 %"
        return f"{100 * x:.0f} %"

    lines = []
    w = lines.append
    w("# Economy")
    w("")
    w("This file is written by `tools/content/generate.py` together with the tables it describes;")
    w("change the numbers there and run it again. The win chances are exact (the opponent's whole")
    w("outfit distribution is enumerated), not sampled; the played-out figures come from the game.")
    w("")
    w("## Income")
    w("")
    w(f"- A battle pays {WIN_STARS} star and {WIN_COINS} coins when won, {LOSE_COINS} coins when lost; the guided")
    w(f"  first battle is always won and pays {FIRST_WIN_STARS} stars. A rewarded video after a battle multiplies")
    w("  the coins (never the stars).")
    w(f"- Free-coin gift: {SHOP['freeCoinValue']} coins every {SHOP['freeCoinCooldown'] // 3600} hours (for a video).")
    w(f"- Shop popular pack: {SHOP['popularCoinValue']} coins every {SHOP['popularCooldown'] // 60} minutes (for a video).")
    w(f"- Daily rewards over the week: {', '.join(str(c) for _, c, _ in DAILY)} coins ({week_coins} in all),")
    w("  and the four reward-only outfits (Hair 14 on day 3, Hat 10 on day 5, Top 14 on day 6, Dress 12")
    w("  on day 7). Reward items are obtained nowhere else, so they stay special.")
    w(f"- Finishing a room pays {', '.join(str(r['coinReward']) for r in ROOMS)} coins (rooms 1 to {len(ROOMS)}).")
    w("")
    w("## Spending")
    w("")
    w(f"- Items: {n_free} free, {n_coin} coin, {n_video} video and {n_reward} reward items in the outfit and")
    w(f"  make-up tables. Every type starts with two to four free items, so a new player can dress")
    w(f"  every slot. Coin prices run from {cheapest_item} (accessories, make-up) and {garment_cheapest}")
    w(f"  (hair, tops, bottoms) up to 1000 (the dearest dress); buying every coin item costs {coin_total} coins.")
    w(f"- A new player has 0 coins. The first battle pays {WIN_COINS}; with the win chance of a fully dressed")
    w(f"  free outfit ({pct(p_free)}) a battle pays about {coins_per_battle:.0f} coins on average, so the cheapest")
    w(f"  item ({cheapest_item}) is in reach after two battles and a {garment_cheapest}-coin garment after two or three.")
    w("- Wardrobe items (the home-screen doll) are unlocked with a video and cost no coins.")
    w("")
    w("## Stars and rooms")
    w("")
    for r, s in zip(ROOMS, room_stars):
        prices = ", ".join(str(st) for _, st, _ in r["slots"])
        w(f"- Room {r['id']} \"{r['name']}\": {len(r['slots'])} slots at {prices} stars ({s} in all).")
    w(f"- The first battle pays {FIRST_WIN_STARS} stars and every later win 1, so room 1 ({room_stars[0]} stars) is finished")
    w(f"  after {room_stars[0] - FIRST_WIN_STARS + 1} wins; all three rooms take {sum(room_stars)} stars, about {sum(room_stars) - 1} wins.")
    w("  Prices rise from room to room so the later rooms are a longer goal.")
    w("- Option 1 of every slot is free (unlocking shows it); the other options are free or cost a")
    w("  video. Slots with only two options have no option 3.")
    w(f"- Avatars unlock at {', '.join(str(s) for s in AVATAR_STARS)} total stars: three to choose from at the")
    w("  start, then one every few wins, the last one near the end of the third room.")
    w("")
    w("## Played out: battles, coins and the first room")
    w("")
    w("These figures are not worked out here: the game plays them with its own battle rules")
    w("(`pinnet --balance`), and `tools/content/balance_doc.py` puts its output in place. After a change")
    w("of the tables, run this script, build the game and then run that one.")
    w("")
    w(kept_balance_report().rstrip("\n"))
    w("")
    w("## Scores: better items win more often")
    w("")
    bases = ", ".join(f"{t} {v[2]}" for t, v in list(OUTFIT_TYPES.items()) + list(MAKEUP_TYPES.items()))
    w(textwrap.fill(
        "An item's score is its type's base score times a factor: free items "
        f"{FREE_FACTOR:g} + {FREE_STEP:g} per earlier free item of the type, coin items {COIN_FACTOR:g} + price / "
        f"{COIN_PER_FACTOR:g} (dearer items score more), video items {VIDEO_FACTOR:g} + {VIDEO_STEP:g} per earlier "
        f"video item, reward items {REWARD_FACTOR:g}. Bases: {bases}.", width=98))
    w("Garments carry a look, so they score most (a dress counts as a top and a bottom together);")
    w("accessories and make-up score less, so filling every slot helps without deciding the battle.")
    w("The theme takes no part in the score.")
    w("")
    w(f"The opponent draws every item uniformly from the whole table, and wears eight items on average")
    w(f"(hair, shoes, a bag, a dress or a top and bottom, some accessories, a little make-up); its mean")
    w(f"total is {mean:.0f}. A player who fills every slot wears more items than the opponent, so")
    w("dressing fully pays off before buying anything; buying and unlocking better items pays off next.")
    w("")
    w("| Player outfit | Score | Win chance |")
    w("|---|---:|---:|")
    for label, score, p in rows:
        w(f"| {label} | {score} | {pct(p)} |")
    w("")
    w("(Equal totals go to the player. The guided first battle is won whatever the outfit.)")
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------------------------

def outputs():
    return {
        "assets/CONFIG/OutfitConfig.tsv": tsv(ITEM_COLUMNS, OUTFIT_ROWS),
        "assets/CONFIG/MakeupConfig.tsv": tsv(ITEM_COLUMNS, MAKEUP_ROWS),
        "assets/CONFIG/WardrobeConfig.tsv": tsv(ITEM_COLUMNS, WARDROBE_ROWS),
        "assets/CONFIG/DecorationConfig.tsv": tsv(DECO_COLUMNS, DECORATION_ROWS),
        "assets/BUILTIN/GameConfig.json": pretty_config(build_game_config()),
        "assets/BUILTIN/ShopConfig.json": pretty_config(SHOP),
        "assets/Names.txt": "\n".join(NAMES),  # one name per line, no empty line
        "docs/economy.md": economy_doc(),
    }


def main(argv):
    check = "--check" in argv
    stale = []
    for rel, text in outputs().items():
        path = os.path.join(ROOT, rel)
        if check:
            try:
                with open(path, encoding="utf-8", newline="") as f:
                    if f.read() != text:
                        stale.append(rel)
            except FileNotFoundError:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
    if check and stale:
        print("out of date (run tools/content/generate.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
