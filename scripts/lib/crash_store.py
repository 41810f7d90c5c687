#!/usr/bin/env python3
"""What scripts/crash-test reads and writes in a profile store.

  crash_store.py seed STORE SETTINGS          a profile with coins to spend and the editor open
  crash_store.py refill STORE SETTINGS        gives the summons new characters to draw again
  crash_store.py inspect STORE SETTINGS LOG PREV_COINS PREV_BEST

inspect prints one line: "ok <coins> <best> <summons> <saves> <note>" or "FAIL <why>".
Guarded values are "<value>:<hex HMAC-SHA-256(guard key, profileId ':' name ':' value)>",
the profile id under "guardProfileId".
"""
import base64
import hashlib
import hmac
import json
import os
import re
import sqlite3
import sys

GUARDED = re.compile(r"^(coin|best|nowCh|myBest|unlockCh_\d+)$")
PRICE = 200


def guard_key(settings):
    return base64.b64decode(json.load(open(settings))["guard_key"])


def tag(key, profile, name, value):
    return hmac.new(key, f"{profile}:{name}:{value}".encode(), hashlib.sha256).hexdigest()


def put_guarded(db, key, profile, name, value):
    db.execute("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, 'string', ?)",
               (name, f"{value}:{tag(key, profile, name, value)}"))


def seed(store, settings):
    key = guard_key(settings)
    profile = os.urandom(16).hex()
    db = sqlite3.connect(store)
    db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)")
    db.execute("INSERT OR REPLACE INTO prefs VALUES('guardProfileId', 'string', ?)", (profile,))
    put_guarded(db, key, profile, "coin", 1000000)
    put_guarded(db, key, profile, "best", 25)
    db.commit()


def refill(store, settings):
    """Once every character is owned the portal has nothing to sell: start the roster over."""
    key = guard_key(settings)
    db = sqlite3.connect(store)
    rows = dict(db.execute("SELECT key, value FROM prefs"))
    owned = [n for n in range(1, 16) if str(rows.get(f"unlockCh_{n}", "")).startswith("1:")]
    if len(owned) < 15:
        return
    db.execute("DELETE FROM prefs WHERE key GLOB 'unlockCh_*' AND key != 'unlockCh_0'")
    put_guarded(db, key, rows["guardProfileId"], "nowCh", 0)
    db.commit()


def fail(why):
    print("FAIL", why)
    sys.exit()


def read_unlocks(text):
    unlocked = []
    for entry in filter(None, text.split(",")):
        m = re.fullmatch(r"(\d+):(\d+)", entry)
        if not m:
            fail(f"the unlock journal holds {entry!r}")
        unlocked.append((int(m[1]), int(m[2])))
    return unlocked


def inspect(store, settings, log, prev_coins, prev_best):
    key = guard_key(settings)
    db = sqlite3.connect(f"file:{store}?mode=ro", uri=True)
    check = db.execute("PRAGMA integrity_check").fetchall()
    if check != [("ok",)]:
        fail(f"integrity_check: {check}")
    aside = db.execute("SELECT count(*) FROM sqlite_master WHERE name = 'prefs_set_aside'").fetchone()[0]
    if aside and db.execute("SELECT count(*) FROM prefs_set_aside").fetchone()[0]:
        fail("the store set an undecodable row aside")
    rows = {k: (kind, v) for k, kind, v in db.execute("SELECT key, kind, value FROM prefs")}
    if any(k.endswith(".unverified") or k.endswith(".unreadable") for k in rows):
        fail(f"a value was kept aside: {[k for k in rows if '.un' in k]}")

    profile = rows.get("guardProfileId", ("", ""))[1]
    guarded = {}
    for name, (kind, text) in rows.items():
        if not GUARDED.match(name):
            continue
        number, _, got = str(text).partition(":")
        if kind != "string" or not hmac.compare_digest(got, tag(key, profile, name, number)):
            fail(f"guarded {name} does not verify: {text!r}")
        guarded[name] = int(number)
    plain = {k: v for k, (kind, v) in rows.items() if kind == "int"}

    doc = {"mFoodbook": [], "mReplayMyBurger": []}
    if "json" in rows:
        kind, text = rows["json"]
        if kind != "string":
            fail(f"the save document is stored as {kind}")
        try:
            doc = json.loads(text)
        except ValueError as e:
            fail(f"the save document is not JSON: {e}")
    book = doc.get("mFoodbook") or [{"isUnlocked": [False] * 128, "isClicked": [False] * 128} for _ in range(6)]
    for t, i in read_unlocks(rows.get("json.unlocks", ("string", ""))[1]):
        book[t]["isUnlocked"][i] = True
        if t == 0:
            book[t]["isClicked"][i] = True

    # What one action writes together must be there together.
    now = guarded.get("nowCh", 0)
    if now != 0 and guarded.get(f"unlockCh_{now}") != 1:
        fail(f"character {now} is selected but not owned")
    if any(not b["isReplayed"] for b in doc["mReplayMyBurger"]) and plain.get("newMyB") != 1:
        fail("an unseen saved burger without its badge")
    if any(u and not c for f in book[1:] for u, c in zip(f["isUnlocked"], f["isClicked"])) \
            and plain.get("newFoodBook") != 1:
        fail("a new ingredient without its badge")

    coins, best = guarded.get("coin", 0), guarded.get("best", 0)
    lines = open(log, errors="replace").read().splitlines()
    summons = [m for m in (re.search(r"errands: summon: (\d+) coins, character (\d+) selected", l) for l in lines) if m]
    saves = sum("errands: saving a burger:" in l for l in lines)
    note = "between actions"
    # The last summon the run began: paid, owned and selected, or not at all.
    last = max((n for n, l in enumerate(lines) if "errands: summon: " in l), default=None)
    if last is not None and not any("errands: summon shown" in l for l in lines[last:]):
        paid = summons[-1]
        before = int(paid[1])
        if (coins, now) == (before, 0):
            note = "in a summon, not made"
        elif coins == before - PRICE and now != 0:
            note = "in a summon, made"
        else:
            fail(f"half-done summon: {before} coins before it, {coins} coins and character {now} on disk")
    last = max((n for n, l in enumerate(lines) if "errands: saving a burger:" in l), default=None)
    if last is not None and not any("errands: burger saved" in l for l in lines[last:]):
        count = int(re.search(r"saving a burger: (\d+) saved", lines[last])[1])
        saved = len(doc["mReplayMyBurger"])
        if saved not in (count, min(count + 1, 30)):
            fail(f"a saved burger half there: {count} before, {saved} on disk")
        note = "in a burger save, " + ("made" if saved != count or count == 30 else "not made")

    if best < prev_best:
        fail(f"best score fell from {prev_best} to {best}")
    if coins < prev_coins - PRICE * len(summons):
        fail(f"coins fell from {prev_coins} to {coins} with {len(summons)} summon(s)")
    print("ok", coins, best, len(summons), saves, note)


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    if command == "seed":
        seed(*args)
    elif command == "refill":
        refill(*args)
    elif command == "inspect":
        inspect(args[0], args[1], args[2], int(args[3]), int(args[4]))
    else:
        sys.exit(f"crash_store.py: unknown command {command}")
